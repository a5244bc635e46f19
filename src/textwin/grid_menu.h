#pragma once
// The grid menu: short texts in several columns in a framed window with a
// title, a highlight cell moved over them, scrolling by grid rows. Grid row r
// holds items (r - 1) * columns + 1 .. r * columns of the list table (entry 0
// is the title). The file list shows the files that match a pattern in it.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "textwin/toolkit.h"

namespace tallix::textwin {

// Shows items 1..count in a window height rows high (frame included) and
// columns * columnWidth + 4 wide; the cursor starts on item 1. selection
// becomes the item under the cursor; Enter sets lastKey to 0, Esc to 27.
// count is lowered to the table's last index.
void gridMenu(Toolkit& tk, int row, int col, int height, int columns, int columnWidth,
              int& selection, std::span<const std::string> list, int& count,
              const ListColours& colours);

// Which of the files that match the pattern a list shows (given the name
// without blanks); all when unset.
using FileFilter = std::function<bool(std::string_view name)>;

// Puts the names of the files of the current directory that match the
// pattern (and the filter), filled out to 12 characters, into entries 1.. of
// the list and lets the user pick one in four columns. Returns the chosen
// entry, or 0; lastKey is the DOS error code of the search when nothing
// matches (nothing is shown), 27 after Esc and 0 after Enter.
int fileList(Toolkit& tk, int row, int col, std::string_view pattern, std::span<std::string> list,
             const FileFilter& shown = {});

// The names of the files of the current directory that match the pattern
// and the filter, in the order the search gives them.
std::vector<std::string> matchingFiles(Toolkit& tk, std::string_view pattern,
                                       const FileFilter& shown = {});

}  // namespace tallix::textwin
