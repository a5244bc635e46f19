/*
 * Makes a repeatable benchmark season from arithmetic alone: the league starts at week 0, and each
 * playNight call works one more night into that same league.
 */
#include "support/full_season.h"

#include "support/sample_leagues.h"
#include "weekly/high_scores.h"
#include "weekly/weekly_update.h"

namespace tallix::testing::fullSeason {

int game(int team, int line, int g, int night) {
  return 120 + (team * 7 + line * 13 + g * 29 + night * 11) % 150;
}

int teamOnLane(int lane, int night) {
  // Lane 1 on night 1 gets team 6; no two lanes share a team.
  return (lane - 1 + 5 * night) % 36 + 1;
}

int subFor(int lane, int night) {
  return lane <= 3 ? (lane + 3 * night) % 10 + 1 : 0;
}

std::string dateOf(int night) {
  return "Week " + std::to_string(night);
}

league::League start() {
  league::League league = fullLeague();
  league.weekNumber = 0;
  league.soundMode = 0;
  league.helpPanelOn = 0;
  return league;
}

void playNight(league::League& league, int night) {
  using namespace weekly;
  clearWeekScores(league);
  league.weekDate = dateOf(night);
  league.weekNumber += 1;
  for (int lane = 1; lane <= league.teamCount; ++lane) {
    league.laneOrder[lane] = teamOnLane(lane, night);
  }
  startSubsWeek(league);
  for (int lane = 1; lane <= league.teamCount; ++lane) {
    const int team = league.laneOrder[lane];
    const int sub = subFor(lane, night);
    commitTeamNight(league, team, sub, [=](int line, int g) { return game(team, line, g, night); });
  }
  // Points wait until every lane's team has its week committed.
  awardPoints(league);
  updateHighScores(league);
}

}  // namespace tallix::testing::fullSeason
