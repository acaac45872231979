#pragma once

#include <string_view>

namespace velmora::catalogue {

// The stored order of every table: alphabetical by Name, letter case ignored, apostrophes
// skipped, a space before any letter. Names equal under that rule (a building marked at several
// spots) may stand in either order.
constexpr int compareNames(std::string_view a, std::string_view b) {
    auto fold = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (true) {
        while (i < a.size() && a[i] == '\'') {
            ++i;
        }
        while (j < b.size() && b[j] == '\'') {
            ++j;
        }
        if (i == a.size() || j == b.size()) {
            return (i == a.size() ? 0 : 1) - (j == b.size() ? 0 : 1);
        }
        const char ca = fold(a[i]);
        const char cb = fold(b[j]);
        if (ca != cb) {
            return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb) ? -1 : 1;
        }
        ++i;
        ++j;
    }
}

} // namespace velmora::catalogue
