#pragma once
// The bowler editor: one regular bowler's name and season figures, the
// average and handicap kept in step with the league's rules.

#include "forms/screen_context.h"

namespace tallix::screens {

// Edits bowler currentSlot of team currentTeam; returns at once when
// currentSlot is 0. PgUp and PgDn move to the team's other bowlers. In a
// league started in mid season (midSeasonAnswer "Y") the name is not asked.
// lastKey is 27 when the editor was left with Esc.
void editBowler(forms::ScreenContext& ctx);

}  // namespace tallix::screens
