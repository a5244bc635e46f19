/*
 * Works out the pins and handicap for absent bowlers and vacant places. The rule functions return
 * positive scores; markAbsent, vacancyLine and fillVacancy store them negated, and gameHandicap
 * reads the sign back. A game of 0 means not bowled, so a filled score must never come out as 0.
 */
#include "weekly/sheet_fillings.h"

#include <algorithm>
#include <cmath>

#include "basics/plain_text.h"

namespace tallix::weekly {
namespace {

using league::AbsenteeScore;
using league::Figures;
using league::League;
using league::LeagueRules;
namespace item = league::item;

// Made whole as averages are: 0.001 added and the fraction dropped.
float wholePins(float value) {
  // The small addition rescues a product that falls just short in float: 134.9995 gives 135, while
  // 166.5 still gives 166.
  return std::trunc(value + 0.001f);
}

bool validGame(int game) {
  return game >= item::game1 && game <= item::game3;
}

}  // namespace

// For an average of 185, a rule of 10 pins less gives 175, and one of 90 percent gives 166.5, cut
// to 166.
std::optional<float> absenteeScore(const LeagueRules& rules, float average) {
  if (average <= 0) return std::nullopt;
  float score = 0;
  switch (rules.absenteeScore) {
    case AbsenteeScore::typed:
      return std::nullopt;
    case AbsenteeScore::averageLess:
      score = average - static_cast<float>(rules.absenteePins);
      break;
    case AbsenteeScore::percentOfAverage:
      score = wholePins(average * static_cast<float>(rules.absenteePercent) / 100);
      break;
  }
  score = std::min(score, static_cast<float>(league::mostRulePins));
  // An average of 8 less 10 pins would be -2, which markAbsent would negate into a bowled game of
  // 2; anything below 1 is therefore no score.
  if (score < 1) return std::nullopt;
  return score;
}

bool markAbsent(const League& league, Figures& line, int game) {
  if (!validGame(game)) return false;
  const auto score = absenteeScore(league.side.rules, line[item::average]);
  if (!score) return false;
  line[game] = -*score;
  return true;
}

bool isVacantPlace(const League& league, int team, int slot) {
  const LeagueRules& rules = league.side.rules;
  if (rules.vacancyScore == 0 || team == rules.byeTeam) return false;
  if (team < 1 || team > league.teamCount) return false;
  // Sub lines come after the regular places and are never vacant, even with a blank name.
  if (slot < 1 || slot > std::min(league.bowlersPerTeam, league::maxBowlersPerTeam)) return false;
  return basics::withoutBlanksAround(league.bowlerNames[team][slot]).empty();
}

std::optional<float> vacancyScore(const League& league, const Figures& place) {
  const LeagueRules& rules = league.side.rules;
  if (rules.vacancyScore == 0) return std::nullopt;
  const bool woman = league.mixedLeague == "Y" && place[item::sex] == 2;
  // A women's score of 0 means none is set, and the general one applies.
  const int score =
      woman && rules.vacancyScoreWomen != 0 ? rules.vacancyScoreWomen : rules.vacancyScore;
  return static_cast<float>(score);
}

std::optional<league::SheetLine> vacancyLine(const League& league, int team, int slot) {
  if (!isVacantPlace(league, team, slot)) return std::nullopt;
  // Safe to dereference: a vacant place implies a vacancy score other than 0.
  const float score = *vacancyScore(league, league.figures[team][slot]);
  league::SheetLine line{.handicap = static_cast<float>(league.side.rules.vacancyHandicap)};
  for (int g = item::game1; g <= item::game3; ++g) line.games[g] = -score;
  return line;
}

// Only the games and this week's handicap are written; the line's series stays as it was.
bool fillVacancy(League& league, int team, int slot) {
  const auto filled = vacancyLine(league, team, slot);
  if (!filled) return false;
  Figures& line = league.figures[team][slot];
  for (int g = item::game1; g <= item::game3; ++g) line[g] = filled->games[g];
  line[item::handicapThisWeek] = filled->handicap;
  return true;
}

float gameHandicap(const League& league, int team, int slot, int game) {
  if (team < 1 || team > league::maxTeams || slot < 1 || slot > league::maxSlot ||
      !validGame(game)) {
    return 0;
  }
  const Figures& line = league.figures[team][slot];
  return gameHandicap(league, team, slot, line[game], line[item::handicapThisWeek]);
}

float gameHandicap(const League& league, int team, int slot, float game, float handicap) {
  if (game == 0) return 0;
  // Absent and vacant games are both negative, so the place itself must be looked at. With
  // handicap 20, a game of 180 adds 20, an absentee's -166 adds 0 unless the rule allows it, and a
  // vacant -120 adds 20.
  if (game < 0 && !league.side.rules.absenteeHandicap && !isVacantPlace(league, team, slot)) {
    return 0;
  }
  return handicap;
}

}  // namespace tallix::weekly
