#pragma once
// The weekly screens over the prompts' headless machine.

#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/prompts_fixture.h"
#include "platform/headless_console.h"

namespace tallix::screens {

class WeeklyScreenTest : public forms::PromptsTest {
 protected:
  // Columns first..last of a row as the program showed it at its last key wait.
  std::string shownRow(int r, int first = 1, int last = 80) const {
    return platform::rowText(console.lastPresented(), r, first, last);
  }
  // The same, at the n-th key wait (0 is the first).
  std::string shownAt(std::size_t wait, int r, int first = 1, int last = 80) const {
    return platform::rowText(console.shown.at(wait), r, first, last);
  }
  int windows() const { return tk.windows.windowCount(); }
  // The screen at the n-th key wait (0 is the first) that shows the text;
  // a test fails at once when there is none.
  const platform::CellScreen& shownWith(std::string_view text, std::size_t n = 0) const {
    for (const auto& screen : console.shown) {
      if (platform::screenDump(screen).find(text) == std::string::npos) continue;
      if (n-- == 0) return screen;
    }
    throw std::runtime_error("no key wait showed " + std::string(text));
  }
  // How many key waits showed the text.
  std::size_t waitsShowing(std::string_view text) const {
    std::size_t count = 0;
    for (const auto& screen : console.shown) {
      if (platform::screenDump(screen).find(text) != std::string::npos) ++count;
    }
    return count;
  }
  static std::string rowOf(const platform::CellScreen& screen, int r, int first = 1,
                           int last = 80) {
    return platform::rowText(screen, r, first, last);
  }
};

}  // namespace tallix::screens
