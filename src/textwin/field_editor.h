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
// the editor sets it to 1 once a character or an extended key that acts on
// the field (Left, Right, Home, End, Ins, Del) is typed; F1 (the help) and a
// key that ends the edit leave it as it was.
// tk.lastKey: 0 Enter, 27 Esc (text as passed in, filled out), the scan code
// of an extended key that ended the edit, -1 for a width of 0 or above 80.
void editField(Toolkit& tk, int row, int col, std::string_view title, std::string& text,
               int& editFlag, int colour, int borderStyle, int shadowType, int openingStyle);
// The same, going on where an earlier edit of the field was left (after the
// calculator, say): a cursor of 0 starts as editFlag says, any other at that
// position; on return it holds the position the edit ended at.
void editField(Toolkit& tk, int row, int col, std::string_view title, std::string& text,
               int& editFlag, int colour, int borderStyle, int shadowType, int openingStyle,
               int& cursor);

}  // namespace tallix::textwin
