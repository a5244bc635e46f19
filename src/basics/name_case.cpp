/*
 * Recases names byte by byte: a name from a file that mixes capitals and small letters keeps its
 * spelling, and any other goes through the name case setting.
 */
#include "basics/name_case.h"

#include "basics/plain_text.h"

namespace tallix::basics {
namespace {

void properCase(std::string& text) {
  for (char& c : text) c = lowerCase(c);
  const auto length = text.size();
  // 1-based positions, as the rule is written.
  auto at = [&text](std::size_t i) -> char& { return text[i - 1]; };
  for (std::size_t i = 1; i <= length; ++i) {
    if (!(i == 1 || at(i) == ' ' || at(i) == '.') || length <= i) continue;
    const std::size_t j = i == 1 ? 1 : i + 1;
    at(j) = upperCase(at(j));
    // The word's first letter is already up and the rest down, so one spelling matches. The length
    // test keeps at(j + 4) within the text, and the blank test leaves a short word alone: "Mack
    // Lee" stays, "macdonald" becomes "MacDonald".
    if (text.compare(j - 1, 3, "Mac") == 0 && length > j + 3 &&
        static_cast<unsigned char>(at(j + 4)) > 32) {
      at(j + 3) = upperCase(at(j + 3));
    }
    if (text.compare(j - 1, 2, "Mc") == 0 && length > j + 2) at(j + 2) = upperCase(at(j + 2));
  }
}

}  // namespace

std::string capitalisedName(std::string_view name, std::string_view nameCase) {
  std::string text = withoutTrailingBlanks(name);
  if (nameCase == "U") {
    for (char& c : text) c = upperCase(c);
  } else if (nameCase != "N") {
    properCase(text);
  }
  return text;
}

std::string nameFromFile(std::string_view name, std::string_view nameCase) {
  bool capitals = false;
  bool small = false;
  for (const char c : name) {
    if (!isLetter(c)) continue;
    (upperCase(c) == c ? capitals : small) = true;
  }
  // Letters in both cases override even the "U" setting.
  if (capitals && small) return withoutTrailingBlanks(name);
  return capitalisedName(name, nameCase);
}

}  // namespace tallix::basics
