#pragma once

#include "tools/mapgen/drawing/file_formats.h"

#include <QByteArray>
#include <QImage>
#include <QList>

namespace velmora::mapgen {

// The window icon's emblem, a folded map with a compass star, drawn at `size` pixels square
// with transparency around it.
QImage drawIconArt(int size);

// The emblem reduced to a palette of 2^bitsPerPixel colours; index 0 is black, the colour
// written under transparent pixels.
IconImage quantiseIcon(const QImage& art, int bitsPerPixel);

// The emblem as a scalable picture (SVG), 32 units square.
QByteArray drawIconSvg();

// The three images of the window icon: 32x32 at 16 colours, 16x16 at 16 colours, 32x32 at
// 256 colours.
QList<IconImage> windowIconImages();

} // namespace velmora::mapgen
