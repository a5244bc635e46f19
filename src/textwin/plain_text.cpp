/*
 * Cuts trailing spaces, but not tabs, from a text and capitalises the letters a to z, leaving
 * other characters unchanged.
 */
#include "textwin/plain_text.h"

namespace tallix::textwin {

std::string withoutTrailingBlanks(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string{} : std::string(text.substr(0, end + 1));
}

char upperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace tallix::textwin
