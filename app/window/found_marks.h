#pragma once

#include "found/place_key.h"
#include "found/store.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora::app {

// The player's marks as the window makes them: each change written through the store before it
// counts as made, and the changes made so far undone one by one, newest first, each undo written
// too. What the store has to say is kept for the window to tell once.
class FoundMarks {
public:
    // How many changes can be undone; older ones are forgotten.
    static constexpr std::size_t UndoLevels = 100;

    // A store in `folder`; with none, the marks count in memory only and the first change says so.
    explicit FoundMarks(std::optional<std::filesystem::path> folder);

    // Reads the record again: at the start, and when the window comes back to the front.
    found::StoreNews load();
    // Marks `key` found if it is not, else not found.
    found::StoreNews toggle(const found::PlaceKey& key);
    // Undoes the newest change not yet undone; nothing when there is none.
    std::optional<found::StoreNews> undo();
    // The change the last toggle or undo made.
    const found::Change& lastChange() const { return last_; }

    bool isFound(const found::PlaceKey& key) const { return store_.isFound(key); }
    const found::FoundSet& places() const { return store_.places(); }
    bool canUndo() const { return !done_.empty(); }

private:
    found::StoreNews apply(const found::Change& change);

    found::FoundStore store_;
    std::deque<found::Change> done_;
    found::Change last_;
};

// What the window tells of the store's news, one line each, for the status bar and stderr; none
// when all is well.
std::vector<std::string> storeProblems(const found::StoreNews& news);

} // namespace velmora::app
