#pragma once
// Trailing blanks and letter case of the program's texts. Only a to z and
// A to Z have a case; the other code page 437 letters are left as they are.

#include <string>
#include <string_view>

namespace tallix::basics {

// The text up to its last character that is not a blank.
std::string withoutTrailingBlanks(std::string_view text);
// The text without its leading and trailing blanks.
std::string withoutBlanksAround(std::string_view text);
char upperCase(char c);
char lowerCase(char c);

}  // namespace tallix::basics
