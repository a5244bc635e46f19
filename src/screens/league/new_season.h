#pragma once
// League, New season: next season's set-up from the league in memory
// (normally this season's last week). The settings, teams, bowlers and subs
// stay; every bowler's and sub's entering average comes from last season
// (weekly/new_season.h), the secretary saying how many games it takes and
// what fewer games give; every other figure and the high scores start
// again. The week's date is asked with week 1 offered, and the season's
// files a name that no week file of the data directory has, so that no file
// of last season is ever written over. The new season's first file is saved
// at once, last season's averages are kept in the side file, and the team
// names and the bowlers are shown as a new league's roster steps show them,
// to be changed before the first night; what they change is saved too.

#include "forms/screen_context.h"

namespace tallix::screens {

// The help topics of the command: the menu item, then its questions.
namespace newSeasonHelp {
inline constexpr int item = 142;
inline constexpr int leastGames = 143;
inline constexpr int fewerGames = 144;
inline constexpr int fileName = 145;
}  // namespace newSeasonHelp

// Esc at any question before the new season is made leaves the league as
// it was (lastKey 27). A league with changes not saved, or a night under
// way, is said and nothing is asked: the new season is made from a saved
// week.
void makeNewSeason(forms::ScreenContext& ctx);

}  // namespace tallix::screens
