#pragma once
// A pop-up month calendar: a grid of days under a weekday header, with one
// day blinking. It only draws and leaves its window open for the caller to
// close.

#include "textwin/toolkit.h"

namespace tallix::textwin {

// Opens an 11 x 38 window at (row, col) showing month (1..12) of year (1900
// and later), with day blinking unless it is 0. A colour above 127 loses its
// blink bit, in the caller's variable too. A month outside 1..12 raises the
// run-time error for an argument outside its domain.
void showCalendar(Toolkit& tk, int row, int col, int month, int day, int year, int& colour,
                  int borderStyle, int shadowType, int openingStyle);

}  // namespace tallix::textwin
