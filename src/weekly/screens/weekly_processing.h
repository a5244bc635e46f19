#pragma once
// The league night: last week's games cleared, the date, week and lanes, the
// scores of every team, then the points and the high-score tables.

#include "forms/screen_context.h"

namespace tallix::weekly {

// Runs the night's steps in their order; Esc in the date, week or lanes ends
// it with the games already cleared. Nothing is saved here.
void runWeeklyProcessing(forms::ScreenContext& ctx);

}  // namespace tallix::weekly
