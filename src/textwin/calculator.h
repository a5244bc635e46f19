#pragma once
// A pop-up adding machine with a paper tape. Its accumulator, pending
// operation and tape live in a CalculatorState that the caller keeps for the
// whole run, so a running total survives between uses.

#include <array>
#include <string>

#include "platform/cell_screen.h"
#include "textwin/toolkit.h"

namespace tallix::textwin {

inline constexpr int tapeImageWords = 651;
inline constexpr int calculatorEntryLength = 15;

struct CalculatorState {
  double accumulator = 0.0;
  double operand = 0.0;
  int pendingOperator = 0;  // character code of the last operator key, 0 = none
  std::string entry;        // the digits typed so far, at most 15
  int entryShown = 0;       // 1 while the display shows the entry, 0 the accumulator

  // Geometry and colours, taken from the first call.
  int tapeHeight = 0;
  int bodyRow = 0;  // R: the body's top row
  int leftCol = 0;  // C
  int tapeTopRow = 0;
  int displayColour = 0;
  int tapeColour = 0;
  int borderStyle = 0;
  int shadowType = 0;
  int keepOpen = 0;

  int restore = 0;  // 1 once a tape image was saved: the next call redraws it
  // The tape's cells from tapeTopRow to R - 1, 22 columns, row by row.
  std::array<platform::Cell, tapeImageWords> tapeImage{};
  int keptOpen = 0;  // 1 while the calculator's window is open after a return
};

// Runs the calculator until Esc (tk.lastKey 27) or a function key (tk.lastKey
// its scan code); result receives the accumulator. With keepOpen not 0 a
// function key leaves the window open.
void calculatorPad(Toolkit& tk, CalculatorState& calc, int tapeHeight, int leftColumn,
                   int displayColour, int tapeColour, int keepOpen, int borderStyle, int shadowType,
                   double& result);
// Closes the calculator's window if it is still open; reset not 0 also
// forgets the tape and totals.
void closeCalculatorPad(Toolkit& tk, CalculatorState& calc, int reset);

// The calculator of the field prompts, with its instruction line and F1 help.
void runCalculator(Toolkit& tk, CalculatorState& calc, int dialogColour, int mainColour);

}  // namespace tallix::textwin
