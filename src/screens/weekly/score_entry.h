#pragma once
// The week's scores, team after team in lane order: the subs who bowled
// (new ones created on the spot), then the score sheet; each confirmed team
// is committed at once.

#include "forms/screen_context.h"

namespace tallix::screens {

// Enters and commits every team of laneOrder[1..teamCount]; there is no way
// out before the last team is confirmed. The subs created on the way join
// the roster (subCount) at the end. The night's progress is kept in
// league.night, and the checkpoint is kept after every confirmed team.
void enterWeekScores(forms::ScreenContext& ctx);

// Goes on with a night's entry that was cut short: from the lane after the
// last one confirmed, with the roster and the new subs as they were then.
void goOnWithWeekScores(forms::ScreenContext& ctx);

}  // namespace tallix::screens
