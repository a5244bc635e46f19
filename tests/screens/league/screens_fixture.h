#pragma once
// The league screens on a headless machine with the desktop open, in a fresh
// current directory.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "forms/prompts_fixture.h"
#include "platform/errors.h"
#include "support/error_number.h"
#include "support/scratch_directory.h"

namespace tallix::screens {

class ScreensTest : public forms::PromptsTest {
 protected:
  // Forms in yellow on blue, apart from the values in white on blue.
  ScreensTest() {
    state.mainFg = 14;
    state.mainBg = 1;
  }

  // Whether the text was on the screen when the program last waited for a key.
  bool shown(const std::string& text) const {
    for (int r = 1; r <= platform::screenRows; ++r) {
      if (shownRow(r).find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::string shownText(int r, int first, int last) const {
    return platform::rowText(console.lastPresented(), r, first, last);
  }
  int windows() const { return tk.windows.windowCount(); }

  testing::ScratchDirectory dir;
};

}  // namespace tallix::screens
