#pragma once
// The plain letters of the accented Latin letters: what a name comes to when
// its accents are left out, to compare names typed in different ways and to
// write a letter that code page 437 lacks.

#include <string_view>

namespace tallix::basics {

// The ASCII letters of a Latin letter with accents or a ligature, from
// U+00C0 to U+017F: "e" for é, "O" for Ø, "OE" for Œ, "ss" for ß. Empty for
// every other character (ASCII letters are their own plain letters).
std::string_view plainLetters(char32_t character);

}  // namespace tallix::basics
