#pragma once
// A fresh headless machine and toolkit per test, with a patterned screen so
// that a widget's restore of the cells under it can be checked.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/cell_screen.h"
#include "platform/headless_platform.h"
#include "textwin/toolkit.h"

namespace tallix::textwin::testing {

class WidgetTest : public ::testing::Test {
 protected:
  platform::HeadlessPlatform machine;
  ToolkitVariables vars;
  Toolkit tk{machine.pc, vars.refs()};

  void type(std::string_view script) { machine.console.type(script); }

  // Every cell a letter in a colour of its row, so no two rows look alike.
  void paintBackground() {
    for (int r = 1; r <= platform::screenRows; ++r) {
      for (int c = 1; c <= platform::screenCols; ++c) {
        const auto ch = static_cast<std::uint8_t>('a' + (r + c) % 26);
        const auto attribute = static_cast<std::uint8_t>(0x10 * (r % 7) + (c % 15) + 1);
        machine.pc.screen.put(r, c, platform::makeCell(ch, attribute));
      }
    }
  }

  std::vector<platform::Cell> cells() const {
    const auto all = machine.pc.screen.cells();
    return {all.begin(), all.end()};
  }
  std::string text(int row, int first, int last) const { return machine.row(row, first, last); }
  int attr(int row, int col) const { return platform::cellAttr(machine.pc.screen.at(row, col)); }
  int chr(int row, int col) const { return platform::cellChar(machine.pc.screen.at(row, col)); }
};

}  // namespace tallix::textwin::testing
