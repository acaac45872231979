#include "tools/mapgen/province/fields.h"

#include "tools/mapgen/drawing/constants.h"
#include "tools/mapgen/drawing/noise.h"

#include <array>
#include <cmath>

namespace velmora::mapgen {

namespace {

// Crops, stubble, fallow and meadow, in the order the patch noise runs through them.
constexpr std::array<Rgb, 6> FieldTints{{{226, 208, 140},
                                         {174, 194, 112},
                                         {204, 180, 118},
                                         {158, 184, 104},
                                         {194, 204, 132},
                                         {216, 196, 120}}};
constexpr Rgb Vines{150, 168, 96};
constexpr Rgb Hedge{112, 126, 74};
constexpr float FieldTint = 0.62f;
// The patches: noise about PatchScale across, its plane bent by PatchWarp pixels so that the
// patches are not blobs; one tint gives way to the next over TintBlend of the noise's steps.
constexpr float PatchScale = 95;
constexpr int PatchOctaves = 3;
constexpr float PatchWarp = 45;
constexpr float WarpScale = 160;
constexpr float TintBlend = 0.35f;
constexpr std::uint32_t PatchSeed = 151;
// Vineyards: rows across the Weald's patches.
constexpr float VineRowsEvery = 3; // of the patch tints, every third is a vineyard
constexpr float VineRowFrequency = 1.3f;
constexpr float VineRowShade = 0.86f;
// Strips near the towns: rows StripPeriod pixels apart, turned by slow noise.
constexpr float StripPeriod = 7;
constexpr float StripInk = 0.06f;
constexpr float StripTurnScale = 260;
// Hedgerows: the bounds between small fields, a jittered grid of FieldCell, bent by HedgeBend
// pixels of noise so that no bound runs straight; HedgeWidth pixels wide.
constexpr float FieldCell = 44;
constexpr float FieldJitter = 0.7f;
constexpr float HedgeBend = 9;
constexpr float HedgeBendScale = 34;
constexpr float HedgeWidth = 1.6f;
constexpr float HedgeInk = 0.4f;

float hedgeAt(float x, float y) {
    const float bx = x + HedgeBend * reliefNoise(x, y, HedgeBendScale, 2, PatchSeed + 8);
    const float by = y + HedgeBend * reliefNoise(x, y, HedgeBendScale, 2, PatchSeed + 9);
    const auto cx = static_cast<std::int32_t>(std::floor(bx / FieldCell));
    const auto cy = static_cast<std::int32_t>(std::floor(by / FieldCell));
    float f1 = 1e9f;
    float f2 = 1e9f;
    for (std::int32_t j = cy - 1; j <= cy + 1; ++j) {
        for (std::int32_t k = cx - 1; k <= cx + 1; ++k) {
            const float px = (static_cast<float>(k) + (1 - FieldJitter) / 2 +
                              FieldJitter * latticeValue(k, j, PatchSeed + 10)) *
                             FieldCell;
            const float py = (static_cast<float>(j) + (1 - FieldJitter) / 2 +
                              FieldJitter * latticeValue(k, j, PatchSeed + 11)) *
                             FieldCell;
            const float d = std::hypot(px - bx, py - by);
            if (d < f1) {
                f2 = f1;
                f1 = d;
            } else if (d < f2) {
                f2 = d;
            }
        }
    }
    // Half the gap between the two nearest centres' distances is about the way to their bound.
    return 1 - smoothstep(HedgeWidth * 0.5f, HedgeWidth, (f2 - f1) * 0.5f);
}

float patchAt(float x, float y) {
    const float wx = x + PatchWarp * reliefNoise(x, y, WarpScale, 2, PatchSeed + 4);
    const float wy = y + PatchWarp * reliefNoise(x, y, WarpScale, 2, PatchSeed + 5);
    return fractalNoise(wx, wy, PatchScale, PatchOctaves, PatchSeed);
}

} // namespace

Rgb withFields(Rgb c, int x, int y, float farm, float vines, float nearTown) {
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    const float n = patchAt(fx, fy);
    // The noise spreads over the palette a few times, so neighbouring patches differ.
    const float step = n * static_cast<float>(FieldTints.size()) * 2.5f;
    const int k = static_cast<int>(std::floor(step));
    const float within = step - static_cast<float>(k);
    const auto at = [](int i) {
        const auto size = static_cast<int>(FieldTints.size());
        return FieldTints[static_cast<std::size_t>(((i % size) + size) % size)];
    };
    Rgb tint = mix(at(k), at(k + 1), smoothstep(1 - TintBlend, 1, within));
    if (vines > 0 && (k % static_cast<int>(VineRowsEvery)) == 0) {
        const float row = std::sin((fx * 0.8f + fy * 0.6f) * VineRowFrequency);
        tint = mix(tint, scaled(Vines, row > 0.3f ? VineRowShade : 1.0f), vines);
    }
    c = mix(c, tint, FieldTint * farm);
    if (nearTown <= 0) {
        return c;
    }
    const float turn = Pi * fractalNoise(fx, fy, StripTurnScale, 2, PatchSeed + 7) * 2;
    const float across = fx * std::cos(turn) + fy * std::sin(turn);
    const float strip = 0.5f + 0.5f * std::sin(across * 2 * Pi / StripPeriod);
    c = scaled(c, 1 - StripInk * strip * nearTown * farm);
    return mix(c, Hedge, hedgeAt(fx, fy) * HedgeInk * farm * nearTown);
}

} // namespace velmora::mapgen
