/*
 * Runs FoundStore against real folders and files, comparing what a store reports with the record
 * read back from disk, the names left beside it and the places held in memory. A Store test begins
 * with a new temporary folder in which the record's own folder is still missing, so a test that
 * needs an earlier record writes it before the store looks. Further stores on the same folder play
 * another window or a later run. Failures come from a plain file standing where a folder is needed
 * and from a limit on file size. The last suite touches no files and checks how the folder is
 * chosen.
 */
#include "found/record.h"
#include "found/store.h"
#include "support.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace velmora::found {
namespace {

namespace fs = std::filesystem;
using test_support::fileText;
using test_support::TempFolder;
using test_support::writeFile;

const PlaceKey Ash{"fort-ruins", "Fort Ash", 1450, 860};
const PlaceKey Bleak{"caves", "Bleak Flats Cave", 1090, 1151};
const PlaceKey Lady{"birthsign", "Lady", 234, 1523};

// The names in the folder, sorted, the record and its lock file left out.
std::vector<std::string> besides(const fs::path& folder) {
    std::vector<std::string> names;
    // The folder must exist, or the iterator throws. It yields entries in no set order, hence the
    // sort below before a caller compares the names with a list.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != RecordFileName && name != LockFileName) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Store : public ::testing::Test {
protected:
    // Only a path: the folder itself is made by a store or by the test, so a test can tell whether
    // a store made it.
    fs::path folder() const { return temp_.path() / "velmora-map"; }
    fs::path record() const { return folder() / RecordFileName; }
    // Reads the record without a store, so memory cannot hide what was or was not written. A
    // record that was not wholly read fails the test, but the places that were read are still
    // returned.
    FoundSet onDisk() const {
        const RecordText text = readRecord(fileText(record()));
        EXPECT_TRUE(text.wholly());
        return text.places;
    }

    TempFolder temp_;
};

TEST_F(Store, MakesTheFolderAtTheFirstMarkAndKeepsEveryChangeOnDisk) {
    FoundStore store(folder());
    EXPECT_TRUE(store.load().kept);
    EXPECT_FALSE(fs::exists(folder())) << "a load alone made the folder";

    const StoreNews marked = store.mark(Ash);
    EXPECT_TRUE(marked.kept);
    EXPECT_FALSE(marked.cannotKeep);
    EXPECT_EQ(fileText(record()), writeRecord({Ash}));
    // The mask drops the set-ID and sticky bits, leaving the nine permission bits to equal 0700.
    EXPECT_EQ(fs::status(folder()).permissions() & fs::perms::all, fs::perms::owner_all);

    store.mark(Bleak);
    store.unmark(Ash);
    EXPECT_EQ(onDisk(), (FoundSet{Bleak}));
    EXPECT_EQ(store.places(), (FoundSet{Bleak}));

    // A store with nothing in memory yet, so the places it reports can only come from the disk.
    FoundStore later(folder());
    EXPECT_TRUE(later.load().kept);
    EXPECT_EQ(later.places(), (FoundSet{Bleak}));
    EXPECT_TRUE(besides(folder()).empty()) << "a new record was left beside the record";
}

TEST_F(Store, AppliesSeveralChangesAsOneAndRefusesKeysItCannotKeep) {
    FoundStore store(folder());
    store.mark(Ash);
    // Starting from {Ash}, the first change empties the set and the second and fourth add to it.
    // The third is refused because its name holds a tab, the character that separates the fields
    // of a record line; a refusal does not stop the changes after it.
    const std::array undo{Change{Ash, false}, Change{Bleak, true},
                          Change{{"caves", "a\tb", 1, 2}, true}, Change{Lady, true}};
    const StoreNews news = store.apply(undo);
    EXPECT_TRUE(news.kept);
    EXPECT_EQ(news.refused, 1U);
    EXPECT_EQ(onDisk(), (FoundSet{Bleak, Lady}));
    EXPECT_EQ(store.places(), (FoundSet{Bleak, Lady}));
}

// Two windows, each with its own store: neither loses the other's marks, and an unmark in one is
// not undone by the other's next mark.
TEST_F(Store, TwoStoresOfOneRecordKeepEachOthersChanges) {
    FoundStore first(folder());
    FoundStore second(folder());
    first.load();
    second.load();

    first.mark(Ash);
    // This store loaded before Ash was marked, so it can show Ash only if marking also takes up
    // what is on disk by then.
    second.mark(Bleak);
    EXPECT_EQ(second.places(), (FoundSet{Ash, Bleak})) << "the other window's mark is not shown";
    first.mark(Lady);
    EXPECT_EQ(first.places(), (FoundSet{Ash, Bleak, Lady}));

    second.unmark(Ash);
    // Bleak is already on disk, so this mark brings nothing new, yet it must still take up the
    // other store's unmark: until here this store held Ash, Bleak and Lady.
    first.mark(Bleak);
    EXPECT_EQ(onDisk(), (FoundSet{Bleak, Lady}))
        << "a window wrote back a place unmarked in the other";
    EXPECT_EQ(first.places(), (FoundSet{Bleak, Lady}));

    EXPECT_TRUE(first.load().kept);
    EXPECT_EQ(first.places(), onDisk());
}

TEST_F(Store, ALoadOfAWholeRecordWritesNothing) {
    FoundStore store(folder());
    store.mark(Ash);
    struct stat before {};
    ASSERT_EQ(::stat(record().c_str(), &before), 0);
    FoundStore other(folder());
    EXPECT_TRUE(other.load().kept);
    // Marking a place that the record already holds counts as kept, though nothing is written.
    EXPECT_TRUE(other.mark(Ash).kept);
    struct stat after {};
    ASSERT_EQ(::stat(record().c_str(), &after), 0);
    // A new file put in the record's place has another inode number, even if both were written
    // within one tick of the clock.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the record was written again with nothing new";
}

// The count and the flag are independent: a record without a header can be foreign and yet have no
// unreadable line.
struct GarbledCase {
    const char* what;
    std::string text;
    FoundSet readable;
    std::size_t unreadable;
    bool foreign;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failure would print the garbled bytes.
void PrintTo(const GarbledCase& c, std::ostream* os) { *os << c.what; }

class GarbledRecord : public Store, public ::testing::WithParamInterface<GarbledCase> {};

// 4 January 2027, 05:30:12 in the zone the test runs in.
std::time_t fixedTime() {
    std::tm when{};
    when.tm_year = 2027 - 1900;
    when.tm_mon = 0;
    when.tm_mday = 4;
    when.tm_hour = 5;
    when.tm_min = 30;
    when.tm_sec = 12;
    // Minus one lets mktime work out whether summer time holds. A wrong fixed value could shift
    // the hour, and the file name expected below spells the local time as 053012.
    when.tm_isdst = -1;
    return std::mktime(&when);
}

TEST_P(GarbledRecord, IsKeptAsideOnceAndItsReadableLinesKept) {
    const GarbledCase& c = GetParam();
    fs::create_directories(folder());
    writeFile(record(), c.text);
    // The store takes its time from this function, which makes the name of the file kept aside
    // predictable.
    FoundStore store(folder(), fixedTime);

    const StoreNews news = store.load();
    EXPECT_TRUE(news.kept);
    // ASSERT rather than EXPECT, because the next lines dereference the optional.
    ASSERT_TRUE(news.keptAside);
    EXPECT_EQ(*news.keptAside, folder() / "found.txt.unreadable-20270104-053012");
    EXPECT_EQ(fileText(*news.keptAside), c.text) << "the garbled record was not kept as it was";
    EXPECT_EQ(news.unreadableLines, c.unreadable);
    EXPECT_EQ(news.foreign, c.foreign);
    EXPECT_EQ(store.places(), c.readable);
    EXPECT_EQ(onDisk(), c.readable);

    // The first load replaced the record with its readable lines alone, so this load finds nothing
    // to keep aside and the folder ends with one such file.
    const StoreNews again = store.load();
    EXPECT_FALSE(again.keptAside) << "the same garbled record was told of twice";
    EXPECT_TRUE(store.mark(Lady).kept);
    EXPECT_EQ(besides(folder()), std::vector<std::string>{"found.txt.unreadable-20270104-053012"});
}

// In the third case the header of version 2 and the short line both count, giving 2. The 100 NUL
// bytes hold no line break and count as 1 line; they are built by length because a string made
// from a literal would end at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, GarbledRecord,
    testing::Values(
        GarbledCase{"a broken line",
                    "velmora-map found places 1\nfort-ruins\tFort Ash\t1450\t860\n\x01junk\n",
                    {Ash},
                    1,
                    false},
        GarbledCase{"no header", "caves\tBleak Flats Cave\t1090\t1151\n", {Bleak}, 0, true},
        GarbledCase{"another version", "velmora-map found places 2\ncaves\tx\t1\n", {}, 2, true},
        GarbledCase{"NUL bytes", std::string(100, '\0'), {}, 1, true}));

// The clock stands still, so each file kept aside wants the same name. That name is taken from the
// start, so "first" goes to the one ending in -2 and "second" to the one ending in -3.
TEST_F(Store, KeepsEveryGarbledRecordUnderANameOfItsOwn) {
    fs::create_directories(folder());
    const fs::path taken = folder() / "found.txt.unreadable-20270104-053012";
    writeFile(taken, "kept before");
    FoundStore store(folder(), fixedTime);
    for (const char* garbled : {"first", "second"}) {
        writeFile(record(), garbled);
        // No load comes first: a mark must itself keep the garbled record aside. In the second
        // round Ash is already in memory but gone from disk, and has to be written again.
        const StoreNews news = store.mark(Ash);
        EXPECT_TRUE(news.kept);
        ASSERT_TRUE(news.keptAside);
        EXPECT_EQ(fileText(*news.keptAside), garbled);
    }
    EXPECT_EQ(fileText(taken), "kept before");
    EXPECT_EQ(besides(folder()),
              (std::vector<std::string>{"found.txt.unreadable-20270104-053012",
                                        "found.txt.unreadable-20270104-053012-2",
                                        "found.txt.unreadable-20270104-053012-3"}));
    EXPECT_EQ(onDisk(), (FoundSet{Ash}));
}

TEST_F(Store, AMegabyteOfRandomBytesIsKeptAsideAndMarkingGoesOn) {
    fs::create_directories(folder());
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(1 << 20, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    writeFile(record(), bytes);
    FoundStore store(folder());
    const StoreNews news = store.load();
    ASSERT_TRUE(news.keptAside);
    EXPECT_GT(news.unreadableLines, 0U);
    EXPECT_TRUE(store.mark(Ash).kept);
    EXPECT_EQ(onDisk(), (FoundSet{Ash}));
    EXPECT_EQ(fileText(*news.keptAside), bytes);
}

TEST_F(Store, ALoadRemovesTheNewRecordsOfKilledWriters) {
    FoundStore store(folder());
    store.mark(Ash);
    // Cut off in the middle of a line, as when a writer dies while writing. The load must remove
    // it without taking it for the record.
    writeFile(folder() / "found.txt.new-4242-0", "velmora-map found places 1\ncav");
    FoundStore later(folder());
    EXPECT_TRUE(later.load().kept);
    EXPECT_EQ(later.places(), (FoundSet{Ash}));
    EXPECT_TRUE(besides(folder()).empty());
}

TEST_F(Store, WithoutAFolderMarksCountInMemoryAndTheFailureIsToldOnce) {
    // A path that leads through a plain file fails with ENOTDIR for every user, whereas missing
    // permissions would not stop root.
    writeFile(temp_.path() / "plain", "a file, not a folder");
    FoundStore store(temp_.path() / "plain" / "velmora-map");
    const StoreNews first = store.mark(Ash);
    EXPECT_FALSE(first.kept);
    ASSERT_TRUE(first.cannotKeep);
    EXPECT_EQ(first.cannotKeep->error, std::errc::not_a_directory);
    const StoreNews second = store.mark(Bleak);
    // The two fields answer different questions: kept stays false as long as nothing reaches the
    // disk, while cannotKeep is filled only when the failure is news.
    EXPECT_FALSE(second.kept);
    EXPECT_FALSE(second.cannotKeep) << "the same failure was told twice";
    store.unmark(Ash);
    EXPECT_EQ(store.places(), (FoundSet{Bleak}));
    EXPECT_EQ(fileText(temp_.path() / "plain"), "a file, not a folder");

    // A store with no folder at all follows the same rule, and a failure told by load is not told
    // again by mark.
    FoundStore nowhere(std::nullopt);
    EXPECT_TRUE(nowhere.load().cannotKeep);
    EXPECT_FALSE(nowhere.mark(Ash).cannotKeep);
    EXPECT_TRUE(nowhere.isFound(Ash));
}

// Files of this process may grow only so far, as on a full disk; a write past it fails with
// EFBIG instead of raising the signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Ignored before the limit is lowered, so that no write can meet the limit while the
        // signal would still end the process.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // Undoes the constructor in reverse: the limit goes first, the signal handler last.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(Store, AFailedWriteLeavesTheOldRecordAndKeepsTheChangesForTheNextWrite) {
    FoundStore store(folder());
    store.mark(Ash);
    const std::string before = fileText(record());
    {
        // The line for Bleak takes 33 bytes, so the old record fits under the limit but the new
        // one breaks off 8 bytes into its growth. The limit holds for the whole process, so it is
        // lifted at the end of this block.
        const FileSizeLimit full(before.size() + 8);
        const StoreNews first = store.mark(Bleak);
        EXPECT_FALSE(first.kept);
        ASSERT_TRUE(first.cannotKeep);
        EXPECT_EQ(first.cannotKeep->error.value(), EFBIG);
        EXPECT_FALSE(store.mark(Lady).cannotKeep) << "the same failure was told twice";
        EXPECT_EQ(store.places(), (FoundSet{Ash, Bleak, Lady}));
    }
    EXPECT_EQ(fileText(record()), before) << "a failed write touched the record";
    EXPECT_TRUE(besides(folder()).empty()) << "a failed write left its new record";

    // The unmark is the first write to succeed, and it must carry along Bleak and Lady, which
    // until now were only in memory.
    const StoreNews recovered = store.unmark(Ash);
    EXPECT_TRUE(recovered.kept);
    EXPECT_EQ(onDisk(), (FoundSet{Bleak, Lady})) << "the changes made while failing were lost";
}

// A null pointer stands for a variable that is not set, and an empty folder for having nowhere to
// keep a record, which FoundStore accepts as well.
struct FolderCase {
    const char* what;
    const char* xdgDataHome;
    const char* home;
    std::optional<fs::path> folder;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.what; }

class RecordFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(RecordFolder, FollowsTheDataFolderRules) {
    // Both values are passed in, so the test need not change the environment of its process.
    EXPECT_EQ(recordFolder(GetParam().xdgDataHome, GetParam().home), GetParam().folder);
}

// XDG_DATA_HOME counts only as an absolute path. Unset, empty or relative, it gives way to HOME,
// which must be absolute too, or there is no folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordFolder,
    testing::Values(FolderCase{"XDG_DATA_HOME", "/data", "/home/p", fs::path("/data/velmora-map")},
                    FolderCase{"no XDG_DATA_HOME", nullptr, "/home/p",
                               fs::path("/home/p/.local/share/velmora-map")},
                    FolderCase{"an empty XDG_DATA_HOME", "", "/home/p",
                               fs::path("/home/p/.local/share/velmora-map")},
                    FolderCase{"a relative XDG_DATA_HOME", "data", "/home/p",
                               fs::path("/home/p/.local/share/velmora-map")},
                    FolderCase{"no HOME", nullptr, nullptr, std::nullopt},
                    FolderCase{"a relative HOME", nullptr, "home", std::nullopt},
                    FolderCase{"XDG_DATA_HOME without HOME", "/data", nullptr,
                               fs::path("/data/velmora-map")}));

} // namespace
} // namespace velmora::found
