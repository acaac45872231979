/*
 * Keeps the set of found places in step with a file that several processes may share. Loading
 * first tries a plain read; when that is not enough, and for every change, control goes to
 * transact, which takes the lock, reads the record afresh, replays the changes not yet on disk,
 * then the new ones, and replaces the file if the set differs or the old file was moved aside.
 * When a step fails, the changes stay in memory and in unkept_ for the next attempt. A filled
 * StoreFailure optional means failure, an empty one success.
 */
#include "found/store.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velmora::found {

namespace {

namespace fs = std::filesystem;

// A record larger than this is not a record of this program; the rest counts as unreadable.
constexpr std::size_t LargestRecord = 16U * 1024U * 1024U;
// Names tried for a new record or a kept-aside one before the store gives up.
constexpr int NameTries = 1000;
constexpr mode_t FolderMode = 0700;
constexpr mode_t FileMode = 0600;
constexpr std::string_view DataFolder = ".local/share";
constexpr std::string_view ProgramFolder = "velmora-map";

std::error_code lastError() { return {errno, std::system_category()}; }

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, for the write whose close must be checked.
    bool close() {
        // Giving up the number first keeps the destructor from closing it a second time, even when
        // this close reports an error.
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool isAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// Makes the folder and any missing parents, as the data folders are made: for its user only.
std::optional<StoreFailure> makeFolder(const fs::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    fs::path made;
    for (const fs::path& part : folder) {
        // For "/home/u" the steps are "/", "/home" and "/home/u". EEXIST from mkdir says only that
        // the name is taken, so the stat below checks that it is a folder.
        made /= part;
        if (::mkdir(made.c_str(), FolderMode) != 0 && errno != EEXIST) {
            return StoreFailure{made, lastError()};
        }
        if (::stat(made.c_str(), &status) != 0) {
            return StoreFailure{made, lastError()};
        }
        if (!S_ISDIR(status.st_mode)) {
            return StoreFailure{made, std::make_error_code(std::errc::not_a_directory)};
        }
    }
    return std::nullopt;
}

struct FileBytes {
    bool exists = false;
    bool cut = false;
    std::string bytes;
};

// The file's bytes, up to LargestRecord; a missing file, or folder, is an empty record.
std::optional<StoreFailure> readFile(const fs::path& path, FileBytes& file) {
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        return StoreFailure{path, lastError()};
    }
    file.exists = true;
    struct stat status {};
    if (::fstat(fd.get(), &status) == 0 && S_ISREG(status.st_mode)) {
        file.bytes.reserve(
            std::min<std::size_t>(static_cast<std::size_t>(status.st_size) + 1, LargestRecord + 1));
    }
    constexpr std::size_t Chunk = 64U * 1024U;
    std::array<char, Chunk> buffer{};
    // Reading goes on at exactly LargestRecord bytes, since only one more byte shows that the file
    // is longer; the last chunk may overshoot, and the excess is cut off below.
    while (file.bytes.size() <= LargestRecord) {
        const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return StoreFailure{path, lastError()};
        }
        if (got == 0) {
            break;
        }
        file.bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    if (file.bytes.size() > LargestRecord) {
        file.bytes.resize(LargestRecord);
        file.cut = true;
    }
    return std::nullopt;
}

std::optional<StoreFailure> writeAll(int fd, std::string_view text, const fs::path& path) {
    while (!text.empty()) {
        const ssize_t put = ::write(fd, text.data(), text.size());
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return StoreFailure{path, lastError()};
        }
        text.remove_prefix(static_cast<std::size_t>(put));
    }
    return std::nullopt;
}

// A rename changes the folder, not the file's content, so the folder needs its own fsync for the
// new name to last through a power cut.
std::optional<StoreFailure> syncFolder(const fs::path& folder) {
    const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid() || ::fsync(fd.get()) != 0) {
        return StoreFailure{folder, lastError()};
    }
    return std::nullopt;
}

// Writes the new record beside the old one, flushes it, renames it over the old one and flushes
// the folder. On any failure the new file is removed and the old record is as it was.
std::optional<StoreFailure> replaceRecord(const fs::path& folder, std::string_view text) {
    const fs::path record = folder / RecordFileName;
    const std::string stem = std::string(NewRecordPrefix) + std::to_string(::getpid()) + "-";
    for (int n = 0; n < NameTries; ++n) {
        const fs::path fresh = folder / (stem + std::to_string(n));
        // O_EXCL refuses a name that exists, so a file left by an earlier process with the same
        // PID is never written into; the next number is tried instead.
        Descriptor fd(::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, FileMode));
        if (!fd.valid()) {
            if (errno == EEXIST) {
                continue;
            }
            return StoreFailure{fresh, lastError()};
        }
        std::optional<StoreFailure> failure = writeAll(fd.get(), text, fresh);
        // The content must be on disk before the rename, or a crash could leave the record's name
        // on an empty or partial file. Each step here runs only when those before it succeeded.
        if (!failure && ::fsync(fd.get()) != 0) {
            failure = StoreFailure{fresh, lastError()};
        }
        if (!failure && !fd.close()) {
            failure = StoreFailure{fresh, lastError()};
        }
        if (!failure && ::rename(fresh.c_str(), record.c_str()) != 0) {
            failure = StoreFailure{record, lastError()};
        }
        if (failure) {
            ::unlink(fresh.c_str());
            return failure;
        }
        return syncFolder(folder);
    }
    return StoreFailure{folder / stem, std::make_error_code(std::errc::file_exists)};
}

// Renames `from` to `to` unless `to` exists; false with errno EEXIST when it does.
bool renameWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // These two are taken to mean that the call or its flag is not supported here; other errors,
    // EEXIST among them, are real answers and go to the caller through errno.
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without the no-replace rename: a hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

std::string timeStamp(std::time_t when) {
    std::tm local{};
    ::localtime_r(&when, &local);
    std::array<char, 32> text{};
    const std::size_t size = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return {text.data(), size};
}

// Moves the garbled record aside, to a name no file has.
std::optional<StoreFailure> keepAside(const fs::path& folder, std::time_t when, fs::path& aside) {
    const fs::path record = folder / RecordFileName;
    const std::string stem = std::string(UnreadablePrefix) + timeStamp(when);
    for (int n = 1; n <= NameTries; ++n) {
        // The first try is the bare time stamp, the second ends in "-2". Only a taken name leads
        // to another try. On success `aside` holds the name used.
        aside = folder / (n == 1 ? stem : stem + "-" + std::to_string(n));
        if (renameWithoutReplacing(record, aside)) {
            // The folder is flushed again once the new record is in place.
            syncFolder(folder);
            return std::nullopt;
        }
        if (errno != EEXIST) {
            return StoreFailure{aside, lastError()};
        }
    }
    return StoreFailure{folder / stem, std::make_error_code(std::errc::file_exists)};
}

// Under the lock no record is being written, so any new record left is a killed writer's.
void removeLeftNewRecords(const fs::path& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    // Names are copied because the next readdir may overwrite the entry, and removed after the
    // listing is closed so that the folder is not changed here while it is being read.
    std::vector<std::string> left;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name(static_cast<const char*>(entry->d_name));
        if (name.starts_with(NewRecordPrefix)) {
            left.emplace_back(name);
        }
    }
    ::closedir(listing);
    for (const std::string& name : left) {
        ::unlink((folder / name).c_str());
    }
}

// Runs without the lock, so a hit may be another window's write in progress rather than a
// leftover. That only sends load to transact, which waits for the lock before it removes anything.
bool hasLeftNewRecords(const fs::path& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return false;
    }
    bool found = false;
    while (const dirent* entry = ::readdir(listing)) {
        if (std::string_view(static_cast<const char*>(entry->d_name))
                .starts_with(NewRecordPrefix)) {
            found = true;
            break;
        }
    }
    ::closedir(listing);
    return found;
}

// Adding a place already there or removing one that is missing does nothing, so changes can be
// replayed; for one place the last change decides.
void applyTo(FoundSet& places, const Change& change) {
    if (change.found) {
        places.insert(change.key);
    } else {
        places.erase(change.key);
    }
}

RecordText readText(const FileBytes& file) {
    RecordText text = readRecord(file.bytes);
    if (file.cut) {
        // This makes wholly() false, so a record cut at the limit is moved aside instead of being
        // overwritten by its first part.
        ++text.unreadableLines;
    }
    return text;
}

} // namespace

std::optional<fs::path> recordFolder(const char* xdgDataHome, const char* home) {
    if (isAbsolute(xdgDataHome)) {
        return fs::path(xdgDataHome) / ProgramFolder;
    }
    if (isAbsolute(home)) {
        return fs::path(home) / DataFolder / ProgramFolder;
    }
    return std::nullopt;
}

std::optional<fs::path> recordFolderOfThisUser() {
    return recordFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

FoundStore::FoundStore(std::optional<fs::path> folder, Clock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)) {
    if (!clock_) {
        clock_ = [] { return std::time(nullptr); };
    }
}

StoreNews FoundStore::mark(const PlaceKey& key) {
    const std::array changes{Change{.key = key, .found = true}};
    return apply(changes);
}

StoreNews FoundStore::unmark(const PlaceKey& key) {
    const std::array changes{Change{.key = key, .found = false}};
    return apply(changes);
}

StoreNews FoundStore::load() {
    // Changes still unkept need a write, and a store without a folder has a failure to report;
    // both are left to transact.
    if (folder_ && unkept_.empty()) {
        FileBytes file;
        // Success is the empty optional. No lock is needed because the record is replaced by
        // rename: an open file is wholly the old record or wholly the new. A missing file reads as
        // an empty, whole record.
        if (!readFile(*folder_ / RecordFileName, file)) {
            RecordText text = readText(file);
            if (text.wholly() && !hasLeftNewRecords(*folder_)) {
                places_ = std::move(text.places);
                failing_ = false;
                StoreNews news;
                news.kept = true;
                return news;
            }
        }
    }
    return transact({}, true);
}

StoreNews FoundStore::apply(std::span<const Change> changes) {
    std::vector<Change> wellFormed;
    wellFormed.reserve(changes.size());
    for (const Change& change : changes) {
        if (isWellFormed(change.key)) {
            wellFormed.push_back(change);
        }
    }
    // Runs even with nothing left after the filter: the record is then still read again, and the
    // news still says whether it is kept.
    StoreNews news = transact(wellFormed, false);
    news.refused = changes.size() - wellFormed.size();
    return news;
}

void FoundStore::keepInMemory(std::span<const Change> changes) {
    for (const Change& change : changes) {
        applyTo(places_, change);
        unkept_.push_back(change);
    }
}

void FoundStore::failed(StoreNews& news, StoreFailure failure) {
    news.kept = false;
    if (!failing_) {
        news.cannotKeep = std::move(failure);
    }
    failing_ = true;
}

StoreNews FoundStore::transact(std::span<const Change> changes, bool cleanUp) {
    StoreNews news;
    if (!folder_) {
        keepInMemory(changes);
        failed(news, StoreFailure{{}, std::make_error_code(std::errc::no_such_file_or_directory)});
        return news;
    }
    const fs::path& folder = *folder_;
    if (std::optional<StoreFailure> failure = makeFolder(folder)) {
        keepInMemory(changes);
        failed(news, std::move(*failure));
        return news;
    }
    const fs::path lockPath = folder / LockFileName;
    // Closing this descriptor, on whichever return, drops the lock. The lock has a file of its own
    // because the record's file is replaced by a write, and a lock on the old one would not hold
    // off a process opening the new one.
    const Descriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, FileMode));
    if (!lock.valid()) {
        keepInMemory(changes);
        failed(news, StoreFailure{lockPath, lastError()});
        return news;
    }
    while (::flock(lock.get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            keepInMemory(changes);
            failed(news, StoreFailure{lockPath, lastError()});
            return news;
        }
    }
    if (cleanUp) {
        removeLeftNewRecords(folder);
    }

    FileBytes file;
    if (std::optional<StoreFailure> failure = readFile(folder / RecordFileName, file)) {
        keepInMemory(changes);
        failed(news, std::move(*failure));
        return news;
    }
    RecordText text = readText(file);
    bool mustWrite = false;
    if (file.exists && !text.wholly()) {
        news.unreadableLines = text.unreadableLines;
        news.foreign = text.foreign;
        fs::path aside;
        if (std::optional<StoreFailure> failure = keepAside(folder, clock_(), aside)) {
            // The record could not be moved, so it is left where it is and nothing is written over
            // it. Its readable lines need not join unkept_, as the next call reads them again.
            // Earlier unkept changes are replayed before the new ones are added, so none is
            // applied twice.
            places_ = std::move(text.places);
            for (const Change& change : unkept_) {
                applyTo(places_, change);
            }
            keepInMemory(changes);
            failed(news, std::move(*failure));
            return news;
        }
        news.keptAside = std::move(aside);
        // The record's name is now free, so a file must be written even when the set equals what
        // was read.
        mustWrite = true;
    }

    FoundSet places = text.places;
    // Older changes go first so that the newest wins: a place marked while the disk was full and
    // unmarked now ends unmarked.
    for (const Change& change : unkept_) {
        applyTo(places, change);
    }
    for (const Change& change : changes) {
        applyTo(places, change);
    }
    // With nothing unkept, marking a place already in the record, or loading when there is no
    // file, changes nothing and writes nothing.
    if (mustWrite || places != text.places) {
        if (std::optional<StoreFailure> failure = replaceRecord(folder, writeRecord(places))) {
            if (news.keptAside) {
                // The lines read from the record kept aside are now in memory only, as the
                // changes are, and go first, as they came before them.
                std::vector<Change> read;
                read.reserve(text.places.size());
                for (const PlaceKey& key : text.places) {
                    read.push_back(Change{.key = key, .found = true});
                }
                unkept_.insert(unkept_.begin(), read.begin(), read.end());
            }
            places_ = std::move(places);
            unkept_.insert(unkept_.end(), changes.begin(), changes.end());
            failed(news, std::move(*failure));
            return news;
        }
    }
    places_ = std::move(places);
    // The disk now holds them all; clearing failing_ as well lets the next failure be reported
    // anew.
    unkept_.clear();
    failing_ = false;
    news.kept = true;
    return news;
}

} // namespace velmora::found
