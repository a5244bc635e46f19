#pragma once
// A full league's night from a file, for the scenario tests and the
// benchmarks: 36 teams of six bowlers whose names are as a roster has them
// (no two of a team's, nor two subs, within a few letters of each other),
// the first ten teams with a roster sub each, every game from one formula,
// team t on lane 37 - t; written in each form a scores file comes in.

#include <string>

#include "league/league.h"

namespace tallix::testing {

// fullLeague() with those names.
league::League namedFullLeague();

// The roster sub who bowls for the team tonight (sub t for the first ten
// teams), 0 for none.
int fullNightSub(int team);

// Game g of the team's line (1..6 its bowlers, 7 its sub).
int fullNightGame(int team, int line, int game);

enum class FullNightForm { perBowler, perGame, laneExport };

// The night's file for the league in that form, the teams in lane order;
// with misspelt, every seventh name a letter short. A lane export is of
// week `week`.
std::string fullNightFile(const league::League& league, FullNightForm form, int week = 1,
                          bool misspelt = false);

}  // namespace tallix::testing
