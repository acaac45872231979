#pragma once

#include <algorithm>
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

// A number in [0, 1) from a hash.
constexpr float unitOf(std::uint32_t hash) {
    return static_cast<float>(hash >> 8) * (1.0f / 16777216.0f);
}

// A number in [0, 1) from a lattice point.
constexpr float latticeValue(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    return unitOf(hash3(x, y, seed));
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

// Gradient noise in [-1, 1] with a feature size of one unit; it has no grid-aligned streaks,
// so shaded relief drawn from it looks like land rather than tiles.
inline float gradientNoise(float x, float y, std::uint32_t seed) {
    static constexpr float Directions[16][2] = {
        {1.0f, 0.0f},  {0.9239f, 0.3827f},   {0.7071f, 0.7071f},   {0.3827f, 0.9239f},
        {0.0f, 1.0f},  {-0.3827f, 0.9239f},  {-0.7071f, 0.7071f},  {-0.9239f, 0.3827f},
        {-1.0f, 0.0f}, {-0.9239f, -0.3827f}, {-0.7071f, -0.7071f}, {-0.3827f, -0.9239f},
        {0.0f, -1.0f}, {0.3827f, -0.9239f},  {0.7071f, -0.7071f},  {0.9239f, -0.3827f}};
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const float dx = x - fx;
    const float dy = y - fy;
    auto corner = [&](std::int32_t i, std::int32_t j, float ox, float oy) {
        const float* g = Directions[hash3(i, j, seed) & 15u];
        return g[0] * ox + g[1] * oy;
    };
    const float a = corner(ix, iy, dx, dy);
    const float b = corner(ix + 1, iy, dx - 1, dy);
    const float c = corner(ix, iy + 1, dx, dy - 1);
    const float d = corner(ix + 1, iy + 1, dx - 1, dy - 1);
    const float tx = dx * dx * dx * (dx * (dx * 6 - 15) + 10);
    const float ty = dy * dy * dy * (dy * (dy * 6 - 15) + 10);
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return (top + (bottom - top) * ty) * 1.41f;
}

// Each octave is turned against the one before so that no direction is favoured.
inline void nextOctave(float& x, float& y) {
    const float nx = 0.8f * x - 0.6f * y + 17.3f;
    const float ny = 0.6f * x + 0.8f * y - 9.1f;
    x = nx * 2.02f;
    y = ny * 2.02f;
}

// Fractal gradient noise in about [-1, 1].
inline float reliefNoise(float x, float y, float scale, int octaves, std::uint32_t seed) {
    float sum = 0;
    float weight = 1;
    float total = 0;
    float px = x / scale;
    float py = y / scale;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * gradientNoise(px, py, seed + static_cast<std::uint32_t>(i));
        total += weight;
        weight *= 0.5f;
        nextOctave(px, py);
    }
    return sum / total;
}

// Ridged fractal noise in [0, 1], sharp crests for mountain chains; finer octaves weigh less
// where the coarser ones lie low, so valleys stay smooth.
inline float ridgedNoise(float x, float y, float scale, int octaves, std::uint32_t seed) {
    float sum = 0;
    float weight = 1;
    float total = 0;
    float carry = 1;
    float px = x / scale;
    float py = y / scale;
    for (int i = 0; i < octaves; ++i) {
        const float n = gradientNoise(px, py, seed + 17u * static_cast<std::uint32_t>(i));
        float ridge = 1.0f - std::fabs(n);
        ridge *= ridge;
        sum += weight * ridge * carry;
        total += weight;
        carry = std::clamp(ridge * 1.6f, 0.0f, 1.0f);
        weight *= 0.5f;
        nextOctave(px, py);
    }
    return sum / total;
}

} // namespace velmora::mapgen
