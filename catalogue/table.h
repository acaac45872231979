#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace velmora::catalogue {

// A constant table of rows numbered from 1 to N in their stored order. There is no row 0;
// row(r) is the only way in by number, so no caller does the +1 of a list position itself.
template <class Row, std::size_t N> struct Table {
    using RowType = Row;
    static constexpr std::size_t Count = N;

    std::array<Row, N> rows_;

    constexpr std::size_t count() const { return N; }
    constexpr const Row& row(std::size_t r) const {
        assert(r >= 1 && r <= N);
        return rows_[r - 1];
    }
    constexpr std::span<const Row> rows() const { return {rows_.data(), N}; }
    constexpr auto begin() const { return rows_.begin(); }
    constexpr auto end() const { return rows_.end(); }
};

// The row that a list entry stands for: list position p (counted from 0) is row p + 1;
// position -1 (nothing selected) and positions past the end stand for no row.
constexpr std::optional<std::size_t> rowForListPosition(int position, std::size_t count) {
    if (position < 0 || static_cast<std::size_t>(position) >= count) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(position) + 1;
}

// What a list shows for a table: the Names of rows 1 to N, in stored order.
template <class Row> std::vector<std::string_view> listContent(std::span<const Row> rows) {
    std::vector<std::string_view> names;
    names.reserve(rows.size());
    for (const Row& row : rows) {
        names.push_back(row.Name);
    }
    return names;
}

} // namespace velmora::catalogue
