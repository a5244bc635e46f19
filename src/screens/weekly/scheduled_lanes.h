#pragma once
// The lanes of a league night proposed from the schedule kept in the data
// directory (SCHEDULE.CSV), for the lane step.

#include "forms/screen_context.h"
#include "screens/weekly/lane_assignment.h"

namespace tallix::screens {

// The week's lanes from SCHEDULE.CSV in the data directory: none when there
// is no such file or it has no such week; when the file cannot be read or the
// week does not fit the league, none with the file's line that is wrong.
LaneProposal scheduledLanes(forms::ScreenContext& ctx, int week);

}  // namespace tallix::screens
