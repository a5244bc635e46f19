#pragma once
// A toolkit over a headless machine for the list tests, with list colours
// that tell the highlight apart, and a table of numbered items.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless_console.h"
#include "platform/headless_platform.h"
#include "textwin/toolkit.h"

namespace tallix::textwin {

inline constexpr int itemColour = 0x1F;
inline constexpr int highlightColour = 0x70;
inline constexpr int pointerColour = 0x1E;

struct ListMachine {
  explicit ListMachine(std::string_view script = "") : hp(script) {
    // window and items, highlight, -, double frame, -, pointer, no shadow, drawn at once
    tk.listColours = {itemColour, highlightColour, 0, 2, 0, pointerColour, 0, 0};
  }
  platform::HeadlessPlatform hp;
  ToolkitVariables vars;
  Toolkit tk{hp.pc, vars.refs()};

  int attr(int r, int c) const { return platform::cellAttr(hp.pc.screen.at(r, c)); }
  int beeps() const {
    int n = 0;
    for (const auto& s : hp.console.sounds()) n += s.kind == platform::SoundKind::beep;
    return n;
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

// Runs a list until it waits for a key after the script is used up, so that
// the screen can be read while the list is open.
template <typename Run>
void runUntilKeysRunOut(Run run) {
  EXPECT_THROW(run(), platform::ScriptExhausted);
}

}  // namespace tallix::textwin
