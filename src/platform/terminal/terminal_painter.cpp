/*
 * Turns runs of cells, cursor moves and scrolls into terminal control bytes, gathered in out_
 * until take() hands them over. cursor_ and style_ follow what the terminal will hold once those
 * bytes have reached it, so that a move or attribute already in force costs nothing; an empty one
 * means unknown, and the next use sends it in full. setSize() comes before painting and scrolling,
 * which compare their rows and columns with it.
 */
#include "platform/terminal/terminal_painter.h"

#include <cstdlib>
#include <utility>

#include "platform/cp437.h"

namespace tallix::platform {

TerminalPainter::TerminalPainter(TerminalCodes codes, ColourDepth depth)
    : codes_(std::move(codes)), depth_(depth) {}

void TerminalPainter::setSize(int rows, int cols, bool lastCellScrolls) {
  rows_ = rows;
  cols_ = cols;
  lastCellScrolls_ = lastCellScrolls;
}

// The bottom right cell is left unpainted where writing it would wrap and push the whole picture
// up a row.
bool TerminalPainter::skipped(int row, int col) const {
  return lastCellScrolls_ && row == rows_ && col == cols_;
}

// Only the background bits count, as a blank shows no foreground: blanks with attributes 0x17,
// 0x1E and 0x07 give 2. from must be inside cells.
std::size_t TerminalPainter::blankStretch(std::span<const Cell> cells, std::size_t from) {
  const auto background = cellAttr(cells[from]) & 0x70;
  std::size_t end = from;
  while (end < cells.size() && isBlank(cells[end]) && (cellAttr(cells[end]) & 0x70) == background)
    ++end;
  return end - from;
}

TerminalStyle TerminalPainter::blankStyle(Cell cell) const {
  const TerminalStyle own = terminalStyle(cellAttr(cell) & 0x70, depth_);
  if (!style_) return own;
  // What the terminal shows already, but for the background; an underline
  // would show on a blank.
  TerminalStyle style = *style_;
  style.background = own.background;
  style.reverse = own.reverse;
  style.underline = false;
  return style;
}

void TerminalPainter::setStyle(const TerminalStyle& style) {
  if (style_ && coloursKnown_ && *style_ == style) return;
  // An unknown style counts as turning off, so style_ always holds a value below.
  const bool turnsOff = !style_ || (style_->bold && !style.bold) ||
                        (style_->blink && !style.blink) || (style_->reverse && !style.reverse) ||
                        (style_->underline && !style.underline);
  if (turnsOff) {
    // Terminals turn single attributes off in ways of their own: all at once.
    out_ += codes_.reset;
    style_ = TerminalStyle{};
    // The reset also drops both colours to the terminal's own, so they must be sent again even if
    // their numbers match.
    coloursKnown_ = false;
  }
  if (style.bold && !style_->bold) out_ += codes_.bold;
  if (style.blink && !style_->blink) out_ += codes_.blink;
  if (style.reverse && !style_->reverse) out_ += codes_.reverse;
  if (style.underline && !style_->underline) out_ += codes_.underline;
  if (depth_ != ColourDepth::none) {
    if (!coloursKnown_ || style_->foreground != style.foreground)
      out_ += codes_.foreground[static_cast<std::size_t>(style.foreground) & 15];
    if (!coloursKnown_ || style_->background != style.background)
      out_ += codes_.background[static_cast<std::size_t>(style.background) & 7];
  }
  style_ = style;
  coloursKnown_ = true;
}

void TerminalPainter::moveCursor(int row, int col) {
  if (cursor_ && cursor_->row == row && cursor_->col == col) return;
  std::string move = codes_.moveTo(row, col);
  // From column 10 to 12 of row 5, "CSI 2 C" takes 4 bytes against 7 for "CSI 5;12 H".
  if (cursor_ && cursor_->row == row && col > cursor_->col && codes_.moveRight) {
    std::string right = codes_.moveRight(col - cursor_->col);
    if (right.size() < move.size()) move = std::move(right);
  }
  out_ += move;
  cursor_ = Cursor{row, col};
}

void TerminalPainter::paint(int row, int first, std::span<const Cell> cells) {
  const bool canErase = codes_.eraseChars && depth_ != ColourDepth::none;
  for (std::size_t i = 0; i < cells.size();) {
    const int col = first + static_cast<int>(i);
    const Cell cell = cells[i];
    if (skipped(row, col)) {
      ++i;
      continue;
    }
    if (isBlank(cell) && canErase) {
      // A long stretch of blanks is cheaper erased than written, even with
      // the cursor move past it that the cells after it need.
      const std::size_t count = blankStretch(cells, i);
      const int n = static_cast<int>(count);
      const std::string erase = codes_.eraseChars(n);
      std::size_t cost = erase.size();
      // With the usual ANSI sequences, ten blanks before other cells cost 5 + 5, not less than 10,
      // so one space is written; the nine left cost 4 + 4 and are erased.
      if (i + count < cells.size()) {
        cost += codes_.moveRight ? codes_.moveRight(n).size() : codes_.moveTo(row, col + n).size();
      }
      if (cost < count) {
        moveCursor(row, col);
        setStyle(blankStyle(cell));
        // Erasing does not move the cursor, so cursor_ stays at col and the next cell painted
        // brings its own move.
        out_ += erase;
        i += count;
        continue;
      }
    }
    moveCursor(row, col);
    if (isBlank(cell)) {
      setStyle(blankStyle(cell));
      out_ += ' ';
    } else {
      setStyle(terminalStyle(cellAttr(cell), depth_));
      appendUtf8(out_, cp437ToUnicode(cellChar(cell)));
    }
    // At the terminal's last column the cursor waits to wrap: where it is
    // then differs from one terminal to the next.
    if (col >= cols_) {
      cursor_.reset();
    } else {
      cursor_ = Cursor{row, col + 1};
    }
    ++i;
  }
}

// Rows count from 1, and a region needs at least two; only one short of the full height needs the
// terminal to set regions.
bool TerminalPainter::canScroll(const Scroll& scroll) const {
  if (scroll.lines == 0 || scroll.top < 1 || scroll.bottom > rows_ || scroll.top >= scroll.bottom)
    return false;
  const bool wholeHeight = scroll.top == 1 && scroll.bottom == rows_;
  const std::string& step = scroll.lines > 0 ? codes_.scrollForward : codes_.scrollReverse;
  return !step.empty() && (wholeHeight || codes_.scrollRegion);
}

void TerminalPainter::scroll(const Scroll& scroll) {
  if (!canScroll(scroll)) return;
  const bool wholeHeight = scroll.top == 1 && scroll.bottom == rows_;
  // Setting the region homes the cursor on most terminals.
  if (!wholeHeight) {
    out_ += codes_.scrollRegion(scroll.top, scroll.bottom);
    cursor_.reset();
  }
  // The terminal scrolls only when the step is sent at the region's edge: the bottom row for
  // forward, the top for reverse.
  moveCursor(scroll.lines > 0 ? scroll.bottom : scroll.top, 1);
  const std::string& step = scroll.lines > 0 ? codes_.scrollForward : codes_.scrollReverse;
  for (int k = 0; k < std::abs(scroll.lines); ++k) out_ += step;
  if (!wholeHeight) out_ += codes_.scrollRegion(1, rows_);
  // A line feed may also go to the first column, and the region's reset homes it.
  cursor_.reset();
}

void TerminalPainter::clearScreen() {
  // Forgetting the style forces a full reset first, since clearing may fill the screen with the
  // current background.
  style_.reset();
  setStyle(terminalStyle(0x07, depth_));
  out_ += codes_.clear;
  cursor_ = Cursor{1, 1};
}

void TerminalPainter::sendRaw(std::string_view bytes) {
  out_ += bytes;
  // The bytes may hold anything, so neither position nor style can be relied on after them.
  cursor_.reset();
  style_.reset();
}

// cursor_ and style_ are kept, so the bytes must reach the terminal whole and in order.
std::string TerminalPainter::take() {
  return std::exchange(out_, {});
}

}  // namespace tallix::platform
