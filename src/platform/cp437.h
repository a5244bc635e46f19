#pragma once
// Code page 437 and Unicode: the fixed table for all 256 codes (box drawing,
// blocks and the control-code glyphs), used for the terminal, for UTF-8 output
// of reports and for screen text in tests.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallix::platform {

char32_t cp437ToUnicode(std::uint8_t code);
// The code page 437 code of a Unicode character, if the code page has it.
std::optional<std::uint8_t> unicodeToCp437(char32_t character);

void appendUtf8(std::string& out, char32_t character);
std::string cp437ToUtf8(std::string_view bytes);
// UTF-8 text to code page 437 bytes; characters the code page lacks become '?'.
std::string utf8ToCp437(std::string_view text);

}  // namespace tallix::platform
