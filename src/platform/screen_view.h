#pragma once
// Where the program's 80x25 screen stands on a terminal of another size.
// A terminal of 25 rows or more shows it whole, centred, with a margin of
// blanks around it. One of 24 rows shows 24 of its rows: those the toolkit
// keeps in sight (the windows the user works on) and the cursor, as low on
// the screen as they allow, so that row 25's key hint shows wherever there
// is room for it. Rows that cannot all be shown are shown from their top,
// with row 25 in place of the last one shown when it holds text (a key line).
// Pure: both backends place the screen with it, so the headless one shows
// what the terminal shows.

#include <cstdint>
#include <vector>

#include "platform/cell_screen.h"

namespace tallix::platform {

struct TerminalSize {
  int rows = screenRows;
  int cols = screenCols;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// The smallest terminal the program runs on.
inline constexpr TerminalSize smallestTerminal{24, screenCols};

constexpr bool largeEnough(TerminalSize size) {
  return size.rows >= smallestTerminal.rows && size.cols >= smallestTerminal.cols;
}

// Rows first..last of the program's screen (1-based, inclusive).
struct RowSpan {
  int first = 1;
  int last = screenRows;
  friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

// What the toolkit tells a display about the screen: the rows the user works
// on, and the attribute whose background fills a margin (the desktop's).
struct Sight {
  RowSpan rows;
  std::uint8_t margin = 0x07;
  friend bool operator==(const Sight&, const Sight&) = default;
};

struct ScreenView {
  int firstRow = 1;             // the program's row on the first shown row
  int shownRows = screenRows;   // terminal rows that show the program's rows
  bool lastRowIsRow25 = false;  // the last shown row shows row 25 instead
  int top = 1;                  // terminal row of the first shown row
  int left = 1;                 // terminal column of the program's column 1

  // The program's row shown on terminal row `row`, or 0 for none.
  int programRow(int row) const;
  // The terminal row that shows the program's row `row`, or 0 for none.
  int terminalRow(int row) const;
  friend bool operator==(const ScreenView&, const ScreenView&) = default;
};

ScreenView chooseView(TerminalSize size, RowSpan inSight, const CellScreen& screen);

// What a terminal shows, cell by cell, row by row (1-based).
class TerminalPicture {
 public:
  explicit TerminalPicture(TerminalSize size = {}, Cell fill = 0);

  TerminalSize size() const { return size_; }
  Cell at(int row, int col) const;
  void put(int row, int col, Cell cell);
  const std::vector<Cell>& cells() const { return cells_; }
  friend bool operator==(const TerminalPicture&, const TerminalPicture&) = default;

 private:
  TerminalSize size_;
  std::vector<Cell> cells_;
};

// The terminal's picture of the screen in the view: every cell as it shows
// (see shownCell), the rest of the terminal blank in `margin`'s background.
TerminalPicture composePicture(const CellScreen& screen, const ScreenView& view, TerminalSize size,
                               std::uint8_t margin);

}  // namespace tallix::platform
