#pragma once
// A whole machine for tests and benchmarks: headless console, fixed clock
// (1 March 1989, a Wednesday, unless set) and a recording printer.

#include <string_view>

#include "platform/clock.h"
#include "platform/headless_console.h"
#include "platform/platform.h"
#include "platform/printer.h"

namespace tallix::platform {

struct HeadlessPlatform {
  HeadlessPlatform() = default;
  explicit HeadlessPlatform(std::string_view script) : console(script) {}

  HeadlessConsole console;
  FixedClock clock{Date{1, 3, 1989, 3}};
  RecordingPrinter printer;
  SystemFileSystem files;
  Platform pc{console, clock, printer, files};

  // Row text of the live screen (1-based), as UTF-8.
  std::string row(int r) const { return rowText(pc.screen, r); }
  std::string row(int r, int first, int last) const { return rowText(pc.screen, r, first, last); }
};

}  // namespace tallix::platform
