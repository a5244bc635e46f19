#pragma once
// A night's scores from a file: offered after the week's date when the data
// directory has files to import, the file chosen and read once, its
// matching report shown, the file taken only on "Use these scores (Y/N)?",
// and the teams that matched exactly confirmed together on "Confirm the N
// teams that matched exactly (Y/N)?". A night taken back from the recovery
// copy reads the same file again, and only while it is the same.

#include <optional>

#include "forms/screen_context.h"
#include "league/league.h"
#include "screens/weekly/lane_assignment.h"
#include "weekly/score_import.h"

namespace tallix::screens {

struct ScoresFromFile {
  weekly::ScoreImport scores;
  league::NightFile file;  // where they came from, for the night to keep
};

// The night's scores matched from the file the secretary chose to use;
// none when the night is typed as it always is. The schedule's lanes for
// the week (none when it has none) are compared with the file's in the
// report. Y is offered when the report holds nothing refused and nothing
// to look at, and at the teams that matched exactly.
std::optional<ScoresFromFile> offerScoreImport(forms::ScreenContext& ctx, int week,
                                               const LaneProposal& scheduled);

// The lanes the file's Lane column gives every team, proposed for the lane
// step: filled in, then taken with Y or typed after N.
LaneProposal lanesFromFile(const forms::ScreenContext& ctx, const weekly::ScoreImport& scores);

// The scores of the file the night cut short took, matched again as they
// were when the night began; none when it took none. A file that has
// changed since, or is gone, is said, and the night goes on typed: it
// keeps no file any more.
std::optional<weekly::ScoreImport> nightFileAgain(forms::ScreenContext& ctx);

}  // namespace tallix::screens
