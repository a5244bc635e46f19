/*
 * Finds the ASCII spelling of an accented Latin letter by position in a fixed table: the code
 * point less the table's first one is the index, so an entry's place is all that ties it to its
 * letter. The views returned point at string literals and stay valid for the whole run.
 */
#include "basics/plain_letters.h"

#include <array>

namespace tallix::basics {
namespace {

// With the table's size this also gives the end of the range: 0xC0 + 0xC0 = 0x180, the first
// character past the table.
constexpr char32_t first = 0xC0;
// U+00C0 to U+017F; the two signs among them (multiplication, division) have none.
constexpr std::array<std::string_view, 0xC0> kPlain = {
    "A", "A", "A",  "A",  "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",   // 00C0
    "D", "N", "O",  "O",  "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "Th", "ss",  // 00D0
    "a", "a", "a",  "a",  "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   // 00E0
    "d", "n", "o",  "o",  "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",   // 00F0
    "A", "a", "A",  "a",  "A", "a", "C",  "c", "C", "c", "C", "c", "C", "c", "D",  "d",   // 0100
    "D", "d", "E",  "e",  "E", "e", "E",  "e", "E", "e", "E", "e", "G", "g", "G",  "g",   // 0110
    "G", "g", "G",  "g",  "H", "h", "H",  "h", "I", "i", "I", "i", "I", "i", "I",  "i",   // 0120
    "I", "i", "IJ", "ij", "J", "j", "K",  "k", "k", "L", "l", "L", "l", "L", "l",  "L",   // 0130
    "l", "L", "l",  "N",  "n", "N", "n",  "N", "n", "n", "N", "n", "O", "o", "O",  "o",   // 0140
    "O", "o", "OE", "oe", "R", "r", "R",  "r", "R", "r", "S", "s", "S", "s", "S",  "s",   // 0150
    "S", "s", "T",  "t",  "T", "t", "T",  "t", "U", "u", "U", "u", "U", "u", "U",  "u",   // 0160
    "U", "u", "U",  "u",  "W", "w", "Y",  "y", "Y", "Z", "z", "Z", "z", "Z", "z",  "s",   // 0170
};

}  // namespace

std::string_view plainLetters(char32_t character) {
  // Must come before the subtraction: char32_t is unsigned, so a character below U+00C0 would wrap
  // to a huge index.
  if (character < first || character >= first + kPlain.size()) return {};
  // For U+00E9 the index is 0xE9 - 0xC0 = 41, the tenth entry of the row marked 00E0: "e".
  return kPlain[character - first];
}

}  // namespace tallix::basics
