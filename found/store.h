#pragma once

#include "found/place_key.h"
#include "found/record.h"

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

namespace velmora::found {

// The record's file, and what the store keeps beside it in the same folder.
inline constexpr std::string_view RecordFileName = "found.txt";
inline constexpr std::string_view LockFileName = "found.txt.lock";
// A record being written is found.txt.new-PID-N until it replaces the record.
inline constexpr std::string_view NewRecordPrefix = "found.txt.new-";
// A record that could not be read whole is kept as found.txt.unreadable-YYYYMMDD-HHMMSS (local
// time), with -2, -3, ... after it when that name is taken.
inline constexpr std::string_view UnreadablePrefix = "found.txt.unreadable-";

// The folder of the record: $XDG_DATA_HOME/velmora-map when XDG_DATA_HOME is an absolute path,
// else $HOME/.local/share/velmora-map; none when HOME is not an absolute path either. Unset
// variables are null.
std::optional<std::filesystem::path> recordFolder(const char* xdgDataHome, const char* home);
// The same, from this process's environment.
std::optional<std::filesystem::path> recordFolderOfThisUser();

// One change a player makes: a place marked found, or unmarked.
struct Change {
    PlaceKey key;
    bool found = true;
};

// What the store could not do, with the path it failed on and the system's reason; the path is
// empty when the user has no data folder at all.
struct StoreFailure {
    std::filesystem::path path;
    std::error_code error;
};

// What became of a load or a change, for the window to tell the player.
struct StoreNews {
    // The record on disk holds every change made so far (a load: the record was read whole,
    // or there is none yet).
    bool kept = false;
    // Why the changes are not kept: set only on the first failure after a success (or at the
    // first), so the player is told once; the changes still count in places().
    std::optional<StoreFailure> cannotKeep;
    // The record was garbled or of something else: where it now lies, never to be overwritten.
    // The lines that could be read are in the new record; how many could not, and whether it
    // lacked the header, are below.
    std::optional<std::filesystem::path> keptAside;
    std::size_t unreadableLines = 0;
    bool foreign = false;
    // Changes whose keys the record cannot hold (see isWellFormed): not applied.
    std::size_t refused = 0;
};

// The player's record of places found, in one file in `folder`. Every change is made under a
// lock on the folder's lock file: the record is read again, the change applied to what it
// holds, and the result written beside it, flushed to disk and renamed over it, so another
// window's changes are kept too and a record is always either the old one or the new one.
// places() is the merged set: the record as last read with this store's changes applied.
class FoundStore {
public:
    using Clock = std::function<std::time_t()>;

    // A store without a folder keeps its changes in memory only and says so at the first.
    explicit FoundStore(std::optional<std::filesystem::path> folder, Clock clock = {});

    // Reads the record again (another window may have changed it). A garbled or foreign record
    // is kept aside and replaced by the lines it could read. A record that reads whole is only
    // read: no lock is taken and nothing is written.
    StoreNews load();

    // Applies the changes in their order, as one write, and returns once it is on disk.
    StoreNews apply(std::span<const Change> changes);
    StoreNews mark(const PlaceKey& key);
    StoreNews unmark(const PlaceKey& key);

    const FoundSet& places() const { return places_; }
    bool isFound(const PlaceKey& key) const { return places_.contains(key); }
    const std::optional<std::filesystem::path>& folder() const { return folder_; }

private:
    StoreNews transact(std::span<const Change> changes, bool cleanUp);
    void keepInMemory(std::span<const Change> changes);
    void failed(StoreNews& news, StoreFailure failure);

    std::optional<std::filesystem::path> folder_;
    Clock clock_;
    FoundSet places_;
    // The changes made since the record last held them all, applied again at every write.
    std::vector<Change> unkept_;
    bool failing_ = false;
};

} // namespace velmora::found
