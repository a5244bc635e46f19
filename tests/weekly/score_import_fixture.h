/*
 * Builds a small league in memory and feeds CSV text to the score import against it. A test takes
 * the league from fourTeams, changes what its case needs, passes it with the file's text to
 * matched, and reads the result whole or through outcomes, which keeps the order of the rows.
 * Teams, slots and subs count from 1.
 */
#pragma once
// The league the score import's tests match files against, and what they
// read of a match.

#include <string>
#include <vector>

#include "basics/csv_reader.h"
#include "support/sample_leagues.h"
#include "weekly/score_import.h"
#include "weekly/weekly_update.h"

namespace tallix::weekly {

namespace item = league::item;
using league::League;

// The handicap is worked out from the same average, so set the league's handicap rules before
// calling this.
inline void bowler(League& league, int team, int slot, const char* name, float average) {
  league.bowlerNames[team][slot] = name;
  league.figures[team][slot][item::average] = average;
  league.figures[team][slot][item::handicapNextWeek] = bowlerHandicap(league, average);
}

// Four teams of three and two subs; names to match in every way.
inline League fourTeams() {
  // Jon and Jan Smith differ by one letter for ambiguous matches. Carl Fox and Tom Dunn have no
  // average, so their handicap may have to be typed.
  League league = testing::handicapLeague(4, 3);
  league.teamNames = {"", "Alley Cats", "Pin Pals", "Smith- Jones", "Split Ends"};
  bowler(league, 1, 1, "Ann Lee", 150);
  bowler(league, 1, 2, "Jos\x82 Mu\xA4oz", 160);
  bowler(league, 1, 3, "Bob Smith", 170);
  bowler(league, 2, 1, "Jon Smith", 150);
  bowler(league, 2, 2, "Jan Smith", 150);
  bowler(league, 2, 3, "Carl Fox", 0);
  bowler(league, 3, 1, "Dee Wu", 140);
  bowler(league, 3, 2, "Smith- Bob", 140);
  bowler(league, 3, 3, "Eve Ng", 140);
  bowler(league, 4, 1, "Al Po", 130);
  bowler(league, 4, 2, "Bo Li", 130);
  bowler(league, 4, 3, "Cy Ru", 130);
  league.subCount = 2;
  league.subNames[1] = "Sue Ray";
  league.subFigures[1][item::average] = 120;
  league.subNames[2] = "Tom Dunn";
  return league;
}

inline ScoreImport matched(const League& league, const std::string& csv) {
  return matchScores(league, basics::readCsv(csv));
}

inline std::vector<std::string> outcomes(const ScoreImport& import) {
  std::vector<std::string> all;
  for (const auto& row : import.rows) all.push_back(row.outcome);
  return all;
}

}  // namespace tallix::weekly
