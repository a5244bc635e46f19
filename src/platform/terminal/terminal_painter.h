#pragma once
// Turns runs of cells into the bytes a terminal is sent, keeping what the
// terminal shows between frames (its attributes and where its cursor is) so
// that a frame sends only what the change needs: no attribute reset and no
// cursor move at its end, a colour or attribute only where it changes, and a
// blank's background only (its foreground and blink show nothing). Pure: the
// control sequences come in TerminalCodes, the bytes go out through take().

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/screen_diff.h"
#include "platform/terminal_style.h"

namespace tallix::platform {

// The terminal's control sequences, ready to send (padding removed).
struct TerminalCodes {
  std::function<std::string(int row, int col)> moveTo;  // 1-based; always there
  std::function<std::string(int count)> moveRight;      // may be empty
  // Blanks count cells in the current background, leaving the cursor; empty
  // when the terminal would erase them in its own default colour.
  std::function<std::string(int count)> eraseChars;
  // Limits scrolling to rows top..bottom (1-based); may be empty.
  std::function<std::string(int top, int bottom)> scrollRegion;
  std::string scrollForward;  // at the bottom row: the rows move up one
  std::string scrollReverse;  // at the top row: the rows move down one
  std::string clear;          // the whole screen, cursor home, in the current colours
  std::string reset;          // every attribute and colour off
  std::string bold;
  std::string blink;
  std::string reverse;
  std::string underline;
  std::array<std::string, 16> foreground;  // by terminal colour number; empty without colour
  std::array<std::string, 8> background;
};

class TerminalPainter : public CellDisplay {
 public:
  TerminalPainter(TerminalCodes codes, ColourDepth depth);
  ColourDepth depth() const { return depth_; }

  // The terminal's size; with `lastCellScrolls` (automatic margins without the
  // newline glitch) writing its bottom right cell would scroll it, so that
  // cell is never written.
  void setSize(int rows, int cols, bool lastCellScrolls);

  void paint(int row, int first, std::span<const Cell> cells) override;
  // Whether the terminal has the sequences for the scroll.
  bool canScroll(const Scroll& scroll) const;
  // Moves the rows as planned; the rows it brings in show the current
  // background (or the terminal's own), to be painted.
  void scroll(const Scroll& scroll);
  // Clears the whole terminal to light grey on black, before it is painted
  // anew.
  void clearScreen();
  // Puts the cursor at (row, col) unless it is there already.
  void moveCursor(int row, int col);
  // Text sent as it is (a notice, a mode change); where the cursor goes and
  // what attributes it leaves are no longer known.
  void sendRaw(std::string_view bytes);
  // Sent as it is, changing neither the cursor nor the attributes.
  void sendControl(std::string_view bytes) { out_ += bytes; }

  // The bytes collected since the last take.
  std::string take();

 private:
  struct Cursor {
    int row = 1;
    int col = 1;
  };
  void setStyle(const TerminalStyle& style);
  TerminalStyle blankStyle(Cell cell) const;
  bool skipped(int row, int col) const;
  // Columns from `from` on that are blanks of the same background as cells[from].
  static std::size_t blankStretch(std::span<const Cell> cells, std::size_t from);

  TerminalCodes codes_;
  ColourDepth depth_;
  int rows_ = screenRows;
  int cols_ = screenCols;
  bool lastCellScrolls_ = false;
  // What the terminal shows now; nothing when it is not known.
  std::optional<TerminalStyle> style_;
  bool coloursKnown_ = false;
  std::optional<Cursor> cursor_;
  std::string out_;
};

}  // namespace tallix::platform
