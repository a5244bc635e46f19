#include "textwin/screen_primitives.h"

#include <algorithm>
#include <cstddef>

namespace tallix::textwin {
namespace {

// Reads a cell the way CellScreen::put writes one: video memory is one linear
// block, so a column past 80 is a cell of the next row. Saving and restoring
// through the same addressing gives back every cell a drawing touched.
Cell readLinear(const CellScreen& screen, int row, int col) {
  if (col < 1) return 0;
  const long index = (row - 1L) * platform::screenCols + (col - 1L);
  if (index < 0 || index >= platform::screenCells) return 0;
  return screen.cells()[static_cast<std::size_t>(index)];
}

}  // namespace

void putText(CellScreen& screen, int row, int col, int attribute, std::string_view text) {
  const auto attr = static_cast<std::uint8_t>(attribute);
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.put(row, col + static_cast<int>(i),
               platform::makeCell(static_cast<std::uint8_t>(text[i]), attr));
  }
}

void putTextDown(CellScreen& screen, int row, int col, int attribute, std::string_view text) {
  const auto attr = static_cast<std::uint8_t>(attribute);
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.put(row + static_cast<int>(i), col,
               platform::makeCell(static_cast<std::uint8_t>(text[i]), attr));
  }
}

void fillRect(CellScreen& screen, int row, int col, int height, int width, int attribute,
              unsigned char character) {
  const Cell cell = platform::makeCell(character, static_cast<std::uint8_t>(attribute));
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) screen.put(row + r, col + c, cell);
  }
}

void saveRect(const CellScreen& screen, int row, int col, int height, int width,
              std::span<Cell> buffer) {
  std::size_t i = 0;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      if (i == buffer.size()) return;
      buffer[i++] = readLinear(screen, row + r, col + c);
    }
  }
}

void restoreRect(CellScreen& screen, int row, int col, int height, int width,
                 std::span<const Cell> buffer) {
  std::size_t i = 0;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      if (i == buffer.size()) return;
      screen.put(row + r, col + c, buffer[i++]);
    }
  }
}

void putBufferLine(CellScreen& screen, int k, int n, int row, int col, int width,
                   std::span<const Cell> buffer) {
  if (n < 1 || width < 1) return;
  const std::size_t start = static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(width);
  for (int c = 0; c < width; ++c) {
    const std::size_t i = start + static_cast<std::size_t>(c);
    if (i >= buffer.size()) return;
    screen.put(row + k - 1, col + c, buffer[i]);
  }
}

void scrollRect(CellScreen& screen, int row, int col, int height, int width, int attribute,
                int lines, int direction) {
  // Like the BIOS, the rectangle is kept on the screen, and 0 lines (or as
  // many as the rectangle has) blank it whole.
  const int top = std::max(row, 1);
  const int left = std::max(col, 1);
  const int bottom = std::min(row + height - 1, platform::screenRows);
  const int right = std::min(col + width - 1, platform::screenCols);
  if (top > bottom || left > right) return;
  const int rows = bottom - top + 1;
  if (lines <= 0 || lines > rows) lines = rows;
  const Cell blank = platform::makeCell(' ', static_cast<std::uint8_t>(attribute));
  for (int i = 0; i < rows; ++i) {
    // Down fills from the bottom so that no row is read after it was overwritten.
    const int r = direction == 1 ? bottom - i : top + i;
    const int from = direction == 1 ? r - lines : r + lines;
    const bool moved = direction == 1 ? from >= top : from <= bottom;
    for (int c = left; c <= right; ++c) screen.put(r, c, moved ? screen.at(from, c) : blank);
  }
}

}  // namespace tallix::textwin
