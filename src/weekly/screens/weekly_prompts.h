#pragma once
// What the weekly screens share: the small boxed questions (starting lane,
// new sub, team handicap), figures placed by their last column, and the
// mark of a changed league.

#include <string>
#include <string_view>

#include "forms/screen_context.h"
#include "league/league.h"

namespace tallix::weekly {

// Edits `text` in a box at (row, col) with the title, in the dialog colours,
// border style 10. F2 opens the calculator and the box comes again with what
// was typed. Returns the text without trailing blanks; lastKey says how the
// box was left (27 for Esc, the text then being the one given).
std::string askInBox(forms::ScreenContext& ctx, int row, int col, std::string_view title,
                     std::string text, int helpTopic);

// Prints a figure right-aligned in `width` columns of the top window from
// (relRow, relCol); a figure that needs more columns is printed whole,
// ending at the same column.
void showFigure(forms::ScreenContext& ctx, int relRow, int relCol, int width, float value);

// Every change to the league's data marks it unsaved.
void markDataChanged(league::League& league);

// The text of a figure as the fields show it: the signed decimal form
// without its sign blank.
std::string figureText(float value);

}  // namespace tallix::weekly
