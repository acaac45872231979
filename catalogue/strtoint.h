#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora::catalogue {

// The one text-to-integer conversion of the program. Accepts an optional sign followed by
// decimal digits that fit a signed 32-bit integer; anything else (empty text, blanks, other
// characters, overflow) is a failure, reported as an empty optional.
constexpr std::optional<std::int32_t> StrToInt(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        i = 1;
    }
    // Ten digits fit an unsigned 64-bit value, so the range is checked once, at the end.
    constexpr std::size_t MaxDigits = 10;
    if (i == text.size() || text.size() - i > MaxDigits) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        if (digit > 9) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    const std::uint64_t limit = std::uint64_t{INT32_MAX} + (negative ? 1 : 0);
    if (value > limit) {
        return std::nullopt;
    }
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(value))
                    : static_cast<std::int32_t>(value);
}

} // namespace velmora::catalogue
