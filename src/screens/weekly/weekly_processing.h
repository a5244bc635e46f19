#pragma once
// The league night: last week's games cleared, the date, week and lanes, the
// scores of every team, then the points and the high-score tables, and the
// standings on the screen if the secretary wants to see them. A night
// that was cut short after some of its teams were confirmed goes on from the
// next team instead, once the secretary says so.

#include "forms/screen_context.h"
#include "league/league.h"

namespace tallix::screens {

// Runs the night's steps in their order; Esc in the date, week or lanes ends
// it with the games already cleared. Nothing is saved here.
void runWeeklyProcessing(forms::ScreenContext& ctx);

// Whether a night cut short can go on: it was started and not finished, and
// its lanes still name the league's teams.
bool nightCanGoOn(const league::League& league);

}  // namespace tallix::screens
