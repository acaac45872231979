#pragma once

#include "found/place_key.h"

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace velmora::found {

// The places a player has found.
using FoundSet = std::set<PlaceKey>;

// The first line of a record: the format and its version.
inline constexpr std::string_view RecordHeader = "velmora-map found places 1";

// A line longer than this, in bytes with its line break, is not read: no place needs one.
inline constexpr std::size_t LongestLine = 512;

// What a record's text gave: every place of a well-formed line, how many lines were not
// well-formed, and whether the text did not start with the header (a file of something else,
// of another version, or cut at its start). Blank lines count as neither.
struct RecordText {
    FoundSet places;
    std::size_t unreadableLines = 0;
    bool foreign = false;

    bool wholly() const { return unreadableLines == 0 && !foreign; }
};

// Reads any bytes at all. A well-formed line is the table key, the name, x and y, separated by
// single tabs, each as isWellFormed takes it, the numbers as decimals in their shortest form
// within 32 bits; a CR before the line break, a missing last line break and a byte order mark
// before the header are forgiven.
RecordText readRecord(std::string_view text);

// The record of `places`, in their order: the header, then one line a place. Every key must be
// well formed.
std::string writeRecord(const FoundSet& places);

// The line of one place, without its line break.
std::string recordLine(const PlaceKey& key);

} // namespace velmora::found
