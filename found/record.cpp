/*
 * Turns the text of a record into a set of places and a set back into text. Reading cuts the text
 * into lines, checks the first against the header and passes the rest through a tab splitter and a
 * strict number check; a line that fails is counted and skipped, so one bad line does not cost the
 * others. Writing gives the header, then one line for each place in the set's order.
 */
#include "found/record.h"

#include "catalogue/strtoint.h"

#include <array>
#include <optional>

namespace velmora::found {

namespace {

constexpr char FieldSeparator = '\t';
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A decimal as the writer writes it: no sign but a minus, no leading zero, no "-0".
std::optional<std::int32_t> coordinate(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    // The size is that of the whole text, minus included, so "0" passes while "-0", "07" and "-07"
    // fail; a lone "-" leaves no digits.
    if (digits.empty() || (digits.front() == '0' && text.size() > 1)) {
        return std::nullopt;
    }
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    return catalogue::StrToInt(text);
}

std::optional<PlaceKey> placeLine(std::string_view line) {
    constexpr std::size_t FieldCount = 4;
    std::array<std::string_view, FieldCount> fields;
    std::size_t field = 0;
    std::size_t start = 0;
    // One step past the last character closes the last field, which has no tab after it; testing
    // for the end first keeps line[at] in range.
    for (std::size_t at = 0; at <= line.size(); ++at) {
        if (at == line.size() || line[at] == FieldSeparator) {
            if (field == FieldCount) {
                return std::nullopt;
            }
            fields[field++] = line.substr(start, at - start);
            start = at + 1;
        }
    }
    if (field != FieldCount) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> x = coordinate(fields[2]);
    const std::optional<std::int32_t> y = coordinate(fields[3]);
    if (!x || !y) {
        return std::nullopt;
    }
    PlaceKey key{.table = std::string(fields[0]), .name = std::string(fields[1]), .x = *x, .y = *y};
    if (!isWellFormed(key)) {
        return std::nullopt;
    }
    return key;
}

} // namespace

RecordText readRecord(std::string_view text) {
    RecordText record;
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        std::string_view line = text.substr(0, length);
        text.remove_prefix(length);
        // Measured before the line break comes off, so 510 characters with CR and LF just fit.
        const bool tooLong = line.size() > LongestLine;
        if (line.ends_with('\n')) {
            line.remove_suffix(1);
        }
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (first) {
            first = false;
            if (!tooLong && line == RecordHeader) {
                continue;
            }
            // The line still goes on to be read as a place, so a record that lost its header keeps
            // its places. Empty text never gets here and counts as whole.
            record.foreign = true;
        }
        if (tooLong) {
            ++record.unreadableLines;
            continue;
        }
        if (line.empty()) {
            continue;
        }
        std::optional<PlaceKey> key = placeLine(line);
        if (!key) {
            ++record.unreadableLines;
            continue;
        }
        // A record as written is sorted, so each place goes in at the end.
        record.places.insert(record.places.end(), std::move(*key));
    }
    return record;
}

std::string recordLine(const PlaceKey& key) {
    std::string line;
    // Three tabs and two numbers of at most 11 characters, as in "-2147483648".
    line.reserve(key.table.size() + key.name.size() + 3 + 2 * 11);
    line += key.table;
    line += FieldSeparator;
    line += key.name;
    line += FieldSeparator;
    line += std::to_string(key.x);
    line += FieldSeparator;
    line += std::to_string(key.y);
    return line;
}

std::string writeRecord(const FoundSet& places) {
    std::string text;
    text.reserve(RecordHeader.size() + 1 + places.size() * 48);
    text += RecordHeader;
    text += '\n';
    for (const PlaceKey& key : places) {
        text += recordLine(key);
        text += '\n';
    }
    return text;
}

} // namespace velmora::found
