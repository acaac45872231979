#include "finder/finder.h"

#include "finder/fold.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <optional>
#include <span>

namespace velmora::finder {
namespace {

static_assert(Index::MaxQueryLength * std::tuple_size_v<FoldRoom> <= Index::MaxQueryChars,
              "a query typed in full is taken in full");

// A typing slip is forgiven only in words this long: in shorter ones one edit reaches too much.
constexpr std::size_t SlipLetters = 4;

constexpr bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           static_cast<unsigned char>(c) >= 0x80;
}

// The letters of a folded text as a set, one bit each (digits too; all other bytes share one), so
// that a name lacking a query word's letters is passed over without a look at its text.
constexpr std::uint64_t letterBit(char c) {
    if (c >= 'a' && c <= 'z') {
        return std::uint64_t{1} << (c - 'a');
    }
    if (c >= '0' && c <= '9') {
        return std::uint64_t{1} << (26 + c - '0');
    }
    return std::uint64_t{1} << 36;
}

constexpr std::uint64_t lettersOf(std::string_view folded) {
    std::uint64_t letters = 0;
    for (const char c : folded) {
        if (c != ' ') {
            letters |= letterBit(c);
        }
    }
    return letters;
}

// Folds `text` (UTF-8) into words of folded characters (see foldCharacter) joined by single
// spaces, calling sink(c, startsWord, startsPart) for each byte kept; a space is passed as a
// character with no start. Apostrophes and hyphens vanish; a hyphen makes the letter after it the
// start of a part of its word.
template <class Sink> void fold(std::string_view text, Sink&& sink) {
    bool inWord = false;
    bool spacePending = false;
    bool hyphenPending = false;
    foldEach(text, [&](char c) {
        if (c == '\'') {
            return true;
        }
        if (c == '-') {
            hyphenPending = inWord;
            return true;
        }
        if (!isWordChar(c)) {
            spacePending = inWord;
            hyphenPending = false;
            return true;
        }
        const bool startsWord = !inWord || spacePending;
        if (spacePending) {
            if (!sink(' ', false, false)) {
                return false;
            }
            spacePending = false;
        }
        if (!sink(c, startsWord, startsWord || hyphenPending)) {
            return false;
        }
        inWord = true;
        hyphenPending = false;
        return true;
    });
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

// The query folded into words in a buffer of its own, so that a search allocates nothing. Its
// words point into the buffer, so it stays where it was made.
class Query {
public:
    explicit Query(std::string_view text) {
        std::size_t wordBegin = 0;
        bool wordOpen = false;
        fold(text, [&](char c, bool startsWord, bool) {
            if (used_ == buffer_.size()) {
                return false;
            }
            if (c == ' ') {
                words_[count_++] = std::string_view(buffer_.data() + wordBegin, used_ - wordBegin);
                wordOpen = false;
                if (count_ == words_.size()) {
                    return false;
                }
            }
            if (startsWord) {
                wordBegin = used_;
                wordOpen = true;
            }
            buffer_[used_++] = c;
            return true;
        });
        if (wordOpen && count_ < words_.size()) {
            words_[count_++] = std::string_view(buffer_.data() + wordBegin, used_ - wordBegin);
        }
        for (std::size_t w = 0; w < count_; ++w) {
            letters_[w] = lettersOf(words_[w]);
        }
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    std::span<const std::string_view> words() const { return {words_.data(), count_}; }
    std::uint64_t letters(std::size_t word) const { return letters_[word]; }

    // The kept words as one text, for the whole-name comparison.
    std::string_view whole() const {
        if (count_ == 0) {
            return {};
        }
        const std::string_view last = words_[count_ - 1];
        return {buffer_.data(),
                static_cast<std::size_t>(last.data() + last.size() - buffer_.data())};
    }

private:
    std::array<char, Index::MaxQueryChars> buffer_{};
    std::size_t used_ = 0;
    std::array<std::string_view, Index::MaxQueryWords> words_{};
    std::array<std::uint64_t, Index::MaxQueryWords> letters_{};
    std::size_t count_ = 0;
};

// A word of four letters or more found with one slip at one of the name's word starts.
template <class Starts>
std::optional<Closeness> slipAtAStart(std::string_view word, std::string_view text,
                                      const Starts& starts, std::uint32_t& matched) {
    std::optional<Closeness> found;
    for (const auto start : starts) {
        if (slipPrefix(word, restOfWord(text, start.offset))) {
            found = Closeness::Slips;
            matched |= wordBit(start.word);
        }
    }
    return found;
}

// How closely one query word matches a folded name, by the name's word starts: at a start, inside
// a word, or with a slip at a start; nothing when it does not match. The words it matched are
// marked in `matched`.
template <class Starts>
std::optional<Closeness> wordCloseness(std::string_view word, std::uint64_t wordLetters,
                                       std::string_view text, std::uint64_t textLetters,
                                       const Starts& starts, std::uint32_t& matched) {
    // A slip can bring in one letter the name lacks, never two; without a slip, none.
    const int lacking = std::popcount(wordLetters & ~textLetters);
    if (lacking > 1 || (lacking == 1 && word.size() < SlipLetters)) {
        return std::nullopt;
    }
    if (lacking == 1) {
        return slipAtAStart(word, text, starts, matched);
    }
    std::optional<Closeness> best;
    for (const auto start : starts) {
        if (text.substr(start.offset).starts_with(word)) {
            best = Closeness::WordStarts;
            matched |= wordBit(start.word);
        }
    }
    if (best) {
        return best;
    }
    std::size_t from = 0;
    for (std::uint32_t n = 0; from <= text.size(); ++n) {
        const std::string_view nameWord = restOfWord(text, from);
        if (nameWord.find(word) != std::string_view::npos) {
            best = Closeness::InsideWords;
            matched |= wordBit(n);
        }
        from += nameWord.size() + 1;
    }
    if (best || word.size() < SlipLetters) {
        return best;
    }
    return slipAtAStart(word, text, starts, matched);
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
    if (a.where.page() != b.where.page()) {
        return a.where.page() < b.where.page();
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
    std::size_t directoryRows = 0;
    for (const catalogue::CityDirectory& city : catalogue::CityDirectories) {
        directoryRows += city.places.size();
    }
    std::size_t stones = 0;
    for (const catalogue::DoomstoneKind& kind : catalogue::DoomstoneKinds) {
        stones += catalogue::stoneCount(kind);
    }
    entries_.reserve(catalogue::ProvincePlaceCount + directoryRows + stones);
    for (const std::size_t group : byCaption(catalogue::CategoryTables)) {
        const catalogue::CategoryTable& table = catalogue::CategoryTables[group];
        for (std::size_t r = 0; r < table.places.size(); ++r) {
            add(table.places[r].Name, {table.id, table.caption, r + 1});
        }
    }
    for (const std::size_t group : byCaption(catalogue::CityDirectories)) {
        const catalogue::CityDirectory& city = catalogue::CityDirectories[group];
        for (std::size_t r = 0; r < city.places.size(); ++r) {
            add(city.places[r].Name, {city.id, city.caption, r + 1});
        }
    }
    for (const std::size_t group : byCaption(catalogue::DoomstoneKinds)) {
        const catalogue::DoomstoneKind& kind = catalogue::DoomstoneKinds[group];
        for (std::size_t r = 1; r <= catalogue::stoneCount(kind); ++r) {
            add(catalogue::stonePlace(kind, r).Name, {kind.id, kind.caption, r});
        }
    }
}

void Index::add(std::string_view name, Location where) {
    Entry entry{};
    entry.name = name;
    entry.where = where;
    entry.text = static_cast<std::uint32_t>(folded_.size());
    entry.starts = static_cast<std::uint32_t>(starts_.size());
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
    entry.letters = lettersOf(std::string_view(folded_).substr(entry.text));
    entry.startCount = static_cast<std::uint16_t>(starts_.size() - entry.starts);
    entries_.push_back(entry);
}

void Index::search(std::string_view query, std::vector<Result>& out, std::size_t limit) const {
    out.clear();
    if (limit == 0) {
        return;
    }
    out.reserve(limit);
    const Query folded(query);
    if (folded.words().empty()) {
        return;
    }
    for (const Entry& entry : entries_) {
        const std::string_view text(folded_.data() + entry.text, entry.length);
        const std::span<const WordStart> starts(starts_.data() + entry.starts, entry.startCount);
        Result result{entry.name, entry.where, Closeness::ExactName, 0};
        if (text != folded.whole()) {
            result.closeness = Closeness::WordStarts;
            std::uint32_t matched = 0;
            bool all = true;
            for (std::size_t w = 0; w < folded.words().size(); ++w) {
                const std::optional<Closeness> closeness = wordCloseness(
                    folded.words()[w], folded.letters(w), text, entry.letters, starts, matched);
                if (!closeness) {
                    all = false;
                    break;
                }
                result.closeness = std::max(result.closeness, *closeness);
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
