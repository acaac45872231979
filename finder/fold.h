#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::finder {

// Room for one character folded: three letters (a ligature) or a character's UTF-8 bytes.
using FoldRoom = std::array<char, 4>;

// One character as names and queries compare: its case folded as Unicode folds it in full (ß
// and ẞ are "ss", the Turkish İ and ı are "i") and its marks dropped, so that every Latin letter
// comes out as ASCII letters ("é" is "e", "æ" is "ae"); Greek and Cyrillic letters in their
// small form without marks; an apostrophe or a hyphen, however written, as "'" or "-";
// punctuation and spaces as " "; a combining mark as nothing; anything else as its UTF-8 bytes.
// The result is a constant text or lies in `room`.
std::string_view foldCharacter(char32_t c, FoldRoom& room);

// The character that starts at `at` in `utf8`, `at` moved past it. A byte that starts no
// well-formed character is read as one character of its own, U+FFFD.
char32_t nextCharacter(std::string_view utf8, std::size_t& at);

// Calls `take(byte)` for each byte of `utf8` folded character by character, until it returns
// false. Allocates nothing.
template <class Take> void foldEach(std::string_view utf8, Take&& take) {
    FoldRoom room{};
    for (std::size_t at = 0; at < utf8.size();) {
        for (const char byte : foldCharacter(nextCharacter(utf8, at), room)) {
            if (!take(byte)) {
                return;
            }
        }
    }
}

// The whole of `utf8` folded character by character.
std::string foldedText(std::string_view utf8);

} // namespace velmora::finder
