#pragma once
// Code page 437 and Unicode: the fixed table for all 256 codes (box drawing,
// blocks and the control-code glyphs), used for the terminal, for UTF-8 output
// of reports, for the text of CSV files and for screen text in tests.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallix::basics {

char32_t cp437ToUnicode(std::uint8_t code);
// The code page 437 code of a Unicode character, if the code page has it.
std::optional<std::uint8_t> unicodeToCp437(char32_t character);

void appendUtf8(std::string& out, char32_t character);

// The first UTF-8 character of `bytes`: `length` bytes long, with no character
// when they are malformed (skip them); length 0 when the character is cut off
// by the end of `bytes`.
struct Utf8Char {
  std::size_t length = 0;
  std::optional<char32_t> character;
};
Utf8Char firstUtf8Char(std::string_view bytes);
// True when the bytes are well-formed UTF-8 from the first to the last.
bool isUtf8(std::string_view bytes);

std::string cp437ToUtf8(std::string_view bytes);
// UTF-8 text to code page 437 bytes; characters the code page lacks become '?'.
std::string utf8ToCp437(std::string_view text);

}  // namespace tallix::basics
