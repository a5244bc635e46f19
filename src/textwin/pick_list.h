#pragma once
// The pick list: a one-column list of texts in a framed window with a title,
// a highlight bar moved over it, scrolling when the list is longer than the
// window. The list table holds the title in entry 0 and the items in 1..count.

#include <span>
#include <string>

#include "textwin/toolkit.h"

namespace tallix::textwin {

// Shows items 1..count of the list in a window height rows high (frame
// included) and width + 4 wide, items centred on their line when centred is
// not 0. selection: in, the item to highlight first (0 = the first); out, the
// chosen item, or 0 after Esc. Enter sets lastKey to 0; Esc leaves it. count
// is lowered to the table's last index.
void pickList(Toolkit& tk, int row, int col, int height, int width, int centred, int& selection,
              std::span<const std::string> list, int& count, const ListColours& colours);

// Scrolls relative rows 1..lines, columns 1..width of the top window by one
// line (direction 1 down, else up); the new line is blank in the attribute.
void scrollWindowLines(Toolkit& tk, int lines, int width, int attribute, int direction);

// Lowers count to the table's last index (and raises it to 0).
void fitCount(int& count, std::span<const std::string> list);

// Opens a list's window in the list colours, titled with entry 0 of the list.
void openListWindow(Toolkit& tk, int row, int col, int height, int width,
                    std::span<const std::string> list, const ListColours& colours);

}  // namespace tallix::textwin
