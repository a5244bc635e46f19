/*
 * Folds names to a common spelling and measures how far two of them differ. nameDistance compares
 * characters exactly, so its names should be folded first.
 */
#include "weekly/name_matching.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "basics/cp437.h"
#include "basics/plain_letters.h"
#include "basics/plain_text.h"

namespace tallix::weekly {

std::string foldedName(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  bool blank = false;
  for (const char c : name) {
    if (c == ' ') {
      // Remembered until a next character comes, so blanks at either end leave nothing.
      blank = !folded.empty();
      continue;
    }
    if (blank) folded += ' ';
    blank = false;
    const auto code = static_cast<std::uint8_t>(c);
    const std::string_view plain =
        code >= 0x80 ? basics::plainLetters(basics::cp437ToUnicode(code)) : std::string_view{};
    if (!plain.empty()) {
      for (const char letter : plain) folded += basics::lowerCase(letter);
    } else {
      // Characters without plain letters also land here. "Smith, Bob" becomes "smith- bob".
      folded += c == ',' ? '-' : basics::lowerCase(c);
    }
  }
  return folded;
}

int nameDistance(std::string_view a, std::string_view b, int most) {
  const auto longer = static_cast<int>(std::max(a.size(), b.size()));
  const auto shorter = static_cast<int>(std::min(a.size(), b.size()));
  // Each edit changes the length by one at most, so the difference is a lower bound.
  if (longer - shorter > most) return most + 1;
  // One row of the edit table at a time, over b.
  std::vector<int> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    int best = row[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
      best = std::min(best, row[j]);
    }
    // Later rows never fall below this row's smallest figure, so the result is already above most.
    if (best > most) return most + 1;
  }
  return std::min(row[b.size()], most + 1);
}

}  // namespace tallix::weekly
