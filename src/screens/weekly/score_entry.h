#pragma once
// The week's scores, team after team in lane order: the subs who bowled
// (new ones created on the spot), then the score sheet; each confirmed team
// is committed at once.

#include <optional>

#include "forms/screen_context.h"
#include "league/league.h"
#include "weekly/score_import.h"

namespace tallix::screens {

// Enters and commits every team of laneOrder[1..teamCount]; there is no way
// out before the last team is confirmed. The subs created on the way join
// the roster (subCount) at the end. The night's progress is kept in
// league.night, and the checkpoint is kept after every confirmed team.
// With scores from a file, each team the file has opens its score sheet
// filled from it (its subs as the file gives them), shown before it is
// edited and confirmed as a typed one; the other teams are typed. Where the
// file says the teams that matched exactly were confirmed together, those
// are committed as the file fills them when their lanes come, with no
// sheet opened: the night keeps the file for a restart.
void enterWeekScores(forms::ScreenContext& ctx, const weekly::ScoreImport* fromFile = nullptr,
                     const league::NightFile* file = nullptr);

// Goes on with a night's entry that was cut short: from the lane after the
// last one confirmed, with the roster and the new subs as they were then,
// and the teams of the night's file filled from it again while it is the
// same file.
void goOnWithWeekScores(forms::ScreenContext& ctx);

// A team's confirmed sheet entered again to correct it, over ctx.league as
// it stood when the team was entered (the night worked again up to the lane
// before; see weekly::nightBeforeLane): the sheet with its subs, every value
// shown, then edited with the score sheet's keys (PgUp chooses the subs
// again; new subs numbered up to lastNewSub). The sheet as confirmed with Y,
// or nothing when it is left with Esc at the confirmation.
std::optional<league::TeamSheet> enterSheetAgain(forms::ScreenContext& ctx,
                                                 const league::TeamSheet& confirmed,
                                                 int lastNewSub);

}  // namespace tallix::screens
