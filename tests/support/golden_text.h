#pragma once
// What the tests that compare with stored files share: whether the stored
// files are being made again (TALLIX_REGENERATE=1, on purpose, every changed
// line reviewed before it is kept), and the first line where two texts
// differ, for a failure message.

#include <cstdlib>
#include <sstream>
#include <string>

namespace tallix::testing {

inline bool regenerating() {
  const char* value = std::getenv("TALLIX_REGENERATE");
  return value != nullptr && std::string(value) == "1";
}

inline std::string firstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected);
  std::istringstream b(actual);
  std::string x;
  std::string y;
  for (int line = 1;; ++line) {
    const bool more = static_cast<bool>(std::getline(a, x));
    const bool moreActual = static_cast<bool>(std::getline(b, y));
    if (!more && !moreActual) return "no difference";
    if (x != y || more != moreActual) {
      return "line " + std::to_string(line) + "\n  expected: [" + (more ? x : "<end>") +
             "]\n  actual:   [" + (moreActual ? y : "<end>") + "]";
    }
  }
}

}  // namespace tallix::testing
