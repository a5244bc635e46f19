/*
 * Changes a league's names and figures in place. swapSubAndBowler marks the league changed itself;
 * clearSeasonFigures gets only the saved part, which has no such mark, so its caller must set it.
 */
#include "league/league.h"

#include <utility>

#include "league/bowler_numbers.h"

namespace tallix::league {

void clearSeasonFigures(SavedLeague& league) {
  for (auto& team : league.figures) {
    for (Figures& line : team) line.fill(0);
  }
  for (Figures& sub : league.subFigures) sub.fill(0);
  league.highNames.fill("");
  league.highScores.fill(0);
}

void swapSubAndBowler(League& league, int sub, int team, int slot) {
  std::swap(league.subNames[sub], league.bowlerNames[team][slot]);
  auto& subFigures = league.subFigures[sub];
  auto& bowler = league.figures[team][slot];
  // From 1, so that item 0 stays with its place.
  for (int i = 1; i <= maxItem; ++i) std::swap(subFigures[i], bowler[i]);
  swapBowlerNumbers(league.side, sub, team, slot);
  league.markChanged();
}

}  // namespace tallix::league
