/*
 * Runs a pop-up adding machine whose paper tape grows upwards above its body. Digits collect as
 * text in calc.entry; an operator key turns them into a number, carries out the operator pressed
 * before it on the accumulator and prints the operand on the tape. CalculatorState outlives a
 * call: restore says that a saved sum and tape are to be resumed, keptOpen that the pad's window
 * was left open on return. openPad goes by both flags, so code that closes the window must clear
 * keptOpen too.
 */
#include "textwin/calculator.h"

#include <cmath>
#include <cstdio>
#include <span>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "platform/key.h"
#include "textwin/help_viewer.h"
#include "textwin/key_input.h"
#include "textwin/screen_primitives.h"

namespace tallix::textwin {

namespace {

namespace keys = platform::keys;
using platform::Cell;

// The inner boxes start two columns in, so 2 + 22 + 2 makes up the 26.
constexpr int padWidth = 26;
constexpr int innerWidth = 22;
constexpr std::size_t displayLength = 16;
constexpr int calculatorHelpTopic = 30;

// The arguments of one call, held together so that C can open a fresh pad with them. A resumed pad
// keeps the values stored in calc instead.
struct PadArguments {
  int tapeHeight;
  int leftColumn;
  int displayColour;
  int tapeColour;
  int keepOpen;
  int borderStyle;
  int shadowType;
};

// A leading space is dropped so that it does not use up one of the display's 16 places.
std::string shortestForm(double value) {
  std::string text = basics::signedDecimalDouble(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

// "1.2500E+20" becomes "1.25D+20", the exponent form of a double.
std::string doubleExponentForm(std::string text) {
  const auto exponent = text.find('E');
  if (exponent == std::string::npos) return text;
  text[exponent] = 'D';
  // Zeros before the exponent go, then a point left bare: in "1.000E+20" end moves from 5 back to
  // 1, which gives "1D+20".
  std::size_t end = exponent;
  while (end > 0 && text[end - 1] == '0') --end;
  if (end > 0 && text[end - 1] == '.') --end;
  return text.erase(end, exponent - end);
}

// The number as the display and the tape show it: its shortest form. A form
// longer than the display gives up decimals, then mantissa digits of an
// exponent form, until it fits.
std::string numberText(double value) {
  std::string text = shortestForm(value);
  if (text.size() <= displayLength) return text;
  // Rounding decimals helps only a plain form with a point; a long whole number or an exponent
  // form goes straight to the mantissa loop.
  if (text.find_first_of("ED") == std::string::npos && text.find('.') != std::string::npos) {
    for (int decimals = 15; decimals >= 0; --decimals) {
      const double scale = std::pow(10.0, decimals);
      text = shortestForm(std::round(value * scale) / scale);
      if (text.size() <= displayLength) return text;
    }
  }
  // 1.2345678901234567E+20 first fits at 10 digits, as "1.2345678901D+20": 12 characters of
  // mantissa and 4 of exponent.
  for (int digits = 15; digits >= 0; --digits) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*E", digits, value);
    text = doubleExponentForm(buffer);
    if (text.size() <= displayLength) return text;
  }
  return text.substr(0, displayLength);
}

// The value of the digits typed; a second point ends the number.
double entryValue(const std::string& entry) {
  // "1.2.3" is cut before its second point and counts as 1.2; text that does not parse counts as
  // 0.
  const auto first = entry.find('.');
  const std::string number =
      first == std::string::npos ? entry : entry.substr(0, entry.find('.', first + 1));
  double value = 0.0;
  if (!basics::parseNumber(number, value)) value = 0.0;
  return value;
}

void showDisplay(Toolkit& tk, const CalculatorState& calc, const std::string& text) {
  putText(tk.pc.screen, calc.bodyRow + 2, calc.leftCol + 5, calc.displayColour,
          basics::fittedRight(text, displayLength));
}

// entryShown records that the display holds the entry and not the accumulator, so that a resumed
// pad shows the same one again.
void showEntry(Toolkit& tk, CalculatorState& calc) {
  showDisplay(tk, calc, calc.entry);
  calc.entryShown = 1;
}

void showAccumulator(Toolkit& tk, const CalculatorState& calc) {
  showDisplay(tk, calc, numberText(calc.accumulator));
}

// The tape's cells, from its top row down to the line above the body.
int tapeCells(const CalculatorState& calc) {
  // With bodyRow 20 and tapeTopRow 18 this is 2 rows, 44 cells. The limits keep the count within
  // tapeImage.
  const int cells = (calc.bodyRow - calc.tapeTopRow) * innerWidth;
  return cells < 0 ? 0 : (cells > tapeImageWords ? tapeImageWords : cells);
}

void saveTape(Toolkit& tk, CalculatorState& calc) {
  // Dividing back gives whole rows, so a count cut to the size of the image never splits a row.
  const int rows = tapeCells(calc) / innerWidth;
  saveRect(tk.pc.screen, calc.tapeTopRow, calc.leftCol + 2, rows, innerWidth,
           std::span<Cell>(calc.tapeImage).first(static_cast<std::size_t>(rows * innerWidth)));
  calc.restore = 1;
}

// Works out the place and size as saveTape does, so bodyRow, leftCol and tapeTopRow must not
// change between the two.
void restoreTape(Toolkit& tk, const CalculatorState& calc) {
  const int rows = tapeCells(calc) / innerWidth;
  restoreRect(
      tk.pc.screen, calc.tapeTopRow, calc.leftCol + 2, rows, innerWidth,
      std::span<const Cell>(calc.tapeImage).first(static_cast<std::size_t>(rows * innerWidth)));
}

// Pushes the window that holds the calculator's area. The window only saves
// the area: what lies above the tape stays in sight until the tape grows
// over it.
void reserveArea(Toolkit& tk, const CalculatorState& calc, int leftColumn) {
  std::array<Cell, platform::screenCells> under{};
  saveRect(tk.pc.screen, 1, 1, platform::screenRows, platform::screenCols, under);
  tk.windows.openWindow(1, leftColumn, calc.tapeHeight + 4, padWidth, calc.tapeColour, 0,
                        calc.shadowType, 0);
  restoreRect(tk.pc.screen, 1, 1, platform::screenRows, platform::screenCols, under);
}

// The end of the tape above the body, the body, and the display's frame.
void drawBoxes(Toolkit& tk, const CalculatorState& calc) {
  const int r = calc.bodyRow;
  const int c = calc.leftCol;
  // Drawn from back to front: the body covers the bottom row of the tape's box, and the display's
  // frame lies inside the body.
  tk.windows.drawWindow(r - 2, c + 2, 3, innerWidth, calc.tapeColour, calc.borderStyle, 0, 0);
  tk.windows.drawWindow(r, c, 5, padWidth, calc.displayColour, calc.borderStyle, calc.shadowType,
                        0);
  tk.windows.drawWindow(r + 1, c + 2, 3, innerWidth, calc.displayColour, calc.borderStyle, 0, 0);
}

void openPad(Toolkit& tk, CalculatorState& calc, const PadArguments& args) {
  // A resumed pad keeps its first settings, because the saved tape and positions belong to them.
  if (calc.restore == 0) {
    calc.tapeHeight = args.tapeHeight;
    calc.displayColour = args.displayColour;
    calc.tapeColour = args.tapeColour;
    calc.borderStyle = args.borderStyle;
    calc.shadowType = args.shadowType;
    calc.keepOpen = args.keepOpen;
  }
  // A pad left open still has its window; pushing another would leave one too many to close.
  if (calc.keptOpen == 0) {
    reserveArea(tk, calc, calc.restore == 0 ? args.leftColumn : calc.leftCol);
  }
  if (calc.restore != 0) {
    // The boxes go first, since they overwrite the tape's lowest two rows, which restoreTape then
    // puts back.
    drawBoxes(tk, calc);
    restoreTape(tk, calc);
    if (calc.entryShown == 1) {
      showEntry(tk, calc);
    } else {
      showAccumulator(tk, calc);
    }
    return;
  }
  const WindowRecord& area = tk.windows.top();
  // The area was opened at row 1 with tapeHeight + 4 rows, so a height of 20 puts the five-row
  // body at 20 to 24 and the tape's top at 18.
  calc.bodyRow = area.row + area.height - 5;
  calc.leftCol = area.col;
  calc.tapeTopRow = calc.tapeHeight - 2;
  calc.accumulator = 0.0;
  calc.operand = 0.0;
  calc.pendingOperator = 0;
  calc.entry.clear();
  calc.entryShown = 0;
  drawBoxes(tk, calc);
}

// Adds a line at the foot of the tape; the tape moves up one row.
void addTapeLine(Toolkit& tk, CalculatorState& calc, const std::string& value, char mark) {
  platform::CellScreen& screen = tk.pc.screen;
  const int bottom = calc.bodyRow - 1;
  const int left = calc.leftCol + 2;
  const int right = left + innerWidth - 1;
  // Once the tape reaches row 1 it stops growing, and each new line pushes the oldest row off the
  // top.
  if (calc.tapeTopRow > 1) --calc.tapeTopRow;
  scrollRect(screen, calc.tapeTopRow, left, bottom - calc.tapeTopRow + 1, innerWidth,
             calc.tapeColour, 1, 0);
  // The new line takes the tape's side frame from the line that moved up.
  screen.put(bottom, left, screen.at(bottom - 1, left));
  screen.put(bottom, right, screen.at(bottom - 1, right));
  if (value.empty()) return;
  putText(screen, bottom, calc.leftCol + 4, calc.tapeColour,
          basics::fittedRight(value, displayLength));
  putText(screen, bottom, calc.leftCol + 21, calc.tapeColour, std::string(1, mark));
}

bool isOperator(int code) {
  return code == '+' || code == '-' || code == '*' || code == '/' || code == '=' ||
         code == keys::enter;
}

// The key is not carried out now but kept as pendingOperator, so a sum runs from left to right
// without precedence: 2 + 3 * 4 = goes through 2, 5 and 20.
void applyOperator(Toolkit& tk, CalculatorState& calc, int key) {
  calc.operand = entryValue(calc.entry);
  calc.entry.clear();
  switch (calc.pendingOperator) {
    case 0:
      calc.accumulator = calc.operand;
      break;
    case '+':
    // A sum goes on after '=': 2 + 3 = gives 5, and then 4 + gives 9.
    case '=':
      calc.accumulator += calc.operand;
      break;
    case '-':
      calc.accumulator -= calc.operand;
      break;
    case '*':
      if (calc.operand == 0.0) calc.operand = 1.0;
      calc.accumulator *= calc.operand;
      break;
    case '/':
      // A zero divisor, typed or from an empty entry, becomes 1 and leaves the accumulator as it
      // was.
      if (calc.operand == 0.0) calc.operand = 1.0;
      calc.accumulator /= calc.operand;
      break;
    case keys::enter:  // after a total the next entry is dropped
      calc.operand = calc.accumulator;
      break;
    default:
      break;
  }
  calc.pendingOperator = key;
  showAccumulator(tk, calc);
  if (key == '=' || key == keys::enter) {
    addTapeLine(tk, calc, numberText(calc.operand), '=');
    addTapeLine(tk, calc, numberText(calc.accumulator), 'T');
    addTapeLine(tk, calc, "", ' ');
  } else {
    addTapeLine(tk, calc, numberText(calc.operand), static_cast<char>(key));
  }
  calc.entryShown = 0;
}

}  // namespace

void calculatorPad(Toolkit& tk, CalculatorState& calc, int tapeHeight, int leftColumn,
                   int displayColour, int tapeColour, int keepOpen, int borderStyle, int shadowType,
                   double& result) {
  const PadArguments args{tapeHeight, leftColumn,  displayColour, tapeColour,
                          keepOpen,   borderStyle, shadowType};
  openPad(tk, calc, args);
  for (;;) {
    // Set before each wait, so every return hands back the accumulator; digits typed after the
    // last operator are not in it.
    result = calc.accumulator;
    const platform::Key key = waitKey(tk);
    if (key.extended()) {
      // Extended keys from home to del are ignored; any other extended key ends the pad and is
      // passed on in lastKey.
      if (key.scan >= platform::scan::home && key.scan <= platform::scan::del) continue;
      saveTape(tk, calc);
      tk.lastKey = key.scan;
      if (calc.keepOpen != 0) {
        calc.keptOpen = 1;
      } else {
        tk.windows.closeWindow();
        calc.keptOpen = 0;
      }
      return;
    }
    const int code = key.code;
    if (basics::isDigit(static_cast<char>(code)) || code == '.') {
      // Further digits are ignored once the entry is full.
      if (static_cast<int>(calc.entry.size()) < calculatorEntryLength) {
        calc.entry += static_cast<char>(code);
      }
      showEntry(tk, calc);
    } else if (code == keys::backspace) {
      if (!calc.entry.empty()) calc.entry.pop_back();
      showEntry(tk, calc);
    } else if (code == 'C' || code == 'c') {
      // Both flags must be 0 before openPad, or it would resume the old sum or expect a window
      // that is now closed.
      calc.restore = 0;
      calc.keptOpen = 0;
      tk.windows.closeWindow();
      openPad(tk, calc, args);
    } else if (code == 'X' || code == 'x') {
      calc.entry.clear();
      if (calc.entryShown == 1) showEntry(tk, calc);
    } else if (isOperator(code)) {
      applyOperator(tk, calc, code);
    } else if (code == keys::esc) {
      // Esc closes the window even with keepOpen set, but the tape is saved and the sum can be
      // resumed.
      saveTape(tk, calc);
      tk.windows.closeWindow();
      calc.keptOpen = 0;
      tk.lastKey = endKey::esc;
      return;
    }
  }
}

// Does nothing to the windows when the pad has already closed itself. A non-zero reset makes the
// next pad start from zero; otherwise it resumes.
void closeCalculatorPad(Toolkit& tk, CalculatorState& calc, int reset) {
  if (calc.keptOpen != 0) {
    tk.windows.closeWindow();
    calc.keptOpen = 0;
  }
  if (reset != 0) calc.restore = 0;
}

void runCalculator(Toolkit& tk, CalculatorState& calc, int dialogColour, int mainColour) {
  // Column 30 is the first one to the right of the pad, which takes columns 4 to 29.
  tk.windows.openWindow(20, 30, 3, 50, dialogColour, 2, 1, 1);
  for (;;) {
    tk.windows.printCentred(1, " Operators + - / * C = Clear ESC CR = Total");
    double result = 0.0;
    calculatorPad(tk, calc, 20, 4, dialogColour, mainColour, 1, 14, 1, result);
    if (tk.lastKey == platform::scan::f1) {
      int topic = calculatorHelpTopic;
      showHelp(tk, topic, tk.helpSettings);
      // The pad is still open under the help. It is closed here so that the hint's window is on
      // top again for printCentred, and the next pass brings the sum and tape back.
      closeCalculatorPad(tk, calc, 0);
      continue;
    }
    // Other ending keys can leave the pad's window open, and it has to go before the hint's window
    // below it.
    if (tk.lastKey != 27) closeCalculatorPad(tk, calc, 0);
    break;
  }
  tk.windows.closeWindow();
}

}  // namespace tallix::textwin
