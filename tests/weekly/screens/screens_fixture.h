#pragma once
// The weekly screens over the prompts' headless machine.

#include <string>

#include "forms/prompts_fixture.h"
#include "platform/headless_console.h"

namespace tallix::weekly {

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
};

}  // namespace tallix::weekly
