#pragma once
// The team editor: a team's name and season totals, taken as typed.

#include "forms/screen_context.h"

namespace tallix::screens {

// Asks for the team with the team list, or in a league started in mid
// season (midSeasonAnswer "Y") edits currentTeam from its totals, the name
// not asked again. Returns at once when no team is chosen. PgUp and PgDn
// move to the other teams. lastKey is 27 when the editor was left with Esc.
void editTeam(forms::ScreenContext& ctx);

}  // namespace tallix::screens
