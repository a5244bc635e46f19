#pragma once
// The one line editor of the program: a fixed-width text edited in place on
// one screen row, optionally inside a small framed box with a title. The
// cells under the field (and the box) are put back on every way out, so the
// caller prints the value again.

#include <string>
#include <string_view>

#include "textwin/toolkit.h"

namespace tallix::textwin {

// Edits text (filled out with blanks to the width of text or title, whichever
// is longer) at (row, col), or inside a box there when borderStyle is not 0.
// editFlag 0: the first character typed at the start replaces the whole text;
// the editor sets it to 1 once a character or an extended key other than F1
// (the help, which leaves the field as it was) is typed.
// tk.lastKey: 0 Enter, 27 Esc (text as passed in, filled out), the scan code
// of an extended key that ended the edit, -1 for a width of 0 or above 80.
void editField(Toolkit& tk, int row, int col, std::string_view title, std::string& text,
               int& editFlag, int colour, int borderStyle, int shadowType, int openingStyle);

}  // namespace tallix::textwin
