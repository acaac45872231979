/*
 * Shrinks a picture in two passes, first across each source row and then down the columns of that
 * result. This gives the same mean as weighing whole rectangles, with far fewer products. The
 * values between the passes stay unrounded, so rounding happens once, at the end.
 */
#include "tools/mapgen/drawing/reduce.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora::mapgen {

namespace {

// For each output cell, the source pixels it covers and how much of each.
struct Span {
    // weights[k] belongs to source pixel first + k.
    int first = 0;
    std::vector<double> weights;
};

// The weights of a cell add up to 1. Shrinking 5 pixels to 2 makes each cell 2.5 wide: the first
// takes 0.4, 0.4 and 0.2 of pixels 0 to 2, the second 0.2, 0.4 and 0.4 of pixels 2 to 4.
std::vector<Span> coverage(int sourceSize, int outputSize) {
    std::vector<Span> spans(static_cast<std::size_t>(outputSize));
    const double scale = static_cast<double>(sourceSize) / outputSize;
    for (int o = 0; o < outputSize; ++o) {
        const double begin = o * scale;
        const double end = (o + 1) * scale;
        Span& span = spans[static_cast<std::size_t>(o)];
        span.first = static_cast<int>(std::floor(begin));
        // A cell ending exactly on a pixel's edge leaves out the next pixel: end 2 gives last 1.
        // The minimum keeps a rounding error in end from reaching past the source.
        const int last = std::min(sourceSize - 1, static_cast<int>(std::ceil(end)) - 1);
        for (int s = span.first; s <= last; ++s) {
            const double covered = std::min<double>(end, s + 1) - std::max<double>(begin, s);
            span.weights.push_back(covered / scale);
        }
    }
    return spans;
}

} // namespace

// Both sizes must be above zero, as coverage divides by them. The conversion fixes three bytes per
// pixel, which the indexing below relies on, and drops any alpha.
QImage reduceByArea(const QImage& source, int width, int height) {
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    const std::vector<Span> across = coverage(rgb.width(), width);
    const std::vector<Span> down = coverage(rgb.height(), height);

    // Already the output's width but still the source's height.
    std::vector<double> rows(static_cast<std::size_t>(width) * rgb.height() * 3);
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* line = rgb.constScanLine(y);
        for (int o = 0; o < width; ++o) {
            const Span& span = across[static_cast<std::size_t>(o)];
            double sum[3] = {0, 0, 0};
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const uchar* p =
                    line + static_cast<std::ptrdiff_t>(span.first + static_cast<int>(k)) * 3;
                for (int c = 0; c < 3; ++c) {
                    sum[c] += span.weights[k] * p[c];
                }
            }
            for (int c = 0; c < 3; ++c) {
                rows[(static_cast<std::size_t>(y) * width + o) * 3 + c] = sum[c];
            }
        }
    }

    QImage out(width, height, QImage::Format_RGB888);
    for (int o = 0; o < height; ++o) {
        const Span& span = down[static_cast<std::size_t>(o)];
        uchar* line = out.scanLine(o);
        for (int x = 0; x < width; ++x) {
            double sum[3] = {0, 0, 0};
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const std::size_t y = static_cast<std::size_t>(span.first) + k;
                for (int c = 0; c < 3; ++c) {
                    sum[c] += span.weights[k] * rows[(y * width + x) * 3 + c];
                }
            }
            for (int c = 0; c < 3; ++c) {
                // The limits are long because lround returns long and clamp needs one type for all
                // three.
                line[x * 3 + c] = static_cast<uchar>(std::clamp(std::lround(sum[c]), 0L, 255L));
            }
        }
    }
    return out;
}

} // namespace velmora::mapgen
