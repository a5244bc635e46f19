/*
 * Checks that a roster in a CSV file is turned into names, averages, sexes, subs and numbers of a
 * league. The work has two steps: readRoster judges the rows against the set-up and notes an
 * outcome for each, then fillRoster writes the result into a league. A status of 0 means the file
 * can be taken, and 1 that something was refused; filling from a refused file must leave the saved
 * league unchanged. The tests check the outcomes' wording, the stored fields and the printed
 * report.
 */
#include "weekly/roster_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/csv_reader.h"
#include "league/bowler_numbers.h"
#include "support/sample_leagues.h"

namespace tallix::weekly {
namespace {

namespace item = league::item;
using league::League;

// The set-up of a new mixed league of four teams of two.
League newLeague() {
  // Four teams of two are the limits that the refusals further down run into.
  League league = testing::handicapLeague(4, 2);
  league.mixedLeague = "Y";
  return league;
}

// The league is passed as const: reading plans the changes, and fillRoster makes them.
RosterImport read(const League& league, const std::string& csv) {
  return readRoster(league, basics::readCsv(csv));
}

// Keeps the file's order, so an expected list can be read beside the rows.
std::vector<std::string> outcomes(const RosterImport& roster) {
  std::vector<std::string> all;
  for (const auto& row : roster.rows) all.push_back(row.outcome);
  return all;
}

// The two spellings of Alley Cats are one team, since case is ignored, and it takes number 1. The
// row with a 2 gives a team by number, and the row marked Y is a sub and needs no team.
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
  // A name left over in a place that the file does not fill; the filling below has to clear it.
  league.bowlerNames[2][2] = "Last Season";
  fillRoster(league, roster);
  EXPECT_EQ(league.teamNames[1], "Alley Cats");
  // Team 2 came by number alone, and the set-up had no name for it either.
  EXPECT_EQ(league.teamNames[2], "");
  EXPECT_EQ(league.bowlerNames[1][1], "Ann Lee");
  // The comma in the quoted field is stored as a hyphen.
  EXPECT_EQ(league.bowlerNames[1][2], "Bob Smith- Jr");
  EXPECT_EQ(league.bowlerNames[2][1], "Carl Fox");
  EXPECT_EQ(league.bowlerNames[2][2], "");
  const auto& ann = league.figures[1][1];
  EXPECT_EQ(ann[item::averageMode], 2);
  EXPECT_EQ(ann[item::average], 152);
  // The average was cut to 152 first: (200 - 152) x 80 % is 38.4, stored as 38.
  EXPECT_EQ(ann[item::handicapNextWeek], 38);
  EXPECT_EQ(ann[item::sex], 2);
  const auto& bob = league.figures[1][2];
  EXPECT_EQ(bob[item::averageMode], 1);  // no average given: calculated
  EXPECT_EQ(bob[item::sex], 1);
  EXPECT_EQ(league.subCount, 1);
  EXPECT_EQ(league.subNames[1], "Sue Ray");
  EXPECT_EQ(league.subFigures[1][item::average], 120);
  // (200 - 120) x 80 % is exactly 64.
  EXPECT_EQ(league.subFigures[1][item::handicapNextWeek], 64);
  EXPECT_EQ(league.subFigures[1][item::sex], 2);
}

// An ID column gives each bowler and sub his number, kept with him; a
// number twice, or one no association writes, is refused.
TEST(RosterImport, BowlerNumbersAreKeptPerBowlerAndSub) {
  League league = newLeague();
  league::keepBowlerNumber(league, {1, 2}, "OLD-1");  // a place the file fills without one
  const RosterImport roster = read(league,
                                   "Team,Bowler,Member,Sub\n"
                                   "1,Ann Lee,8142-12345,\n"
                                   "1,Bob Ray,,\n"
                                   "2,Cy Hart,0,\n"
                                   ",Sue Kane,usbc.5,Y\n");
  ASSERT_EQ(roster.status(), 0) << roster.report()[1];
  EXPECT_EQ(outcomes(roster),
            (std::vector<std::string>{"team 1, bowler 1, number 8142-12345", "team 1, bowler 2",
                                      "team 2, bowler 1", "sub 1, number usbc.5"}));
  fillRoster(league, roster);
  EXPECT_EQ(league::bowlerNumber(league, {1, 1}), "8142-12345");
  // Bob's empty field takes away the number that his place held before.
  EXPECT_EQ(league::bowlerNumber(league, {1, 2}), "");
  // Team 0 in the key stands for the subs, and the second number is the sub's.
  EXPECT_EQ(league::bowlerNumber(league, {0, 1}), "usbc.5");
  // Ann's and Sue's remain. The 0 given for Cy Hart means no number and is not kept.
  EXPECT_EQ(league.side.numbers.size(), 2U);

  const RosterImport wrong = read(newLeague(),
                                  "Team,Bowler,ID\n"
                                  "1,Ann Lee,12 34\n"
                                  "1,Bob Ray,77\n"
                                  "2,Cy Hart,077\n");
  // Leading zeros do not make another number, so 077 repeats 77. The space in 12 34 is refused as
  // a character. A refused row takes no place on the team, which is why Bob becomes bowler 1.
  EXPECT_EQ(outcomes(wrong), (std::vector<std::string>{
                                 "refused: the number is not 1 to 16 letters, digits, -, . or /",
                                 "team 1, bowler 1, number 77",
                                 "refused: number 077 is in the file already (line 3)"}));
}

TEST(RosterImport, TeamsByNumberAndByName) {
  League league = newLeague();
  // Index 0 is unused, so Pin Pals is team 1 and Alley Cats team 2.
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

// A name the set-up knows is that team, and a number and its team's name
// are one team, whichever row comes first.
TEST(RosterImport, ATeamGivenByNumberAndByNameIsOneTeam) {
  League league = newLeague();
  league.bowlersPerTeam = 3;
  // The literal is split because the e of "es" is a hex digit and would be read as part of the
  // escape. \x82 is é in the league's one-byte character set, while the files below spell it in
  // UTF-8.
  league.teamNames = {"",
                      "Les Quilles Dor\x82"
                      "es",
                      "Pin Pals", "Alley Cats", "Split Ends"};
  struct Case {
    std::string rows;
    std::vector<std::string> outcomes;
  };
  // A name may come before the row that ties it to a number, as with Strikers, so numbers can be
  // settled only once the whole file is known. New Team takes 2 although the set-up calls that
  // team Pin Pals, because no row gives 2 or that name. The spelling without the accent still
  // matches.
  const std::vector<Case> cases = {
      {"1,,Carl Fox\nLes Quilles Dor\xC3\xA9"
       "es,,Ann Lee\nNew Team,,Bob Ray\n",
       {"team 1, bowler 1", "team 1, bowler 2", "team 2, bowler 1"}},
      {"les quilles dorees,,Ann Lee\n1,,Carl Fox\n", {"team 1, bowler 1", "team 1, bowler 2"}},
      // Every number given, and teams given by their names too.
      {"1,,A1\n2,,A2\n3,,A3\n4,,A4\nPin Pals,,B2\nSplit Ends,,B4\n",
       {"team 1, bowler 1", "team 2, bowler 1", "team 3, bowler 1", "team 4, bowler 1",
        "team 2, bowler 2", "team 4, bowler 2"}},
      // The file's own name for a team given by number is that team too.
      {"Strikers,,Dee Wu\n3,Strikers,Eve Ng\n", {"team 3, bowler 1", "team 3, bowler 2"}},
  };
  for (const auto& c : cases) {
    const RosterImport roster = read(league, "Team,Team name,Bowler\n" + c.rows);
    EXPECT_EQ(outcomes(roster), c.outcomes) << c.rows;
    EXPECT_EQ(roster.status(), 0) << c.rows;
  }
  // A team given by number keeps the set-up's name unless Team name gives one.
  League filled = league;
  // The upper-case spelling finds team 1 but must not replace its stored name.
  fillRoster(filled, read(league, "Team,Bowler\n1,Carl Fox\nLES QUILLES DOREES,Ann Lee\n"));
  EXPECT_EQ(filled.teamNames[1],
            "Les Quilles Dor\x82"
            "es");
  EXPECT_EQ(filled.bowlerNames[1][2], "Ann Lee");
}

// Names as the file spells them when it mixes cases, the league's name case
// for a name written in one case; a decimal comma where the comma does not
// separate.
TEST(RosterImport, KeepsTheFilesSpellingAndReadsDecimalCommas) {
  League league = newLeague();
  // Three places are needed for the three bowlers of USBC Stars.
  league.bowlersPerTeam = 3;
  const RosterImport roster = read(league,
                                   "Team;Bowler;Average;Sub\n"
                                   "USBC Stars;Zo\xC3\xAB O'Brien;151,5;\n"
                                   "USBC Stars;P\xC3\xA9rez-N\xC3\xBA\xC3\xB1"
                                   "ez;;\n"
                                   "USBC Stars;ANN MACDONALD;140,0;\n"
                                   "the spares;bob o'neil;;\n"
                                   ";Di McNeil-Smith;120;Y\n");
  ASSERT_EQ(roster.status(), 0) << roster.report()[1];
  fillRoster(league, roster);
  // Mixed case is kept as written, so USBC is not turned into Usbc. The name in small letters
  // below gets its capitals from the league's name case.
  EXPECT_EQ(league.teamNames[1], "USBC Stars");
  EXPECT_EQ(league.teamNames[2], "The Spares");
  // The UTF-8 pair for ë becomes the single byte \x89.
  EXPECT_EQ(league.bowlerNames[1][1], "Zo\x89 O'Brien");
  EXPECT_EQ(league.bowlerNames[1][2],
            "P\x82rez-N\xA3\xA4"
            "ez");
  // Written in capitals throughout, the name is recased, with a capital after Mac. In the next
  // name the letter after the apostrophe stays small.
  EXPECT_EQ(league.bowlerNames[1][3], "Ann MacDonald");
  EXPECT_EQ(league.bowlerNames[2][1], "Bob O'neil");
  EXPECT_EQ(league.subNames[1], "Di McNeil-Smith");
  // Semicolons separate the columns here, so 151,5 is read as 151.5 and the fraction dropped.
  EXPECT_EQ(league.figures[1][1][item::average], 151);
  EXPECT_EQ(league.figures[1][3][item::average], 140);

  // Where the comma is the separator it is no decimal sign, even inside quotes.
  const RosterImport commaFile = read(league, "Team,Bowler,Average\n1,Ann Lee,\"151,5\"\n");
  EXPECT_EQ(commaFile.rows[0].outcome, "refused: the average is not a number from 0 to 300");
}

TEST(RosterImport, WhatDoesNotFitTheSetUpIsSaidAndNothingIsTaken) {
  std::string subs;
  // Eleven subs, one over the limit, with names from Sub B to Sub L so that none is refused as a
  // repeat. The x under Team does not matter for a sub.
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
      {"1,Al\nTwenty-One Characters,Bo\n", "refused: the team's name is longer than 20 characters",
       3},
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
    // Taken after reading and before filling, so a difference could come only from fillRoster.
    const League before = league;
    fillRoster(league, roster);
    EXPECT_EQ(static_cast<league::SavedLeague&>(league),
              static_cast<const league::SavedLeague&>(before))
        << c.rows;
  }
}

TEST(RosterImport, TheReport) {
  const RosterImport roster = read(newLeague(), "Team;Bowler;Sub\n1;Ann Lee;\n;Sue Ray;Y\n");
  // A usable file gives a heading, a line for each row, a count, and the teams still to be typed
  // by hand. Subs show (sub) in place of a team.
  EXPECT_EQ(roster.report(), (std::vector<std::string>{
                                 "Line Team                 Name in the file     Taken as",
                                 "   2 1                    Ann Lee              team 1, bowler 1",
                                 "   3 (sub)                Sue Ray              sub 1",
                                 "",
                                 "2 rows: all can be taken.",
                                 "Not in the file, typed as usual: teams 2, 3 and 4.",
                             }));
  // A fault in the file as a whole replaces the table by a single line, since no row could be
  // judged.
  EXPECT_EQ(read(newLeague(), "Bowler\nAnn\n").report(),
            std::vector<std::string>{"The file cannot be used: line 1: no Team column."});
  // With a Team column but none for names, there is nobody to take.
  EXPECT_EQ(read(newLeague(), "Team,Average\n1,150\n").status(), 1);
  const RosterImport headingOnly = read(newLeague(), "Team,Bowler\n");
  EXPECT_EQ(
      headingOnly.report(),
      std::vector<std::string>{"The file cannot be used: line 1: no rows under the heading."});
  // No row was refused here, yet the status must be 1, or an empty file would pass as a good one.
  EXPECT_EQ(headingOnly.status(), 1);
}

}  // namespace
}  // namespace tallix::weekly
