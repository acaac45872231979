#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velmora::catalogue {

// A place on a picture: its Name and its point as decimal texts, in pixels of the picture
// that the row's table belongs to.
struct PlaceEntry {
    std::string_view Name;
    std::string_view X;
    std::string_view Y;
};

// A decimal integer kept as text in a fixed buffer, so that tables of texts can be computed
// at compile time.
struct DecimalText {
    std::array<char, 12> digits{};
    std::uint8_t size = 0;

    static constexpr DecimalText of(std::int32_t value) {
        DecimalText text;
        std::array<char, 12> reversed{};
        std::uint8_t n = 0;
        const bool negative = value < 0;
        std::int64_t v = negative ? -std::int64_t{value} : value;
        do {
            reversed[n++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        if (negative) {
            text.digits[text.size++] = '-';
        }
        while (n > 0) {
            text.digits[text.size++] = reversed[--n];
        }
        return text;
    }
    constexpr std::string_view view() const { return {digits.data(), size}; }
    constexpr operator std::string_view() const { return view(); }
};

// A hover box in province-map pixels; the bounds are exclusive.
struct HoverRegion {
    std::string_view Name;
    DecimalText Left;
    DecimalText Right;
    DecimalText Top;
    DecimalText Bottom;
};

struct HeavenlyDoomstone {
    std::string_view Name;
    std::string_view X;
    std::string_view Y;
    std::string_view FameDifference;
    std::string_view Effect1, Effect2, Effect3, Effect4, Effect5, Effect6, Effect7;

    constexpr std::array<std::string_view, 7> effects() const {
        return {Effect1, Effect2, Effect3, Effect4, Effect5, Effect6, Effect7};
    }
};

struct BirthsignDoomstone {
    std::string_view Name;
    std::string_view X;
    std::string_view Y;
    std::string_view Effect1, Effect2, Effect3, Effect4;

    constexpr std::array<std::string_view, 4> effects() const {
        return {Effect1, Effect2, Effect3, Effect4};
    }
};

} // namespace velmora::catalogue
