#include "weekly/league_night.h"

#include <string>

#include "league/league_file.h"
#include "league/unearned_points.h"
#include "league/week_entries.h"
#include "platform/errors.h"
#include "weekly/high_scores.h"
#include "weekly/new_season.h"
#include "weekly/season_halves.h"
#include "weekly/team_sheet.h"
#include "weekly/weekly_update.h"

namespace tallix::weekly {
namespace {

using league::League;
using league::SavedLeague;

// The settings of the Options menu: the night never reads them, so they may
// change after it and stay as they are now.
void takeOptions(const SavedLeague& from, SavedLeague& to) {
  to.nameCase = from.nameCase;
  to.recapFormFeed = from.recapFormFeed;
  to.snowCheck = from.snowCheck;
  to.soundMode = from.soundMode;
  to.helpPanelOn = from.helpPanelOn;
}

// confirmTeamSheet, with the team's earning basis taken between its sheet
// put on its lines and its commit, where bases are asked for.
void confirm(League& league, const league::TeamSheet& sheet, EarningBases* bases) {
  auto& night = league.night;
  const int lane = night.teamsConfirmed + 1;
  if (lane > league.teamCount || league.laneOrder[lane] != sheet.team) {
    throw platform::RunTimeError(
        platform::error::illegalFunctionCall,
        "lane " + std::to_string(lane) + " is not team " + std::to_string(sheet.team) + "'s");
  }
  putTeamSheet(league, sheet, firstNewSub(league));
  if (bases != nullptr) {
    (*bases)[sheet.team] = earningBasis(league, sheet.team, static_cast<int>(sheet.lines.size()));
  }
  commitTeamWeek(league, sheet.team);
  night.teamsConfirmed = lane;
  night.newSubs += newSubsOf(sheet);
  if (night.start) night.sheets.push_back(sheet);
}

// Each confirmed team's earning basis, where the league's earning rule asks
// for them: the night worked again from its start, so that a night taken
// back from the recovery copy or corrected measures every team by its sheet
// as it was confirmed. None for a night whose start is not kept.
EarningBases nightEarningBases(const League& league) {
  EarningBases bases;
  const auto& night = league.night;
  if (league.side.rules.earning == league::EarningRule::everyPoint || !night.start ||
      static_cast<int>(night.sheets.size()) != night.teamsConfirmed) {
    return bases;
  }
  nightWorkedAgain(
      league, night.teamsConfirmed,
      [&](int lane) -> const league::TeamSheet& {
        return night.sheets[static_cast<std::size_t>(lane - 1)];
      },
      &bases);
  return bases;
}

}  // namespace

void prepareNight(League& league) {
  league.night = {};
  if (league::keepsWeekEntries(league.side)) league.night.weekBefore = league::weekKeyOf(league);
}

void beginNight(League& league) {
  league.night = {.open = true,
                  .subsAtStart = league.subCount,
                  .weekBefore = std::move(league.night.weekBefore),
                  .file = std::move(league.night.file)};
  // As the recovery copy keeps it, so that a night taken back from the copy
  // is the night in memory: not the figures of teams and slots beyond the
  // counts that a larger league left in the tables.
  league.night.start = league::storedPart(league);
  startSubsWeek(league);
}

int firstNewSub(const League& league) {
  return league.night.subsAtStart + league.night.newSubs + 1;
}

void confirmTeamSheet(League& league, const league::TeamSheet& sheet) {
  confirm(league, sheet, nullptr);
}

League nightWorkedAgain(const League& league, int lastLane, const SheetOfLane& sheetOf,
                        EarningBases* bases) {
  League night = league;
  static_cast<SavedLeague&>(night) = *league.night.start;
  takeOptions(league, night);
  beginNight(night);
  for (int lane = 1; lane <= lastLane; ++lane) confirm(night, sheetOf(lane), bases);
  return night;
}

bool nightUnsaved(const League& league) {
  const auto& night = league.night;
  return night.open || (night.finished && !night.saved);
}

void endNightEntry(League& league) {
  league.subCount = league.night.subsAtStart + league.night.newSubs;
  league.night.entered = true;
}

void finishNight(League& league) {
  const league::TeamPoints tonight = awardPoints(league, nightEarningBases(league));
  // With no week before kept, the season's unearned points begin tonight.
  league::keepUnearned(
      league.side, league::weekKeyOf(league),
      seasonUnearned(league.side, league.night.weekBefore.value_or(league::WeekKey{}), tonight));
  // The week's half and last season's averages still in sight, on from
  // the week before's.
  if (league.night.start) {
    keepHalfWeek(league.side, *league.night.start, league.night.weekBefore, league);
  }
  keepLastSeason(league.side, league.night.weekBefore, league);
  updateHighScores(league);
  league.night.open = false;
  league.night.finished = true;
}

}  // namespace tallix::weekly
