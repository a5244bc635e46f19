#pragma once
// Trailing blanks and letter case of the program's texts. Only a to z and
// A to Z have a case; the other code page 437 letters are left as they are.
// Texts set in a column of a given width. And texts made safe to show in a
// terminal's message.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tallix::basics {

// The text up to its last character that is not a blank.
std::string withoutTrailingBlanks(std::string_view text);
// The text without its leading and trailing blanks.
std::string withoutBlanksAround(std::string_view text);
char upperCase(char c);
char lowerCase(char c);
// 0 to 9.
bool isDigit(char c);
// a to z and A to Z: the letters that have a case.
bool isLetter(char c);

// A text in a column of `width` characters. padded and rightAligned keep a
// longer text whole; fittedLeft and fittedRight give exactly width characters.
//   padded("Ann", 5) "Ann  "      rightAligned("7", 3) "  7"
//   fittedLeft("Anderson", 5) "Ander"     fittedRight("12345", 3) "345"
std::string padded(std::string_view text, std::size_t width);
std::string rightAligned(std::string_view text, std::size_t width);
// Blanks after, or cut at the end.
std::string fittedLeft(std::string_view text, std::size_t width);
// Blanks in front, or cut at the front: a figure keeps its last digits.
std::string fittedRight(std::string_view text, std::size_t width);
// The text whole when it fits in width, else "..." and its end, so that a
// path shows the name it leads to: "/home/league/data" in 12 is "...ague/data".
std::string shortenedAtFront(std::string_view text, std::size_t width);
// The line in pieces of at most width characters, broken at blanks, each
// piece after the first starting with indent blanks.
std::vector<std::string> wrapped(const std::string& line, std::size_t width, std::size_t indent);

// A text from a file, for a message to a terminal: in double quotes, every
// byte but the printable ASCII ones as \xNN (so that no control sequence in
// a file reaches the terminal), cut after `longest` bytes with their count:
// "12\x1B[2J" or "aaaa..." (1048576 bytes).
std::string quotedForMessage(std::string_view text, std::size_t longest = 32);
// A message line with its control characters as \xNN: the C0 controls, DEL
// and the C1 controls in UTF-8 (C2 80 to C2 9F); other UTF-8 stays.
std::string controlsEscaped(std::string_view line);

}  // namespace tallix::basics
