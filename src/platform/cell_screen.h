#pragma once
// The program's video memory: 80 x 25 cells of 16 bits, character code
// (code page 437) in the low byte and attribute in the high byte. Rows and
// columns are 1-based. Like the PC's video memory the cells form one linear
// block: a text that runs past column 80 goes on at the start of the next row,
// and a write outside the block is dropped, so nothing ever lands outside it.
// Only the terminal backend turns these cells into terminal output.

#include <array>
#include <cstdint>
#include <span>

namespace tallix::platform {

using Cell = std::uint16_t;

inline constexpr int screenRows = 25;
inline constexpr int screenCols = 80;
inline constexpr int screenCells = screenRows * screenCols;

constexpr Cell makeCell(std::uint8_t character, std::uint8_t attribute) {
  return static_cast<Cell>(character | (attribute << 8));
}
constexpr std::uint8_t cellChar(Cell cell) {
  return static_cast<std::uint8_t>(cell & 0xFF);
}
constexpr std::uint8_t cellAttr(Cell cell) {
  return static_cast<std::uint8_t>(cell >> 8);
}

enum class CursorShape { hidden, thin, block };

class CellScreen {
 public:
  CellScreen();

  // Cell at (row, col); 0 for a position outside the screen.
  Cell at(int row, int col) const;
  // Writes the cell at the linear position of (row, col); dropped outside the screen.
  void put(int row, int col, Cell cell);

  std::span<const Cell, screenCells> cells() const { return cells_; }

  void setCursor(int row, int col);
  int cursorRow() const { return cursorRow_; }
  int cursorCol() const { return cursorCol_; }
  void setCursorShape(CursorShape shape) { cursorShape_ = shape; }
  CursorShape cursorShape() const { return cursorShape_; }

 private:
  std::array<Cell, screenCells> cells_;
  int cursorRow_ = 1;
  int cursorCol_ = 1;
  CursorShape cursorShape_ = CursorShape::block;
};

}  // namespace tallix::platform
