/*
 * Types key scripts into the calculator and checks the total, the display, the paper tape and the
 * screen left behind. The CalculatorState passed to each call carries the total, the tape and an
 * unfinished entry from one opening to the next. A script that ends with a leaving key lets the
 * call return its result, while one that runs out leaves the windows up so that their cells can be
 * read. Such windows must be closed before the calculator is opened again in the same test.
 */
#include "textwin/calculator.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/headless_console.h"
#include "toolkit_fixture.h"

namespace tallix::textwin {
namespace {

using platform::ScriptExhausted;

// The program's calculator: tape height 20 at column 4, so the body's top row
// is 20, the display is row 22 from column 9 and the tape's foot is row 19.
class CalculatorTest : public testing::ToolkitTest {
 protected:
  static constexpr int displayColour = 0x70;
  static constexpr int tapeColour = 0x1E;

  CalculatorState calc;

  // The result starts at -1 so that a call that leaves it unset is told apart from the 0 of an
  // unused calculator.
  double pad(std::string_view keys, int keepOpen = 0) {
    type(keys);
    double result = -1.0;
    calculatorPad(tk, calc, 20, 4, displayColour, tapeColour, keepOpen, 14, 1, result);
    return result;
  }
  // Runs the keys and stops at the next key wait, the calculator still open.
  void padUntilKeysRunOut(std::string_view keys) {
    testing::runUntilKeysRunOut([&] { pad(keys); });
  }

  // Sixteen columns, with the number right-aligned in them.
  std::string display() const { return row(22, 9, 24); }
  // A tape line between its side frames, columns 6 to 27.
  static std::string tapeLine(std::string_view value, std::string_view mark) {
    // Two cells of frame and margin, 16 for the value, a space, the mark and two more cells make
    // the 22 columns that tape() reads.
    return "║ " + std::string(16 - value.size(), ' ') + std::string(value) + " " +
           std::string(mark) + " ║";
  }
  std::string tape(int r) const { return row(r, 6, 27); }
};

// The newest line sits at the foot and pushes the older ones up. The total takes a line marked T
// and is followed by an empty one, so 12 ends on row 16.
TEST_F(CalculatorTest, AddsAndTotalsOnTheTape) {
  padUntilKeysRunOut("12+30=");
  EXPECT_EQ(display(), "              42");
  EXPECT_EQ(tape(16), tapeLine("12", "+"));
  EXPECT_EQ(tape(17), tapeLine("30", "="));
  EXPECT_EQ(tape(18), tapeLine("42", "T"));
  EXPECT_EQ(tape(19), tapeLine("", " "));
  EXPECT_EQ(tape(14), "║" + std::string(20, ' ') + "║");  // the tape's end moved up
  EXPECT_EQ(attr(16, 22), tapeColour);
  EXPECT_EQ(attr(22, 23), displayColour);
}

// Each operator acts on the entry typed after it: 7-10= takes 10 from 7. In 5x3+ the letter x does
// not multiply; the result is 3, as with Backspace in its place.
TEST_F(CalculatorTest, KeysWorkTheAccumulator) {
  const struct {
    const char* keys;
    double result;
  } cases[] = {
      {"12+30=8+", 50},        // an adding machine: "=" carries the total on
      {"12+30{Enter}8+", 42},  // after Enter the next entry is dropped
      {"5**", 5},              // an empty entry multiplies by 1
      {"5/0=", 5},             // and divides by 1
      {"7-10=", -3},
      {"1.5*4=", 6},
      {"9/2=", 4.5},
      {"1.2.3+", 1.2},  // a second point ends the number
      {"5{Backspace}3+", 3},
      {"5x3+", 3},
      {"12+3{Backspace}{Backspace}=", 12},
      {"4+{Home}{Up}{PgDn}{Del}{Ins}5=", 9},  // cursor and editing keys are ignored
      {"4+ab%5=", 9},
      {"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // Without a fresh state each case would go on from the total of the one before.
    calc = CalculatorState{};
    EXPECT_DOUBLE_EQ(pad(std::string(c.keys) + "{Esc}"), c.result);
    EXPECT_EQ(tk.lastKey, 27);
    EXPECT_EQ(tk.windows.windowCount(), 0);
  }
}

// Enter offers the total as the next entry, so the + is printed against 42 and the typed 8 appears
// nowhere. That extra line moves 12 up to row 15, one row above where "=" leaves it.
TEST_F(CalculatorTest, TotalWithEnterPutsTheTotalOnTheNextLine) {
  padUntilKeysRunOut("12+30{Enter}8+");
  EXPECT_EQ(tape(15), tapeLine("12", "+"));
  EXPECT_EQ(tape(16), tapeLine("30", "="));
  EXPECT_EQ(tape(17), tapeLine("42", "T"));
  EXPECT_EQ(tape(18), tapeLine("", " "));
  EXPECT_EQ(tape(19), tapeLine("42", "+"));
  EXPECT_EQ(display(), "              42");
}

TEST_F(CalculatorTest, TapeAndTotalAreKeptBetweenCalls) {
  paintBackground();
  const auto before = cells();
  EXPECT_DOUBLE_EQ(pad("12+30={Esc}"), 42);
  EXPECT_EQ(cells(), before);

  // With no keys typed, what is shown here can come from the kept state alone.
  padUntilKeysRunOut("");
  EXPECT_EQ(display(), "              42");
  EXPECT_EQ(tape(16), tapeLine("12", "+"));
  EXPECT_EQ(tape(18), tapeLine("42", "T"));
  tk.windows.closeWindow();
  EXPECT_EQ(cells(), before);

  // 42 + 8 gives 50, and the new line moves 12 from row 16 to row 15.
  EXPECT_DOUBLE_EQ(pad("8+{Esc}"), 50);
  padUntilKeysRunOut("");
  EXPECT_EQ(tape(19), tapeLine("8", "+"));
  EXPECT_EQ(tape(15), tapeLine("12", "+"));
}

// The 25 has no operator after it when Esc comes, so the total is still 7. On return "=" completes
// the pending addition: 7 + 25 = 32.
TEST_F(CalculatorTest, EntryBeingTypedIsShownAgainOnReturn) {
  EXPECT_DOUBLE_EQ(pad("7+25{Esc}"), 7);
  padUntilKeysRunOut("");
  EXPECT_EQ(display(), "              25");
  tk.windows.closeWindow();
  EXPECT_DOUBLE_EQ(pad("={Esc}"), 32);
}

TEST_F(CalculatorTest, ClearStartsOver) {
  paintBackground();
  const auto before = cells();
  padUntilKeysRunOut("12+30=C");
  EXPECT_EQ(display(), std::string(16, ' '));
  EXPECT_EQ(tape(18), "║" + std::string(20, ' ') + "║");
  EXPECT_EQ(tape(19), "║" + std::string(20, ' ') + "║");
  // The tape shrinks back and uncovers the background from row 17 up. The saved cells run row by
  // row, 80 to a row, counted from 0, so row 17 starts at 16 * 80.
  for (int c = 6; c <= 27; ++c) EXPECT_EQ(screen().at(17, c), before[16 * 80 + c - 1]);
  tk.windows.closeWindow();

  EXPECT_DOUBLE_EQ(pad("C7+{Esc}"), 7);
  EXPECT_EQ(cells(), before);
  padUntilKeysRunOut("");
  EXPECT_EQ(tape(19), tapeLine("7", "+"));
  // One entry makes the tape a row taller, so the first uncovered row is now 16.
  for (int c = 6; c <= 27; ++c) EXPECT_EQ(screen().at(16, c), before[15 * 80 + c - 1]);
}

// The tape may grow to 20 rows, yet one entry must hide no more than the rows it fills: rows 1 to
// 16 stay as they were over the full width.
TEST_F(CalculatorTest, ReservedAreaShowsTheScreenAboveTheTape) {
  paintBackground();
  const auto before = cells();
  padUntilKeysRunOut("1+");
  for (int r = 1; r <= 16; ++r) {
    for (int c = 1; c <= 80; ++c) {
      ASSERT_EQ(screen().at(r, c), before[(r - 1) * 80 + c - 1]) << r << "," << c;
    }
  }
  EXPECT_EQ(tape(17), "║" + std::string(20, ' ') + "║");
  EXPECT_EQ(tape(19), tapeLine("1", "+"));
  EXPECT_EQ(row(20, 4, 29), "║" + std::string(24, ' ') + "║");
}

// Fifteen digits fill the display but for its first column, which stays blank.
TEST_F(CalculatorTest, SixteenthDigitIsIgnored) {
  padUntilKeysRunOut("1234567890123456");
  EXPECT_EQ(display(), " 123456789012345");
}

TEST_F(CalculatorTest, LongResultsAreCutToTheDisplay) {
  padUntilKeysRunOut("1/3=");
  // The point and 15 digits fill all 16 columns, with no zero before the point.
  EXPECT_EQ(display(), ".333333333333333");
  tk.windows.closeWindow();
  calc = CalculatorState{};
  padUntilKeysRunOut("999999999999999*999999999999999=");
  std::string shown = display();
  // The display writes the exponent with D, which strtod does not read, so it is changed to E. The
  // tolerance of 1e20 on a value near 1e30 allows for the digits cut off.
  const auto exponent = shown.find('D');
  ASSERT_NE(exponent, std::string::npos) << shown;
  shown[exponent] = 'E';
  EXPECT_NEAR(std::strtod(shown.c_str(), nullptr), 999999999999999.0 * 999999999999999.0, 1e20);
}

TEST_F(CalculatorTest, FunctionKeyEndsItOpenOnlyWhenAsked) {
  EXPECT_DOUBLE_EQ(pad("3+{F3}"), 3);
  EXPECT_EQ(tk.lastKey, 61);
  EXPECT_EQ(tk.windows.windowCount(), 0);

  // Keep open, like the colours, is taken when the calculator starts afresh.
  EXPECT_DOUBLE_EQ(pad("4+{F1}", 1), 7);
  EXPECT_EQ(tk.windows.windowCount(), 0);
  // The last argument 1 also clears the state, so the next call starts afresh and takes keepOpen:
  // 7+ then gives 7, not 14.
  closeCalculatorPad(tk, calc, 1);
  EXPECT_DOUBLE_EQ(pad("7+{F1}", 1), 7);
  EXPECT_EQ(tk.lastKey, 59);
  EXPECT_EQ(tk.windows.windowCount(), 1);
  EXPECT_EQ(calc.keptOpen, 1);
  closeCalculatorPad(tk, calc, 0);
  EXPECT_EQ(tk.windows.windowCount(), 0);
  closeCalculatorPad(tk, calc, 0);  // nothing left to close
  EXPECT_EQ(tk.windows.windowCount(), 0);

  // Closing with 0 took the window away but kept the total.
  EXPECT_DOUBLE_EQ(pad("{Esc}"), 7);
  closeCalculatorPad(tk, calc, 1);
  EXPECT_DOUBLE_EQ(pad("{Esc}"), 0);
}

TEST_F(CalculatorTest, RunCalculatorShowsItsInstructionsAndClosesEverything) {
  paintBackground();
  const auto before = cells();
  type("12+");
  // The third argument colours the display and the fourth the tape. Running out of keys leaves two
  // windows, the pad and its instructions, both closed by hand below.
  EXPECT_THROW(runCalculator(tk, calc, 0x4F, 0x1E), ScriptExhausted);
  EXPECT_NE(row(21).find(" Operators + - / * C = Clear ESC CR = Total"), std::string::npos);
  EXPECT_EQ(tk.windows.windowCount(), 2);
  EXPECT_EQ(attr(22, 10), 0x4F);
  EXPECT_EQ(attr(19, 10), 0x1E);
  tk.windows.closeWindow();
  tk.windows.closeWindow();
  ASSERT_EQ(cells(), before);

  for (const char* keys : {"12+{Esc}", "{F1}30={Esc}", "{F5}"}) {
    SCOPED_TRACE(keys);
    type(keys);
    runCalculator(tk, calc, 0x4F, 0x1E);
    EXPECT_EQ(tk.windows.windowCount(), 0);
    EXPECT_EQ(cells(), before);
  }
  // The state now goes straight to calculatorPad and still holds the total of the scripts above.
  // The 12 typed before the keys ran out is not in it, or the sum would be 54.
  double result = 0;
  type("{Esc}");
  calculatorPad(tk, calc, 20, 4, 0x4F, 0x1E, 1, 14, 1, result);
  EXPECT_DOUBLE_EQ(result, 12 + 30);
}

}  // namespace
}  // namespace tallix::textwin
