#include "finder/finder.h"

#include "catalogue/city_places.h"
#include "catalogue/doomstones.h"
#include "catalogue/province_places.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <optional>
#include <span>

namespace velmora::finder {
namespace {

// A typing slip is forgiven only in words this long: in shorter ones one edit reaches too much.
constexpr std::size_t SlipLetters = 4;

constexpr bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           static_cast<unsigned char>(c) >= 0x80;
}

constexpr char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folds `text` into lower-case words joined by single spaces, calling sink(c, startsWord,
// startsPart) for each character kept; a space is passed as a character with no start. Apostrophes
// and hyphens vanish; a hyphen makes the letter after it the start of a part of its word.
template <class Sink> void fold(std::string_view text, Sink&& sink) {
    bool inWord = false;
    bool spacePending = false;
    bool hyphenPending = false;
    for (const char c : text) {
        if (c == '\'') {
            continue;
        }
        if (c == '-') {
            hyphenPending = inWord;
            continue;
        }
        if (!isWordChar(c)) {
            spacePending = inWord;
            hyphenPending = false;
            continue;
        }
        const bool startsWord = !inWord || spacePending;
        if (spacePending) {
            if (!sink(' ', false, false)) {
                return;
            }
            spacePending = false;
        }
        if (!sink(lower(c), startsWord, startsWord || hyphenPending)) {
            return;
        }
        inWord = true;
        hyphenPending = false;
    }
}

// Whether some beginning of `text` is one edit away from `word`: a letter changed, added,
// left out, or two neighbours swapped. Checked at the first difference, where any single edit
// shows itself.
bool slipPrefix(std::string_view word, std::string_view text) {
    std::size_t i = 0;
    while (i < word.size() && i < text.size() && word[i] == text[i]) {
        ++i;
    }
    if (i == word.size()) {
        return true;
    }
    const std::string_view wordRest = word.substr(i + 1);
    auto textHas = [&](std::size_t from, std::string_view part) {
        return from <= text.size() && text.substr(from).starts_with(part);
    };
    // A letter too many in the word.
    if (textHas(i, wordRest)) {
        return true;
    }
    if (i < text.size()) {
        // A letter changed, or a letter left out of the word.
        if (textHas(i + 1, wordRest) || textHas(i + 1, word.substr(i))) {
            return true;
        }
        // Two neighbours swapped.
        if (i + 1 < word.size() && i + 1 < text.size() && word[i] == text[i + 1] &&
            word[i + 1] == text[i] && textHas(i + 2, word.substr(i + 2))) {
            return true;
        }
    }
    return false;
}

// Each of a name's words has a bit in a mask of the words matched; a name of more words than
// bits (none has) counts its later words as unmatched.
constexpr std::uint32_t wordBit(std::uint32_t word) { return word < 32 ? 1U << word : 0U; }

std::string_view restOfWord(std::string_view text, std::size_t from) {
    const std::string_view rest = text.substr(from);
    return rest.substr(0, rest.find(' '));
}

// The order of results: closest first, then fewest of the name's words left unmatched, then by
// where the row is.
bool ranksBefore(const Result& a, const Result& b) {
    if (a.closeness != b.closeness) {
        return a.closeness < b.closeness;
    }
    if (a.unmatchedWords != b.unmatchedWords) {
        return a.unmatchedWords < b.unmatchedWords;
    }
    if (a.where.page != b.where.page) {
        return a.where.page < b.where.page;
    }
    if (a.where.caption != b.where.caption) {
        return a.where.caption < b.where.caption;
    }
    return a.where.row < b.where.row;
}

// The indices of `records` in the alphabetical order of their captions.
template <class Record, std::size_t N>
std::array<std::size_t, N> byCaption(const std::array<Record, N>& records) {
    std::array<std::size_t, N> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return records[a].caption < records[b].caption;
    });
    return order;
}

} // namespace

Index::Index() {
    entries_.reserve(catalogue::ProvincePlaceCount + 325 + catalogue::HeavenlyDoomstones.count() +
                     catalogue::BirthsignDoomstones.count());
    for (const std::size_t group : byCaption(catalogue::CategoryTables)) {
        const catalogue::CategoryTable& table = catalogue::CategoryTables[group];
        for (std::size_t r = 0; r < table.places.size(); ++r) {
            add(table.places[r].Name, {Page::Standard, group, table.caption, r + 1});
        }
    }
    for (const std::size_t group : byCaption(catalogue::CityDirectories)) {
        const catalogue::CityDirectory& city = catalogue::CityDirectories[group];
        for (std::size_t r = 0; r < city.places.size(); ++r) {
            add(city.places[r].Name, {Page::Cities, group, city.caption, r + 1});
        }
    }
    static_assert(catalogue::BirthsignDoomstonesCaption < catalogue::HeavenlyDoomstonesCaption);
    for (std::size_t r = 1; r <= catalogue::BirthsignDoomstones.count(); ++r) {
        add(catalogue::BirthsignDoomstones.row(r).Name,
            {Page::Extras, 1, catalogue::BirthsignDoomstonesCaption, r});
    }
    for (std::size_t r = 1; r <= catalogue::HeavenlyDoomstones.count(); ++r) {
        add(catalogue::HeavenlyDoomstones.row(r).Name,
            {Page::Extras, 0, catalogue::HeavenlyDoomstonesCaption, r});
    }
}

void Index::add(std::string_view name, Location where) {
    Entry entry{name,
                where,
                static_cast<std::uint32_t>(folded_.size()),
                0,
                static_cast<std::uint32_t>(starts_.size()),
                0,
                0};
    std::uint16_t offset = 0;
    fold(name, [&](char c, bool startsWord, bool startsPart) {
        if (startsWord) {
            ++entry.words;
        }
        if (startsPart) {
            starts_.push_back({offset, static_cast<std::uint16_t>(entry.words - 1)});
        }
        folded_.push_back(c);
        ++offset;
        return true;
    });
    entry.length = offset;
    entry.startCount = static_cast<std::uint16_t>(starts_.size() - entry.starts);
    entries_.push_back(entry);
}

void Index::search(std::string_view query, std::vector<Result>& out, std::size_t limit) const {
    out.clear();
    if (limit == 0) {
        return;
    }
    out.reserve(limit);

    std::array<char, MaxQueryChars> buffer{};
    std::size_t used = 0;
    std::array<std::string_view, MaxQueryWords> words{};
    std::size_t wordCount = 0;
    std::size_t wordBegin = 0;
    bool wordOpen = false;
    fold(query, [&](char c, bool startsWord, bool) {
        if (used == buffer.size()) {
            return false;
        }
        if (c == ' ') {
            words[wordCount++] = std::string_view(buffer.data() + wordBegin, used - wordBegin);
            wordOpen = false;
            if (wordCount == words.size()) {
                return false;
            }
        }
        if (startsWord) {
            wordBegin = used;
            wordOpen = true;
        }
        buffer[used++] = c;
        return true;
    });
    if (wordOpen && wordCount < words.size()) {
        words[wordCount++] = std::string_view(buffer.data() + wordBegin, used - wordBegin);
    }
    if (wordCount == 0) {
        return;
    }
    // The kept words as one text, for the whole-name comparison.
    const std::string_view whole(
        buffer.data(), static_cast<std::size_t>(words[wordCount - 1].data() +
                                                words[wordCount - 1].size() - buffer.data()));

    for (const Entry& entry : entries_) {
        const std::string_view text(folded_.data() + entry.text, entry.length);
        const std::span<const WordStart> starts(starts_.data() + entry.starts, entry.startCount);
        Result result{entry.name, entry.where, Closeness::ExactName, 0};
        if (text != whole) {
            result.closeness = Closeness::WordStarts;
            std::uint32_t matched = 0;
            bool all = true;
            for (std::size_t w = 0; w < wordCount && all; ++w) {
                const std::string_view word = words[w];
                std::optional<Closeness> best;
                for (const WordStart start : starts) {
                    if (text.substr(start.offset).starts_with(word)) {
                        best = Closeness::WordStarts;
                        matched |= wordBit(start.word);
                    }
                }
                if (!best) {
                    std::size_t from = 0;
                    for (std::uint32_t n = 0; from <= text.size(); ++n) {
                        const std::string_view nameWord = restOfWord(text, from);
                        if (nameWord.find(word) != std::string_view::npos) {
                            best = Closeness::InsideWords;
                            matched |= wordBit(n);
                        }
                        from += nameWord.size() + 1;
                    }
                }
                if (!best && word.size() >= SlipLetters) {
                    for (const WordStart start : starts) {
                        if (slipPrefix(word, restOfWord(text, start.offset))) {
                            best = Closeness::Slips;
                            matched |= wordBit(start.word);
                        }
                    }
                }
                if (best) {
                    result.closeness = std::max(result.closeness, *best);
                } else {
                    all = false;
                }
            }
            if (!all) {
                continue;
            }
            result.unmatchedWords = static_cast<std::uint8_t>(entry.words - std::popcount(matched));
        }
        // Kept sorted and never longer than `limit`, so the room reserved above is enough.
        const auto at = static_cast<std::ptrdiff_t>(
            std::upper_bound(out.begin(), out.end(), result, ranksBefore) - out.begin());
        if (out.size() == limit) {
            if (at == static_cast<std::ptrdiff_t>(limit)) {
                continue;
            }
            out.pop_back();
        }
        out.insert(out.begin() + at, result);
    }
}

} // namespace velmora::finder
