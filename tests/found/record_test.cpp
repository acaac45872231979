/*
 * Checks the text form of the record in both directions: exact output for small sets, a table of
 * odd inputs with what the reader must keep and count, and three seeded fuzz tests. Fuzz makes
 * well-formed keys, broken lines and random bytes; the tests join these into a text and compare
 * what readRecord returns with what they know went in. A bad line is counted and passed over, and
 * does not stop the reading. Each fuzz test draws from one generator, so adding or removing a draw
 * changes all that follows it.
 */
#include "found/place_key.h"
#include "found/record.h"
#include "support.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::found {
namespace {

const PlaceKey Ash{"fort-ruins", "Fort Ash", 1450, 860};
const PlaceKey Cafe{"bravil", "Caf\xC3\xA9 of the Eel", 7, 1200};

// Ash is given first, yet bravil comes before fort-ruins in the text: the keys' order decides, not
// that of insertion. An empty set still writes the header, so the text does not read back as
// foreign.
TEST(RecordText, IsTheHeaderThenOneSortedLineAPlace) {
    EXPECT_EQ(writeRecord({Ash, Cafe}), "velmora-map found places 1\n"
                                        "bravil\tCaf\xC3\xA9 of the Eel\t7\t1200\n"
                                        "fort-ruins\tFort Ash\t1450\t860\n");
    EXPECT_EQ(writeRecord({}), "velmora-map found places 1\n");
}

TEST(RecordText, ReadsBackEveryPlaceOfTheCatalogueWhole) {
    const std::vector<PlaceKey> every = everyPlaceKey();
    const FoundSet all(every.begin(), every.end());
    const RecordText read = readRecord(writeRecord(all));
    EXPECT_TRUE(read.wholly());
    EXPECT_EQ(read.places, all);
}

struct TextCase {
    const char* what;
    std::string text;
    FoundSet places;
    std::size_t unreadable;
    // True when there is text but it does not begin with the header; its well-formed lines are
    // kept all the same.
    bool foreign;
};

// Prints the description alone, since a case's text can be over a mebibyte long.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class ReadingText : public testing::TestWithParam<TextCase> {};

TEST_P(ReadingText, KeepsTheWellFormedLinesAndCountsTheRest) {
    const TextCase& c = GetParam();
    const RecordText read = readRecord(c.text);
    EXPECT_EQ(read.places, c.places);
    EXPECT_EQ(read.unreadableLines, c.unreadable);
    EXPECT_EQ(read.foreign, c.foreign);
}

const std::string Header = "velmora-map found places 1\n";
const std::string AshLine = "fort-ruins\tFort Ash\t1450\t860\n";
const std::string CafeLine = "bravil\tCaf\xC3\xA9 of the Eel\t7\t1200\n";

std::string withName(std::string_view name) { return "caves\t" + std::string(name) + "\t1\t2\n"; }

// The number is passed as text, so that spellings no integer would print as, such as "01" or "-0",
// reach the reader.
std::string withPoint(std::string_view x) { return "caves\tCave\t" + std::string(x) + "\t2\n"; }

// A header that is not the first line counts as unreadable: Ash's line followed by the header
// gives one place, one unreadable line and foreign. A first line naming version 2 is counted too,
// whereas a text that merely lacks a header has no unreadable line. Among the numbers, 2147483648
// is one past the largest 32-bit value and is refused, while -2147483648 is the smallest and is
// kept. A line of 1 << 20 bytes counts once, however long, and the line after it is still read.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingText,
    testing::Values(
        TextCase{"an empty file", "", {}, 0, false},
        TextCase{"the header alone", Header, {}, 0, false},
        TextCase{"no header", AshLine + CafeLine, {Ash, Cafe}, 0, true},
        TextCase{"another version", "velmora-map found places 2\n" + AshLine, {Ash}, 1, true},
        TextCase{"the header after a line", AshLine + Header, {Ash}, 1, true},
        TextCase{"CRLF line ends",
                 "velmora-map found places 1\r\nfort-ruins\tFort Ash\t1450\t860\r\n",
                 {Ash},
                 0,
                 false},
        TextCase{"a byte order mark", "\xEF\xBB\xBF" + Header + AshLine, {Ash}, 0, false},
        TextCase{"no last line break", Header + "fort-ruins\tFort Ash\t1450\t860", {Ash}, 0, false},
        TextCase{"blank lines", Header + "\n\r\n" + AshLine + "\n", {Ash}, 0, false},
        TextCase{"a line twice", Header + AshLine + AshLine, {Ash}, 0, false},
        TextCase{"lines out of order", Header + AshLine + CafeLine, {Ash, Cafe}, 0, false},
        TextCase{"a field missing", Header + "caves\tCave\t1\n" + AshLine, {Ash}, 1, false},
        TextCase{"a field too many", Header + "caves\tCave\t1\t2\t3\n" + AshLine, {Ash}, 1, false},
        TextCase{"two tabs", Header + "caves\t\tCave\t1\t2\n", {}, 1, false},
        TextCase{"a blank before a number", Header + withPoint(" 1"), {}, 1, false},
        TextCase{"a plus sign", Header + withPoint("+1"), {}, 1, false},
        TextCase{"a leading zero", Header + withPoint("01"), {}, 1, false},
        TextCase{"minus zero", Header + withPoint("-0"), {}, 1, false},
        TextCase{"a lone minus", Header + withPoint("-"), {}, 1, false},
        TextCase{"past 32 bits", Header + withPoint("2147483648"), {}, 1, false},
        TextCase{"the least 32-bit number",
                 Header + withPoint("-2147483648"),
                 {PlaceKey{"caves", "Cave", std::numeric_limits<std::int32_t>::min(), 2}},
                 0,
                 false},
        TextCase{"an exponent", Header + withPoint("1e3"), {}, 1, false},
        TextCase{"NUL in a name", Header + withName(std::string("a\0b", 3)), {}, 1, false},
        TextCase{
            "NUL as the line", Header + std::string(1, '\0') + "\n" + AshLine, {Ash}, 1, false},
        TextCase{"invalid UTF-8 in a name", Header + withName("a\xC3(") + AshLine, {Ash}, 1, false},
        TextCase{"an upper-case table", Header + "Caves\tCave\t1\t2\n", {}, 1, false},
        TextCase{
            "a name too long", Header + withName(std::string(LongestName + 1, 'a')), {}, 1, false},
        TextCase{"a line just within the bound",
                 Header + "caves\t" + std::string(LongestName, 'a') + "\t1\t2\n",
                 {PlaceKey{"caves", std::string(LongestName, 'a'), 1, 2}},
                 0,
                 false},
        TextCase{"a huge line between two good ones",
                 Header + AshLine + std::string(1 << 20, 'x') + "\n" + CafeLine,
                 {Ash, Cafe},
                 1,
                 false},
        TextCase{
            "a huge first line", std::string(1 << 20, '\t') + "\n" + AshLine, {Ash}, 1, true}));

// The seeded fuzzing of the reader: records made of well-formed lines and lines broken on
// purpose, mutated records, and plain random bytes. Whatever it is given, the reader must return,
// keep exactly the well-formed lines and count exactly the broken ones.
class Fuzz {
public:
    explicit Fuzz(std::uint32_t seed) : random_(seed) {}

    // Draws from 0 to n - 1. n must be at least 1: for 0, n - 1 wraps to the largest size_t and
    // the result could be any number.
    std::size_t below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    // Keys from here must be well formed whatever is drawn, as the tests count on their lines
    // being kept. A table or piece added here that breaks a rule would make a correct reader fail.
    PlaceKey wellFormedKey() {
        static const std::vector<std::string> Tables{
            "caves", "fort-ruins", "bravil", "birthsign", "imperial-city", "a", "x9-y"};
        PlaceKey key;
        key.table = Tables[below(Tables.size())];
        // Printable ASCII, two-, three- and four-byte characters, and the ends of the ranges
        // that the name's rules cut.
        static const std::vector<std::string> Pieces{" ",
                                                     "~",
                                                     "'",
                                                     "-",
                                                     "\xC2\xA0",
                                                     "\xC3\xA9",
                                                     "\xDF\xBF",
                                                     "\xE0\xA0\x80",
                                                     "\xE2\x82\xAC",
                                                     "\xED\x9F\xBF",
                                                     "\xEE\x80\x80",
                                                     "\xEF\xBF\xBD",
                                                     "\xF0\x90\x80\x80",
                                                     "\xF4\x8F\xBF\xBF"};
        // 1 to 40 pieces of at most 4 bytes each, so a name is never empty and has at most 160
        // bytes, which LongestName has to allow.
        const std::size_t length = 1 + below(40);
        for (std::size_t i = 0; i < length; ++i) {
            if (chance(0.6)) {
                key.name += static_cast<char>(0x21 + below(0x7E - 0x21 + 1));
            } else {
                // Some pieces lie right beside a forbidden range: \xED\x9F\xBF is U+D7FF and
                // \xEE\x80\x80 is U+E000, the neighbours of the surrogates, and \xF4\x8F\xBF\xBF
                // is U+10FFFF, the last character there is.
                key.name += Pieces[below(Pieces.size())];
            }
        }
        key.x = number();
        key.y = number();
        return key;
    }

    // A line that no reader may take, made from a well-formed one.
    std::string brokenLine() {
        // Starting from a valid line lets a case break one rule and leave the rest sound. Whatever
        // is returned must hold no line feed, since the caller counts it as exactly one broken
        // line.
        const PlaceKey key = wellFormedKey();
        const std::string line = recordLine(key);
        const std::size_t nameAt = key.table.size() + 1;
        switch (below(9)) {
        case 0: { // a control character in the name
            // The length is given because the last byte is NUL. Line feed is left out, as it would
            // split the line in two and upset the count.
            static const std::string Controls("\x01\x02\x0B\x0C\x0D\x1B\x1F\x7F\x00", 9);
            std::string broken = line;
            broken.insert(nameAt + below(key.name.size()), 1, Controls[below(Controls.size())]);
            return broken;
        }
        case 1: { // a byte that no UTF-8 has
            static const std::string Bytes("\xC0\xC1\xF5\xFE\xFF", 5);
            std::string broken = line;
            broken.insert(nameAt + below(key.name.size() + 1), 1, Bytes[below(Bytes.size())]);
            return broken;
        }
        case 2: // a field too many
            return line + "\t" + std::to_string(below(100));
        case 3: // the last field missing
            return line.substr(0, line.rfind('\t'));
        case 4: // a number not in its shortest form, or past 32 bits
        {
            static const std::vector<std::string> Numbers{"+1",   "01",         "-0",          "-",
                                                          "",     "2147483648", "-2147483649", "1 ",
                                                          "0x10", "99999999999"};
            // Keeps the last tab and puts the bad number after it; the empty entry thus leaves a
            // fourth field with nothing in it.
            return line.substr(0, line.rfind('\t') + 1) + Numbers[below(Numbers.size())];
        }
        case 5: // a table key with a character it cannot have
            return "Caves" + line.substr(key.table.size());
        case 6: // a name too long for the record
            return key.table + "\t" + std::string(LongestName + 1 + below(64), 'n') + "\t1\t2";
        case 7: { // a line longer than the bound, of anything but a line break
            char filler = '\n';
            while (filler == '\n') {
                filler = static_cast<char>(below(256));
            }
            // With the leading z the line has from LongestLine + 1 to 5 * LongestLine bytes, so it
            // is past the bound even at the smallest draw.
            return "z" + std::string(LongestLine + below(4 * LongestLine), filler);
        }
        default: { // random bytes with no tab or line break: one field
            std::string bytes(1 + below(80), 'z');
            for (char& c : bytes) {
                do {
                    c = static_cast<char>(below(256));
                } while (c == '\t' || c == '\n');
            }
            // A lone carriage return before the line end would read as a blank line, which is not
            // counted; a z in front makes sure that the line counts as broken.
            bytes[0] = 'z';
            return bytes;
        }
        }
    }

    std::string lineEnd() { return chance(0.3) ? "\r\n" : "\n"; }

    std::string randomBytes(std::size_t most) {
        // A NUL sits inside the literal, so its 23 bytes have to be stated. Seven draws in ten
        // come from this set of tabs, line ends, digits and the like, which makes the result
        // resemble record lines more often than even draws would.
        static const std::string Common("\t\n\r\0-0123456789abcz \xC3\xA9\xFF", 23);
        std::string bytes(below(most + 1), '\0');
        for (char& c : bytes) {
            c = chance(0.7) ? Common[below(Common.size())] : static_cast<char>(below(256));
        }
        return bytes;
    }

private:
    // A quarter of the draws each goes to the least and the greatest 32-bit number, to -1000 to
    // 2999, and to the whole range; even draws alone would hardly ever hit a limit.
    std::int32_t number() {
        switch (below(4)) {
        case 0:
            return std::numeric_limits<std::int32_t>::min();
        case 1:
            return std::numeric_limits<std::int32_t>::max();
        case 2:
            return static_cast<std::int32_t>(below(4000)) - 1000;
        default:
            return std::uniform_int_distribution<std::int32_t>()(random_);
        }
    }

    std::mt19937 random_;
};

constexpr std::uint32_t FuzzSeed = 20270104;
constexpr int FuzzRecords = 3000;

TEST(RecordFuzz, KeepsEveryWellFormedLineAndCountsEveryBrokenOne) {
    Fuzz fuzz(FuzzSeed);
    for (int round = 0; round < FuzzRecords; ++round) {
        std::string text;
        const bool header = fuzz.chance(0.8);
        if (header) {
            text += (fuzz.chance(0.1) ? "\xEF\xBB\xBF" : "") + std::string(RecordHeader) +
                    fuzz.lineEnd();
        }
        // The expected outcome, gathered while the text is built. It is a set because a key drawn
        // twice is kept once.
        FoundSet wellFormed;
        std::size_t broken = 0;
        const std::size_t lines = fuzz.below(30);
        for (std::size_t i = 0; i < lines; ++i) {
            // One line in ten is blank and counts for nothing. Of the rest six in ten are well
            // formed, so about 54 lines in 100 are kept and 36 are broken.
            if (fuzz.chance(0.1)) {
                text += fuzz.lineEnd(); // blank
            } else if (fuzz.chance(0.6)) {
                PlaceKey key = fuzz.wellFormedKey();
                text += recordLine(key) + fuzz.lineEnd();
                wellFormed.insert(std::move(key));
            } else {
                text += fuzz.brokenLine() + fuzz.lineEnd();
                ++broken;
            }
        }
        if (!text.empty() && fuzz.chance(0.2)) {
            text.pop_back(); // no last line break, or a CR left where the LF was
        }
        const RecordText read = readRecord(text);
        ASSERT_EQ(read.places, wellFormed) << "seed " << FuzzSeed << ", round " << round;
        ASSERT_EQ(read.unreadableLines, broken) << "seed " << FuzzSeed << ", round " << round;
        // Judged after the last byte may have been dropped: a text that was a lone line feed is
        // then empty, and an empty text is not foreign.
        ASSERT_EQ(read.foreign, !header && !text.empty())
            << "seed " << FuzzSeed << ", round " << round;
    }
}

TEST(RecordFuzz, KeepsTheLinesAMutationLeftAlone) {
    Fuzz fuzz(FuzzSeed + 1);
    for (int round = 0; round < FuzzRecords; ++round) {
        std::vector<std::string> lines{std::string(RecordHeader)};
        // An empty key stands opposite the header, so that keys[i] belongs to lines[i]; the check
        // below starts at 1 to pass it by.
        std::vector<PlaceKey> keys{PlaceKey{}};
        const std::size_t count = 1 + fuzz.below(20);
        for (std::size_t i = 0; i < count; ++i) {
            keys.push_back(fuzz.wellFormedKey());
            lines.push_back(recordLine(keys.back()));
        }
        // One to three bytes of one line are changed to anything, a line break or a tab too.
        const std::size_t hit = fuzz.below(lines.size());
        const std::size_t changes = 1 + fuzz.below(3);
        for (std::size_t n = 0; n < changes; ++n) {
            // Two changes may fall on one byte, or a byte be replaced by itself, so the line can
            // even come out unchanged. That is why nothing is asserted about its key.
            lines[hit][fuzz.below(lines[hit].size())] = static_cast<char>(fuzz.below(256));
        }
        std::string text;
        for (const std::string& line : lines) {
            // Line ends are added after the change, so the damage cannot run into the lines next
            // to it.
            text += line + fuzz.lineEnd();
        }
        const RecordText read = readRecord(text);
        std::size_t kept = 0;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (i != hit) {
                ASSERT_TRUE(read.places.contains(keys[i])) << "round " << round << ", line " << i;
                ++kept;
            }
        }
        // The changed line may have become up to four lines of its own, each perhaps well formed.
        ASSERT_LE(read.places.size(), kept + changes + 1) << "round " << round;
    }
}

TEST(RecordFuzz, ReadsRandomBytesIntoARecordThatWritesAndReadsBackWhole) {
    Fuzz fuzz(FuzzSeed + 2);
    for (int round = 0; round < FuzzRecords; ++round) {
        const std::string bytes = fuzz.randomBytes(fuzz.chance(0.05) ? 64 * 1024 : 2000);
        const RecordText read = readRecord(bytes);
        for (const PlaceKey& key : read.places) {
            ASSERT_TRUE(isWellFormed(key)) << "round " << round;
        }
        // What random bytes yield is not known beforehand, so the check is a round trip: the
        // places kept must survive being written and read again, with no line lost or refused.
        const RecordText again = readRecord(writeRecord(read.places));
        ASSERT_TRUE(again.wholly()) << "round " << round;
        ASSERT_EQ(again.places, read.places) << "round " << round;
    }
}

} // namespace
} // namespace velmora::found
