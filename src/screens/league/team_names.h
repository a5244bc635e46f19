#pragma once
// The first roster step of a new league: whether it starts in mid season, the
// week's date and number, and the team names in two columns.

#include "forms/screen_context.h"

namespace tallix::screens {

// Asks "Start in mid season (Y/N)?" (midSeasonAnswer "Y" on Y), runs the week
// date with the week number given in the set-up offered again, then takes the
// team names; in mid season the team editor follows each name for the
// season-to-date totals. PgDn ends the step early; lastKey is 27 when the
// user escaped, and the week number is then as it was before the step.
void enterTeamNames(forms::ScreenContext& ctx);

// The team names in their window alone, shown and then edited as above: the
// step without its questions before it, for a new season's teams.
void editTeamNames(forms::ScreenContext& ctx);

}  // namespace tallix::screens
