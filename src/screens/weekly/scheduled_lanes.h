#pragma once
// The lanes of a league night proposed from the schedule kept in the data
// directory (SCHEDULE.CSV), or from the standings in a position round, for
// the lane step.

#include "forms/screen_context.h"
#include "league/week_key.h"
#include "screens/weekly/lane_assignment.h"

namespace tallix::screens {

// The week's lanes from SCHEDULE.CSV in the data directory: none when there
// is no such file or it has no such week; when the file cannot be read or the
// week does not fit the league, none with the file's line that is wrong.
LaneProposal scheduledLanes(forms::ScreenContext& ctx, int week);

// The week's lanes proposed for the lane step: in a position round (a week
// the league's rules or SCHEDULE.CSV make one) the teams in the order of the
// standings before the week, those of weekBefore, first bowling second on
// the first pair of lanes; else the schedule's.
LaneProposal proposedLanes(forms::ScreenContext& ctx, int week, const league::WeekKey& weekBefore);

}  // namespace tallix::screens
