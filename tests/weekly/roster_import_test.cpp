/*
 * Checks the import of a roster from CSV text, which goes in two steps. readRoster takes the
 * league's set-up and the parsed table and gives a RosterImport with an outcome for each row, a
 * status and a printable report. fillRoster then writes that result into a league. A status of 1
 * means that something was refused, and then fillRoster must leave the league as it was, including
 * for rows that would have fitted.
 */
#include "weekly/roster_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/csv_reader.h"
#include "support/sample_leagues.h"

namespace tallix::weekly {
namespace {

namespace item = league::item;
using league::League;

// The set-up of a new mixed league of four teams of two.
League newLeague() {
  League league = testing::handicapLeague(4, 2);
  league.mixedLeague = "Y";
  return league;
}

RosterImport read(const League& league, const std::string& csv) {
  return readRoster(league, basics::readCsv(csv));
}

// The outcomes are texts in file order, so one comparison covers both where each row went and
// which row was refused.
std::vector<std::string> outcomes(const RosterImport& roster) {
  std::vector<std::string> all;
  for (const auto& row : roster.rows) all.push_back(row.outcome);
  return all;
}

TEST(RosterImport, FillsNamesAveragesSexAndSubsAsTheFieldsStoreThem) {
  League league = newLeague();
  const RosterImport roster = read(league,
                                   "Team,First name,Last name,Average,Sex,Sub\n"
                                   "Alley Cats,ann,LEE,152.67,F,N\n"
                                   "alley cats,Bob,\"Smith, Jr\",,M,\n"
                                   "2,Carl,Fox,140,1,\n"
                                   ",Sue,Ray,120,2,Y\n");
  ASSERT_EQ(roster.status(), 0) << roster.report()[1];
  EXPECT_EQ(outcomes(roster),
            (std::vector<std::string>{"team 1, bowler 1, average 152", "team 1, bowler 2",
                                      "team 2, bowler 1, average 140", "sub 1, average 120"}));
  // A name in a place the file does not fill. It is set after the reading and must be empty after
  // fillRoster, so the import replaces the old roster and does not merge with it.
  league.bowlerNames[2][2] = "Last Season";
  fillRoster(league, roster);
  EXPECT_EQ(league.teamNames[1], "Alley Cats");
  EXPECT_EQ(league.teamNames[2], "");
  // Names are stored as typed entry would leave them: capitals are set anew, and the comma in the
  // quoted cell becomes a hyphen, giving Smith- Jr.
  EXPECT_EQ(league.bowlerNames[1][1], "Ann Lee");
  EXPECT_EQ(league.bowlerNames[1][2], "Bob Smith- Jr");
  EXPECT_EQ(league.bowlerNames[2][1], "Carl Fox");
  EXPECT_EQ(league.bowlerNames[2][2], "");
  const auto& ann = league.figures[1][1];
  // An average from the file sets mode 2, and its fraction is dropped, not rounded: 152.67 becomes
  // 152. Next week's handicap is worked out from that average in the same step.
  EXPECT_EQ(ann[item::averageMode], 2);
  EXPECT_EQ(ann[item::average], 152);
  EXPECT_EQ(ann[item::handicapNextWeek], 38);
  EXPECT_EQ(ann[item::sex], 2);
  const auto& bob = league.figures[1][2];
  EXPECT_EQ(bob[item::averageMode], 1);  // no average given: calculated
  // M and 1 are both stored as 1, F and 2 both as 2; the four rows use each spelling once.
  EXPECT_EQ(bob[item::sex], 1);
  EXPECT_EQ(league.subCount, 1);
  EXPECT_EQ(league.subNames[1], "Sue Ray");
  EXPECT_EQ(league.subFigures[1][item::average], 120);
  EXPECT_EQ(league.subFigures[1][item::handicapNextWeek], 64);
  EXPECT_EQ(league.subFigures[1][item::sex], 2);
}

TEST(RosterImport, TeamsByNumberAndByName) {
  League league = newLeague();
  // Entry 0 is unused, as teams count from 1.
  league.teamNames = {"", "Pin Pals", "Alley Cats", "", ""};
  // A name the league has keeps its number; a new one takes the first
  // number that no row gives; Team name names a team given by number.
  const RosterImport roster = read(league,
                                   "Team,Team name,Bowler\n"
                                   "Alley Cats,,Ann Lee\n"
                                   "Split Ends,,Bob Smith\n"
                                   "1,Gutter Gang,Carl Fox\n"
                                   "1,gutter gang,Dee Wu\n"
                                   "4,Strikers,Eve Ng\n"
                                   "4,Spares,Al Po\n");
  EXPECT_EQ(outcomes(roster),
            (std::vector<std::string>{"team 2, bowler 1", "team 3, bowler 1", "team 1, bowler 1",
                                      "team 1, bowler 2", "team 4, bowler 1",
                                      "refused: the team is named Strikers (line 6)"}));
}

TEST(RosterImport, WhatDoesNotFitTheSetUpIsSaidAndNothingIsTaken) {
  std::string subs;
  // Eleven different names, Sub B to Sub L, so that the limit of ten is met and not the check for
  // a name given twice.
  for (int s = 1; s <= 11; ++s) subs += "x,Sub " + std::string(1, char('A' + s)) + ",Y\n";
  struct Case {
    std::string rows;
    std::string refusal;
    int line;
  };
  const std::vector<Case> cases = {
      {"A,Al\nB,Bo\nC,Cy\nD,Di\nE,Ed\n", "refused: more teams than the 4 of the set-up", 6},
      {"5,Al\n", "refused: no team 5: the set-up has 4 teams", 2},
      {"1,Al\n1,Bo\n1,Cy\n", "refused: more than 2 bowlers on the team, as the set-up has", 4},
      {subs, "refused: more than 10 subs", 12},
      {"1,Al\n1,AL\n", "refused: AL is in the file already (line 2)", 3},
      {"1,A Name Of Twenty-One C\n", "refused: the name is longer than 20 characters", 2},
      {"1,Al,N,301\n", "refused: the average is not a number from 0 to 300", 2},
      {"1,Al,N,,X\n", "refused: Sex is not M or F (or 1 or 2)", 2},
      {"1,Al,maybe\n", "refused: Sub is not Y or N", 2},
      {",Al\n", "refused: no team", 2},
  };
  for (const auto& c : cases) {
    League league = newLeague();
    const RosterImport roster = read(league, "Team,Bowler,Sub,Average,Sex\n" + c.rows);
    EXPECT_EQ(roster.status(), 1) << c.rows;
    ASSERT_FALSE(roster.rows.empty()) << c.rows;
    EXPECT_EQ(roster.rows.back().outcome, c.refusal) << c.rows;
    EXPECT_EQ(roster.rows.back().line, c.line) << c.rows;
    const League before = league;
    // In the first case four teams fit before the fifth is refused; none of the four may reach the
    // league.
    fillRoster(league, roster);
    EXPECT_EQ(static_cast<league::SavedLeague&>(league),
              static_cast<const league::SavedLeague&>(before))
        << c.rows;
  }
}

TEST(RosterImport, TheReport) {
  const RosterImport roster = read(newLeague(), "Team;Bowler;Sub\n1;Ann Lee;\n;Sue Ray;Y\n");
  // The semicolon serves as separator here. Teams with no row are listed at the end and do not
  // make the import fail.
  EXPECT_EQ(roster.report(), (std::vector<std::string>{
                                 "Line Team                 Name in the file     Taken as",
                                 "   2 1                    Ann Lee              team 1, bowler 1",
                                 "   3 (sub)                Sue Ray              sub 1",
                                 "",
                                 "2 rows: all can be taken.",
                                 "Not in the file, typed as usual: teams 2, 3 and 4.",
                             }));
  // When the heading or the file as a whole is unusable, the report is a single line with the
  // reason, without the table.
  EXPECT_EQ(read(newLeague(), "Bowler\nAnn\n").report(),
            std::vector<std::string>{"The file cannot be used: line 1: no Team column."});
  EXPECT_EQ(read(newLeague(), "Team,Average\n1,150\n").status(), 1);
  const RosterImport headingOnly = read(newLeague(), "Team,Bowler\n");
  EXPECT_EQ(
      headingOnly.report(),
      std::vector<std::string>{"The file cannot be used: line 1: no rows under the heading."});
  EXPECT_EQ(headingOnly.status(), 1);
}

}  // namespace
}  // namespace tallix::weekly
