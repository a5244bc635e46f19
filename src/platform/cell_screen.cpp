/*
 * Maps 1-based positions onto one linear block of cells, with strict bounds for reading and looser
 * ones for writing.
 */
#include "platform/cell_screen.h"

namespace tallix::platform {
namespace {

int linearIndex(int row, int col) {
  return (row - 1) * screenCols + (col - 1);
}

bool inside(int index) {
  return index >= 0 && index < screenCells;
}

}  // namespace

CellScreen::CellScreen() {
  cells_.fill(makeCell(' ', 7));
}

Cell CellScreen::at(int row, int col) const {
  if (row < 1 || row > screenRows || col < 1 || col > screenCols) return 0;
  return cells_[linearIndex(row, col)];
}

void CellScreen::put(int row, int col, Cell cell) {
  const int index = linearIndex(row, col);
  // Row 1, column 81 gives index 80, the first cell of row 2; without the test on col, column 0
  // would land at the end of the row above.
  if (inside(index) && col >= 1) cells_[index] = cell;
}

void CellScreen::setCursor(int row, int col) {
  cursorRow_ = row;
  cursorCol_ = col;
}

}  // namespace tallix::platform
