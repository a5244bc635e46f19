/*
 * Carries a league through its night: beginNight, confirmTeamSheet lane by lane, endNightEntry,
 * then finishNight. The steps share league.night, whose counts give the next lane and the next new
 * sub's number.
 */
#include "weekly/league_night.h"

#include <string>

#include "platform/errors.h"
#include "weekly/high_scores.h"
#include "weekly/team_sheet.h"
#include "weekly/weekly_update.h"

namespace tallix::weekly {

void beginNight(league::League& league) {
  league.night = {.open = true, .subsAtStart = league.subCount};
  // Copied before startSubsWeek, so the kept start is the league from before that step.
  league.night.start = static_cast<const league::SavedLeague&>(league);
  startSubsWeek(league);
}

int firstNewSub(const league::League& league) {
  // With 40 subs at the start and 2 new ones so far, the next is 43.
  return league.night.subsAtStart + league.night.newSubs + 1;
}

void confirmTeamSheet(league::League& league, const league::TeamSheet& sheet) {
  auto& night = league.night;
  const int lane = night.teamsConfirmed + 1;
  if (lane > league.teamCount || league.laneOrder[lane] != sheet.team) {
    throw platform::RunTimeError(
        platform::error::illegalFunctionCall,
        "lane " + std::to_string(lane) + " is not team " + std::to_string(sheet.team) + "'s");
  }
  // Must precede the counting below, as firstNewSub would otherwise skip this sheet's own new
  // subs.
  commitTeamSheet(league, sheet, firstNewSub(league));
  night.teamsConfirmed = lane;
  night.newSubs += newSubsOf(sheet);
  if (night.start) night.sheets.push_back(sheet);
}

void endNightEntry(league::League& league) {
  league.subCount = league.night.subsAtStart + league.night.newSubs;
  league.night.entered = true;
}

void finishNight(league::League& league) {
  awardPoints(league);
  updateHighScores(league);
  league.night.open = false;
  league.night.finished = true;
}

}  // namespace tallix::weekly
