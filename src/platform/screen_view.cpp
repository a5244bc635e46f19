#include "platform/screen_view.h"

#include <algorithm>

#include "platform/terminal_style.h"

namespace tallix::platform {
namespace {

// A row holds text worth keeping in sight when it has a letter or a digit: a
// key line or a hint, not a frame line or a shadow.
bool holdsText(const CellScreen& screen, int row) {
  for (int col = 1; col <= screenCols; ++col) {
    const std::uint8_t c = cellChar(screen.at(row, col));
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  }
  return false;
}

// The rows' part on the screen; the whole screen when they miss it.
RowSpan onScreen(RowSpan rows) {
  if (rows.first > rows.last || rows.last < 1 || rows.first > screenRows) return RowSpan{};
  return {std::max(rows.first, 1), std::min(rows.last, screenRows)};
}

}  // namespace

int ScreenView::programRow(int row) const {
  const int k = row - top;
  if (k < 0 || k >= shownRows) return 0;
  if (lastRowIsRow25 && k == shownRows - 1) return screenRows;
  return firstRow + k;
}

int ScreenView::terminalRow(int row) const {
  if (lastRowIsRow25 && row == screenRows) return top + shownRows - 1;
  const int plainRows = shownRows - (lastRowIsRow25 ? 1 : 0);
  if (row < firstRow || row >= firstRow + plainRows) return 0;
  return top + row - firstRow;
}

ScreenView chooseView(TerminalSize size, RowSpan inSight, const CellScreen& screen) {
  ScreenView view;
  view.left = std::max(1, (size.cols - screenCols) / 2 + 1);
  if (size.rows >= screenRows) {
    view.top = (size.rows - screenRows) / 2 + 1;
    return view;
  }
  const int shown = std::max(1, size.rows);
  view.shownRows = shown;
  // The first row of the lowest view: the one that shows row 25.
  const int lowest = screenRows - shown + 1;
  const RowSpan rows = onScreen(inSight);
  const int cursor = screen.cursorRow();
  const bool cursorShown =
      screen.cursorShape() != CursorShape::hidden && cursor >= 1 && cursor <= screenRows;
  RowSpan needed = rows;
  if (cursorShown) needed = {std::min(needed.first, cursor), std::max(needed.last, cursor)};
  if (needed.last - needed.first + 1 <= shown) {
    view.firstRow = std::max(needed.last - shown + 1, std::min(needed.first, lowest));
    return view;
  }
  // More rows than fit: shown from the top of those in sight, the cursor kept.
  int first = std::min(rows.first, lowest);
  if (cursorShown && cursor < first) first = cursor;
  if (cursorShown && cursor > first + shown - 1) first = cursor - shown + 1;
  view.firstRow = first;
  const int lastShown = first + shown - 1;
  view.lastRowIsRow25 = lastShown < screenRows && rows.last == screenRows &&
                        holdsText(screen, screenRows) && !(cursorShown && cursor == lastShown);
  return view;
}

TerminalPicture::TerminalPicture(TerminalSize size, Cell fill)
    : size_(size),
      cells_(static_cast<std::size_t>(std::max(0, size.rows) * std::max(0, size.cols)), fill) {}

Cell TerminalPicture::at(int row, int col) const {
  if (row < 1 || row > size_.rows || col < 1 || col > size_.cols) return 0;
  return cells_[static_cast<std::size_t>((row - 1) * size_.cols + col - 1)];
}

void TerminalPicture::put(int row, int col, Cell cell) {
  if (row < 1 || row > size_.rows || col < 1 || col > size_.cols) return;
  cells_[static_cast<std::size_t>((row - 1) * size_.cols + col - 1)] = cell;
}

TerminalPicture composePicture(const CellScreen& screen, const ScreenView& view, TerminalSize size,
                               std::uint8_t margin) {
  TerminalPicture picture(size, makeCell(' ', margin & 0x70));
  for (int row = 1; row <= size.rows; ++row) {
    const int shown = view.programRow(row);
    if (shown == 0) continue;
    for (int col = 1; col <= screenCols; ++col) {
      picture.put(row, view.left + col - 1, shownCell(screen.at(shown, col)));
    }
  }
  return picture;
}

}  // namespace tallix::platform
