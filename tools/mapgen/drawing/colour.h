/*
 * Does colour arithmetic in floats on the 0 to 255 scale, so a chain of blends and scalings is
 * rounded and clamped once, when the result is packed into a QRgb.
 */
#pragma once

#include <QRgb>
#include <algorithm>

namespace velmora::mapgen {

// A colour in floating point, for the province map's pixel passes.
struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

inline Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Rgb scaled(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

inline QRgb pack(Rgb c) {
    // Adding a half before truncation rounds to nearest, so 127.6 becomes 128.
    auto channel = [](float v) { return static_cast<int>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

inline Rgb unpack(QRgb c) {
    return {static_cast<float>(qRed(c)), static_cast<float>(qGreen(c)),
            static_cast<float>(qBlue(c))};
}

inline float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

} // namespace velmora::mapgen
