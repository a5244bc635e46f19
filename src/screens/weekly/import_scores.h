#pragma once
// A night's scores from a file: offered after the week's date when the data
// directory has CSV files, the file chosen and read once, its matching
// report shown, and the file taken only on "Use these scores (Y/N)?".

#include <optional>

#include "forms/screen_context.h"
#include "screens/weekly/lane_assignment.h"
#include "weekly/score_import.h"

namespace tallix::screens {

// The night's scores matched from the file the secretary chose to use;
// none when the night is typed as it always is. The schedule's lanes for
// the week (none when it has none) are compared with the file's in the
// report. Y is offered when the report holds nothing refused and nothing
// to look at.
std::optional<weekly::ScoreImport> offerScoreImport(forms::ScreenContext& ctx, int week,
                                                    const LaneProposal& scheduled);

// The lanes the file's Lane column gives every team, proposed for the lane
// step: filled in, then taken with Y or typed after N.
LaneProposal lanesFromFile(const forms::ScreenContext& ctx, const weekly::ScoreImport& scores);

}  // namespace tallix::screens
