#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace velmora::mapgen {

// One line of the map's key: what a sign on the map means.
struct KeyEntry {
    enum class Sign { Place, Stone, Road, Track, River };
    Sign sign;
    int category; // the category's place in catalogue::CategoryTables, for a place's symbol
    QString meaning;
};

// The key's lines: every category's symbol with its caption, the doomstones' standing stone,
// the roads, the tracks and the rivers, in that order.
std::vector<KeyEntry> mapKeyEntries();

// The key drawn as the window shows it over a zoomed-out map, on parchment with a frame, at
// the size its names read at on screen; transparent round its rounded corners.
QImage drawMapKey();

} // namespace velmora::mapgen
