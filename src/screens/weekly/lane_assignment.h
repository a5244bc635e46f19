#pragma once
// Which team bowled on which lane this week: the week's date and number,
// then the teams lane by lane from the starting lane. The teams on lanes
// 2k-1 and 2k bowled against each other.

#include "forms/screen_context.h"

namespace tallix::screens {

// Fills laneOrder[1..teamCount] with every team once, or returns with
// lastKey 27 when the secretary left the date, the week or a lane with Esc.
// Sets dataChanged once the date and week are taken.
void assignLanes(forms::ScreenContext& ctx);

}  // namespace tallix::screens
