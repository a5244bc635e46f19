#pragma once
// The Season command of the Print menu: the season read from every week
// file of the current data directory, shown in the text viewer, as often as
// the user chooses: a bowler's place (team, then bowler, from the latest
// week's rosters) with every line that held it, a sub's, a team's weeks,
// the honours, or the weeks read with the files left out.

#include "forms/screen_context.h"

namespace tallix::screens {

// Help topics of the command: the menu item, the list of what to show, a
// line's or a team's weeks, the honours.
namespace seasonHelp {
inline constexpr int item = 76;
inline constexpr int choice = 77;
inline constexpr int weeks = 78;
inline constexpr int honours = 79;
}  // namespace seasonHelp

void viewSeason(forms::ScreenContext& ctx);

}  // namespace tallix::screens
