#pragma once

#include "catalogue/city_places.h"
#include "catalogue/doomstones.h"
#include "catalogue/province_places.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::finder {

// The notebook page a result is chosen from, in the order of the tabs.
enum class Page : std::uint8_t { Standard, Cities, Extras };

// The list a row belongs to: a province category on the Standard page, a city on the Cities page
// or a doomstone kind on the Extras page, in the order of the pages.
using Group = std::variant<catalogue::CategoryId, catalogue::CityId, catalogue::DoomstoneKindId>;

// Where a named row is, and what the window needs to go there: the list (whose record names the
// choice button), its caption, and the row as the tables count it, from 1.
struct Location {
    Group group = catalogue::CategoryId{};
    std::string_view caption;
    std::size_t row = 0;

    constexpr Page page() const { return static_cast<Page>(group.index()); }
    friend bool operator==(const Location&, const Location&) = default;
};

// How closely a name answers the query, closest first. A name ranks by the loosest match of any
// of the query's words: every word at the start of one of the name's words (a hyphen starts a
// word too), a word found inside one of the name's words, or a word of four letters or more
// found at a word's start with one typing slip.
enum class Closeness : std::uint8_t { ExactName, WordStarts, InsideWords, Slips };

struct Result {
    std::string_view name;
    Location where;
    Closeness closeness = Closeness::ExactName;
    // How many of the name's words no query word matched; within one closeness, fewer first.
    std::uint8_t unmatchedWords = 0;
};

// Names and queries (UTF-8) compare folded: letter case ignored as Unicode folds it in full, marks
// dropped (see foldCharacter), apostrophes and hyphens dropped and any run of other characters
// taken as one space between words; query words may come in any order.
class Index {
public:
    // Every province place, city directory row and doomstone, folded once.
    Index();

    // The best `limit` results for `query`: closest first, then fewest unmatched words, then by
    // page, alphabetically by caption, and by row. A query without a letter or digit finds
    // nothing. Allocates nothing but `out`'s room for `limit` results.
    void search(std::string_view query, std::vector<Result>& out, std::size_t limit) const;

    std::size_t size() const { return entries_.size(); }

    // The longest query taken into account, folded, and the most words of it; the rest is
    // ignored.
    static constexpr std::size_t MaxQueryChars = 256;
    static constexpr std::size_t MaxQueryWords = 16;
    // The most characters a query is typed with: the longest name has 36, and a query may
    // carry a slip in each word and a few spaces more. Folded, it fits MaxQueryChars.
    static constexpr std::size_t MaxQueryLength = 64;

private:
    struct Entry {
        std::string_view name;
        Location where;
        std::uint32_t text = 0; // offset of the folded name in folded_
        std::uint16_t length = 0;
        std::uint32_t starts = 0; // first of its word starts in starts_
        std::uint16_t startCount = 0;
        std::uint8_t words = 0;
        std::uint64_t letters = 0; // the letters it holds, one bit each
    };
    // A place in a folded name where a word, or a hyphened part of one, begins.
    struct WordStart {
        std::uint16_t offset = 0;
        std::uint16_t word = 0;
    };

    void add(std::string_view name, Location where);

    std::vector<Entry> entries_;
    std::string folded_;
    std::vector<WordStart> starts_;
};

} // namespace velmora::finder
