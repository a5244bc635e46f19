/*
 * Zeroes the season's tables in place and whole, whatever the team, bowler and sub counts are;
 * dataChanged lies outside SavedLeague, so setting it is left to the caller.
 */
#include "league/league.h"

namespace tallix::league {

void clearSeasonFigures(SavedLeague& league) {
  for (auto& team : league.figures) {
    for (Figures& line : team) line.fill(0);
  }
  for (Figures& sub : league.subFigures) sub.fill(0);
  league.highNames.fill("");
  league.highScores.fill(0);
}

}  // namespace tallix::league
