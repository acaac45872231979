/*
 * Paints the province's land, water, trees and paper grain from the surface mask, the roads, the
 * places and the towns. paintTerrain first measures distances to shores, rivers, roads and places,
 * then samples the slow fields into a BroadGrid and writes the smoothed river beds into it. Pass 1
 * stores the height and unshaded colour of the land, the crowns are planted by those heights, and
 * pass 2 shades and finishes each pixel. The order is binding: slopes read neighbouring heights,
 * which may belong to another band of rows.
 */
#include "tools/mapgen/terrain.h"

#include "tools/mapgen/distance_field.h"
#include "tools/mapgen/noise.h"
#include "tools/mapgen/parallel.h"
#include "tools/mapgen/paths.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora::mapgen {

namespace {

struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scaled(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

// Adding a half before the cut to a whole number rounds: 100.4 gives 100 and 100.6 gives 101. The
// clamp comes before the conversion, so callers may scale a colour past 255.
QRgb pack(Rgb c) {
    auto channel = [](float v) { return static_cast<int>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

Rgb unpack(QRgb c) {
    return {static_cast<float>(qRed(c)), static_cast<float>(qGreen(c)),
            static_cast<float>(qBlue(c))};
}

// The edges may be given in falling order, which turns the curve round: smoothstep(30, 0, x) is 1
// at 0, 0.5 at 15 and 0 from 30 on. They must differ, as their difference is the divisor.
float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float signedNoise(double x, double y, float scale, int octaves, std::uint32_t seed) {
    return fractalNoise(static_cast<float>(x), static_cast<float>(y), scale, octaves, seed) * 2 - 1;
}

// How far inside an area a point lies, 0 outside and 1 well inside, with a ragged edge.
float areaWeight(const Area& a, double x, double y, float feather, std::uint32_t seed) {
    // Distance to the nearest side, negative outside. The noise moves it by at most 1.2 feathers
    // and the curve is flat beyond one feather, so past 2.2 feathers the answer is settled without
    // noise.
    double inside = std::min({x - a.left, a.right - x, y - a.top, a.bottom - y});
    if (inside > 2.2 * feather) {
        return 1;
    }
    if (inside < -2.2 * feather) {
        return 0;
    }
    inside += signedNoise(x, y, 200, 3, seed) * feather * 1.2;
    return smoothstep(-feather, feather, static_cast<float>(inside));
}

float mountainWeight(double x, double y) {
    // With its second coordinate held at 37 this noise varies with x alone, so the range's lower
    // edge is one wavy line. The weight rises from 0 at 110 pixels below that line to 1 at 170
    // above it.
    const double bottom = NorthernRange.bottom + 80 * signedNoise(x, 37, 260, 3, 51);
    const double ends = x + 110 * signedNoise(x, y, 300, 2, 53);
    const float north =
        smoothstep(static_cast<float>(bottom + 110), static_cast<float>(bottom - 170),
                   static_cast<float>(y)) *
        smoothstep(static_cast<float>(NorthernRange.left - 200),
                   static_cast<float>(NorthernRange.left + 200), static_cast<float>(ends)) *
        smoothstep(static_cast<float>(NorthernRange.right + 200),
                   static_cast<float>(NorthernRange.right - 200), static_cast<float>(ends));
    const float east = smoothstep(static_cast<float>(EasternRangeLeft - 150),
                                  static_cast<float>(EasternRangeLeft + 120),
                                  static_cast<float>(x + 70 * signedNoise(3, y, 220, 3, 52)));
    return std::max(north, east);
}

// The slowly varying fields of the land, sampled every few pixels and interpolated between.
struct Broad {
    float base;
    float hills;
    float mountains;
    float peak;
    // broadAt leaves this at 0; paintTerrain fills it in the grid once the river beds are known.
    float bed;
    float greyfell;
    float amber;
    float gold;
    float nibenay;
    float weald;
    float marsh;
    float forest;
    float woods;
    float wetness;
    float fieldBreaks;
    float paper;
};
// Broad is copied and blended as a plain run of floats, so each member must be a float. A new
// member that shapes the height belongs among the first ones, with ShapeFields raised to match.
constexpr int BroadFields = sizeof(Broad) / sizeof(float);
// The fields that shape the height come first; the shading follows their slopes.
constexpr int ShapeFields = 5;
constexpr int BroadStep = 4;

const Area GoldCoast{0, 1250, 760, 2100};
const Area WestWeald{720, 1080, 1260, 1520};
const Area Nibenay{1950, 880, 2480, 2080};

Broad broadAt(double x, double y) {
    Broad b{};
    b.base = 0.10f + 0.12f * fractalNoise(static_cast<float>(x), static_cast<float>(y), 700, 3, 61);
    for (std::size_t i = 0; i < Hills.size(); ++i) {
        const float w = areaWeight(Hills[i], x, y, 190, 70 + static_cast<std::uint32_t>(i));
        b.hills = std::max(b.hills, w * (i == 2 ? 0.55f : 1.0f));
    }
    b.mountains = mountainWeight(x, y);
    const double dx = x - RangePeak.x;
    const double dy = y - RangePeak.y;
    b.peak = static_cast<float>(std::exp(-(dx * dx + dy * dy) / (2 * 480.0 * 480.0)));
    // This tint and the next reuse the seeds of the first two hill areas, so their ragged edges
    // bend where those areas' edges bend; only the feather is narrower.
    b.greyfell = areaWeight(Hills[0], x, y, 150, 70);
    b.amber = areaWeight(Hills[1], x, y, 150, 71);
    b.gold = areaWeight(GoldCoast, x, y, 160, 111);
    b.nibenay = areaWeight(Nibenay, x, y, 160, 113);
    b.weald = areaWeight(WestWeald, x, y, 120, 114);
    b.marsh = areaWeight(Marsh, x, y, 70, 43);
    b.forest = areaWeight(GreatForest, x, y, 90, 131);
    b.woods = areaWeight(SouthernWoods, x, y, 100, 132);
    b.wetness = signedNoise(x, y, 520, 3, 101);
    b.fieldBreaks = fractalNoise(static_cast<float>(x), static_cast<float>(y), 260, 3, 141);
    b.paper = signedNoise(x, y, 150, 3, 991);
    return b;
}

// Weights for the samples one before, at, one after and two after the point; they add up to 1. At
// t = 0 they are 1/6, 4/6, 1/6 and 0, so the surface passes near its samples and not through them.
std::array<float, 4> splineWeights(float t) {
    const float u = 1 - t;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return {u * u * u / 6, (3 * t3 - 6 * t2 + 4) / 6, (-3 * t3 + 3 * t2 + 3 * t + 1) / 6, t3 / 6};
}

class BroadGrid {
public:
    // blendAt reads the next column and row without a check, so the grid must reach past the last
    // pixel. In a map 10 wide, x = 9 lies in column 2 and reads column 3, the last of 10 / 4 + 2 =
    // 4.
    BroadGrid(int width, int height)
        : cols_(width / BroadStep + 2), rows_(height / BroadStep + 2),
          values_(static_cast<std::size_t>(cols_) * rows_ * BroadFields) {
        parallelBands(rows_, [&](int begin, int end) {
            for (int j = begin; j < end; ++j) {
                for (int i = 0; i < cols_; ++i) {
                    const Broad b = broadAt(i * BroadStep, j * BroadStep);
                    const auto* f = reinterpret_cast<const float*>(&b);
                    std::copy(f, f + BroadFields, cell(i, j));
                }
            }
        });
    }

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    float* cell(int i, int j) {
        return values_.data() + (static_cast<std::size_t>(j) * cols_ + i) * BroadFields;
    }

    // The height fields are blended with a cubic B-spline, which keeps their slopes continuous
    // across the samples, so the shading shows no steps along the grid.
    Broad at(int x, int y) const {
        Broad out = blendAt(x, y);
        auto* o = reinterpret_cast<float*>(&out);
        const int i = x / BroadStep;
        const int j = y / BroadStep;
        const std::array<float, 4> wx =
            splineWeights(static_cast<float>(x - i * BroadStep) / BroadStep);
        const std::array<float, 4> wy =
            splineWeights(static_cast<float>(y - j * BroadStep) / BroadStep);
        // blendAt has filled all fields; the shape fields are now cleared and summed again over
        // the 4 by 4 samples around the pixel. At the map's edge the index is clamped, so the
        // outermost sample stands in for those beyond it.
        std::fill(o, o + ShapeFields, 0.0f);
        for (int n = 0; n < 4; ++n) {
            const float* line =
                values_.data() +
                static_cast<std::size_t>(std::clamp(j + n - 1, 0, rows_ - 1)) * cols_ * BroadFields;
            std::array<float, ShapeFields> row{};
            for (int m = 0; m < 4; ++m) {
                const float* f =
                    line +
                    static_cast<std::size_t>(std::clamp(i + m - 1, 0, cols_ - 1)) * BroadFields;
                for (int k = 0; k < ShapeFields; ++k) {
                    row[k] += wx[m] * f[k];
                }
            }
            for (int k = 0; k < ShapeFields; ++k) {
                o[k] += wy[n] * row[k];
            }
        }
        return out;
    }

    // A straight blend, enough for the fields that only tint the colours.
    Broad blendAt(int x, int y) const {
        const int i = x / BroadStep;
        const int j = y / BroadStep;
        const float tx = static_cast<float>(x - i * BroadStep) / BroadStep;
        const float ty = static_cast<float>(y - j * BroadStep) / BroadStep;
        const float* a = values_.data() + (static_cast<std::size_t>(j) * cols_ + i) * BroadFields;
        const float* b = a + BroadFields;
        const float* c = a + static_cast<std::size_t>(cols_) * BroadFields;
        const float* d = c + BroadFields;
        Broad out{};
        auto* o = reinterpret_cast<float*>(&out);
        for (int k = 0; k < BroadFields; ++k) {
            const float top = a[k] + (b[k] - a[k]) * tx;
            const float bottom = c[k] + (d[k] - c[k]) * tx;
            o[k] = top + (bottom - top) * ty;
        }
        return out;
    }

private:
    int cols_;
    int rows_;
    std::vector<float> values_;
};

float reliefHeight(const Broad& b, double x, double y) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    float h = b.base;
    if (b.hills > 0) {
        // The sampling point is first shifted by another noise, which bends the crests. A crest is
        // highest where its noise passes through zero, so ridges follow the zero lines, and
        // squaring makes them narrower.
        const float wx = fx + 38 * reliefNoise(fx, fy, 170, 2, 83);
        const float wy = fy + 38 * reliefNoise(fx, fy, 170, 2, 84);
        const float crest = 1 - std::fabs(reliefNoise(wx, wy, 150, 5, 82));
        h += b.hills * (0.12f + 0.07f * reliefNoise(fx, fy, 230, 3, 81) + 0.14f * crest * crest);
    }
    if (b.mountains > 0) {
        const float crest = 1 - std::fabs(reliefNoise(fx, fy, 110, 4, 92));
        const float mountain = 0.25f + 0.46f * ridgedNoise(fx, fy, 300, 5, 91) + 0.30f * b.peak +
                               0.07f * crest * crest;
        h += (mountain - h) * b.mountains;
    }
    return h;
}

// Crown centres stray up to 2.2 pixels from the middle of their cell and radii reach 5. The
// nearest centre two cells away is then 8.3 pixels off, so pass 2 finds the crowns covering a
// pixel in its own cell and the neighbouring ones. Smaller cells or larger crowns use up that
// margin.
constexpr int CellSize = 7;

struct Crown {
    float x;
    float y;
    // 0 marks a cell without a tree.
    float radius;
    std::uint8_t kind; // 0 broadleaf, 1 conifer, 2 fen willow
    std::uint8_t tone;
};

} // namespace

// Works without the grid, so the river sources can be measured before it exists. This is the raw
// relief: valleys, the drop to the shore and the levelled marsh are added in pass 1.
float landHeight(double x, double y) { return reliefHeight(broadAt(x, y), x, y); }

QImage paintTerrain(const ProvinceLayout& layout, const std::vector<TownSite>& towns) {
    const SurfaceMask& mask = layout.mask;
    const int W = mask.width();
    const int H = mask.height();
    const std::size_t N = static_cast<std::size_t>(W) * H;
    auto index = [W](int x, int y) { return static_cast<std::size_t>(y) * W + x; };

    // This buffer is reused for five distance fields in turn. Each use must set or clear all of it
    // first, or seeds of the field before would remain.
    std::vector<std::uint8_t> seeds(N);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const Ground g = mask.at(x, y);
            seeds[index(x, y)] = g == Ground::Sea || g == Ground::Lake;
        }
    }
    const std::vector<float> toSeaLake = distanceToSeeds(seeds, W, H).distance;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            seeds[index(x, y)] = !mask.isWater(x, y);
        }
    }
    const std::vector<float> toLand = distanceToSeeds(seeds, W, H).distance;

    // Each river's bed falls from its source to its mouth, so valleys fall with it.
    std::vector<float> bedHeight(N, -1.0f);
    std::vector<std::uint8_t> riverOf(N, 255);
    for (std::size_t r = 0; r < Rivers.size(); ++r) {
        const River& river = Rivers[r];
        const float source =
            r == 0 ? 0.05f : landHeight(river.course[0].x, river.course[0].y) * 0.8f;
        const std::vector<RiverSample> samples = riverSamples(river);
        for (std::size_t k = 0; k < samples.size(); ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(samples.size() - 1);
            const int cx = static_cast<int>(std::lround(samples[k].at.x));
            const int cy = static_cast<int>(std::lround(samples[k].at.y));
            if (cx >= 0 && cy >= 0 && cx < W && cy < H) {
                // The bed falls with the square root of the way travelled, fast at first and then
                // gently to 0.03 at the mouth. From a source at 0.43 it is 0.43 - 0.40 * 0.5 =
                // 0.23 after a quarter of the way. Where courses share a pixel, the later river's
                // value stays.
                bedHeight[index(cx, cy)] = source + (0.03f - source) * std::sqrt(t);
                riverOf[index(cx, cy)] = static_cast<std::uint8_t>(r);
            }
        }
    }
    for (std::size_t i = 0; i < N; ++i) {
        // A negative height marks pixels off the courses, so a bed must not fall below 0. The
        // distances run from a river's middle line, not from its bank.
        seeds[i] = bedHeight[i] >= 0;
    }
    const DistanceField toRiver = distanceToSeeds(seeds, W, H);

    std::fill(seeds.begin(), seeds.end(), 0);
    for (const Road& road : layout.roads) {
        for (const Point& p : road.path) {
            const int x = static_cast<int>(std::lround(p.x));
            const int y = static_cast<int>(std::lround(p.y));
            if (x >= 0 && y >= 0 && x < W && y < H) {
                seeds[index(x, y)] = 1;
            }
        }
    }
    const std::vector<float> toRoad = distanceToSeeds(seeds, W, H).distance;
    std::fill(seeds.begin(), seeds.end(), 0);
    for (const ProvincePlace& place : layout.places) {
        if (place.x >= 0 && place.y >= 0 && place.x < W && place.y < H) {
            seeds[index(place.x, place.y)] = 1;
        }
    }
    for (const StonePoint& stone : layout.stones) {
        if (stone.x >= 0 && stone.y >= 0 && stone.x < W && stone.y < H) {
            seeds[index(stone.x, stone.y)] = 1;
        }
    }
    const std::vector<float> toPlace = distanceToSeeds(seeds, W, H).distance;
    seeds.clear();
    seeds.shrink_to_fit();

    BroadGrid broad(W, H);
    // The bed height reaches out from the rivers smoothly, so valley sides show no seams.
    {
        const int cols = broad.cols();
        const int rows = broad.rows();
        std::vector<float> bed(static_cast<std::size_t>(cols) * rows);
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < cols; ++i) {
                // The grid's last samples lie past the map, where toRiver has no entry, so they
                // take the bed of the edge pixel.
                const int x = std::min(W - 1, i * BroadStep);
                const int y = std::min(H - 1, j * BroadStep);
                const std::int32_t n = toRiver.nearest[index(x, y)];
                bed[static_cast<std::size_t>(j) * cols + i] =
                    n >= 0 ? bedHeight[static_cast<std::size_t>(n)] : 0.0f;
            }
        }
        // Each pass averages nine samples into a second buffer, so none sees values from its own
        // pass. Six passes carry a bed up to six samples, or 24 pixels, across the line where the
        // nearest river changes.
        std::vector<float> next(bed.size());
        for (int pass = 0; pass < 6; ++pass) {
            for (int j = 0; j < rows; ++j) {
                for (int i = 0; i < cols; ++i) {
                    float sum = 0;
                    int count = 0;
                    for (int dj = -1; dj <= 1; ++dj) {
                        for (int di = -1; di <= 1; ++di) {
                            const int a = std::clamp(i + di, 0, cols - 1);
                            const int b = std::clamp(j + dj, 0, rows - 1);
                            sum += bed[static_cast<std::size_t>(b) * cols + a];
                            ++count;
                        }
                    }
                    next[static_cast<std::size_t>(j) * cols + i] = sum / count;
                }
            }
            bed.swap(next);
        }
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < cols; ++i) {
                reinterpret_cast<Broad*>(broad.cell(i, j))->bed =
                    bed[static_cast<std::size_t>(j) * cols + i];
            }
        }
    }

    // How near a pixel lies to the wall of the nearest town: its distance outside the wall.
    auto outsideTown = [&](double x, double y) {
        double best = 1e9;
        for (const TownSite& town : towns) {
            const double dx = x - town.centre.x;
            const double dy = y - town.centre.y;
            // Towns further off are left out, and the result may stay at 1e9. The 260 must exceed
            // the widest margin given to townWeight, 240 for the farms, or their fade would break
            // off. Inside a wall the result is negative.
            const double reach = town.radius + 260;
            if (dx * dx + dy * dy < reach * reach) {
                best = std::min(best, std::sqrt(dx * dx + dy * dy) - town.radius);
            }
        }
        return static_cast<float>(best);
    };
    auto townWeight = [](float outside, float margin) { return smoothstep(margin, 0, outside); };

    const Rgb dryGrass{210, 198, 138}, lushGrass{164, 182, 106};
    const Rgb hillDry{186, 170, 118}, hillLush{150, 158, 104};
    const Rgb rock{166, 154, 134}, highRock{190, 184, 176}, snow{248, 248, 251};
    const Rgb gold{218, 194, 122}, amber{198, 158, 98}, grey{166, 168, 134}, fen{148, 150, 100};
    const Rgb sand{226, 210, 162}, paving{210, 196, 166};
    const std::array<Rgb, 6> fieldTints{{{226, 208, 140},
                                         {174, 194, 112},
                                         {204, 180, 118},
                                         {192, 164, 122},
                                         {194, 204, 132},
                                         {216, 196, 120}}};

    // Water other than pools keeps height 0, and pass 2 reads that 0 when it takes the slope of a
    // land pixel on the shore.
    std::vector<float> height(N, 0.0f);
    std::vector<float> relief(N, 0.0f);
    QImage image(W, H, QImage::Format_RGB32);

    // Pass 1: height and the unshaded colour of the land.
    parallelBands(H, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < W; ++x) {
                const std::size_t i = index(x, y);
                if (mask.isWater(x, y) && mask.at(x, y) != Ground::Pool) {
                    line[x] = 0;
                    continue;
                }
                const Broad b = broad.at(x, y);
                float h = reliefHeight(b, x, y);
                const float dRiver = toRiver.distance[i];
                if (h > b.bed) {
                    const float v = 1 - smoothstep(0, 26 + 190 * b.bed, dRiver);
                    h = b.bed + (h - b.bed) * (1 - 0.92f * std::pow(v, 1.4f));
                }
                // Land at the shore keeps 30 percent of its height and has all of it from 170
                // pixels inland. Marsh is levelled after this, so it ends near 0.06 whatever the
                // earlier steps made of it.
                h *= 0.30f + 0.70f * smoothstep(0, 170, toSeaLake[i]);
                h += (0.06f - h) * b.marsh * 0.9f;
                height[i] = h;
                const float outside = outsideTown(x, y);
                relief[i] = 1 - 0.75f * townWeight(outside, 30);

                const float moisture =
                    std::clamp(0.45f + 0.55f * b.wetness +
                                   0.30f * std::exp(-std::min(toSeaLake[i], dRiver) / 110.0f) +
                                   0.12f * static_cast<float>(y) / static_cast<float>(H),
                               0.0f, 1.0f);
                Rgb c = mix(dryGrass, lushGrass, moisture);
                c = mix(c, gold, b.gold * 0.55f * (1 - b.hills));
                c = mix(c, {158, 184, 98}, b.nibenay * 0.45f);
                c = mix(c, {176, 184, 108}, b.weald * 0.4f);
                Rgb hill = mix(hillDry, hillLush, moisture);
                hill = mix(hill, grey, b.greyfell * 0.6f);
                hill = mix(hill, amber, b.amber * 0.55f);
                // The colours go on from low ground to high, each over the last: hill from 0.21,
                // rock from 0.44, pale rock from 0.64, then snow. h is the height after the
                // valleys are cut, so low valley floors keep their grass between rocky slopes.
                c = mix(c, hill, smoothstep(0.21f, 0.36f, h));
                c = mix(c, rock, smoothstep(0.44f, 0.60f, h));
                c = mix(c, highRock, smoothstep(0.64f, 0.80f, h));
                if (h > 0.7f) {
                    const float snowLine = 0.84f + 0.05f * signedNoise(x, y, 110, 2, 121);
                    c = mix(c, snow, smoothstep(snowLine, snowLine + 0.05f, h));
                }
                c = mix(c, fen, b.marsh * 0.8f);

                // Fields around the lake, along the Silverrun and around the cities.
                const double lx = (x - LakeCentre.x) / LakeRadiusX;
                const double ly = (y - LakeCentre.y) / LakeRadiusY;
                const float lakeRing =
                    1 - smoothstep(1.5f, 2.2f, static_cast<float>(std::sqrt(lx * lx + ly * ly)));
                const std::int32_t nearest = toRiver.nearest[i];
                const float silverrun =
                    (nearest >= 0 && riverOf[static_cast<std::size_t>(nearest)] == 0)
                        ? 1 - smoothstep(150, 260, dRiver)
                        : 0.0f;
                // The strongest claim to farmland counts, and then any one factor can cancel it:
                // high ground, marsh, either wood, or a low fieldBreaks, which leaves gaps between
                // the farmed patches.
                float farm = std::max(
                    {lakeRing, silverrun, townWeight(outside, 240) * 0.9f, b.weald * 0.8f});
                farm *= (1 - smoothstep(0.26f, 0.34f, h)) * (1 - b.marsh) * (1 - b.forest) *
                        (1 - b.woods) * smoothstep(0.36f, 0.5f, b.fieldBreaks);
                if (farm > 0.02f) {
                    const float fs = 48;
                    const int cx = static_cast<int>(std::floor(x / fs));
                    const int cy = static_cast<int>(std::floor(y / fs));
                    float f1 = 1e9f, f2 = 1e9f;
                    std::uint32_t id = 0;
                    // Each 48-pixel cell holds one field centre, and a pixel belongs to the
                    // nearest of them. f1 and f2 are the two smallest distances, whose difference
                    // falls to 0 on the border between two fields. Weighting the vertical distance
                    // by 1.25 makes fields wider than tall.
                    for (int j = cy - 1; j <= cy + 1; ++j) {
                        for (int k = cx - 1; k <= cx + 1; ++k) {
                            const float px = (k + 0.15f + 0.7f * latticeValue(k, j, 151)) * fs;
                            const float py = (j + 0.15f + 0.7f * latticeValue(k, j, 152)) * fs;
                            const float ex = px - x;
                            const float ey = (py - y) * 1.25f;
                            const float d = std::sqrt(ex * ex + ey * ey);
                            if (d < f1) {
                                f2 = f1;
                                f1 = d;
                                id = hash3(k, j, 153);
                            } else if (d < f2) {
                                f2 = d;
                            }
                        }
                    }
                    Rgb tint = fieldTints[id % fieldTints.size()];
                    if (b.weald > 0.3f && id % 3 == 0) {
                        const float stripe = std::sin((x * 0.8f + y * 0.6f) * 1.3f);
                        tint = scaled({150, 168, 96}, stripe > 0.3f ? 0.86f : 1.0f);
                    }
                    c = mix(c, tint, 0.5f * farm);
                    // The hedge follows the border between fields: full where the two distances
                    // differ by less than 0.8 and gone at 2.2.
                    const float hedge = 1 - smoothstep(0.8f, 2.2f, f2 - f1);
                    c = mix(c, {120, 132, 78}, hedge * 0.45f * farm);
                }

                // Paving comes after the fields so that it covers those reaching under a town; it
                // is gone 4 pixels outside the wall.
                c = mix(c, paving, townWeight(outside, 4) * 0.85f);
                if (toSeaLake[i] < 40) {
                    const float beach = 2.0f + 4.5f * b.gold *
                                                   fractalNoise(static_cast<float>(x),
                                                                static_cast<float>(y), 40, 2, 161);
                    c = mix(c, sand, 1 - smoothstep(beach, beach + 1.5f, toSeaLake[i]));
                }
                line[x] = pack(c);
            }
        }
    });

    // The trees: one crown per cell wherever the woods grow and nothing else stands.
    const int cellsX = W / CellSize + 2;
    const int cellsY = H / CellSize + 2;
    std::vector<Crown> crowns(static_cast<std::size_t>(cellsX) * cellsY, Crown{0, 0, 0, 0, 0});
    parallelBands(cellsY, [&](int begin, int end) {
        for (int j = begin; j < end; ++j) {
            for (int k = 0; k < cellsX; ++k) {
                // The tree's place depends on its cell alone, so the way the rows are split into
                // bands does not alter the woods.
                const float cx = (k + 0.5f) * CellSize + (latticeValue(k, j, 171) - 0.5f) * 4.4f;
                const float cy = (j + 0.5f) * CellSize + (latticeValue(k, j, 172) - 0.5f) * 4.4f;
                const int px = static_cast<int>(cx);
                const int py = static_cast<int>(cy);
                if (px < 0 || py < 0 || px >= W || py >= H || mask.at(px, py) != Ground::Land) {
                    continue;
                }
                const std::size_t i = index(px, py);
                const float h = height[i];
                // A crown reaches up to 5 pixels from its centre, so these distances keep leaves
                // off the roads' middle lines, the markers and the shore.
                if (toRoad[i] < 6.5f || toPlace[i] < 14 || toSeaLake[i] < 7 ||
                    toRiver.distance[i] < 9 || h > 0.6f || outsideTown(cx, cy) < 14) {
                    continue;
                }
                const Broad b = broad.blendAt(px, py);
                const float woods = std::max(b.forest, b.woods);
                const float scattered =
                    smoothstep(0.60f, 0.70f, fractalNoise(cx, cy, 230, 4, 183)) *
                    (1 - smoothstep(0.45f, 0.6f, h));
                // The noise adds or takes at most 0.34, and 0.52 is needed. A forest weight of 1
                // passes even at its lowest, 0.66, while a weight of 0 cannot pass. In full marsh
                // a forest weight of 1 drops to 0.15 and fails, leaving only the scattered trees.
                float f = std::max(woods * (1 - 0.85f * b.marsh), scattered * 0.9f);
                f += 0.34f * signedNoise(cx, cy, 60, 3, 184);
                if (f < 0.52f) {
                    continue;
                }
                Crown& crown = crowns[static_cast<std::size_t>(j) * cellsX + k];
                crown.x = cx;
                crown.y = cy;
                const bool conifer = h > 0.3f || cy < 720;
                // Marsh decides the kind before height does, but the radius still follows conifer,
                // so a willow may have either size. kind and tone index crownColours, which needs
                // a row for each kind with three tones in it.
                crown.kind = b.marsh > 0.4f ? 2 : conifer ? 1 : 0;
                crown.radius = (conifer ? 3.0f : 3.5f) + 1.5f * latticeValue(k, j, 173);
                crown.tone = static_cast<std::uint8_t>(hash3(k, j, 174) % 3);
            }
        }
    });

    // Pass 2: shading, water, canopy, paper.
    const std::array<std::array<Rgb, 3>, 3> crownColours{{
        {{{104, 138, 68}, {92, 128, 62}, {118, 146, 74}}},
        {{{70, 108, 74}, {62, 98, 68}, {80, 116, 78}}},
        {{{112, 130, 72}, {100, 122, 70}, {124, 138, 80}}},
    }};
    parallelBands(H, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < W; ++x) {
                const std::size_t i = index(x, y);
                const Ground g = mask.at(x, y);
                const Broad b = broad.blendAt(x, y);
                Rgb c;
                if (g == Ground::Sea || g == Ground::Lake) {
                    const float d = toLand[i];
                    const bool sea = g == Ground::Sea;
                    const Rgb shallow = sea ? Rgb{150, 190, 198} : Rgb{148, 188, 186};
                    const Rgb deep = sea ? Rgb{80, 124, 162} : Rgb{96, 138, 160};
                    c = mix(shallow, deep, smoothstep(3, sea ? 260.0f : 120.0f, d));
                    c = scaled(c, 1 + 0.035f * b.wetness);
                    // Three lines of falling strength follow the shore at 8, 17 and 29 pixels.
                    // Each fades out 0.9 pixels to either side, so at d = 8.45 the first has half
                    // of its 0.30.
                    const std::array<float, 3> rings{8, 17, 29};
                    const std::array<float, 3> strength{0.30f, 0.20f, 0.11f};
                    for (std::size_t r = 0; r < rings.size(); ++r) {
                        const float on = std::max(0.0f, 1 - std::fabs(d - rings[r]) / 0.9f);
                        c = mix(c, {74, 112, 142}, on * strength[r]);
                    }
                    if (d <= 1.5f) {
                        c = mix(c, {62, 84, 104}, d <= 1.0f ? 0.85f : 0.45f);
                    }
                } else if (g == Ground::River) {
                    c = {110, 156, 182};
                    if (toLand[i] <= 1.0f) {
                        c = mix(c, {66, 100, 126}, 0.75f);
                    }
                } else if (g == Ground::Pool) {
                    c = {116, 150, 142};
                    if (toLand[i] <= 1.0f) {
                        c = mix(c, {78, 100, 82}, 0.7f);
                    }
                } else if (g == Ground::Bridge) {
                    c = {194, 182, 160};
                } else {
                    c = unpack(line[x]);
                    const int ci = std::clamp(x / CellSize, 0, cellsX - 2);
                    const int cj = std::clamp(y / CellSize, 0, cellsY - 2);
                    const Crown* top = nullptr;
                    bool inWood = false;
                    for (int j = std::max(0, cj - 1); j <= std::min(cellsY - 1, cj + 1); ++j) {
                        for (int k = std::max(0, ci - 1); k <= std::min(cellsX - 1, ci + 1); ++k) {
                            const Crown& crown = crowns[static_cast<std::size_t>(j) * cellsX + k];
                            if (crown.radius <= 0) {
                                continue;
                            }
                            const float ex = x - crown.x;
                            const float ey = y - crown.y;
                            const float d = std::sqrt(ex * ex + ey * ey);
                            inWood = inWood || d < crown.radius + 3.5f;
                            // Of overlapping crowns the one furthest south is in front, and on a
                            // tie the one furthest east, so the order of the search does not
                            // matter.
                            if (d <= crown.radius && (top == nullptr || crown.y > top->y ||
                                                      (crown.y == top->y && crown.x > top->x))) {
                                top = &crown;
                            }
                        }
                    }
                    if (top != nullptr) {
                        const float u = (x - top->x) / top->radius;
                        const float v = (y - top->y) / top->radius;
                        // u and v run from -1 to 1 across the crown. The bright spot lies up and
                        // to the left, in keeping with the light on the land. In the crown's
                        // middle lit is about 0.65, which scales the colour by about 1.05.
                        const float lit =
                            std::clamp(1 - 0.62f * std::sqrt((u + 0.38f) * (u + 0.38f) +
                                                             (v + 0.42f) * (v + 0.42f)),
                                       0.0f, 1.0f);
                        c = scaled(crownColours[top->kind][top->tone], 0.80f + 0.38f * lit);
                        const float rim = 1 - 1.0f / top->radius;
                        if (u * u + v * v > rim * rim) {
                            c = mix(c, {44, 62, 36}, 0.6f);
                        }
                    } else if (inWood) {
                        c = mix(c, {70, 92, 52}, 0.55f);
                    }

                    // Light from the north-west.
                    auto heightAt = [&](int px, int py) {
                        px = std::clamp(px, 0, W - 1);
                        py = std::clamp(py, 0, H - 1);
                        return height[index(px, py)];
                    };
                    const float scale = 300.0f * relief[i];
                    const float dx = (heightAt(x + 1, y) - heightAt(x - 1, y)) * 0.5f * scale;
                    const float dy = (heightAt(x, y + 1) - heightAt(x, y - 1)) * 0.5f * scale;
                    const float nz = 1.0f / std::sqrt(dx * dx + dy * dy + 1);
                    const float lightX = -0.5f, lightY = -0.5f, lightZ = 0.7071f;
                    // Dividing by lightZ below gives flat ground a ratio of 1, so its colour stays
                    // unchanged. A slope of 1 rising to the east gives (0.5 + 0.7071) / 1.414 =
                    // 0.854, a ratio of 1.21 and a factor of about 1.12.
                    const float lambert = (-dx * lightX - dy * lightY + lightZ) * nz;
                    c = scaled(c, std::clamp(1 + 0.6f * (lambert / lightZ - 1), 0.5f, 1.25f));
                }
                const float edge =
                    std::max(std::fabs(2.0f * x / W - 1), std::fabs(2.0f * y / H - 1));
                // edge is 0 in the middle of the map and 1 on its border, so the darkening takes
                // in the outer tenth on each side. It comes last and covers land and water alike,
                // as the grain of one sheet.
                const float paper = 1 + 0.045f * b.paper - 0.07f * smoothstep(0.8f, 1.0f, edge);
                line[x] = pack(scaled(c, paper));
            }
        }
    });
    return image;
}

} // namespace velmora::mapgen
