#pragma once
// Direct writes into video memory; every toolkit widget draws with these.
// Positions are 1-based screen coordinates; texts are code page 437 bytes.

#include <span>
#include <string_view>

#include "platform/cell_screen.h"

namespace tallix::textwin {

using platform::Cell;
using platform::CellScreen;

void putText(CellScreen& screen, int row, int col, int attribute, std::string_view text);
void putTextDown(CellScreen& screen, int row, int col, int attribute, std::string_view text);
// Nothing when height or width is below 1.
void fillRect(CellScreen& screen, int row, int col, int height, int width, int attribute,
              unsigned char character);
// Copies the rectangle row by row into the buffer (height * width cells).
void saveRect(const CellScreen& screen, int row, int col, int height, int width,
              std::span<Cell> buffer);
void restoreRect(CellScreen& screen, int row, int col, int height, int width,
                 std::span<const Cell> buffer);
// Copies buffer line n (width cells, 1-based) to screen row row + k - 1 from col.
void putBufferLine(CellScreen& screen, int k, int n, int row, int col, int width,
                   std::span<const Cell> buffer);
// Scrolls the rectangle by lines: direction 1 down, any other value up; new
// lines are blanks in the attribute.
void scrollRect(CellScreen& screen, int row, int col, int height, int width, int attribute,
                int lines, int direction);

}  // namespace tallix::textwin
