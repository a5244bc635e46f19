#pragma once
// The toolkit tests' machine: a headless machine, the shared variables and a
// toolkit over them, with the screen read back as text, attributes and
// cells. A patterned screen lets a test check that a widget restores the
// cells under it; a widget run until the key script runs out can be read
// while it is still open. List tests get list colours that tell the
// highlight apart and numbered items; file tests get a scratch directory.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cell_screen.h"
#include "platform/headless_console.h"
#include "platform/headless_platform.h"
#include "support/scratch_directory.h"
#include "textwin/toolkit.h"

namespace tallix::textwin::testing {

using tallix::testing::ScratchDirectory;

// Every cell of the screen, row by row.
inline std::vector<platform::Cell> cellsOf(const platform::CellScreen& screen) {
  const auto all = screen.cells();
  return {all.begin(), all.end()};
}

// Every cell a letter in a colour of its row, so no two rows look alike.
inline void paintPattern(platform::CellScreen& screen) {
  for (int r = 1; r <= platform::screenRows; ++r) {
    for (int c = 1; c <= platform::screenCols; ++c) {
      const auto ch = static_cast<std::uint8_t>('a' + (r + c) % 26);
      const auto attribute = static_cast<std::uint8_t>(0x10 * (r % 7) + (c % 15) + 1);
      screen.put(r, c, platform::makeCell(ch, attribute));
    }
  }
}

// Runs a widget until it waits for a key after the script is used up, so
// that the screen can be read while the widget is open.
template <typename Run>
void runUntilKeysRunOut(Run run) {
  EXPECT_THROW(run(), platform::ScriptExhausted);
}

// True when the widget returned, false when the script ran out first (its
// windows are then still open for inspection).
template <typename Run>
bool finishesOnTheScript(Run run) {
  try {
    run();
    return true;
  } catch (const platform::ScriptExhausted&) {
    return false;
  }
}

struct ToolkitMachine {
  ToolkitMachine() = default;
  explicit ToolkitMachine(std::string_view script) : hp(script) {}
  platform::HeadlessPlatform hp;
  ToolkitVariables vars;
  Toolkit tk{hp.pc, vars.refs()};

  void type(std::string_view script) { hp.console.type(script); }
  platform::CellScreen& screen() { return hp.pc.screen; }
  const platform::CellScreen& screen() const { return hp.pc.screen; }
  std::string row(int r) const { return hp.row(r); }
  std::string row(int r, int first, int last) const { return hp.row(r, first, last); }
  int attr(int r, int c) const { return platform::cellAttr(screen().at(r, c)); }
  int chr(int r, int c) const { return platform::cellChar(screen().at(r, c)); }
  std::vector<platform::Cell> cells() const { return cellsOf(screen()); }
  void paintBackground() { paintPattern(screen()); }
  int beeps() const {
    int n = 0;
    for (const auto& s : hp.console.sounds()) n += s.kind == platform::SoundKind::beep;
    return n;
  }
};

// A fresh machine per test, for fixtures of their own widget.
class ToolkitTest : public ::testing::Test, public ToolkitMachine {};

inline constexpr int itemColour = 0x1F;
inline constexpr int highlightColour = 0x70;
inline constexpr int pointerColour = 0x1E;

// A machine whose lists show the highlight in a colour of its own.
struct ListMachine : ToolkitMachine {
  explicit ListMachine(std::string_view script = "") : ToolkitMachine(script) {
    // window and items, highlight, -, double frame, -, pointer, no shadow, drawn at once
    tk.listColours = {itemColour, highlightColour, 0, 2, 0, pointerColour, 0, 0};
  }
};

// Entry 0 the title, then prefix01, prefix02, ...
inline std::vector<std::string> numberedItems(int count, const std::string& prefix) {
  std::vector<std::string> list{"Title"};
  for (int i = 1; i <= count; ++i) {
    list.push_back(prefix + (i < 10 ? "0" : "") + std::to_string(i));
  }
  return list;
}

}  // namespace tallix::textwin::testing
