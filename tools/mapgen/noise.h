#pragma once

#include <cmath>
#include <cstdint>

namespace velmora::mapgen {

// Integer hashing keeps the noise the same on every run and every machine.
constexpr std::uint32_t hash3(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 13)) * 0xC2B2AE35u;
    h ^= static_cast<std::uint32_t>(y) * 0x27D4EB2Fu;
    h = (h ^ (h >> 15)) * 0x165667B1u;
    return h ^ (h >> 16);
}

// A number in [0, 1) from a lattice point.
constexpr float latticeValue(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    return static_cast<float>(hash3(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

// Smooth value noise in [0, 1] with a feature size of one unit.
inline float valueNoise(float x, float y, std::uint32_t seed) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    float tx = x - fx;
    float ty = y - fy;
    tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    const float a = latticeValue(ix, iy, seed);
    const float b = latticeValue(ix + 1, iy, seed);
    const float c = latticeValue(ix, iy + 1, seed);
    const float d = latticeValue(ix + 1, iy + 1, seed);
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

// Fractal sum of value noise, in [0, 1]; `scale` is the size of the largest features in pixels.
inline float fractalNoise(float x, float y, float scale, int octaves, std::uint32_t seed) {
    float sum = 0;
    float weight = 1;
    float total = 0;
    float frequency = 1.0f / scale;
    for (int i = 0; i < octaves; ++i) {
        sum +=
            weight * valueNoise(x * frequency, y * frequency, seed + static_cast<std::uint32_t>(i));
        total += weight;
        weight *= 0.5f;
        frequency *= 2.03f;
    }
    return sum / total;
}

// Ridged fractal noise in [0, 1], sharp crests for mountain chains.
inline float ridgedNoise(float x, float y, float scale, int octaves, std::uint32_t seed) {
    float sum = 0;
    float weight = 1;
    float total = 0;
    float frequency = 1.0f / scale;
    for (int i = 0; i < octaves; ++i) {
        const float n =
            valueNoise(x * frequency, y * frequency, seed + 17u * static_cast<std::uint32_t>(i));
        const float ridge = 1.0f - std::fabs(2.0f * n - 1.0f);
        sum += weight * ridge * ridge;
        total += weight;
        weight *= 0.5f;
        frequency *= 2.1f;
    }
    return sum / total;
}

} // namespace velmora::mapgen
