#pragma once
// The team and slot numbers that loading and saving show on line 3 of their
// window before each bowler: " 1  2 " for team 1, slot 2.

#include "forms/screen_context.h"
#include "league/league_file.h"

namespace tallix::screens {

league::LeagueProgress progressLine(forms::ScreenContext& ctx);

}  // namespace tallix::screens
