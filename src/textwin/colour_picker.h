#pragma once
// Builds a colour attribute from foreground, background, highlight and blink
// with function keys while a sample shows the result.

#include "textwin/toolkit.h"

namespace tallix::textwin {

// F3 foreground, F4 background, F5 highlight, F6 blink; Enter returns the
// attribute made (never 8) with tk.lastKey 0, Esc returns the attribute
// passed in with tk.lastKey 27.
int pickColour(Toolkit& tk, int row, int col, int attribute, int borderStyle, int shadowType,
               int openingStyle);

}  // namespace tallix::textwin
