#pragma once
// The print-standings command: the week's standings report on the printer.

#include "forms/screen_context.h"

namespace tallix::screens {

// Ranks the teams in the standings work copy, then, unless the printer
// dialogue is abandoned, prints the page.
void printStandings(forms::ScreenContext& ctx);

}  // namespace tallix::screens
