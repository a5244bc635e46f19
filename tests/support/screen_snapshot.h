#pragma once
// Whole-screen snapshots for the scenario tests. A snapshot is the 25 rows of
// the screen as UTF-8 text, each followed by a line of attribute codes (one
// letter per cell, "a" for the first attribute seen, "b" for the next, ...),
// then the legend of the codes as hexadecimal attributes. Golden snapshots
// live in tests/golden/NAME.txt; TALLIX_REGENERATE=1 rewrites them from the
// program on purpose, and every changed line is reviewed before it is kept.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "platform/cell_screen.h"
#include "platform/headless_console.h"
#include "support/golden_text.h"

namespace tallix::testing {

inline std::string screenSnapshot(const platform::CellScreen& screen) {
  std::map<int, char> codes;
  std::string legend;
  std::ostringstream out;
  for (int row = 1; row <= platform::screenRows; ++row) {
    std::string attrs;
    for (int col = 1; col <= platform::screenCols; ++col) {
      const int attr = platform::cellAttr(screen.at(row, col));
      auto [code, added] = codes.try_emplace(attr, static_cast<char>('a' + codes.size()));
      if (added) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%c=%02X ", code->second, attr);
        legend += hex;
      }
      attrs += code->second;
    }
    out << platform::rowText(screen, row) << '\n' << attrs << '\n';
  }
  if (!legend.empty()) legend.pop_back();
  out << legend << '\n';
  return out.str();
}

// Compares the screen with tests/golden/NAME.txt.
inline void expectGoldenScreen(const platform::CellScreen& screen, const std::string& name) {
  const std::string path = std::string(TALLIX_SOURCE_DIR) + "/tests/golden/" + name + ".txt";
  const std::string actual = screenSnapshot(screen);
  if (regenerating()) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "no golden screen " << path << " (make it with TALLIX_REGENERATE=1)";
  const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_TRUE(expected == actual) << name << ": " << firstDifference(expected, actual);
}

}  // namespace tallix::testing
