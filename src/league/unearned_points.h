#pragma once
// The points a team could not earn, as the league keeps them beside its
// week files: for each week, the season's points up to and including it,
// so that a week's standings read them as they read the points won.

#include <array>

#include "league/league.h"

namespace tallix::league {

using TeamPoints = std::array<float, maxTeams + 1>;  // teams 1..36

// The week the league in memory is at, as the side file keys its weeks.
WeekKey weekKeyOf(const SavedLeague& league);

// Each team's unearned points of the season up to and including the week;
// 0 for every team when the week is not kept.
TeamPoints unearnedUpTo(const LeagueSide& side, const WeekKey& week);

// True when the league's nights may leave unearned points to keep: its
// earning rule asks for them, or the side keeps some already (the rule was
// set earlier in the season).
bool keepsUnearned(const LeagueSide& side);

// Keeps points as the season's unearned points up to and including the
// week, in place of what was kept for it; a week with none is not kept.
void keepUnearned(LeagueSide& side, const WeekKey& week, const TeamPoints& points);

}  // namespace tallix::league
