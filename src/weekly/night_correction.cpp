#include "weekly/night_correction.h"

#include <string>

#include "league/league_file.h"
#include "platform/errors.h"
#include "weekly/league_night.h"
#include "weekly/team_sheet.h"
#include "weekly/weekly_update.h"

namespace tallix::weekly {
namespace {

using league::League;
using league::NightProgress;
using league::SavedLeague;
using league::TeamSheet;

// The night's start and a sheet for every confirmed lane.
bool kept(const NightProgress& night) {
  return night.start && night.teamsConfirmed > 0 &&
         static_cast<int>(night.sheets.size()) == night.teamsConfirmed;
}

void checkLane(const League& league, int lane) {
  if (!kept(league.night) || lane < 1 || lane > league.night.teamsConfirmed) {
    throw platform::RunTimeError(
        platform::error::illegalFunctionCall,
        "no confirmed team on lane " + std::to_string(lane) + " to correct");
  }
}

// The whole night worked again, as far as it got: the teams not yet entered
// as they stand (a sheet begun when the night was cut short is kept), the
// new subs on the roster, and the points and high scores if they were done.
League wholeNightAgain(const League& league, const SheetOfLane& sheetOf) {
  const NightProgress& was = league.night;
  League night = nightWorkedAgain(league, was.teamsConfirmed, sheetOf);
  for (int lane = was.teamsConfirmed + 1; lane <= league.teamCount; ++lane) {
    const int team = league.laneOrder[lane];
    if (team < 1 || team > league.teamCount) continue;
    night.figures[team] = league.figures[team];
    night.bowlerNames[team] = league.bowlerNames[team];
  }
  endNightEntry(night);
  night.night.entered = was.entered;
  if (was.finished) finishNight(night);
  return night;
}

const TeamSheet& keptSheet(const League& league, int lane) {
  return league.night.sheets[static_cast<std::size_t>(lane - 1)];
}

int newSubsBefore(const League& league, int lane) {
  int count = 0;
  for (int l = 1; l < lane; ++l) count += newSubsOf(keptSheet(league, l));
  return count;
}

// A later team's sub numbered among the new subs from this lane's on, when
// the lane's count of new subs changes and so renumbers them.
bool laterSubsMove(const League& league, int lane, const TeamSheet& sheet) {
  if (newSubsOf(sheet) == newSubsOf(keptSheet(league, lane))) return false;
  const int firstMoved = league.night.subsAtStart + newSubsBefore(league, lane) + 1;
  for (int later = lane + 1; later <= league.night.teamsConfirmed; ++later) {
    for (const league::SheetSub& sub : keptSheet(league, later).subs) {
      if (sub.rosterSub >= firstMoved) return true;
    }
  }
  return false;
}

}  // namespace

NightCorrection nightCorrection(const League& league) {
  const NightProgress& night = league.night;
  if (night.saved) return NightCorrection::saved;
  if (!kept(night)) return NightCorrection::noNight;
  const League again = wholeNightAgain(
      league, [&](int lane) -> const TeamSheet& { return keptSheet(league, lane); });
  return league::formatLeagueFile(again) == league::formatLeagueFile(league)
             ? NightCorrection::ready
             : NightCorrection::editedSince;
}

League nightBeforeLane(const League& league, int lane) {
  checkLane(league, lane);
  League night = nightWorkedAgain(league, lane - 1,
                                  [&](int l) -> const TeamSheet& { return keptSheet(league, l); });
  startTeamWeek(night, league.laneOrder[lane]);
  return night;
}

int newSubRoom(const League& league, int lane) {
  checkLane(league, lane);
  int others = 0;
  for (int l = 1; l <= league.night.teamsConfirmed; ++l) {
    if (l != lane) others += newSubsOf(keptSheet(league, l));
  }
  return league::maxSubs - league.night.subsAtStart - others;
}

bool correctNight(League& league, int lane, const TeamSheet& sheet) {
  checkLane(league, lane);
  if (sheet.team != league.laneOrder[lane]) {
    throw platform::RunTimeError(
        platform::error::illegalFunctionCall,
        "lane " + std::to_string(lane) + " is not team " + std::to_string(sheet.team) + "'s");
  }
  if (newSubsOf(sheet) > newSubRoom(league, lane) || laterSubsMove(league, lane, sheet)) {
    return false;
  }
  League again = wholeNightAgain(
      league, [&](int l) -> const TeamSheet& { return l == lane ? sheet : keptSheet(league, l); });
  static_cast<SavedLeague&>(league) = std::move(static_cast<SavedLeague&>(again));
  league.night = std::move(again.night);
  league.subUsed = again.subUsed;
  league.side = std::move(again.side);  // the night's unearned points, worked again
  league.markChanged();
  return true;
}

}  // namespace tallix::weekly
