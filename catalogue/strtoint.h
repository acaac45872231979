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
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > std::int64_t{INT32_MAX} + (negative ? 1 : 0)) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace velmora::catalogue
