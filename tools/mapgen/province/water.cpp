#include "tools/mapgen/province/water.h"

#include "tools/mapgen/drawing/noise.h"

#include <algorithm>
#include <cmath>

namespace velmora::mapgen {

namespace {

float signedNoise(double x, double y, float scale, int octaves, std::uint32_t seed) {
    return fractalNoise(static_cast<float>(x), static_cast<float>(y), scale, octaves, seed) * 2 - 1;
}

// The sea and the lake: a pale band of shallows along every shore, its width wandering, with a
// faint line where it drops off, then deepening slowly and unevenly away from the land.
constexpr Rgb SeaShallow{160, 200, 202};
constexpr Rgb SeaDeep{80, 124, 162};
constexpr Rgb LakeShallow{156, 198, 190};
constexpr Rgb LakeDeep{98, 140, 162};
constexpr Rgb SeaOffShelf{128, 170, 186};
constexpr Rgb LakeOffShelf{126, 168, 176};
constexpr float ShallowsWidth = 22;
constexpr float ShallowsWander = 14;
constexpr float ShallowsEdge = 11;
constexpr float DropOffInk = 0.1f;
constexpr float DropOffWidth = 1.2f;
constexpr float SeaDeepAt = 300.0f;
constexpr float LakeDeepAt = 150.0f;
constexpr float DepthWander = 40;
constexpr float WaterWetnessTint = 0.035f;
constexpr Rgb DropOffLine{96, 138, 156};
constexpr Rgb ShoreInk{62, 84, 104};
constexpr Rgb RiverWater{110, 156, 182};
constexpr Rgb RiverBank{66, 100, 126};
constexpr Rgb PoolWater{116, 150, 142};
constexpr Rgb PoolBank{78, 100, 82};

} // namespace

Rgb openWaterColour(bool sea, float toLand, float wetness, int x, int y) {
    const float shelf = ShallowsWidth + ShallowsWander * signedNoise(x, y, 70, 3, sea ? 201 : 202);
    const float deepAt = sea ? SeaDeepAt : LakeDeepAt;
    const float depth = smoothstep(shelf, deepAt, toLand + DepthWander * wetness);
    Rgb c = mix(sea ? SeaOffShelf : LakeOffShelf, sea ? SeaDeep : LakeDeep, depth);
    c = mix(c, sea ? SeaShallow : LakeShallow, 1 - smoothstep(shelf - ShallowsEdge, shelf, toLand));
    c = mix(c, DropOffLine,
            DropOffInk * std::max(0.0f, 1 - std::fabs(toLand - shelf) / DropOffWidth));
    c = scaled(c, 1 + WaterWetnessTint * wetness);
    if (toLand <= 1.5f) {
        c = mix(c, ShoreInk, toLand <= 1.0f ? 0.85f : 0.45f);
    }
    return c;
}

// A river darkens towards its middle, where it runs deeper, inside a dark bank line.
constexpr float RiverDeepFrom = 1.5f;
constexpr float RiverDeepTo = 7;
constexpr float RiverDeepShare = 0.45f;
constexpr Rgb RiverDeep{84, 128, 164};
constexpr float BankInk = 0.75f;
constexpr float PoolBankInk = 0.7f;

Rgb riverColour(float toLand) {
    if (toLand <= 1.0f) {
        return mix(RiverWater, RiverBank, BankInk);
    }
    return mix(RiverWater, RiverDeep,
               RiverDeepShare * smoothstep(RiverDeepFrom, RiverDeepTo, toLand));
}

Rgb poolColour(float toLand) {
    return toLand <= 1.0f ? mix(PoolWater, PoolBank, PoolBankInk) : PoolWater;
}

} // namespace velmora::mapgen
