#pragma once
// What the side file keeps for each week of a season, beside its rules: the
// season's unearned points up to the week, the week's half (where the season
// is in halves) and last season's averages still in sight. A night keeps
// them for its week; the side file on the disk takes them from the league.

#include "league/league_side.h"

namespace tallix::league {

// True where the league's nights keep something for their weeks: unearned
// points (by an earning rule, or kept already), a season in halves, or last
// season's averages of a new season.
bool keepsWeekEntries(const LeagueSide& side);

// What `from` keeps for the week takes the place of what `to` kept for it.
void takeWeekEntries(const LeagueSide& from, const WeekKey& week, LeagueSide& to);

}  // namespace tallix::league
