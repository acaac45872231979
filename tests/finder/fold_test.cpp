/*
 * Checks text folding twice: by itself, and through a search. A parameterised test runs a table of
 * inputs against the exact folded text expected, covering letter case, accents, ligatures,
 * scripts, punctuation and malformed UTF-8. A second test then asks a real index for names typed
 * in small letters, which finds them only if names and queries fold alike. The two share no state:
 * a failure in the table points at the folding, one in the second test may also lie in the search.
 */
#include "finder/finder.h"
#include "finder/fold.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::finder {
namespace {

struct FoldCase {
    const char* proves;
    std::string_view text;
    std::string_view folded;
};

// GoogleTest finds this by argument-dependent lookup when it reports a parameter; without it the
// struct would be shown as raw bytes.
void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.proves; }

class Folds : public testing::TestWithParam<FoldCase> {};

TEST_P(Folds, AsNamesAndQueriesCompare) {
    EXPECT_EQ(foldedText(GetParam().text), GetParam().folded) << GetParam().proves;
}

// A \x escape takes every hex digit after it, so the literal with the broken byte is split:
// joined, the a of "ak" would belong to the escape. Malformed bytes here fold to one blank each:
// the overlong \xE0\x81\x81 would decode to 0x41, a capital A, if it were accepted, and yields
// three blanks instead.
INSTANTIATE_TEST_SUITE_P(
    Characters, Folds,
    testing::Values(
        FoldCase{"ASCII capitals", "Bleak FLATS", "bleak flats"},
        FoldCase{"the first and last ASCII capitals, and the characters either side", "@AZ[`az{",
                 "@az[`az{"},
        FoldCase{"a word of one last capital", "FORT Z", "fort z"},
        FoldCase{"Turkish dotted capital I", "\u0130MPER\u0130AL", "imperial"},
        FoldCase{"Turkish dotless small i", "imper\u0131al", "imperial"},
        FoldCase{"a dotted capital I written with a combining dot", "I\u0307mperial", "imperial"},
        FoldCase{"accents of Latin-1", "Bl\u00EB\u00E1k Fl\u00C2ts C\u00E0v\u00E9",
                 "bleak flats cave"},
        FoldCase{"letters of Latin Extended-A", "\u0141\u00F3d\u017A \u0160\u010Dep\u0148\u0165",
                 "lodz scepnt"},
        FoldCase{"Romanian comma below", "\u0218\u021Bef\u0103nescu", "stefanescu"},
        FoldCase{"Vietnamese marks stacked", "Vi\u1EC7t \u1EA4n", "viet an"},
        FoldCase{"sharp s folds in full", "Stra\u00DFe STRA\u1E9EE", "strasse strasse"},
        FoldCase{"ligatures of letters", "\u00C6sir \u0152uvre \u00DEorn", "aesir oeuvre thorn"},
        FoldCase{"ligatures of type", "\uFB02ats \uFB03x \uFB06", "flats ffix st"},
        FoldCase{"Nordic letters without a decomposition", "\u00D8stfold \u00F0", "ostfold d"},
        FoldCase{"combining marks vanish inside the word", "Ble\u0301a\u0308k", "bleak"},
        FoldCase{"Greek capitals and marks, final sigma",
                 "\u0386\u03A3\u03A3\u039F\u03A3 \u03AC\u03C3\u03C3\u03BF\u03C2",
                 "\u03B1\u03C3\u03C3\u03BF\u03C3 \u03B1\u03C3\u03C3\u03BF\u03C3"},
        FoldCase{"Cyrillic capitals and yo", "\u0401\u041B\u041A\u0410 \u0439",
                 "\u0435\u043B\u043A\u0430 \u0438"},
        FoldCase{"the first and last Cyrillic capitals of each run",
                 "\u0410\u042F \u0400\u040F \u0430\u044F",
                 "\u0430\u044F \u0435\u045F \u0430\u044F"},
        FoldCase{"full-width letters", "\uFF22\uFF4C\uFF45\uFF41\uFF4B", "bleak"},
        FoldCase{"typographic apostrophes and hyphens", "Wemeek\u2019s Gro\u2010Gharz",
                 "wemeek's gro-gharz"},
        FoldCase{"punctuation and no-break spaces separate", "Bleak\u00A0Flats\u2014Cave\u2026",
                 "bleak flats cave "},
        FoldCase{"a soft hyphen vanishes", "Ble\u00ADak", "bleak"},
        FoldCase{"other scripts are kept", "\u6D1E\u7A9F", "\u6D1E\u7A9F"},
        FoldCase{"a broken byte separates",
                 "ble\xFF"
                 "ak",
                 "ble ak"},
        FoldCase{"a truncated character separates", "bleak\xC3", "bleak "},
        FoldCase{"an overlong encoding is no letter", "\xE0\x81\x81", "   "}),
    [](const testing::TestParamInfo<FoldCase>& info) {
        // Test names may hold only letters, digits and underscores, and the descriptions have
        // blanks, so the index names the case: the first is Case0.
        return "Case" + std::to_string(info.index);
    });

// The folding as the finder answers with it: a name's capitals are found by a query typed small.
TEST(FoldedNames, AnswerQueriesTypedInSmallLetters) {
    const Index index;
    std::vector<Result> results;
    struct Case {
        const char* proves;
        std::string_view query;
        std::string_view first;
        // Empty where the case makes no claim about the second result.
        std::string_view second;
    };
    const Case cases[] = {
        {"a word of one letter finds the word its capital starts", "fort z", "Fort Zephyr", ""},
        {"the name itself ranks before a name one letter apart", "zalvenor", "Zalvenor",
         "Galvenor"},
        {"a first capital A", "amelion", "Amelion Tomb", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proves);
        // The queries share one vector, so the checks below pass only if a search puts its answer
        // in place of the last one.
        index.search(c.query, results, 10);
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(results[0].name, c.first);
        if (!c.second.empty()) {
            // Asserted rather than expected, since the next line indexes the second result.
            ASSERT_GE(results.size(), 2U);
            EXPECT_EQ(results[1].name, c.second);
        }
    }
}

} // namespace
} // namespace velmora::finder
