/*
 * Computes an exact Euclidean distance map in two passes. The first sweeps the columns and stores,
 * for each pixel, the squared distance to the nearest seed above or below and that seed's row. The
 * second runs a one-dimensional transform along each row of those values, which yields the true
 * two-dimensional minimum and the column it came from. Rows need the finished column pass but not
 * each other, so they are handed out in bands.
 */
#include "tools/mapgen/drawing/distance_field.h"

#include "tools/mapgen/drawing/parallel.h"

#include <cmath>
#include <limits>

namespace velmora::mapgen {

namespace {

constexpr float Far = 1e20f;

// One-dimensional squared distance transform of a sampled function (lower envelope of
// parabolas); writes the minimum and where it is reached.
void transform1d(const float* f, int n, float* d, int* arg, int* v, float* z) {
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<float>::infinity();
    z[1] = std::numeric_limits<float>::infinity();
    for (int q = 1; q < n; ++q) {
        if (f[q] >= Far) {
            continue;
        }
        // The placeholder at position 0 holds no seed, so the first finite sample replaces it
        // instead of being intersected with it.
        if (f[v[k]] >= Far) {
            v[k] = q;
            continue;
        }
        float s = 0;
        while (true) {
            const int p = v[k];
            // Where the two parabolas cross: centres 0 and 4 with values 9 and 1 give (17 - 9) / 8
            // = 1, and q wins to the right of that.
            s = ((f[q] + static_cast<float>(q) * q) - (f[p] + static_cast<float>(p) * p)) /
                (2.0f * static_cast<float>(q - p));
            // The new parabola overtakes the last one before that one's range begins, so the last
            // is nowhere lowest and is dropped.
            if (s <= z[k] && k > 0) {
                --k;
                continue;
            }
            break;
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = std::numeric_limits<float>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < static_cast<float>(q)) {
            ++k;
        }
        const int p = v[k];
        if (f[p] >= Far) {
            d[q] = Far;
            arg[q] = -1;
        } else {
            d[q] = static_cast<float>(q - p) * static_cast<float>(q - p) + f[p];
            arg[q] = p;
        }
    }
}

} // namespace

DistanceField distanceToSeeds(const std::vector<std::uint8_t>& seeds, int width, int height) {
    const std::size_t size = static_cast<std::size_t>(width) * height;
    // Down each column the nearest seed is found by one sweep each way, done a row at a time so
    // that memory is read in order.
    std::vector<float> columns(size);
    std::vector<int> columnArg(size);
    {
        std::vector<int> last(static_cast<std::size_t>(width), -1);
        for (int y = 0; y < height; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                if (seeds[row + x]) {
                    last[x] = y;
                }
                columnArg[row + x] = last[x];
            }
        }
        std::fill(last.begin(), last.end(), -1);
        for (int y = height - 1; y >= 0; --y) {
            const std::size_t row = static_cast<std::size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                if (seeds[row + x]) {
                    last[x] = y;
                }
                const int above = columnArg[row + x];
                const int below = last[x];
                int best = above;
                // The strict comparison keeps the upper seed on a tie: with seeds in rows 2 and 6,
                // row 4 takes row 2.
                if (below >= 0 && (above < 0 || below - y < y - above)) {
                    best = below;
                }
                columnArg[row + x] = best;
                columns[row + x] =
                    best < 0 ? Far : static_cast<float>(y - best) * static_cast<float>(y - best);
            }
        }
    }
    DistanceField field;
    field.width = width;
    field.height = height;
    field.distance.resize(size);
    field.nearest.resize(size);
    parallelBands(height, [&](int begin, int end) {
        // Scratch buffers belong to one call of the lambda, so bands never share them.
        std::vector<float> d(width), z(width + 1);
        std::vector<int> arg(width), v(width);
        for (int y = begin; y < end; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * width;
            transform1d(columns.data() + row, width, d.data(), arg.data(), v.data(), z.data());
            for (int x = 0; x < width; ++x) {
                if (arg[x] < 0) {
                    field.distance[row + x] = Far;
                    field.nearest[row + x] = -1;
                } else {
                    field.distance[row + x] = std::sqrt(d[x]);
                    // The row pass gives the seed's column, and the column pass at that column
                    // gives its row: column 3 and row 2 at width 10 make index 23.
                    field.nearest[row + x] = columnArg[row + arg[x]] * width + arg[x];
                }
            }
        }
    });
    return field;
}

} // namespace velmora::mapgen
