#pragma once
// The second roster step of a new league: the bowlers' names, team by team,
// with each bowler's record (mid season) or average mode, average and sex.

#include "forms/screen_context.h"

namespace tallix::screens {

// The Valid Keys panel and one window per team; PgUp and PgDn go to the team
// before or after. Enter on a name in the editing pass runs the bowler editor
// in mid season, else asks the average mode, the average (when it is kept)
// and, in a mixed league, the sex. lastKey is 27 when the user escaped.
void enterBowlerNames(forms::ScreenContext& ctx);

}  // namespace tallix::screens
