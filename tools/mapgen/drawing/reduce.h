#pragma once

#include <QImage>

namespace velmora::mapgen {

// The picture shrunk to width x height by area averaging: every output pixel is the mean of the
// source area it covers, partly covered source pixels weighted by the part covered.
QImage reduceByArea(const QImage& source, int width, int height);

} // namespace velmora::mapgen
