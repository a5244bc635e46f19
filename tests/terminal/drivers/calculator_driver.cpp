// Opens the program's calculator on the terminal over a shaded desktop. When
// it is left, gives the terminal back and prints the total and the ending key.

#include <cstdio>

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/terminal/terminal_console.h"
#include "textwin/calculator.h"
#include "textwin/screen_primitives.h"
#include "textwin/toolkit.h"

int main() {
  using namespace tallix;
  textwin::ToolkitVariables vars;
  textwin::CalculatorState calc;
  int lastKey = 0;  // told once the terminal is given back
  try {
    platform::TerminalConsole console;
    platform::SystemClock clock;
    platform::RecordingPrinter printer;
    platform::SystemFileSystem files;
    platform::Platform pc{console, clock, printer, files};
    textwin::Toolkit tk{pc, vars.refs()};
    textwin::fillRect(pc.screen, 1, 1, platform::screenRows, platform::screenCols, 0x17, 0xB0);
    textwin::runCalculator(tk, calc, 0x4F, 0x1F);
    lastKey = tk.lastKey;
  } catch (const platform::FatalError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::printf("total %.15g key %d\n", calc.accumulator, lastKey);
  return 0;
}
