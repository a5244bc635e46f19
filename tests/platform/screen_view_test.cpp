/*
 * Checks which part of the 25-row screen a terminal shows and what the whole terminal then looks
 * like. chooseView picks the view from the terminal's size, the rows that should be seen, and the
 * screen's cursor and contents. The view translates rows between screen and terminal, and
 * composePicture uses it to fill the terminal, margin included.
 */
#include "platform/screen_view.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless_console.h"

namespace tallix::platform {
namespace {

void write(CellScreen& screen, int row, int col, std::string_view text, std::uint8_t attr = 0x1F) {
  for (char c : text) screen.put(row, col++, makeCell(static_cast<std::uint8_t>(c), attr));
}

constexpr TerminalSize short24{24, 80};

TEST(ScreenView, ALargeEnoughTerminalShowsTheWholeScreenCentred) {
  const CellScreen screen;
  const struct {
    TerminalSize size;
    int top, left;
  } cases[] = {{{25, 80}, 1, 1}, {{43, 132}, 10, 27}, {{26, 81}, 1, 1}, {{30, 100}, 3, 11}};
  for (const auto& c : cases) {
    // Half the spare rows and columns, rounded down, go before the screen: 43 - 25 = 18 puts the
    // top at 10 and 132 - 80 = 52 puts the left at 27, while the single spare row and column of
    // 26x81 leave it at 1, 1.
    const ScreenView view = chooseView(c.size, {3, 5}, screen);
    EXPECT_EQ(view, (ScreenView{1, 25, false, c.top, c.left})) << c.size.rows << "x" << c.size.cols;
  }
}

// 24 rows: as low as what must be seen allows, so that row 25 shows where
// there is room; from the top of what does not fit, the cursor always kept.
TEST(ScreenView, TwentyFourRowsFollowWhatTheUserWorksOn) {
  const struct {
    const char* what;
    RowSpan inSight;
    int cursorRow;  // 0: the cursor is hidden (at row 1)
    bool keyLine;   // row 25 holds text
    // Only 1 or 2 is possible with 24 rows: 2 shows rows 2 to 25, and 1 shows rows 1 to 24, or 1
    // to 23 and row 25 when the next field is true.
    int firstRow;
    bool lastRowIsRow25;
  } cases[] = {
      {"the menu bar and a pull-down", {1, 9}, 0, false, 1, false},
      {"a form, row 25's hint below it", {5, 21}, 12, true, 2, false},
      {"a window ending on row 25", {20, 25}, 22, false, 2, false},
      {"a window of 24 rows from the top", {1, 24}, 0, true, 1, false},
      {"a window of 25 rows without a key line", {1, 25}, 0, false, 1, false},
      {"a window of 25 rows with its key line", {1, 25}, 0, true, 1, true},
      {"the key line giving way to the cursor", {1, 25}, 24, true, 1, false},
      {"the cursor on row 25", {1, 25}, 25, true, 2, false},
      {"a cursor above the rows in sight", {10, 12}, 1, false, 1, false},
      {"a cursor too far from them", {1, 3}, 25, false, 2, false},
      {"rows off the screen", {-7, 24}, 0, false, 1, false},
      {"nothing in sight", {30, 40}, 0, true, 1, true},
  };
  for (const auto& c : cases) {
    CellScreen screen;
    // Text in the cells is the only sign of a key line that chooseView gets.
    if (c.keyLine) write(screen, 25, 3, "[ Esc Close ]");
    screen.setCursor(c.cursorRow == 0 ? 1 : c.cursorRow, 5);
    screen.setCursorShape(c.cursorRow == 0 ? CursorShape::hidden : CursorShape::block);
    // A visible cursor outranks the rows in sight: with rows 1 to 3 and the cursor on 25, the view
    // starts at 2 and loses row 1. With the cursor on 24, row 25 is not folded in, as it would
    // take that row's place.
    const ScreenView view = chooseView(short24, c.inSight, screen);
    EXPECT_EQ(view.firstRow, c.firstRow) << c.what;
    EXPECT_EQ(view.lastRowIsRow25, c.lastRowIsRow25) << c.what;
    EXPECT_EQ(view.shownRows, 24) << c.what;
  }
}

TEST(ScreenView, RowsMapBothWaysWithRow25OnTheLastRow) {
  const ScreenView folded{1, 24, true, 1, 1};
  EXPECT_EQ(folded.programRow(23), 23);
  EXPECT_EQ(folded.programRow(24), 25);
  EXPECT_EQ(folded.terminalRow(24), 0);  // given way to row 25
  EXPECT_EQ(folded.terminalRow(25), 24);
  const ScreenView centred{1, 25, false, 10, 27};
  // 0 means no row: the screen covers terminal rows 10 to 34, so 9 lies above it and 35 below.
  EXPECT_EQ(centred.programRow(9), 0);
  EXPECT_EQ(centred.programRow(10), 1);
  EXPECT_EQ(centred.terminalRow(25), 34);
  EXPECT_EQ(centred.programRow(35), 0);
}

TEST(ScreenView, TheMarginIsBlankInTheDesktopsBackground) {
  CellScreen screen;
  write(screen, 1, 1, "File");
  write(screen, 25, 77, "end");
  screen.put(2, 1, makeCell(0, 0x4E));  // a NUL shows as a blank
  const TerminalSize size{43, 132};
  const TerminalPicture picture = composePicture(screen, chooseView(size, {}, screen), size, 0x1F);
  // The margin keeps only the background half of the desktop's attribute, so 0x1F becomes 0x10.
  const Cell margin = makeCell(' ', 0x10);
  EXPECT_EQ(rowText(picture, 10, 27, 30), "File");
  // Screen columns 77 to 80 fall on 103 to 106, 26 further right; "end" leaves the last one blank.
  EXPECT_EQ(rowText(picture, 34, 103, 106), "end ");
  EXPECT_EQ(picture.at(11, 27), makeCell(' ', 0x40));
  for (int row = 1; row <= size.rows; ++row) {
    for (int col = 1; col <= size.cols; ++col) {
      const bool inScreen = row >= 10 && row <= 34 && col >= 27 && col <= 106;
      if (!inScreen) {
        // An assertion stops at the first wrong cell instead of reporting thousands.
        ASSERT_EQ(picture.at(row, col), margin) << row << "," << col;
      }
    }
  }
}

}  // namespace
}  // namespace tallix::platform
