#pragma once
// Trailing blanks and letter case of the program's texts. Only a to z and
// A to Z have a case; the other code page 437 letters are left as they are.
// And texts made safe to show in a terminal's message.

#include <cstddef>
#include <string>
#include <string_view>

namespace tallix::basics {

// The text up to its last character that is not a blank.
std::string withoutTrailingBlanks(std::string_view text);
// The text without its leading and trailing blanks.
std::string withoutBlanksAround(std::string_view text);
char upperCase(char c);
char lowerCase(char c);

// A text from a file, for a message to a terminal: in double quotes, every
// byte but the printable ASCII ones as \xNN (so that no control sequence in
// a file reaches the terminal), cut after `longest` bytes with their count:
// "12\x1B[2J" or "aaaa..." (1048576 bytes).
std::string quotedForMessage(std::string_view text, std::size_t longest = 32);
// A message line with its control characters as \xNN: the C0 controls, DEL
// and the C1 controls in UTF-8 (C2 80 to C2 9F); other UTF-8 stays.
std::string controlsEscaped(std::string_view line);

}  // namespace tallix::basics
