#include "tools/mapgen/province/terrain.h"

#include "tools/mapgen/drawing/colour.h"
#include "tools/mapgen/drawing/distance_field.h"
#include "tools/mapgen/drawing/noise.h"
#include "tools/mapgen/drawing/parallel.h"
#include "tools/mapgen/drawing/paths.h"
#include "tools/mapgen/province/fields.h"
#include "tools/mapgen/province/water.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora::mapgen {

namespace {

float signedNoise(double x, double y, float scale, int octaves, std::uint32_t seed) {
    return fractalNoise(static_cast<float>(x), static_cast<float>(y), scale, octaves, seed) * 2 - 1;
}

// How far inside an area a point lies, 0 outside and 1 well inside, with a ragged edge.
float areaWeight(const Area& a, double x, double y, float feather, std::uint32_t seed) {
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

// A region's field counts as painted where it is at least half in.
constexpr float PaintedFrom = 0.5f;

const catalogue::Region& regionNamed(std::string_view name) {
    for (const catalogue::Region& region : catalogue::Regions) {
        if (region.name == name) {
            return region;
        }
    }
    throw std::logic_error("no region is named " + std::string(name));
}

std::array<float, 4> splineWeights(float t) {
    const float u = 1 - t;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return {u * u * u / 6, (3 * t3 - 6 * t2 + 4) / 6, (-3 * t3 + 3 * t2 + 3 * t + 1) / 6, t3 / 6};
}

class BroadGrid {
public:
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

constexpr int CellSize = 7;

struct Crown {
    float x;
    float y;
    float radius;
    std::uint8_t kind; // 0 broadleaf, 1 conifer, 2 fen willow
    std::uint8_t tone;
};

} // namespace

float landHeight(double x, double y) { return reliefHeight(broadAt(x, y), x, y); }

namespace {

// The distances the passes read, one per pixel of the map, in pixels.
struct Distances {
    std::vector<float> toSeaLake;      // to the sea or the lake
    std::vector<float> toLand;         // from water to the nearest dry pixel
    std::vector<float> bedHeight;      // the height of a river's bed at its pixels, -1 elsewhere
    std::vector<std::uint8_t> riverOf; // which river a bed pixel belongs to
    DistanceField toRiver;             // to the nearest bed pixel, and which it is
    std::vector<float> toRoad;
    std::vector<float> toPlace; // to the nearest place or doomstone
};

constexpr std::uint8_t NoRiver = 255;
constexpr std::size_t LakeOutflow = 0; // the first river of the plan leaves the lake
// A river's bed falls from its source (the lake's level, or a share of the land's height at
// its spring) to just above the sea at its mouth, steeply at first.
constexpr float LakeOutflowSource = 0.05f;
constexpr float SpringShare = 0.8f;
constexpr float MouthHeight = 0.03f;

struct BedEnds {
    float source;
    float mouth;
};

// The bed's height at a river's source and at its mouth; a tributary's mouth lies at the height
// of its river's bed where it joins it.
BedEnds bedEnds(const std::vector<RiverCourse>& rivers, std::size_t r) {
    const RiverCourse& river = rivers[r];
    const Point spring = river.samples.front().at;
    const float source =
        r == LakeOutflow ? LakeOutflowSource : landHeight(spring.x, spring.y) * SpringShare;
    if (river.joins == NoRiverJoined) {
        return {source, MouthHeight};
    }
    const std::vector<RiverSample>& into = rivers[river.joins].samples;
    std::size_t at = 0;
    for (std::size_t k = 0; k < into.size(); ++k) {
        if (distance(into[k].at, river.samples.back().at) <
            distance(into[at].at, river.samples.back().at)) {
            at = k;
        }
    }
    const BedEnds ends = bedEnds(rivers, river.joins);
    const float t = static_cast<float>(at) / static_cast<float>(into.size() - 1);
    return {source, ends.source + (ends.mouth - ends.source) * std::sqrt(t)};
}

Distances measureDistances(const ProvinceLayout& layout) {
    const SurfaceMask& mask = layout.mask;
    const int W = mask.width();
    const int H = mask.height();
    const std::size_t N = static_cast<std::size_t>(W) * H;
    auto index = [W](int x, int y) { return static_cast<std::size_t>(y) * W + x; };
    auto inside = [W, H](int x, int y) { return x >= 0 && y >= 0 && x < W && y < H; };
    Distances d;

    std::vector<std::uint8_t> seeds(N);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const Ground g = mask.at(x, y);
            seeds[index(x, y)] = g == Ground::Sea || g == Ground::Lake;
        }
    }
    d.toSeaLake = distanceToSeeds(seeds, W, H).distance;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            seeds[index(x, y)] = !mask.isWater(x, y);
        }
    }
    d.toLand = distanceToSeeds(seeds, W, H).distance;

    // Each river's bed falls from its source to its mouth, so valleys fall with it.
    d.bedHeight.assign(N, -1.0f);
    d.riverOf.assign(N, NoRiver);
    for (std::size_t r = 0; r < layout.rivers.size(); ++r) {
        const RiverCourse& river = layout.rivers[r];
        const std::vector<RiverSample>& samples = river.samples;
        const auto [source, mouth] = bedEnds(layout.rivers, r);
        for (std::size_t k = 0; k < samples.size(); ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(samples.size() - 1);
            const int cx = static_cast<int>(std::lround(samples[k].at.x));
            const int cy = static_cast<int>(std::lround(samples[k].at.y));
            if (inside(cx, cy) && d.bedHeight[index(cx, cy)] < 0) {
                d.bedHeight[index(cx, cy)] = source + (mouth - source) * std::sqrt(t);
                d.riverOf[index(cx, cy)] = static_cast<std::uint8_t>(r);
            }
        }
    }
    for (std::size_t i = 0; i < N; ++i) {
        seeds[i] = d.bedHeight[i] >= 0;
    }
    d.toRiver = distanceToSeeds(seeds, W, H);

    std::fill(seeds.begin(), seeds.end(), 0);
    for (const Road& road : layout.roads) {
        for (const Point& p : road.path) {
            const int x = static_cast<int>(std::lround(p.x));
            const int y = static_cast<int>(std::lround(p.y));
            if (inside(x, y)) {
                seeds[index(x, y)] = 1;
            }
        }
    }
    d.toRoad = distanceToSeeds(seeds, W, H).distance;
    std::fill(seeds.begin(), seeds.end(), 0);
    for (const ProvincePlace& place : layout.places) {
        if (inside(place.x, place.y)) {
            seeds[index(place.x, place.y)] = 1;
        }
    }
    for (const StonePoint& stone : layout.stones) {
        if (inside(stone.x, stone.y)) {
            seeds[index(stone.x, stone.y)] = 1;
        }
    }
    d.toPlace = distanceToSeeds(seeds, W, H).distance;
    return d;
}

// The bed height reaches out from the rivers smoothly, so valley sides show no seams: each
// broad sample takes its nearest bed's height, blurred over its neighbours a few times.
constexpr int BedBlurPasses = 6;

void spreadRiverBeds(BroadGrid& broad, const Distances& d, int W, int H) {
    const int cols = broad.cols();
    const int rows = broad.rows();
    auto at = [cols](int i, int j) { return static_cast<std::size_t>(j) * cols + i; };
    std::vector<float> bed(static_cast<std::size_t>(cols) * rows);
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            const int x = std::min(W - 1, i * BroadStep);
            const int y = std::min(H - 1, j * BroadStep);
            const std::int32_t n = d.toRiver.nearest[static_cast<std::size_t>(y) * W + x];
            bed[at(i, j)] = n >= 0 ? d.bedHeight[static_cast<std::size_t>(n)] : 0.0f;
        }
    }
    std::vector<float> next(bed.size());
    for (int pass = 0; pass < BedBlurPasses; ++pass) {
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < cols; ++i) {
                float sum = 0;
                int count = 0;
                for (int dj = -1; dj <= 1; ++dj) {
                    for (int di = -1; di <= 1; ++di) {
                        sum += bed[at(std::clamp(i + di, 0, cols - 1),
                                      std::clamp(j + dj, 0, rows - 1))];
                        ++count;
                    }
                }
                next[at(i, j)] = sum / count;
            }
        }
        bed.swap(next);
    }
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            reinterpret_cast<Broad*>(broad.cell(i, j))->bed = bed[at(i, j)];
        }
    }
}

// How far a pixel lies outside the wall of the nearest town; towns further than TownReach
// beyond their walls are not looked at.
constexpr double TownReach = 260;
constexpr double FarFromTowns = 1e9;

float outsideTown(const std::vector<TownSite>& towns, double x, double y) {
    double best = FarFromTowns;
    for (const TownSite& town : towns) {
        const double dx = x - town.centre.x;
        const double dy = y - town.centre.y;
        const double reach = town.radius + TownReach;
        if (dx * dx + dy * dy < reach * reach) {
            best = std::min(best, std::sqrt(dx * dx + dy * dy) - town.radius);
        }
    }
    return static_cast<float>(best);
}

// 1 at a town's wall, fading to 0 `margin` pixels outside it.
float townWeight(float outside, float margin) { return smoothstep(margin, 0, outside); }

// The land's colours.
constexpr Rgb DryGrass{210, 198, 138};
constexpr Rgb LushGrass{164, 182, 106};
constexpr Rgb HillDry{186, 170, 118};
constexpr Rgb HillLush{150, 158, 104};
constexpr Rgb Rock{166, 154, 134};
constexpr Rgb HighRock{190, 184, 176};
constexpr Rgb Snow{248, 248, 251};
constexpr Rgb Gold{218, 194, 122};
constexpr Rgb Amber{198, 158, 98};
constexpr Rgb Greyfell{166, 168, 134};
constexpr Rgb Fen{148, 150, 100};
constexpr Rgb NibenayGreen{158, 184, 98};
constexpr Rgb WealdGreen{176, 184, 108};
constexpr Rgb Sand{226, 210, 162};
constexpr Rgb Paving{210, 196, 166};

// How a river carves its valley: within ValleyFloor + ValleyPerBed * bed pixels of the river
// the land sinks towards the bed, by up to ValleyDepth of its height above it.
// On the plains a river lies in a broad flat floor, not a cut: the carving fades below UplandAbove.
constexpr float FloodPlain = 6;
constexpr float LowlandBelow = 0.1f;
constexpr float UplandAbove = 0.34f;
constexpr float ValleyFloor = 60;
constexpr float ValleyPerBed = 190;
constexpr float ValleyDepth = 0.92f;
constexpr float ValleyProfile = 1.4f;
// Near the sea and the lake the land flattens to a share of its height.
constexpr float ShoreFlatShare = 0.30f;
constexpr float ShoreFlatRise = 0.70f; // the rest of the height, regained away from the shore
constexpr float ShoreFlatReach = 170;
constexpr float MarshLevel = 0.06f;
constexpr float MarshFlattening = 0.9f;
// Inside the walls the hill shading fades to a quarter.
constexpr float TownReliefFade = 0.75f;
constexpr float TownReliefMargin = 30;

// The height at a pixel after the rivers and the shores have shaped it.
float carvedHeight(const Broad& b, int x, int y, float toRiver, float toSeaLake) {
    float h = reliefHeight(b, x, y);
    if (h > b.bed) {
        const float v = 1 - smoothstep(FloodPlain, ValleyFloor + ValleyPerBed * b.bed, toRiver);
        const float depth = ValleyDepth * smoothstep(LowlandBelow, UplandAbove, h);
        h = b.bed + (h - b.bed) * (1 - depth * std::pow(v, ValleyProfile));
    }
    h *= ShoreFlatShare + ShoreFlatRise * smoothstep(0, ShoreFlatReach, toSeaLake);
    h += (MarshLevel - h) * b.marsh * MarshFlattening;
    return h;
}

// Moisture: from the broad wetness, the nearness of water and the south's damper air.
constexpr float MoistureBase = 0.45f;
constexpr float MoistureFromWetness = 0.55f;
constexpr float MoistureFromWater = 0.30f;
constexpr float WaterMoistureReach = 110.0f;
constexpr float MoistureToSouth = 0.12f;
// The height bands: grass to hills, hills to rock, rock to high rock, and the snow line.
constexpr float HillsFrom = 0.21f;
constexpr float HillsTo = 0.36f;
constexpr float RockFrom = 0.44f;
constexpr float RockTo = 0.60f;
constexpr float HighRockFrom = 0.64f;
constexpr float HighRockTo = 0.80f;
constexpr float SnowAbove = 0.7f;
constexpr float SnowLine = 0.84f;
constexpr float SnowLineWander = 0.05f;
constexpr float SnowFade = 0.05f;

// The unshaded colour of grass, hills, rock and snow, tinted by the regions.
Rgb groundColour(const Broad& b, float h, float moisture, int x, int y) {
    Rgb c = mix(DryGrass, LushGrass, moisture);
    c = mix(c, Gold, b.gold * 0.55f * (1 - b.hills));
    c = mix(c, NibenayGreen, b.nibenay * 0.45f);
    c = mix(c, WealdGreen, b.weald * 0.4f);
    Rgb hill = mix(HillDry, HillLush, moisture);
    hill = mix(hill, Greyfell, b.greyfell * 0.6f);
    hill = mix(hill, Amber, b.amber * 0.55f);
    c = mix(c, hill, smoothstep(HillsFrom, HillsTo, h));
    c = mix(c, Rock, smoothstep(RockFrom, RockTo, h));
    c = mix(c, HighRock, smoothstep(HighRockFrom, HighRockTo, h));
    if (h > SnowAbove) {
        const float snowLine = SnowLine + SnowLineWander * signedNoise(x, y, 110, 2, 121);
        c = mix(c, Snow, smoothstep(snowLine, snowLine + SnowFade, h));
    }
    return mix(c, Fen, b.marsh * 0.8f);
}

// Fields lie within a ring round the lake, along the lake's outflow, round the towns and over
// the Weald, below the hills and outside marsh and forest, broken up by broad noise.
constexpr float LakeFieldsFrom = 120; // pixels from the lake's shore
constexpr float LakeFieldsTo = 290;
constexpr float OutflowFieldsFrom = 150;
constexpr float OutflowFieldsTo = 260;
constexpr float TownFieldsReach = 240;
constexpr float TownFieldsShare = 0.9f;
constexpr float WealdFieldsShare = 0.8f;
constexpr float FieldsBelowFrom = 0.26f;
constexpr float FieldsBelowTo = 0.34f;
constexpr float FieldBreaksFrom = 0.36f;
constexpr float FieldBreaksTo = 0.5f;
constexpr float NoFields = 0.02f;
// Near the towns the fields are ploughed in strips and edged by hedgerows.
constexpr float StripsReach = 190;
constexpr float VinesFrom = 0.3f;
constexpr float VinesTo = 0.5f;

float farmShare(const Broad& b, float h, const Shores& shores, int x, int y, float toRiver,
                bool byOutflow, float outside) {
    const float kept = (1 - smoothstep(FieldsBelowFrom, FieldsBelowTo, h)) * (1 - b.marsh) *
                       (1 - b.forest) * (1 - b.woods) *
                       smoothstep(FieldBreaksFrom, FieldBreaksTo, b.fieldBreaks);
    // The lake's shore is costly to work out: not where nothing would be farmed anyway.
    if (kept <= 0) {
        return 0;
    }
    const float lakeRing =
        1 - smoothstep(LakeFieldsFrom, LakeFieldsTo, static_cast<float>(shores.lakeSide(x, y)));
    const float outflow =
        byOutflow ? 1 - smoothstep(OutflowFieldsFrom, OutflowFieldsTo, toRiver) : 0.0f;
    return kept *
           std::max({lakeRing, outflow, townWeight(outside, TownFieldsReach) * TownFieldsShare,
                     b.weald * WealdFieldsShare});
}

// Paving inside the walls, and sand along the shores, wider on the Gold Coast.
constexpr float PavingReach = 4;
constexpr float PavingShare = 0.85f;
constexpr float BeachLooked = 40;
constexpr float BeachWidth = 2.0f;
constexpr float GoldBeachWidth = 4.5f;
constexpr float BeachFade = 1.5f;

Rgb withBeach(Rgb c, const Broad& b, int x, int y, float toSeaLake) {
    if (toSeaLake < BeachLooked) {
        const float beach =
            BeachWidth + GoldBeachWidth * b.gold *
                             fractalNoise(static_cast<float>(x), static_cast<float>(y), 40, 2, 161);
        c = mix(c, Sand, 1 - smoothstep(beach, beach + BeachFade, toSeaLake));
    }
    return c;
}

// The first pass: the height of every dry pixel (and pool) and its unshaded colour; open
// water is left black for the second pass.
void paintLand(QImage& image, const SurfaceMask& mask, const Shores& shores, const BroadGrid& broad,
               const Distances& d, const std::vector<TownSite>& towns, std::vector<float>& height,
               std::vector<float>& relief) {
    const int W = mask.width();
    const int H = mask.height();
    parallelBands(H, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < W; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * W + x;
                if (mask.isWater(x, y) && mask.at(x, y) != Ground::Pool) {
                    line[x] = 0;
                    continue;
                }
                const Broad b = broad.at(x, y);
                const float dRiver = d.toRiver.distance[i];
                const float h = carvedHeight(b, x, y, dRiver, d.toSeaLake[i]);
                height[i] = h;
                const float outside = outsideTown(towns, x, y);
                relief[i] = 1 - TownReliefFade * townWeight(outside, TownReliefMargin);

                const float moisture =
                    std::clamp(MoistureBase + MoistureFromWetness * b.wetness +
                                   MoistureFromWater * std::exp(-std::min(d.toSeaLake[i], dRiver) /
                                                                WaterMoistureReach) +
                                   MoistureToSouth * static_cast<float>(y) / static_cast<float>(H),
                               0.0f, 1.0f);
                Rgb c = groundColour(b, h, moisture, x, y);
                const std::int32_t nearest = d.toRiver.nearest[i];
                const bool byOutflow =
                    nearest >= 0 && d.riverOf[static_cast<std::size_t>(nearest)] == LakeOutflow;
                const float farm = farmShare(b, h, shores, x, y, dRiver, byOutflow, outside);
                if (farm > NoFields) {
                    c = withFields(c, x, y, farm, smoothstep(VinesFrom, VinesTo, b.weald),
                                   townWeight(outside, StripsReach));
                }
                c = mix(c, Paving, townWeight(outside, PavingReach) * PavingShare);
                line[x] = pack(withBeach(c, b, x, y, d.toSeaLake[i]));
            }
        }
    });
}

// The trees: one crown per cell of a jittered grid wherever the woods grow and nothing else
// stands, broadleaf, conifer on the heights and in the north, willow in the fens.
constexpr float CrownJitter = 4.4f;
constexpr float TreesFromRoad = 6.5f;
constexpr float TreesFromPlace = 14;
constexpr float TreesFromShore = 7;
constexpr float TreesFromRiver = 9;
constexpr float TreesBelow = 0.6f;
constexpr float TreesFromTown = 14;
constexpr float MarshThinsWoods = 0.85f; // of the woods' density, where the marsh is full
constexpr float ScatteredFrom = 0.60f;
constexpr float ScatteredTo = 0.70f;
constexpr float ScatteredBelowFrom = 0.45f;
constexpr float ScatteredBelowTo = 0.6f;
constexpr float ScatteredShare = 0.9f;
constexpr float DensityNoise = 0.34f;
constexpr float TreeAbove = 0.52f;
constexpr float ConiferAbove = 0.3f;
constexpr float ConiferNorthOf = 720;
constexpr float WillowInMarsh = 0.4f;
constexpr float ConiferRadius = 3.0f;
constexpr float BroadleafRadius = 3.5f;
constexpr float CrownRadiusSpread = 1.5f;

struct Crowns {
    int cellsX;
    int cellsY;
    std::vector<Crown> crowns;

    const Crown& at(int k, int j) const { return crowns[static_cast<std::size_t>(j) * cellsX + k]; }
};

Crowns plantCrowns(const SurfaceMask& mask, const BroadGrid& broad, const Distances& d,
                   const std::vector<TownSite>& towns, const std::vector<float>& height) {
    const int W = mask.width();
    const int H = mask.height();
    Crowns grid{W / CellSize + 2, H / CellSize + 2, {}};
    grid.crowns.assign(static_cast<std::size_t>(grid.cellsX) * grid.cellsY, Crown{0, 0, 0, 0, 0});
    parallelBands(grid.cellsY, [&](int begin, int end) {
        for (int j = begin; j < end; ++j) {
            for (int k = 0; k < grid.cellsX; ++k) {
                const float cx =
                    (k + 0.5f) * CellSize + (latticeValue(k, j, 171) - 0.5f) * CrownJitter;
                const float cy =
                    (j + 0.5f) * CellSize + (latticeValue(k, j, 172) - 0.5f) * CrownJitter;
                const int px = static_cast<int>(cx);
                const int py = static_cast<int>(cy);
                if (px < 0 || py < 0 || px >= W || py >= H || mask.at(px, py) != Ground::Land) {
                    continue;
                }
                const std::size_t i = static_cast<std::size_t>(py) * W + px;
                const float h = height[i];
                if (d.toRoad[i] < TreesFromRoad || d.toPlace[i] < TreesFromPlace ||
                    d.toSeaLake[i] < TreesFromShore || d.toRiver.distance[i] < TreesFromRiver ||
                    h > TreesBelow || outsideTown(towns, cx, cy) < TreesFromTown) {
                    continue;
                }
                const Broad b = broad.blendAt(px, py);
                const float woods = std::max(b.forest, b.woods);
                const float scattered =
                    smoothstep(ScatteredFrom, ScatteredTo, fractalNoise(cx, cy, 230, 4, 183)) *
                    (1 - smoothstep(ScatteredBelowFrom, ScatteredBelowTo, h));
                float f =
                    std::max(woods * (1 - MarshThinsWoods * b.marsh), scattered * ScatteredShare);
                f += DensityNoise * signedNoise(cx, cy, 60, 3, 184);
                if (f < TreeAbove) {
                    continue;
                }
                Crown& crown = grid.crowns[static_cast<std::size_t>(j) * grid.cellsX + k];
                crown.x = cx;
                crown.y = cy;
                const bool conifer = h > ConiferAbove || cy < ConiferNorthOf;
                crown.kind = b.marsh > WillowInMarsh ? 2 : conifer ? 1 : 0;
                crown.radius = (conifer ? ConiferRadius : BroadleafRadius) +
                               CrownRadiusSpread * latticeValue(k, j, 173);
                crown.tone = static_cast<std::uint8_t>(hash3(k, j, 174) % 3);
            }
        }
    });
    return grid;
}

constexpr Rgb BridgeDeck{194, 182, 160};

// A crown is lit from the north-west, with a dark rim; the ground between crowns of a wood
// lies in their shade.
constexpr std::array<std::array<Rgb, 3>, 3> CrownColours{{
    {{{104, 138, 68}, {92, 128, 62}, {118, 146, 74}}},
    {{{70, 108, 74}, {62, 98, 68}, {80, 116, 78}}},
    {{{112, 130, 72}, {100, 122, 70}, {124, 138, 80}}},
}};
constexpr float WoodShadeReach = 3.5f;
constexpr Rgb CrownRim{44, 62, 36};
constexpr Rgb WoodShade{70, 92, 52};

Rgb withCanopy(Rgb c, const Crowns& grid, int x, int y) {
    const int ci = std::clamp(x / CellSize, 0, grid.cellsX - 2);
    const int cj = std::clamp(y / CellSize, 0, grid.cellsY - 2);
    const Crown* top = nullptr;
    bool inWood = false;
    for (int j = std::max(0, cj - 1); j <= std::min(grid.cellsY - 1, cj + 1); ++j) {
        for (int k = std::max(0, ci - 1); k <= std::min(grid.cellsX - 1, ci + 1); ++k) {
            const Crown& crown = grid.at(k, j);
            if (crown.radius <= 0) {
                continue;
            }
            const float ex = x - crown.x;
            const float ey = y - crown.y;
            const float d = std::sqrt(ex * ex + ey * ey);
            inWood = inWood || d < crown.radius + WoodShadeReach;
            if (d <= crown.radius &&
                (top == nullptr || crown.y > top->y || (crown.y == top->y && crown.x > top->x))) {
                top = &crown;
            }
        }
    }
    if (top != nullptr) {
        const float u = (x - top->x) / top->radius;
        const float v = (y - top->y) / top->radius;
        const float lit =
            std::clamp(1 - 0.62f * std::sqrt((u + 0.38f) * (u + 0.38f) + (v + 0.42f) * (v + 0.42f)),
                       0.0f, 1.0f);
        c = scaled(CrownColours[top->kind][top->tone], 0.80f + 0.38f * lit);
        const float rim = 1 - 1.0f / top->radius;
        if (u * u + v * v > rim * rim) {
            c = mix(c, CrownRim, 0.6f);
        }
    } else if (inWood) {
        c = mix(c, WoodShade, 0.55f);
    }
    return c;
}

// Hill shading: light from the north-west, the slope exaggerated by ReliefScale.
constexpr float ReliefScale = 300.0f;
constexpr float LightX = -0.5f;
constexpr float LightY = -0.5f;
constexpr float LightZ = 0.7071f;
constexpr float ShadeStrength = 0.6f;
constexpr float DarkestShade = 0.5f;
constexpr float BrightestShade = 1.25f;

float hillShade(const std::vector<float>& height, float relief, int W, int H, int x, int y) {
    auto heightAt = [&](int px, int py) {
        px = std::clamp(px, 0, W - 1);
        py = std::clamp(py, 0, H - 1);
        return height[static_cast<std::size_t>(py) * W + px];
    };
    const float scale = ReliefScale * relief;
    const float dx = (heightAt(x + 1, y) - heightAt(x - 1, y)) * 0.5f * scale;
    const float dy = (heightAt(x, y + 1) - heightAt(x, y - 1)) * 0.5f * scale;
    const float nz = 1.0f / std::sqrt(dx * dx + dy * dy + 1);
    const float lambert = (-dx * LightX - dy * LightY + LightZ) * nz;
    return std::clamp(1 + ShadeStrength * (lambert / LightZ - 1), DarkestShade, BrightestShade);
}

// The paper: a faint mottle, darkening towards the picture's edges.
constexpr float PaperMottle = 0.045f;
constexpr float EdgeDarkening = 0.07f;
constexpr float EdgeFrom = 0.8f;

// The second pass: water, the bridge, the canopy and the hill shading, all on paper.
void finishSurface(QImage& image, const SurfaceMask& mask, const BroadGrid& broad,
                   const Distances& d, const Crowns& crowns, const std::vector<float>& height,
                   const std::vector<float>& relief) {
    const int W = mask.width();
    const int H = mask.height();
    parallelBands(H, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < W; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * W + x;
                const Ground g = mask.at(x, y);
                const Broad b = broad.blendAt(x, y);
                Rgb c;
                if (g == Ground::Sea || g == Ground::Lake) {
                    c = openWaterColour(g == Ground::Sea, d.toLand[i], b.wetness, x, y);
                } else if (g == Ground::River) {
                    c = riverColour(d.toLand[i]);
                } else if (g == Ground::Pool) {
                    c = poolColour(d.toLand[i]);
                } else if (g == Ground::Bridge) {
                    c = BridgeDeck;
                } else {
                    c = withCanopy(unpack(line[x]), crowns, x, y);
                    c = scaled(c, hillShade(height, relief[i], W, H, x, y));
                }
                const float edge =
                    std::max(std::fabs(2.0f * x / W - 1), std::fabs(2.0f * y / H - 1));
                const float paper =
                    1 + PaperMottle * b.paper - EdgeDarkening * smoothstep(EdgeFrom, 1.0f, edge);
                line[x] = pack(scaled(c, paper));
            }
        }
    });
}

} // namespace

QImage paintTerrain(const ProvinceLayout& layout, const std::vector<TownSite>& towns) {
    const SurfaceMask& mask = layout.mask;
    const int W = mask.width();
    const int H = mask.height();
    const std::size_t N = static_cast<std::size_t>(W) * H;

    const Distances distances = measureDistances(layout);
    BroadGrid broad(W, H);
    spreadRiverBeds(broad, distances, W, H);

    std::vector<float> height(N, 0.0f);
    std::vector<float> relief(N, 0.0f);
    QImage image(W, H, QImage::Format_RGB32);
    paintLand(image, mask, layout.shores, broad, distances, towns, height, relief);
    const Crowns crowns = plantCrowns(mask, broad, distances, towns, height);
    finishSurface(image, mask, broad, distances, crowns, height, relief);
    return image;
}

const catalogue::Region* paintedRegionAt(const Shores& shores, double x, double y) {
    const double dx = x - LakeCentre.x;
    const double dy = y - LakeCentre.y;
    if (shores.lakeSide(x, y) < 0 || dx * dx + dy * dy < IslandRadius * IslandRadius) {
        return &regionNamed("The Reedmere");
    }
    const Broad b = broadAt(x, y);
    const float southernDowns = areaWeight(Hills[2], x, y, 190, 72);
    const float northernPlain = areaWeight(NorthernPlain, x, y, 120, 74);
    const std::array<std::pair<float, std::string_view>, 10> painted{{
        {b.marsh, "The Sallow Fens"},
        {y < NorthernRange.bottom + 200 ? b.mountains : 0.0f, "The Jerall Mountains"},
        {b.forest, "The Great Forest"},
        {b.greyfell, "The Greyfell Highlands"},
        {std::max(b.amber, x > EasternRangeLeft - 150 ? b.mountains : 0.0f), "The Amber Heights"},
        {southernDowns, "The Thornback Downs"},
        {b.gold * (1 - b.hills), "The Gold Coast"},
        {b.weald, "The West Weald"},
        {b.nibenay, "The Nibenay Basin"},
        {northernPlain, "The Larkmoor Plain"},
    }};
    for (const auto& [weight, name] : painted) {
        if (weight >= PaintedFrom) {
            return &regionNamed(name);
        }
    }
    return nullptr;
}

} // namespace velmora::mapgen
