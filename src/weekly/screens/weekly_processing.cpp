#include "weekly/screens/weekly_processing.h"

#include "weekly/high_scores.h"
#include "weekly/screens/lane_assignment.h"
#include "weekly/screens/score_entry.h"
#include "weekly/screens/weekly_prompts.h"
#include "weekly/weekly_update.h"

namespace tallix::weekly {

void runWeeklyProcessing(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  if (!league.present()) return;
  clearWeekScores(league);
  // Clearing changed the league: a load or the end of the program must ask
  // even when the night stops at the date.
  markDataChanged(league);
  assignLanes(ctx);
  if (league.lastKey == textwin::endKey::esc) return;
  enterWeekScores(ctx);
  awardPoints(league);
  updateHighScores(league);
}

}  // namespace tallix::weekly
