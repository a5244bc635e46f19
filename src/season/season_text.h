#pragma once
// The season as lines of text (code page 437, at most 78 characters) for a
// viewer on the screen: the weeks of every line that held a bowler's slot
// or a sub's roster place, the weeks of a team, and the notes.

#include <string>
#include <vector>

#include "season/season.h"

namespace tallix::season {

// Every line that held the place (a team's slot, or team 0 and a sub's
// roster number), oldest first: a heading, then a row per week.
std::vector<std::string> placeLines(const Season& season, PersonKind kind, int team, int place);

// A team's place and points, week by week.
std::vector<std::string> teamLines(const Season& season, int team);

// The season's weeks (the files they come from) and its notes.
std::vector<std::string> seasonNoteLines(const Season& season);

}  // namespace tallix::season
