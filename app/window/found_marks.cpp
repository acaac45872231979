/*
 * Keeps the undo history of found marks in front of the store. Both toggle and undo build a change
 * and send it through apply, which notes it as the last change and hands it to the store. The
 * store's news goes back to the caller, and storeProblems turns it into lines to show.
 */
#include "app/window/found_marks.h"

#include <array>
#include <utility>

namespace velmora::app {

FoundMarks::FoundMarks(std::optional<std::filesystem::path> folder) : store_(std::move(folder)) {}

found::StoreNews FoundMarks::load() {
    // With no folder there is nothing to read: the first change tells that it cannot be kept.
    if (!store_.folder()) {
        return {};
    }
    return store_.load();
}

found::StoreNews FoundMarks::apply(const found::Change& change) {
    // Noted before the store runs, so lastChange names this change even when the news reports a
    // failure.
    last_ = change;
    const std::array changes{change};
    return store_.apply(changes);
}

found::StoreNews FoundMarks::toggle(const found::PlaceKey& key) {
    const found::Change change{.key = key, .found = !store_.isFound(key)};
    done_.push_back(change);
    // The 101st toggle makes the size 101, so the oldest change drops out.
    if (done_.size() > UndoLevels) {
        done_.pop_front();
    }
    return apply(change);
}

std::optional<found::StoreNews> FoundMarks::undo() {
    if (done_.empty()) {
        return std::nullopt;
    }
    // The undone change is not queued again, so repeated undos go further back.
    found::Change undone = std::move(done_.back());
    done_.pop_back();
    undone.found = !undone.found;
    return apply(undone);
}

std::vector<std::string> storeProblems(const found::StoreNews& news) {
    std::vector<std::string> told;
    if (news.keptAside) {
        told.push_back("The record of places found could not be read whole; it is kept as " +
                       news.keptAside->string());
    }
    if (news.cannotKeep) {
        const found::StoreFailure& failure = *news.cannotKeep;
        told.push_back(failure.path.empty()
                           ? std::string("Places found cannot be kept: there is no data folder")
                           : "Places found cannot be kept: " + failure.path.string() + ": " +
                                 failure.error.message());
    }
    return told;
}

} // namespace velmora::app
