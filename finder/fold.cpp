/*
 * Folds text so that spellings differing in letter case, marks or ligatures become the same bytes.
 * nextCharacter decodes one character and moves the offset on; foldCharacter then picks a Latin
 * table, the Greek or Cyrillic rules or a fixed text by the character's range. foldEach hands the
 * bytes on and foldedText gathers them. A result may lie in the caller's FoldRoom, which the next
 * call can overwrite, so its bytes must be used or copied first.
 */
#include "finder/fold.h"

#include <algorithm>
#include <cstdint>

namespace velmora::finder {
namespace {

// nextCharacter returns this for a malformed byte and foldCharacter turns it into a space, so bad
// input separates words.
constexpr char32_t Replacement = 0xFFFD;

// The Latin blocks, one character each: its letter folded and without marks; ' ' for a sign that
// separates words, '*' for a letter that folds to more than one (in MoreLetters), '.' for a
// letter with no plain Latin form, kept as it is.
constexpr char32_t LatinOneFirst = 0x00C0;
// Indexed by the character less 0xC0: É (0xC9) is at index 9, 'e'. The length also sets the range
// foldCharacter tests, so a character added or dropped here would shift every later letter.
constexpr std::string_view LatinOneSupplement =
    "aaaaaa*ceeeeiiiidnooooo ouuuuy**aaaaaa*ceeeeiiiidnooooo ouuuuy*y";
constexpr char32_t LatinExtendedFirst = 0x0100;
// The pieces join into one string, so the index runs on across them: Ł (0x0141) is at 65, the
// second character of the second piece, 'l'.
constexpr std::string_view LatinExtendedAB =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkqlllllll"
    "lllnnnnnn*nnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs"
    "bb.....ccdddd....ffg.*.ikkll.nn.oo**pp.....ttttuu.vyyzz........."
    "....*********aaiioouuuuuuuuuu.aaaa**ggggkkoooo..j***gg*.nnaa**oo"
    "aaaaeeeeiiiioooorrrruuuusstt..hhn...zzaaeeooooooooyylntj**.ccl.."
    "...bu.eejjqqrryy";
constexpr char32_t LatinAdditionalFirst = 0x1E00;
// ẞ (0x1E9E) is at index 158, a '*', and so gets its "ss" from MoreLetters.
constexpr std::string_view LatinExtendedAdditional =
    "aabbbbbbccddddddddddeeeeeeeeeeffgghhhhhhhhhhiiiikkkkkkllllllllmm"
    "mmmmnnnnnnnnoooooooopppprrrrrrrrssssssssssttttttttuuuuuuuuuuvvvv"
    "wwwwwwwwwwxxxxyyzzzzzzhtwy.s..*.aaaaaaaaaaaaaaaaaaaaaaaaeeeeeeee"
    "eeeeeeeeiiiioooooooooooooooooooooooouuuuuuuuuuuuuuyyyyyyyy**....";

struct Folding {
    char32_t from;
    std::string_view to;
};

// Letters and ligatures that fold to more than one letter, and the signs written for an
// apostrophe or a hyphen; in the order of their characters.
constexpr std::array<Folding, 45> MoreLetters{{
    {0x00AD, ""},   {0x00B4, "'"},  {0x00C6, "ae"}, {0x00DE, "th"}, {0x00DF, "ss"}, {0x00E6, "ae"},
    {0x00FE, "th"}, {0x0132, "ij"}, {0x0133, "ij"}, {0x0149, "n"},  {0x0152, "oe"}, {0x0153, "oe"},
    {0x0195, "hv"}, {0x01A2, "oi"}, {0x01A3, "oi"}, {0x01C4, "dz"}, {0x01C5, "dz"}, {0x01C6, "dz"},
    {0x01C7, "lj"}, {0x01C8, "lj"}, {0x01C9, "lj"}, {0x01CA, "nj"}, {0x01CB, "nj"}, {0x01CC, "nj"},
    {0x01E2, "ae"}, {0x01E3, "ae"}, {0x01F1, "dz"}, {0x01F2, "dz"}, {0x01F3, "dz"}, {0x01F6, "hv"},
    {0x01FC, "ae"}, {0x01FD, "ae"}, {0x0238, "db"}, {0x0239, "qp"}, {0x02BC, "'"},  {0x1E9E, "ss"},
    {0x1EFA, "ll"}, {0x1EFB, "ll"}, {0x2010, "-"},  {0x2011, "-"},  {0x2018, "'"},  {0x2019, "'"},
    {0xFB00, "ff"}, {0xFB01, "fi"}, {0xFB02, "fl"},
}};
// moreLetters searches by halves and would miss entries if a new one were put out of order.
static_assert(std::is_sorted(MoreLetters.begin(), MoreLetters.end(),
                             [](const Folding& a, const Folding& b) { return a.from < b.from; }));
// The other ligatures of the Alphabetic Presentation Forms, after U+FB02.
constexpr std::array<std::string_view, 4> LaterLigatures{"ffi", "ffl", "st", "st"};

// Encodes by size: U+03B1 takes two bytes, 0xC0 | 0x0E and 0x80 | 0x31, giving CE B1. The view
// points into `room` and is valid only while those bytes stay unchanged.
std::string_view utf8Of(char32_t c, FoldRoom& room) {
    if (c < 0x80) {
        room[0] = static_cast<char>(c);
        return {room.data(), 1};
    }
    if (c < 0x800) {
        room[0] = static_cast<char>(0xC0 | (c >> 6U));
        room[1] = static_cast<char>(0x80 | (c & 0x3FU));
        return {room.data(), 2};
    }
    if (c < 0x10000) {
        room[0] = static_cast<char>(0xE0 | (c >> 12U));
        room[1] = static_cast<char>(0x80 | ((c >> 6U) & 0x3FU));
        room[2] = static_cast<char>(0x80 | (c & 0x3FU));
        return {room.data(), 3};
    }
    room[0] = static_cast<char>(0xF0 | (c >> 18U));
    room[1] = static_cast<char>(0x80 | ((c >> 12U) & 0x3FU));
    room[2] = static_cast<char>(0x80 | ((c >> 6U) & 0x3FU));
    room[3] = static_cast<char>(0x80 | (c & 0x3FU));
    return {room.data(), 4};
}

std::string_view moreLetters(char32_t c) {
    const auto* found = std::lower_bound(
        MoreLetters.begin(), MoreLetters.end(), c,
        [](const Folding& folding, char32_t wanted) { return folding.from < wanted; });
    // The search stops at the first entry not below `c`, which may be a later character, hence the
    // equality test. A character without an entry becomes a space.
    return found != MoreLetters.end() && found->from == c ? found->to : std::string_view(" ");
}

// A letter of a Latin table, or its text of more letters, or the character kept.
std::string_view latin(char32_t c, char letter, FoldRoom& room) {
    // The default case also covers the tables' ' ', which is passed on as a space just like a
    // letter.
    switch (letter) {
    case '*':
        return moreLetters(c);
    case '.':
        return utf8Of(c, room);
    default:
        room[0] = letter;
        return {room.data(), 1};
    }
}

// Greek: the small letter without its mark; the final sigma as any other.
char32_t greek(char32_t c) {
    // Capitals and small letters lie 0x20 apart: Σ (0x03A3) gives σ (0x03C3). Marked capitals lie
    // outside this range and go straight to the unmarked small letter below.
    if (c >= 0x0391 && c <= 0x03A9) {
        return c + 0x20;
    }
    switch (c) {
    case 0x0386:
    case 0x03AC:
        return 0x03B1;
    case 0x0388:
    case 0x03AD:
        return 0x03B5;
    case 0x0389:
    case 0x03AE:
        return 0x03B7;
    case 0x038A:
    case 0x03AA:
    case 0x03AF:
    case 0x0390:
    case 0x03CA:
        return 0x03B9;
    case 0x038C:
    case 0x03CC:
        return 0x03BF;
    case 0x038E:
    case 0x03AB:
    case 0x03B0:
    case 0x03CB:
    case 0x03CD:
        return 0x03C5;
    case 0x038F:
    case 0x03CE:
        return 0x03C9;
    case 0x03C2:
        return 0x03C3;
    default:
        return c;
    }
}

// Cyrillic: the small letter, without the marks of ѐ, ё, ѓ, ї, ќ, ѝ, й and ў.
char32_t cyrillic(char32_t c) {
    // Case goes first and marks second, so the switch needs to list small letters only: Й (0x0419)
    // becomes 0x0439 here and 0x0438 below.
    if (c >= 0x0410 && c <= 0x042F) {
        c += 0x20;
    } else if (c >= 0x0400 && c <= 0x040F) {
        c += 0x50;
    } else if (c >= 0x0460 && c <= 0x04FF && c != 0x0482 && (c < 0x0483 || c > 0x0489) &&
               c != 0x04C0 && c != 0x04CF) {
        // Capitals and small letters alternate, the capital first, except in U+04C1 to U+04CE.
        const bool oddCapitals = c >= 0x04C1 && c <= 0x04CE;
        // True for a capital in either layout: an even character normally, an odd one in U+04C1 to
        // U+04CE. Thus 0x0460 becomes 0x0461 and 0x04C1 becomes 0x04C2, while small letters stay.
        if ((c % 2 == 0) != oddCapitals) {
            c += 1;
        }
    }
    switch (c) {
    case 0x0450:
    case 0x0451:
        return 0x0435;
    case 0x0453:
        return 0x0433;
    case 0x0457:
        return 0x0456;
    case 0x045C:
        return 0x043A;
    case 0x0439:
    case 0x045D:
        return 0x0438;
    case 0x045E:
        return 0x0443;
    default:
        return c;
    }
}

} // namespace

std::string_view foldCharacter(char32_t c, FoldRoom& room) {
    // Only capitals change here; other ASCII, punctuation included, comes out as it is.
    if (c < 0x80) {
        room[0] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
        return {room.data(), 1};
    }
    // Dropping combining marks makes an "e" followed by U+0301 equal to the single character é,
    // which the table folds to "e".
    if (c >= 0x0300 && c <= 0x036F) {
        return {};
    }
    if (c >= LatinOneFirst && c < LatinOneFirst + LatinOneSupplement.size()) {
        return latin(c, LatinOneSupplement[c - LatinOneFirst], room);
    }
    if (c >= LatinExtendedFirst && c < LatinExtendedFirst + LatinExtendedAB.size()) {
        return latin(c, LatinExtendedAB[c - LatinExtendedFirst], room);
    }
    if (c >= LatinAdditionalFirst && c < LatinAdditionalFirst + LatinExtendedAdditional.size()) {
        return latin(c, LatinExtendedAdditional[c - LatinAdditionalFirst], room);
    }
    if (c >= 0x0370 && c <= 0x03FF) {
        return utf8Of(greek(c), room);
    }
    if (c >= 0x0400 && c <= 0x04FF) {
        return utf8Of(cyrillic(c), room);
    }
    // The shifted character is ASCII, so the call goes just one level deeper: U+FF21 becomes 'A'
    // and then "a".
    if (c >= 0xFF01 && c <= 0xFF5E) {
        // Full-width forms of ASCII.
        return foldCharacter(c - 0xFF01 + '!', room);
    }
    if (c > 0xFB02 && c <= 0xFB06) {
        return LaterLigatures[c - 0xFB03];
    }
    // This must come before the test for separators, whose ranges include U+00AD, U+00B4 and
    // U+2010 to U+2019; otherwise apostrophes and hyphens would split words, and the soft hyphen
    // would not vanish.
    if (c == 0x00AD || c == 0x00B4 || c == 0x02BC || c == 0x2010 || c == 0x2011 || c == 0x2018 ||
        c == 0x2019 || (c >= 0xFB00 && c <= 0xFB02)) {
        return moreLetters(c);
    }
    // Latin-1's signs, general punctuation, the ideographic space: between words.
    if ((c >= 0x0080 && c < LatinOneFirst) || (c >= 0x2000 && c <= 0x206F) || c == 0x3000 ||
        c == Replacement) {
        return " ";
    }
    return utf8Of(c, room);
}

// `at` must be less than the size of `utf8`. Each call moves it by at least one byte, so a loop
// over the text ends even on malformed input.
char32_t nextCharacter(std::string_view utf8, std::size_t& at) {
    // Plain char may be signed; the cast gives values from 0 to 255 for the range tests.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    // C0 and C1 are left out because they could only begin overlong forms. Continuation bytes and
    // F5 upwards also leave the length at 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1FU;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0FU;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07U;
        least = 0x10000;
    }
    // The length is checked before the later bytes are read, so a character cut off at the end is
    // not read past the text.
    if (length == 0 || at + length > utf8.size()) {
        ++at;
        return Replacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        // Only the lead byte is skipped, so a good character after it survives: E2 41 42 reads as
        // U+FFFD, 'A', 'B'.
        if ((byte(at + i) & 0xC0U) != 0x80) {
            ++at;
            return Replacement;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3 and gives 3 * 64 + 0x29 =
        // 0xE9, é.
        c = (c << 6U) | (byte(at + i) & 0x3FU);
    }
    // Rejects what the bit patterns alone let through: overlong forms such as E0 80 80, surrogates
    // such as ED A0 80, and values beyond Unicode such as F4 90 80 80.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return Replacement;
    }
    at += length;
    return c;
}

std::string foldedText(std::string_view utf8) {
    std::string folded;
    // No character folds to more bytes than it was read from, so this room is enough for the whole
    // result.
    folded.reserve(utf8.size());
    foldEach(utf8, [&](char byte) {
        folded.push_back(byte);
        return true;
    });
    return folded;
}

} // namespace velmora::finder
