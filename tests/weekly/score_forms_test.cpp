// The forms a night's scores file comes in besides a row per bowler: a row
// per bowler and game, and a lane system's tab-separated league export,
// each told by its header and gathered per bowler; and the teams that
// matched exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "league/bowler_numbers.h"
#include "weekly/import_file.h"
#include "weekly/score_import.h"
#include "weekly/score_import_fixture.h"
#include "weekly/team_sheet.h"

namespace tallix::weekly {
namespace {

using AbsenteeScore = league::AbsenteeScore;

// Reads the file in binary, so that its line ends and any bytes outside ASCII reach the importer
// as they are. A file that cannot be opened gives an empty string, not an error here.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(TALLIX_SOURCE_DIR) + "/tests/weekly/fixtures/" + name,
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes the same two steps for each form of file: bytes to a table, then the table to matched
// rows. Week 0, the default, means that no night is known, so an export's week is not compared
// with one.
ScoreImport fromBytes(const League& league, const std::string& bytes, int week = 0) {
  return matchScores(league, importTable(bytes), week);
}

// The fixtures' league: fourTeams with the roster sub's handicap worked out.
League fixtureLeague() {
  League league = fourTeams();
  league.subFigures[1][item::handicapNextWeek] = bowlerHandicap(league, 120);
  return league;
}

const std::string exportHeader =
    "*01/14/2027 21:45\tLaneMaster\tTuesday Mixers\tWeek 5\t7:00 PM\t12\tWinter league\r\n";

// A lane export's bowler row: team, game, place, record, number, sub mark,
// mark, score, lane, name, frames, handicap, average.
std::string exportRow(const std::string& team, int game, int place, const std::string& number,
                      const std::string& sub, const std::string& mark, const std::string& score,
                      const std::string& name, const std::string& handicap = "",
                      const std::string& average = "") {
  // Makes 13 fields, the number the importer asks for; an empty handicap or average still needs
  // its tab, or the row would be refused as too short. The lane is fixed at 1, so a test of rows
  // without a lane has to write its own.
  return team + "\t" + std::to_string(game) + "\t" + std::to_string(place) + "\t9" +
         std::to_string(game) + "\t" + number + "\t" + sub + "\t" + mark + "\t" + score + "\t1\t" +
         name + "\tX|X|9/\t" + handicap + "\t" + average + "\r\n";
}

// A bowler's three games in a lane export.
std::string exportBowler(const std::string& team, int place, const std::string& sub,
                         const std::string& mark, const std::string& name,
                         const std::string& number = "", const std::string& handicap = "",
                         const std::string& average = "") {
  std::string rows;
  // The games score 141, 142 and 143, each different, so a score put in the wrong game would show.
  for (int g = 1; g <= 3; ++g) {
    rows += exportRow(team, g, place, number, sub, mark, std::to_string(140 + g), name, handicap,
                      average);
  }
  return rows;
}

TEST(ScoreForms, ALaneExportIsReadWholeWithItsTeamRowsAndMarks) {
  const ScoreImport import = fromBytes(fixtureLeague(), fixture("lane_export.txt"), 5);
  ASSERT_EQ(import.problem, "");
  // Each bowler is listed once, at one line number, though his games are on several rows. The two
  // to look at are the absentee and the new sub. The league's spelling of the second bowler has
  // its accented letters as single DOS code page bytes, \x82 and \xA4, and still matches the plain
  // name in the file.
  EXPECT_EQ(import.report(),
            (std::vector<std::string>{
                "Line Team                 Name in the file     Taken as",
                "   4 Alley Cats           Ann Lee              Ann Lee",
                "   5 Alley Cats           Jose Munoz           Jos\x82 Mu\xA4oz; "
                "absent: the file's scores to confirm",
                "   6 Alley Cats           Bob Smith            Bob Smith",
                "   7 Alley Cats           Sue Ray              sub Sue Ray",
                "  19 Pin Pals             Jon Smith            Jon Smith",
                "  20 Pin Pals             Jan Smith            Jan Smith",
                "  21 Pin Pals             Carl Fox             Carl Fox",
                "  22 Pin Pals             Pat Kelly            new sub: average 130",
                "",
                "8 rows: 6 matched, 2 to look at (close matches, new subs, games "
                "or handicaps to type), 0 refused.",
                "The lane system's export (LaneMaster): Tuesday Mixers (league "
                "12), week 5, written 01/14/2027 21:45.",
                "Lanes: not every team has a lane in the file; they are typed.",
                "Not in the file, typed as usual: Smith- Jones and Split Ends.",
            }));
  // The team rows and the record numbers and frames are no bowler's.
  const auto& alley = import.teams[1];
  // Games are in slots 1 to 3, and slot 0 is not a game.
  EXPECT_EQ(alley.bowlers[1]->games, (std::array<float, 4>{0, 152, 168, 143}));
  // A score below zero is one bowled by nobody: 150 in the file for an absentee is kept as -150.
  EXPECT_EQ(alley.bowlers[2]->games, (std::array<float, 4>{0, -150, -150, -150}));
  // An ASSERT, because subs[0] is read next.
  ASSERT_EQ(alley.subs.size(), 1U);
  EXPECT_EQ(alley.subs[0].rosterSub, 1);
  EXPECT_EQ(alley.lane, 1);
  EXPECT_EQ(import.teams[2].subs[0].name, "Pat Kelly");
}

// Every mark of a lane export's row, the absentee's by the league's rule
// where it has one, the vacancy's likewise.
TEST(ScoreForms, ALaneExportsMarks) {
  // A case sets the league's two rules, gives the rows and names what should come of them. vacancy
  // 0 means no rule. line is the line of the team's sheet to look at, counted from 1, and
  // firstToType is the first such line that the user still has to type or confirm, 0 for none.
  struct Case {
    const char* what;
    std::string rows;
    AbsenteeScore absentee;
    int vacancy;
    std::string outcome;
    RowResult result;
    std::array<float, 4> games;  // the row's line as filled: Al Po's, or the one it names
    int firstToType = 0;
    int line = 1;
  };
  // The scores that exportBowler writes, 140 plus the game number.
  const std::array<float, 4> scored{0, 141, 142, 143};
  const std::vector<Case> cases = {
      {"no mark", exportBowler("004", 1, "", "", "Al Po"), AbsenteeScore::typed, 0, "Al Po",
       RowResult::exact, scored},
      {"absent, no rule: the export's score to confirm",
       exportBowler("004", 1, "", "A", "Al Po"),
       AbsenteeScore::typed,
       0,
       "Al Po; absent: the file's scores to confirm",
       RowResult::flagged,
       {0, -141, -142, -143},
       1},
      {"absent by the league's rule",
       exportBowler("004", 1, "", "a", "Al Po"),
       AbsenteeScore::averageLess,
       0,
       "Al Po; absent: 120 a game by the league's rule, not the file's 141 142 143",
       RowResult::exact,
       {0, -120, -120, -120}},
      {"absent in one game",
       exportRow("004", 1, 1, "", "", "", "150", "Al Po") +
           exportRow("004", 2, 1, "", "", "A", "130", "Al Po") +
           exportRow("004", 3, 1, "", "", "", "160", "Al Po"),
       AbsenteeScore::averageLess,
       0,
       "Al Po; absent in game 2: 120 a game by the league's rule, not the file's 130",
       RowResult::exact,
       {0, 150, -120, 160}},
      {"a sub of the roster", exportBowler("004", 4, "S", "", "Sue Ray"), AbsenteeScore::typed, 0,
       "sub Sue Ray", RowResult::exact, scored, 0, 4},
      {"a new sub with the export's handicap",
       exportBowler("004", 4, "s", "", "Pat Kelly", "", "50"), AbsenteeScore::typed, 0, "new sub",
       RowResult::flagged, scored, 0, 4},
      {"vacant, no rule: the export's scores to confirm",
       exportBowler("004", 3, "", "V", ""),
       AbsenteeScore::typed,
       0,
       "vacant place 3; the file's scores to confirm; no average, handicap to type",
       RowResult::flagged,
       {0, -141, -142, -143},
       3,
       3},
      {"vacant by the league's rule",
       exportBowler("004", 3, "", "V", "VACANT"),
       AbsenteeScore::typed,
       125,
       "vacant place 3",
       RowResult::exact,
       {0, -125, -125, -125},
       0,
       3},
      {"vacant where the league has a bowler",
       exportBowler("004", 2, "", "V", ""),
       AbsenteeScore::typed,
       125,
       "refused: vacant in the file, but place 2 is Bo Li's",
       RowResult::refused,
       {}},
      {"vacant in one game only",
       exportRow("004", 1, 3, "", "", "V", "120", "") +
           exportRow("004", 2, 3, "", "", "", "120", "") +
           exportRow("004", 3, 3, "", "", "", "120", ""),
       AbsenteeScore::typed,
       0,
       "refused: a place vacant in some games only",
       RowResult::refused,
       {}},
      {"a mark the export does not have",
       exportBowler("004", 1, "", "X", "Al Po"),
       AbsenteeScore::typed,
       0,
       "refused: the mark is not A or V (line 2)",
       RowResult::refused,
       {}},
      {"a sub mark the export does not have",
       exportBowler("004", 1, "Y", "", "Al Po"),
       AbsenteeScore::typed,
       0,
       "refused: the sub mark is not S (line 2)",
       RowResult::refused,
       {}},
      {"a game missing",
       exportRow("004", 1, 1, "", "", "", "150", "Al Po") +
           exportRow("004", 3, 1, "", "", "", "160", "Al Po"),
       AbsenteeScore::typed,
       0,
       "refused: no game 2",
       RowResult::refused,
       {}},
      {"a game twice",
       exportBowler("004", 1, "", "", "Al Po") + exportRow("004", 2, 1, "", "", "", "99", "Al Po"),
       AbsenteeScore::typed,
       0,
       "refused: game 2 twice (lines 3 and 5)",
       RowResult::refused,
       {}},
      {"a game the league does not bowl",
       exportBowler("004", 1, "", "", "Al Po") + exportRow("004", 4, 1, "", "", "", "99", "Al Po"),
       AbsenteeScore::typed,
       0,
       "refused: game 4 on line 5: the league bowls 3",
       RowResult::refused,
       {}},
      {"a row cut short",
       "004\t1\t1\t91\t\t\t\t150\t1\r\n",
       AbsenteeScore::typed,
       0,
       "refused: a row of 9 fields, not 13 (line 2)",
       RowResult::refused,
       {}},
  };
  for (const auto& c : cases) {
    // A fresh league for each case, as the rules are set and the week is started on it.
    League league = fixtureLeague();
    // Empties place 3 of team 4 for the vacancy cases; place 2 keeps its bowler for the case where
    // the file and the league disagree.
    league.bowlerNames[4][3] = "";
    league.figures[4][3] = {};
    league.side.rules.absenteeScore = c.absentee;
    league.side.rules.vacancyScore = c.vacancy;
    const ScoreImport import = fromBytes(league, exportHeader + c.rows);
    // A bowler's three rows must have become one, and rows[0] is read below.
    ASSERT_EQ(import.rows.size(), 1U) << c.what;
    EXPECT_EQ(import.rows[0].outcome, c.outcome) << c.what;
    EXPECT_EQ(import.rows[0].result, c.result) << c.what;
    EXPECT_EQ(import.rows[0].line, 2) << c.what;
    // A refused row has no line on the sheet to compare, which is why those cases leave games
    // empty.
    if (c.result == RowResult::refused) continue;
    startSubsWeek(league);
    startTeamWeek(league, 4);
    const FilledSheet filled = sheetFromFile(league, 4, import.teams[4]);
    // Guards the index below. The sheet must reach the line asked for, such as 4 for a sub in
    // place 4.
    ASSERT_GE(filled.sheet.lines.size(), static_cast<std::size_t>(c.line)) << c.what;
    // The table counts sheet lines from 1, the vector from 0.
    EXPECT_EQ(filled.sheet.lines[static_cast<std::size_t>(c.line - 1)].games, c.games) << c.what;
    EXPECT_EQ(filled.firstToType, c.firstToType) << c.what;
  }
}

// A lane export's first line says what it is: a week other than the
// night's is to look at; one without a week is no export to take.
TEST(ScoreForms, ALaneExportsHeader) {
  const std::string row = exportBowler("001", 1, "", "", "Ann Lee");
  EXPECT_EQ(fromBytes(fourTeams(), exportHeader + row, 5).status(), 0);
  // The same bytes gave status 0 for week 5, so the 3 comes from the week alone and not from the
  // bowler's row.
  const ScoreImport lastWeek = fromBytes(fourTeams(), exportHeader + row, 6);
  EXPECT_EQ(lastWeek.notes[1], "The export is of week 5, the night is week 6.");
  EXPECT_EQ(lastWeek.status(), 3);
  // The check knows no night: it says the week and compares none.
  EXPECT_EQ(fromBytes(fourTeams(), exportHeader + row).status(), 0);

  struct Case {
    std::string header;
    std::string said;
  };
  // Empty fields are left out of the note, and a missing league name becomes "a league". The week
  // may be in capitals, run together with its number or have a leading zero, so Week05 is week 5,
  // but the number itself must be there. In the last case the heading, the blank line and the
  // totals are passed over instead of being refused as bowlers, which leaves no row to use.
  const std::vector<Case> cases = {
      {"*\t\t\tWEEK 12\r\n", "The lane system's export: a league, week 12."},
      {"* 2027-01-14\tLM\tTue\tWeek05\r\n",
       "The lane system's export (LM): Tue, week 5, written 2027-01-14."},
      {"*01/14/2027\tLM\tTue\tWeek\r\n",
       "The file cannot be used: line 1: the lane system's export gives no week (Week N) after "
       "the league."},
      {"*01/14/2027\tLM\tTue\tWeek 5\r\nTeam\tGame\tPlace\r\n\r\nTotals\t3\r\n",
       "The file cannot be used: no bowler's rows in the lane system's export."},
  };
  for (const auto& c : cases) {
    // The bowler's row is added just where the export should be usable. In the last case it would
    // supply the very row whose absence is being tested.
    const ScoreImport import =
        fromBytes(fourTeams(), c.header + (c.said.starts_with("The file") ? "" : row));
    const auto lines = import.report();
    // Looks through the whole report, since the expected text stands after the rows in a usable
    // file and in place of them otherwise.
    EXPECT_TRUE(std::ranges::find(lines, c.said) != lines.end()) << c.header << lines.back();
  }
}

// Team rows name the team and give its lane; the league's name goes before
// the export's number, and a name and a number of two teams are refused.
TEST(ScoreForms, ALaneExportsTeamRows) {
  // Has the same 13 fields as a bowler's row, but place 0, where bowlers count from 1, and the
  // team's name where theirs is.
  const auto teamRow = [](const std::string& team, const std::string& name,
                          const std::string& lane) {
    return team + "\t1\t0\t90\t\t\t\t450\t" + lane + "\t" + name + "\t\t\t\r\n";
  };
  struct Case {
    std::string teamRow;
    std::string team;
    std::string outcome;
  };
  // The league has no team 7, so in the first case the name alone decides. In the second the name
  // is not quite the league's, and the number 002 leads to the same team. In the third the number
  // belongs to one team and the name to another, so neither is taken. Without a team row the
  // number decides, and Jon Smith, who is not in team 3, becomes a new sub there.
  const std::vector<Case> cases = {
      {teamRow("007", "Pin Pals", "3"), "Pin Pals", "Jon Smith"},
      {teamRow("002", "The Pin Pals", "3"), "Pin Pals", "Jon Smith"},
      {teamRow("003", "Pin Pals", "3"), "3",
       "refused: team 003 in the file is Pin Pals, the league's team 2"},
      {"", "Smith- Jones", "new sub: no average, handicap to type"},
  };
  for (const auto& c : cases) {
    // The bowler's row carries the number of the team row before it, or 003 where there is none;
    // the number is the first three characters.
    const std::string bowler =
        exportBowler(c.teamRow.empty() ? "003" : c.teamRow.substr(0, 3), 1, "", "", "Jon Smith");
    ScoreImport import = fromBytes(fourTeams(), exportHeader + c.teamRow + bowler);
    ASSERT_EQ(import.rows.size(), 1U) << c.teamRow;
    EXPECT_EQ(import.rows[0].outcome, c.outcome) << c.teamRow;
    if (c.outcome.starts_with("refused: team")) continue;
    EXPECT_EQ(import.rows[0].team, c.team) << c.teamRow;
  }
  // Bowler rows without a lane are on their team row's.
  std::string laneless;
  // Written out by hand because exportRow puts lane 1 in each row. The lane field stays, empty, so
  // there are still 13 fields.
  for (int g = 1; g <= 3; ++g) {
    laneless += "002\t" + std::to_string(g) + "\t1\t9\t\t\t\t150\t\tJon Smith\t\t\t\r\n";
  }
  const ScoreImport onTeamLane =
      fromBytes(fourTeams(), exportHeader + teamRow("002", "Pin Pals", "3") + laneless);
  // The 3 can come from the team row alone.
  EXPECT_EQ(onTeamLane.teams[2].lane, 3);
}

TEST(ScoreForms, ARowPerBowlerAndGameIsGatheredPerBowler) {
  const ScoreImport import = fromBytes(fixtureLeague(), fixture("per_game.csv"));
  ASSERT_EQ(import.problem, "");
  // One outcome per bowler, not one per game. A bowler can be found by name and still need typing,
  // as with Carl Fox, whose handicap is not known.
  EXPECT_EQ(outcomes(import),
            (std::vector<std::string>{"Ann Lee", "Bob Smith", "sub Sue Ray", "Jon Smith",
                                      "Jan Smith", "Carl Fox; no average, handicap to type",
                                      "new sub: no average, handicap to type"}));
  EXPECT_EQ(import.rows[0].line, 2);
  // Bob Smith, third in team 1, with his three rows put into the slots of their games.
  EXPECT_EQ(import.teams[1].bowlers[3]->games, (std::array<float, 4>{0, 171, 180, 165}));
  EXPECT_EQ(import.startingLane, 0);  // two teams of four on lanes

  const std::string header = "Bowler,Team,Game,Score,Absent,Lane\n";
  struct Case {
    const char* what;
    std::string rows;
    std::string outcome;
    std::array<float, 4> games;
  };
  const std::vector<Case> cases = {
      {"in any order",
       "Al Po,4,3,160,,1\nAl Po,4,1,150,,1\nAl Po,4,2,155,,1\n",
       "Al Po",
       {0, 150, 155, 160}},
      {"absent in a game, no rule",
       "Al Po,4,1,150,,1\nAl Po,4,2,,Y,1\nAl Po,4,3,160,,1\n",
       "Al Po; absent in game 2: games to type",
       {0, 150, 0, 160}},
      {"a game missing", "Al Po,4,1,150,,1\nAl Po,4,3,160,,1\n", "refused: no game 2", {}},
      {"a bowler twice",
       "Al Po,4,1,150,,1\nAl Po,4,2,150,,1\nAl Po,4,3,150,,1\nal po,4,2,99,,1\n",
       "refused: game 2 twice (lines 3 and 5)",
       {}},
      {"a game without a score",
       "Al Po,4,1,150,,1\nAl Po,4,2,,,1\nAl Po,4,3,160,,1\n",
       "refused: no score for game 2",
       {}},
      {"a game number that is none",
       "Al Po,4,1,150,,1\nAl Po,4,two,150,,1\n",
       "refused: the game number on line 3 is not one",
       {}},
  };
  for (const auto& c : cases) {
    // fourTeams comes without a rule for absentees, so the absent game is left to type.
    const ScoreImport one = fromBytes(fourTeams(), header + c.rows);
    ASSERT_EQ(one.rows.size(), 1U) << c.what;
    EXPECT_EQ(one.rows[0].outcome, c.outcome) << c.what;
    // The games of a refused bowler are not compared.
    if (c.outcome.starts_with("refused")) continue;
    EXPECT_EQ(one.teams[4].bowlers[1]->games, c.games) << c.what;
  }
  EXPECT_EQ(fromBytes(fourTeams(), "Bowler,Team,Game number\nAl Po,4,1\n").report()[0],
            "The file cannot be used: line 1: a Game number column and a Score column go "
            "together.");
}

// A bowler number in the file finds its bowler before his name does, where
// the league keeps numbers; a number and a name of two bowlers are to look
// at, and so is a number the league gives another.
TEST(ScoreForms, BowlerNumbersMatchBeforeNames) {
  // A number is kept under a team and a place. Team 0 stands for the league's subs, so {0, 1} is
  // Sue Ray. The second bowler of team 1 is left without a number on purpose of the cases below: a
  // number in the file has nothing to disagree with for him.
  League league = fourTeams();
  league::keepBowlerNumber(league, {1, 1}, "8142");
  league::keepBowlerNumber(league, {1, 3}, "77");
  league::keepBowlerNumber(league, {0, 1}, "USBC-5");
  league::keepBowlerNumber(league, {2, 1}, "900");
  struct Case {
    std::string row;
    std::string outcome;
    RowResult result;
  };
  // Numbers are compared without leading zeros or regard to capitals, so 008142 is 8142 and usbc-5
  // is USBC-5; an empty number or 0 counts as none. Within the team the number wins over the name:
  // 8142 with Bob Smith's name is Ann Lee, flagged. A number held by a bowler of another team does
  // not move the row there: with 900 Ann Lee stays, and the flag names Jon Smith. The UTF-8 name
  // matches the league's own bytes for the same letters.
  const std::vector<Case> cases = {
      {"1,Ann Lee,008142", "Ann Lee", RowResult::exact},
      {"1,Anne Leigh,8142", "Ann Lee; by number 8142; the name is not the league's",
       RowResult::flagged},
      {"1,Bob Smith,8142", "Ann Lee; by number 8142; the name is Bob Smith's", RowResult::flagged},
      {"1,Sue Ray,usbc-5", "sub Sue Ray", RowResult::exact},
      {"1,Ann Lee,123", "Ann Lee; number 123 in the file, 8142 in the league", RowResult::flagged},
      {"1,Jos\xC3\xA9 Mu\xC3\xB1oz,123", "Jos\x82 Mu\xA4oz", RowResult::exact},
      {"1,Ann Lee,900", "Ann Lee; number 900 is Jon Smith's of Pin Pals", RowResult::flagged},
      {"1,Ann Lee,", "Ann Lee", RowResult::exact},
      {"1,Ann Lee,0", "Ann Lee", RowResult::exact},
  };
  for (const auto& c : cases) {
    // The number column is headed Member here and ID in the check after the loop; both are
    // recognized.
    const ScoreImport import =
        fromBytes(league, "Team,Bowler,Member,G1,G2,G3\n" + c.row + ",1,2,3\n");
    ASSERT_EQ(import.rows.size(), 1U) << c.row;
    EXPECT_EQ(import.rows[0].outcome, c.outcome) << c.row;
    EXPECT_EQ(import.rows[0].result, c.result) << c.row;
  }
  // A league without numbers matches by name alone.
  EXPECT_EQ(outcomes(fromBytes(fourTeams(), "Team,Bowler,ID,G1,G2,G3\n1,Ann Lee,1,1,2,3\n")),
            std::vector<std::string>{"Ann Lee"});
  // The lane export's bowler number field.
  const ScoreImport exported =
      fromBytes(league, exportHeader + exportBowler("001", 1, "", "", "A. L.", "8142"));
  // "A. L." is no name in the league, so the match can come from the number alone.
  EXPECT_EQ(outcomes(exported),
            std::vector<std::string>{"Ann Lee; by number 8142; the name is not the league's"});
}

// A team matched exactly when every bowler of it is in the file, taken as
// he stands, and nothing of it is refused or left to type.
TEST(ScoreForms, TheTeamsThatMatchedExactly) {
  const std::string header = "Lane,Team,Bowler,G1,G2,G3\n";
  // A whole team, on lane 1. The rows below put teams 2, 4 and 3 on lanes 2, 3 and 4, so lane
  // order differs from the order of the numbers.
  const std::string alley = "1,1,Ann Lee,1,2,3\n1,1,Jose Munoz,1,2,3\n1,1,Bob Smith,1,2,3\n";
  // Leaves out Carl Fox, so these rows alone never make team 2 exact.
  const std::string pals = "2,2,Jon Smith,1,2,3\n2,2,Jan Smith,1,2,3\n";
  const std::string ends = "3,4,Al Po,1,2,3\n3,4,Bo Li,1,2,3\n3,4,Cy Ru,1,2,3\n";
  const std::string jones = "4,3,Dee Wu,1,2,3\n4,3,Smith- Bob,1,2,3\n4,3,Eve Ng,1,2,3\n";
  struct Case {
    const char* what;
    std::string rows;
    std::vector<int> exact;  // in lane order
  };
  // One flaw takes out its own team and leaves the others: "Dee Woo" for Dee Wu drops team 3, a
  // new sub or a second row for Bob Smith drops team 1. Adding Carl Fox completes team 2, but his
  // handicap is still to type, so it stays out. The last case differs: a refused row for team 9,
  // which the league does not have, cannot be put down to one team, and no team counts as exact.
  const std::vector<Case> cases = {
      {"Carl Fox not in the file", alley + pals + ends + jones, {1, 4, 3}},
      {"a handicap to type", alley + pals + "2,2,Carl Fox,1,2,3\n" + ends + jones, {1, 4, 3}},
      {"a close match",
       alley + pals + ends + "4,3,Dee Woo,1,2,3\n4,3,Smith- Bob,1,2,3\n" + "4,3,Eve Ng,1,2,3\n",
       {1, 4}},
      {"a new sub", alley + "1,1,Pat Kelly,1,2,3\n" + ends + jones, {4, 3}},
      {"a row of the team refused", alley + "1,1,Bob Smith,1,2,3\n" + ends + jones, {4, 3}},
      {"a refused row of no team the league has", alley + ends + "5,9,Max Po,1,2,3\n", {}},
  };
  for (const auto& c : cases) {
    const ScoreImport import = fromBytes(fourTeams(), header + c.rows);
    // The list gives the teams in lane order from slot 1 on, with slot 0 unused, and the answer
    // follows it: 4 comes before 3.
    EXPECT_EQ(import.exactTeams({0, 1, 2, 4, 3}, 4), c.exact) << c.what;
  }
  // A team's handicap typed by hand is asked on every sheet.
  League manual = fourTeams();
  // The rows of team 1 would be exact without this setting, as the check below shows, so the empty
  // answer comes from it alone.
  manual.manualTeamHandicap = "Y";
  EXPECT_TRUE(fromBytes(manual, header + alley).exactTeams({}, 4).empty());
  // Without lanes, by number.
  EXPECT_EQ(fromBytes(fourTeams(), header + jones + alley).exactTeams({}, 4),
            (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace tallix::weekly
