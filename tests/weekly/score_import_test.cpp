/*
 * Tests the path of a score file from its CSV text to a team's sheet. matchScores, reached through
 * matched, settles each row as exact, flagged or refused and gathers the taken ones by team; the
 * tests read this as outcomes, notes, a report and a status. Several go on to sheetFromFile, which
 * fills a team's sheet after startTeamWeek has begun that team's week, with startSubsWeek called
 * first where subs may be in play. The last test also puts the sheet back on the league.
 */
#include "weekly/score_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/csv_reader.h"
#include "support/sample_leagues.h"
#include "weekly/score_import_fixture.h"
#include "weekly/team_sheet.h"
#include "weekly/weekly_update.h"

namespace tallix::weekly {
namespace {

// The files say the same thing with commas, semicolons or tabs, in other column orders and with
// the name in one column or two. Columns the import has no use for, such as Series and Comment, do
// no harm, and neither does a Game 4 column whose cells are empty.
TEST(ScoreImport, ColumnsAreKnownByTheirNamesInAnySpelling) {
  const std::vector<std::string> files = {
      "Team,Bowler,Game 1,Game 2,Game 3\n1,Ann Lee,150,160,170\n",
      "TEAM;NAME;G1;G2;G3\n1;Ann Lee;150;160;170\n",
      "team\tfirst name\tLAST_NAME\tGm1\tGm2\tGm3\n1\tAnn\tLee\t150\t160\t170\n",
      "Game3,Game2,Game1,Bowler Name,Team Name\n170,160,150,Ann Lee,Alley Cats\n",
      "Lane,Team,Name,Game 1,Game 2,Game 3,Series,Comment\n7,1,Ann Lee,150,160,170,480,good\n",
      "\"Team\",\"Bowler\",\"Game 1\",\"Game 2\",\"Game 3\",\"Game 4\"\n1,Ann Lee,150,160,170,\n",
  };
  for (const auto& file : files) {
    const ScoreImport import = matched(fourTeams(), file);
    ASSERT_EQ(import.problem, "") << file;
    ASSERT_EQ(outcomes(import), std::vector<std::string>{"Ann Lee"}) << file;
    const auto& line = import.teams[1].bowlers[1];
    ASSERT_TRUE(line) << file;
    // Games count from 1 and element 0 stays 0, which is why three games need an array of four.
    EXPECT_EQ(line->games, (std::array<float, 4>{0, 150, 160, 170})) << file;
    // One bowler of one team is enough for status 0: teams missing from the file do not raise it.
    EXPECT_EQ(import.status(), 0) << file;
  }
}

// A fault in the file as a whole leaves one line in the report and no table of rows. Columns clash
// by meaning and not by spelling, so Game 1 and G1 are both game 1. A row of empty cells is no
// row, which is why the last file has nothing under its heading.
TEST(ScoreImport, AFileThatCannotBeUsedSaysWhy) {
  struct Case {
    std::string file;
    std::string report;
  };
  const std::vector<Case> cases = {
      {"", "The file cannot be used: the file is empty."},
      {"Lane,Bowler,Game 1\n1,Ann Lee,150\n", "The file cannot be used: line 1: no Team column."},
      {"Team,First name,Game 1\n1,Ann,150\n",
       "The file cannot be used: line 1: no Bowler column (nor Name, nor First name and Last "
       "name)."},
      {"Team,Bowler,Series\n1,Ann Lee,480\n",
       "The file cannot be used: line 1: no game columns (Game 1, Game 2, Game 3; or Game "
       "number and Score)."},
      {"Team,Bowler,Game 1,G1,Game 2\n",
       "The file cannot be used: line 1: two columns are game 1."},
      {"Team,Bowler,TEAM\n", "The file cannot be used: line 1: two columns are named TEAM."},
      {"Team,Bowler,Game 1\n1,\"Ann,150\n",
       "The file cannot be used: line 2: a quoted cell is not closed."},
      {"Team,Bowler,Game 1,Game 2,Game 3\n,,\n",
       "The file cannot be used: line 1: no rows under the heading."},
  };
  for (const auto& c : cases) {
    const ScoreImport import = matched(fourTeams(), c.file);
    EXPECT_EQ(import.report(), std::vector<std::string>{c.report}) << c.file;
    EXPECT_EQ(import.status(), 1) << c.file;
  }
}

// Case, spacing, accents and the comma or hyphen after a surname do not count against an exact
// match. A single near name is taken but flagged, as Karl Foxx for Carl Fox. Jen Smith is as near
// to Jon as to Jan, so the row is refused rather than given to one of them. A name near nobody
// becomes a new sub if it fits in 20 characters; the last case has 22.
TEST(ScoreImport, MatchesTeamsAndNamesAsTheSecretaryWroteThem) {
  struct Case {
    std::string row;
    std::string team;
    std::string outcome;
    RowResult result;
  };
  const std::vector<Case> cases = {
      {"1,Ann Lee", "Alley Cats", "Ann Lee", RowResult::exact},
      {"  ALLEY   cats ,ann   LEE", "Alley Cats", "Ann Lee", RowResult::exact},
      {"alley cats,JOSE MUNOZ", "Alley Cats", "Jos\x82 Mu\xA4oz", RowResult::exact},
      {"\"Smith, Jones\",\"Smith, Bob\"", "Smith- Jones", "Smith- Bob", RowResult::exact},
      {"Pin Pals,Karl Foxx", "Pin Pals", "Carl Fox (close match); no average, handicap to type",
       RowResult::flagged},
      {"Pin Pals,Jen Smith", "Pin Pals", "refused: not matched: close to Jon Smith and Jan Smith",
       RowResult::refused},
      {"4,Sue Ray", "Split Ends", "sub Sue Ray", RowResult::exact},
      {"4,Sue Rey", "Split Ends", "sub Sue Ray (close match)", RowResult::flagged},
      {"4,Pat Kelly", "Split Ends", "new sub: no average, handicap to type", RowResult::flagged},
      {"9,Al Po", "9", "refused: no team 9 in a league of 4", RowResult::refused},
      {"Bowling Stones,Al Po", "Bowling Stones", "refused: no team of this name",
       RowResult::refused},
      {",Al Po", "", "refused: no team", RowResult::refused},
      {"4,", "Split Ends", "refused: no name", RowResult::refused},
      {"4,A Name Of Twenty-One C", "Split Ends",
       "refused: a new sub's name is longer than 20 characters", RowResult::refused},
  };
  for (const auto& c : cases) {
    // The scores are the same good ones for all cases, so only the team and the name can decide
    // the outcome.
    const ScoreImport import = matched(fourTeams(), "Team,Bowler,G1,G2,G3\n" + c.row + ",1,2,3\n");
    ASSERT_EQ(import.rows.size(), 1U) << c.row;
    const auto& row = import.rows[0];
    EXPECT_EQ(row.line, 2) << c.row;
    // A team that was found shows under the league's name, even when the bowler is then refused.
    // One that was not found shows as the file wrote it, as "9" does.
    EXPECT_EQ(row.team, c.team) << c.row;
    EXPECT_EQ(row.outcome, c.outcome) << c.row;
    EXPECT_EQ(row.result, c.result) << c.row;
  }
}

// Ann Lee is here both a bowler of team 1 and a sub. N takes the bowler and Y the sub, so the
// second row is another person and not a repeat. Bob Smith bowls for team 1, but with Y only the
// subs are searched, and he becomes a new sub of team 3.
TEST(ScoreImport, ASubColumnOfYMatchesTheRosterOnly) {
  League league = fourTeams();
  // Sub 2 keeps the missing average the fixture left him with, hence the handicap to type in the
  // second outcome.
  league.subNames[2] = "Ann Lee";
  const ScoreImport import = matched(league,
                                     "Team,Bowler,Sub,G1,G2,G3\n"
                                     "1,Ann Lee,N,1,2,3\n"
                                     "2,Ann Lee,Y,1,2,3\n"
                                     "3,Bob Smith,Y,1,2,3\n");
  EXPECT_EQ(outcomes(import),
            (std::vector<std::string>{"Ann Lee", "sub Ann Lee; no average, handicap to type",
                                      "new sub: no average, handicap to type"}));
}

TEST(ScoreImport, RowsThatCannotBeTakenAreRefusedWithTheirReason) {
  const ScoreImport import = matched(fourTeams(),
                                     "Lane,Team,Bowler,Absent,Game 1,Game 2,Game 3,Game 4\n"
                                     "1,1,Ann Lee,,310,150,150,\n"
                                     "1,1,Ann Lee,,-301,150,150,\n"
                                     "1,1,Ann Lee,,15O,150,150,\n"
                                     "1,1,Ann Lee,,150,,150,\n"
                                     "1,1,Ann Lee,,150,150,150,150\n"
                                     "1,1,Ann Lee,maybe,150,150,150,\n"
                                     "1,1,Ann Lee,,150,150,150,\n"
                                     "1,1,Ann Lee,,150,150,150,\n"
                                     "1,4,Sue Ray,,150,150,150,\n"
                                     "2,1,Bob Smith,,150,150,150,\n"
                                     "2,2,Sue Ray,,150,150,150,\n"
                                     "x,2,Jon Smith,,150,150,150,\n");
  EXPECT_EQ(outcomes(import), (std::vector<std::string>{
                                  "refused: game 1 is above 300",
                                  "refused: game 1 is below -300",
                                  "refused: game 1 is not a number",
                                  "refused: 2 games, the league bowls 3 (Game 1 to Game 3)",
                                  "refused: 4 games, the league bowls 3 (Game 1 to Game 3)",
                                  "refused: Absent is not Y or N",
                                  "Ann Lee",
                                  "refused: Ann Lee is in the file already (line 8)",
                                  "refused: lane 1 is Alley Cats's (line 8)",
                                  "refused: the team is on lane 1 (line 8)",
                                  "sub Sue Ray",
                                  "refused: the lane is not a number from 1 to 99",
                              }));
  EXPECT_EQ(import.status(), 1);
  // Nothing of a refused row is taken.
  EXPECT_FALSE(import.teams[4].inFile);
  EXPECT_EQ(import.teams[1].lane, 1);
  // The one sub is Sue Ray, taken after her refused row for team 4.
  EXPECT_EQ(import.teams[2].subs.size(), 1U);
}

TEST(ScoreImport, ASubBowlsForOneTeamANight) {
  const ScoreImport import = matched(fourTeams(),
                                     "Team,Bowler,G1,G2,G3\n"
                                     "1,Sue Ray,1,2,3\n"
                                     "2,sue ray,1,2,3\n"
                                     "3,Pat Kelly,1,2,3\n"
                                     "4,PAT KELLY,1,2,3\n");
  EXPECT_EQ(outcomes(import), (std::vector<std::string>{
                                  "sub Sue Ray", "refused: Sue Ray is in the file already (line 2)",
                                  "new sub: no average, handicap to type",
                                  "refused: Pat Kelly is in the file already (line 4)"}));
}

// Two limits are reached in one file. Team 1 has six bowlers, and Sub A, B, C and Pat Kelly bring
// its sheet to ten, so Sub D is refused although he is on the roster. Pat Kelly also took the
// tenth place of the sub roster, so Max Power is refused although team 2 has room.
TEST(ScoreImport, TheRosterAndTheSheetHaveTheirLimits) {
  League league = testing::handicapLeague(2, 6);
  league.teamNames = {"", "Alley Cats", "Pin Pals"};
  // Nine of the ten places are filled, which leaves room for just one new sub.
  league.subCount = 9;
  for (int s = 1; s <= 9; ++s) {
    league.subNames[s] = "Sub " + std::string(1, char('A' + s - 1));
    league.subFigures[s][item::average] = 150;
  }
  const ScoreImport import = matched(league,
                                     "Team,Bowler,G1,G2,G3\n"
                                     "1,Sub A,1,2,3\n"
                                     "1,Sub B,1,2,3\n"
                                     "1,Sub C,1,2,3\n"
                                     "1,Pat Kelly,1,2,3\n"
                                     "1,Sub D,1,2,3\n"
                                     "2,Max Power,1,2,3\n");
  EXPECT_EQ(
      outcomes(import),
      (std::vector<std::string>{
          "sub Sub A", "sub Sub B", "sub Sub C", "new sub: no average, handicap to type",
          "refused: Ten subs and bowlers only", "refused: the sub roster is full (10 subs)"}));
}

// An absentee's games are kept as negative numbers: 140 becomes -140, while a 0 stays 0. The
// file's handicap counts only for a bowler without an average. Ann Lee's average of 150 gives her
// 40, so the file's 35 is mentioned and dropped; Carl Fox has no average and takes the file's 55.
TEST(ScoreImport, AbsenteesAndHandicaps) {
  const ScoreImport import = matched(fourTeams(),
                                     "Team,Bowler,Absent,Handicap,G1,G2,G3\n"
                                     "1,Ann Lee,Y,35,140,140,140\n"
                                     "1,Bob Smith,absent,,130,0,130\n"
                                     "2,Carl Fox,N,55,150,160,170\n"
                                     "2,Jon Smith,n,40,150,160,170\n");
  EXPECT_EQ(outcomes(import),
            (std::vector<std::string>{"Ann Lee; absent; handicap 40 kept, not 35",
                                      "Bob Smith; absent", "Carl Fox", "Jon Smith"}));
  EXPECT_EQ(import.teams[1].bowlers[1]->games, (std::array<float, 4>{0, -140, -140, -140}));
  EXPECT_EQ(import.teams[1].bowlers[3]->games, (std::array<float, 4>{0, -130, 0, -130}));
  // A handicap that was not taken is said in the outcome but does not make the row one to look at.
  EXPECT_EQ(import.status(), 0);

  League league = fourTeams();
  // The team's week is started before its sheet is filled, as in the other tests that make a
  // sheet.
  startTeamWeek(league, 2);
  const league::TeamSheet sheet = sheetFromFile(league, 2, import.teams[2]).sheet;
  // The sheet has a line for each bowler of the team, in the file or not. Its lines count from 0,
  // so slot 3, Carl Fox, is lines[2].
  ASSERT_EQ(sheet.lines.size(), 3U);
  EXPECT_TRUE(sheet.subs.empty());
  // The sheet asks a handicap only of a bowler without an average.
  EXPECT_EQ(sheet.lines[2].handicap, 55);
  EXPECT_EQ(sheet.lines[0].handicap, 40);
  EXPECT_EQ(sheet.lines[0].games, (std::array<float, 4>{0, 150, 160, 170}));
  EXPECT_EQ(sheet.lines[1].games, (std::array<float, 4>{}));  // Jan Smith is not in the file
}

TEST(ScoreImport, TheLaneColumnGivesTheLanesWhenItGivesEveryTeamOne) {
  const std::string header = "Lane,Team,Bowler,G1,G2,G3\n";
  const std::string rows = "11,Pin Pals,Jon Smith,1,2,3\n12,1,Ann Lee,1,2,3\n13,4,Al Po,1,2,3\n";
  ScoreImport import = matched(fourTeams(), header + rows + "14,3,Dee Wu,1,2,3\n");
  EXPECT_EQ(import.startingLane, 11);
  // Element 1 is the team on the starting lane, element 2 the team on the next: team 2 is on lane
  // 11, team 1 on 12, team 4 on 13 and team 3 on 14. The rest of the array stays 0.
  EXPECT_EQ(import.laneOrder, (std::array<int, 37>{0, 2, 1, 4, 3}));
  EXPECT_EQ(import.notes, std::vector<std::string>{"Lanes 11 to 14 from the file."});

  import = matched(fourTeams(), header + rows + ",3,Dee Wu,1,2,3\n");
  // A starting lane of 0 means the file gave none. One team without a lane is enough to drop the
  // lanes of all four.
  EXPECT_EQ(import.startingLane, 0);
  EXPECT_EQ(import.notes, std::vector<std::string>{
                              "Lanes: not every team has a lane in the file; they are typed."});

  import = matched(fourTeams(), header + rows + "16,3,Dee Wu,1,2,3\n");
  // Lanes 11, 12, 13 and 16 leave a gap, and one starting lane with an order of teams could not
  // describe them.
  EXPECT_EQ(import.startingLane, 0);
  EXPECT_EQ(import.notes,
            std::vector<std::string>{
                "Lanes: the file's lanes are not next to each other; they are typed."});

  import = matched(fourTeams(), "Team,Bowler,G1,G2,G3\n1,Ann Lee,1,2,3\n4,Al Po,1,2,3\n");
  // Without a Lane column there is no note about lanes, only the one naming the teams the file
  // leaves out.
  EXPECT_EQ(import.notes, std::vector<std::string>{
                              "Not in the file, typed as usual: Pin Pals and Smith- Jones."});
}

TEST(ScoreImport, TheReportHasALinePerRowAndTheCounts) {
  const ScoreImport import = matched(fourTeams(),
                                     "Team,Bowler,G1,G2,G3\n"
                                     "1,Ann Lee,150,160,170\n"
                                     "\n"
                                     ",,,,\n"
                                     "2,Karl Foxx,150,160,170\n"
                                     "3,Pat Kelly,150,160,170\n"
                                     "4,Al Po,150,160\n");
  EXPECT_EQ(import.report(),
            (std::vector<std::string>{
                "Line Team                 Name in the file     Taken as",
                "   2 Alley Cats           Ann Lee              Ann Lee",
                "   5 Pin Pals             Karl Foxx            Carl Fox (close match); no "
                "average, handicap to type",
                "   6 Smith- Jones         Pat Kelly            new sub: no average, handicap to "
                "type",
                "   7 Split Ends           Al Po                refused: 2 games, the league "
                "bowls 3 (Game 1 to Game 3)",
                "",
                "4 rows: 1 matched, 2 to look at (close matches, new subs, games or handicaps to "
                "type), 1 refused.",
                "Not in the file, typed as usual: Split Ends.",
            }));
  // One refused row makes the status 1 even though others are flagged.
  EXPECT_EQ(import.status(), 1);
  // A long team or name is cut to its column, so that the columns stand.
  const std::string walt = "Walt Fontaine Fontaine Fontaine";
  const ScoreImport longNames =
      matched(fourTeams(), "Team,Bowler,G1,G2,G3\n" + walt + " Stars," + walt + ",1,2,3\n");
  // Team and name are each cut at 20 characters, here after "Fontai", and the outcome is left
  // whole.
  EXPECT_EQ(longNames.report()[1],
            "   2 Walt Fontaine Fontai Walt Fontaine Fontai refused: no team of this name");
  // Status 3 means nothing was refused but something is to look at, here a close match.
  EXPECT_EQ(matched(fourTeams(), "Team,Bowler,G1,G2,G3\n2,Karl Foxx,1,2,3\n").status(), 3);
}

// A lane system writes an absent bowler as "Absent" and no games (or 0s):
// his games are the league's absentee score where its rule gives one, else
// typed on the sheet, which starts its editing on his line.
TEST(ScoreImport, AnAbsentBowlerWithoutGamesIsTakenAndHisGamesGivenOrTyped) {
  using league::AbsenteeScore;
  struct Case {
    std::string row;
    AbsenteeScore rule;
    std::string outcome;
    RowResult result;
    std::array<float, 4> games;
    int firstToType;
  };
  const std::array<float, 4> none{};
  // Blank games and three zeros mean the same for an absentee. Under averageLess Bob Smith's
  // average of 170 gives 160 a game, kept as -160. Games given only in part are refused even
  // though the rule could have supplied them all, and so are blank games of a bowler not marked
  // absent.
  const std::vector<Case> cases = {
      {"1,Bob Smith,Y,,,", AbsenteeScore::typed, "Bob Smith; absent: games to type",
       RowResult::flagged, none, 3},
      {"1,Bob Smith,absent,0,0,0", AbsenteeScore::typed, "Bob Smith; absent: games to type",
       RowResult::flagged, none, 3},
      {"1,Bob Smith,Y,,,",
       AbsenteeScore::averageLess,
       "Bob Smith; absent: 160 a game by the league's rule",
       RowResult::exact,
       {0, -160, -160, -160},
       0},
      {"1,Bob Smith,Y,150,140,", AbsenteeScore::averageLess,
       "refused: 2 games, the league bowls 3 (Game 1 to Game 3)", RowResult::refused, none, 0},
      {"1,Bob Smith,,,,", AbsenteeScore::averageLess,
       "refused: 0 games, the league bowls 3 (Game 1 to Game 3)", RowResult::refused, none, 0},
      // Without an average the rule gives nothing: games and handicap typed.
      {"2,Carl Fox,Y,,,", AbsenteeScore::averageLess,
       "Carl Fox; absent: games to type; no average, handicap to type", RowResult::flagged, none,
       3},
      {"2,Pat Kelly,Y,,,", AbsenteeScore::averageLess,
       "new sub: absent: games to type; no average, handicap to type", RowResult::flagged, none, 4},
  };
  for (const auto& c : cases) {
    League league = fourTeams();
    league.side.rules.absenteeScore = c.rule;
    const ScoreImport import = matched(league, "Team,Bowler,Absent,G1,G2,G3\n" + c.row + "\n");
    ASSERT_EQ(import.rows.size(), 1U) << c.row;
    EXPECT_EQ(import.rows[0].outcome, c.outcome) << c.row;
    EXPECT_EQ(import.rows[0].result, c.result) << c.row;
    // A refused row gives the team nothing to fill a sheet from.
    if (c.result == RowResult::refused) continue;
    const int team = import.teams[1].inFile ? 1 : 2;
    startSubsWeek(league);
    startTeamWeek(league, team);
    const FilledSheet filled = sheetFromFile(league, team, import.teams[team]);
    // The bowler under test is on the last line of the sheet in each case, in slot 3 or as the sub
    // added after it.
    EXPECT_EQ(filled.sheet.lines.back().games, c.games) << c.row;
    EXPECT_EQ(filled.firstToType, c.firstToType) << c.row;
  }
}

// An absentee the file gives games for bowls the league's rule where it
// gives one: the report says when the file's games are not taken; with the
// program's own rule his games are the file's, as an absentee's.
TEST(ScoreImport, AnAbsentBowlerWithGamesBowlsTheLeaguesRule) {
  using league::AbsenteeScore;
  struct Case {
    std::string row;
    AbsenteeScore rule;
    std::string outcome;
    std::array<float, 4> games;
  };
  // The first two cases differ only in the file's games. 150 140 130 is not the rule's 160 a game,
  // so the outcome names what was dropped; 160 160 160 agrees and needs no remark. Under the typed
  // rule the file's own games stand, made negative.
  const std::vector<Case> cases = {
      {"1,Bob Smith,Y,150,140,130",
       AbsenteeScore::averageLess,
       "Bob Smith; absent: 160 a game by the league's rule, not the file's 150 140 130",
       {0, -160, -160, -160}},
      {"1,Bob Smith,Y,160,160,160",
       AbsenteeScore::averageLess,
       "Bob Smith; absent: 160 a game by the league's rule",
       {0, -160, -160, -160}},
      {"1,Bob Smith,Y,150,140,130",
       AbsenteeScore::typed,
       "Bob Smith; absent",
       {0, -150, -140, -130}},
  };
  for (const auto& c : cases) {
    League league = fourTeams();
    league.side.rules.absenteeScore = c.rule;
    const ScoreImport import = matched(league, "Team,Bowler,Absent,G1,G2,G3\n" + c.row + "\n");
    ASSERT_EQ(import.rows.size(), 1U) << c.row;
    EXPECT_EQ(import.rows[0].outcome, c.outcome) << c.row;
    // Games replaced by the rule leave nothing to type, so the row stays exact and is not flagged.
    EXPECT_EQ(import.rows[0].result, RowResult::exact) << c.row;
    startSubsWeek(league);
    startTeamWeek(league, 1);
    EXPECT_EQ(sheetFromFile(league, 1, import.teams[1]).sheet.lines.back().games, c.games) << c.row;
  }
}

// Where a typed sheet stops on the handicap of a line without an average,
// the filled one does: the file's Handicap column gives it, or it is typed.
TEST(ScoreImport, AHandicapNotInTheFileIsLeftToTypeForALineWithoutAnAverage) {
  const std::string header = "Team,Bowler,Handicap,G1,G2,G3\n";
  League league = fourTeams();
  // Jon Smith has an average, so his empty handicap cell asks for nothing. Pat Kelly has none and
  // bowled, so hers must be typed.
  ScoreImport import = matched(league, header +
                                           "2,Jon Smith,,150,160,170\n"
                                           "2,Pat Kelly,,120,130,140\n"
                                           "2,Carl Fox,,0,0,0\n");
  // Carl did not bowl: he has no handicap this week.
  EXPECT_EQ(
      outcomes(import),
      (std::vector<std::string>{"Jon Smith", "new sub: no average, handicap to type", "Carl Fox"}));
  startSubsWeek(league);
  startTeamWeek(league, 2);
  FilledSheet filled = sheetFromFile(league, 2, import.teams[2]);
  EXPECT_EQ(filled.firstToType, 4);
  EXPECT_EQ(filled.sheet.lines[3].handicap, 0);

  import = matched(league, header + "2,Pat Kelly,25,120,130,140\n2,Carl Fox,30,1,2,3\n");
  // With the handicap in the file nothing is left to ask: the remarks go and firstToType falls to
  // 0.
  EXPECT_EQ(outcomes(import), (std::vector<std::string>{"new sub", "Carl Fox"}));
  filled = sheetFromFile(league, 2, import.teams[2]);
  EXPECT_EQ(filled.firstToType, 0);
  EXPECT_EQ(filled.sheet.lines[3].handicap, 25);
  EXPECT_EQ(filled.sheet.lines[2].handicap, 30);

  import = matched(league, header + "2,Carl Fox,,1,2,3\n");
  EXPECT_EQ(outcomes(import), std::vector<std::string>{"Carl Fox; no average, handicap to type"});
  EXPECT_EQ(import.status(), 3);
  // A league whose sheet asks no bowler's handicap asks none of him.
  league.scratchLeague = "Y";
  import = matched(league, header + "2,Carl Fox,,1,2,3\n");
  // The row is the one flagged just before; only the scratch setting has changed, and with it the
  // remark and the status.
  EXPECT_EQ(outcomes(import), std::vector<std::string>{"Carl Fox"});
  EXPECT_EQ(import.status(), 0);
}

// A spreadsheet of a comma-decimal locale writes "150,0" in a file that the
// semicolon or the tab separates.
TEST(ScoreImport, DecimalCommasWhereTheCommaDoesNotSeparate) {
  struct Case {
    std::string file;
    std::string outcome;
  };
  // A decimal comma is read only where another character separates the cells, and only for a whole
  // number: 150,0 is 150, but 150,5 is refused. It holds for team, lane and handicap as well, and
  // 40,0 equals Ann Lee's own 40, so no remark follows. In a comma file even a quoted 150,0 is
  // refused.
  const std::vector<Case> cases = {
      {"Team;Bowler;Lane;Handicap;G1;G2;G3\n1;Ann Lee;1,0;40,0;150,0;160;170,0\n", "Ann Lee"},
      {"Team\tBowler\tG1\tG2\tG3\n1,0\tAnn Lee\t150,0\t160\t170\n", "Ann Lee"},
      {"Team;Bowler;G1;G2;G3\n1;Ann Lee;150,5;160;170\n", "refused: game 1 is not a number"},
      {"Team,Bowler,G1,G2,G3\n1,Ann Lee,\"150,0\",160,170\n", "refused: game 1 is not a number"},
  };
  for (const auto& c : cases) {
    const ScoreImport import = matched(fourTeams(), c.file);
    ASSERT_EQ(import.rows.size(), 1U) << c.file;
    EXPECT_EQ(import.rows[0].outcome, c.outcome) << c.file;
    if (import.rows[0].result == RowResult::refused) continue;
    EXPECT_EQ(import.teams[1].bowlers[1]->games, (std::array<float, 4>{0, 150, 160, 170}));
  }
}

// A new sub's name is in the league's name case only when the file writes
// it in one case; a name the file spells in mixed case is kept.
TEST(ScoreImport, ANewSubKeepsTheFilesSpellingOfAMixedCaseName) {
  struct Case {
    std::string given;
    std::string nameCase;
    std::string name;
  };
  // The file's UTF-8 letters come out as single bytes of the league's code page, \xC3\xA9 as \x82
  // for example. The literals are split before "ez" because e is a hex digit and would be read as
  // part of the escape. "U" puts pat o'neil in capitals but leaves Pat O'Neil alone, since that
  // name is already in mixed case.
  const std::vector<Case> cases = {
      {"Zo\xC3\xAB O'Brien", "P", "Zo\x89 O'Brien"},
      {"P\xC3\xA9rez-N\xC3\xBA\xC3\xB1"
       "ez",
       "P",
       "P\x82rez-N\xA3\xA4"
       "ez"},
      {"USBC Champ", "P", "USBC Champ"},
      {"PAT MACDONALD", "P", "Pat MacDonald"},
      {"pat o'neil", "P", "Pat O'neil"},
      {"pat o'neil", "U", "PAT O'NEIL"},
      {"Pat O'Neil", "U", "Pat O'Neil"},
  };
  for (const auto& c : cases) {
    League league = fourTeams();
    league.nameCase = c.nameCase;
    const ScoreImport import = matched(league, "Team,Bowler,G1,G2,G3\n1," + c.given + ",1,2,3\n");
    startSubsWeek(league);
    startTeamWeek(league, 1);
    const FilledSheet filled = sheetFromFile(league, 1, import.teams[1]);
    // The new sub is the only row of the file, so subs[0] below is that name.
    ASSERT_EQ(filled.sheet.subs.size(), 1U) << c.given;
    EXPECT_EQ(filled.sheet.subs[0].name, c.name) << c.given;
  }
}

// The file's lanes are used; where the schedule gives the week others, the
// report says so, and it is to look at.
TEST(ScoreImport, LanesThatDifferFromTheSchedulesAreSaid) {
  const std::string file =
      "Lane,Team,Bowler,G1,G2,G3\n1,2,Jon Smith,1,2,3\n2,1,Ann Lee,1,2,3\n"
      "3,4,Al Po,1,2,3\n4,3,Dee Wu,1,2,3\n";
  struct Case {
    int firstLane;
    std::vector<int> lanes;
    std::string note;
  };
  // The lanes list the schedule's teams from its first lane on. The file has 2, 1, 4, 3 from lane
  // 1. In the third case lanes 3 and 4 both differ, and the note names only the first of them.
  const std::vector<Case> cases = {
      {1, {2, 1, 4, 3}, ""},
      {1, {}, ""},  // the schedule has no such week
      {1,
       {2, 1, 3, 4},
       "SCHEDULE.CSV has other lanes for week 5 (lane 3: Split Ends in the file, Smith- Jones in "
       "the schedule): the file's are used."},
      {11,
       {2, 1, 4, 3},
       "SCHEDULE.CSV has other lanes for week 5 (the file's from lane 1, the schedule's from lane "
       "11): the file's are used."},
  };
  const League league = fourTeams();
  for (const auto& c : cases) {
    // The import is made afresh for each case because the comparison adds its note to it and may
    // raise its status.
    ScoreImport import = matched(league, file);
    // Status 0 beforehand shows that a 3 afterwards comes from the schedule alone.
    ASSERT_EQ(import.status(), 0);
    compareWithSchedule(import, league, 5, c.firstLane, c.lanes);
    // The schedule never replaces the file's lanes, even when it starts at lane 11.
    EXPECT_EQ(import.startingLane, 1);
    EXPECT_EQ(import.notes.back(), c.note.empty() ? "Lanes 1 to 4 from the file." : c.note);
    EXPECT_EQ(import.status(), c.note.empty() ? 0 : 3) << c.note;
  }
  // Without the file's lanes the schedule's are used: nothing to compare.
  ScoreImport typed = matched(league, "Team,Bowler,G1,G2,G3\n1,Ann Lee,1,2,3\n");
  compareWithSchedule(typed, league, 5, 1, {2, 1, 4, 3});
  EXPECT_EQ(typed.status(), 0);
}

// The sheet filled from the file, put on the team's lines, holds what the
// subs question and the typed games would have left on them.
TEST(ScoreImport, ASheetFromTheFileHasItsSubsAsTheSubsQuestionMakesThem) {
  League league = fourTeams();
  // In a mixed league a bowler's sex matters; the F in Pat MacDonald's row is looked for on the
  // roster below.
  league.mixedLeague = "Y";
  const ScoreImport import = matched(league,
                                     "Team,Bowler,Sex,G1,G2,G3\n"
                                     "1,Ann Lee,,150,160,170\n"
                                     "1,PAT MACDONALD,F,120,130,140\n"
                                     "1,Sue Ray,,100,110,120\n");
  startSubsWeek(league);
  startTeamWeek(league, 1);
  const league::TeamSheet sheet = sheetFromFile(league, 1, import.teams[1]).sheet;
  ASSERT_EQ(sheet.subs.size(), 2U);
  EXPECT_EQ(sheet.subs[0].name, "Pat MacDonald");
  // rosterSub is the sub's number on the roster, and 0 marks a new one who has no number yet. Sue
  // Ray is sub 1.
  EXPECT_EQ(sheet.subs[0].rosterSub, 0);
  EXPECT_EQ(sheet.subs[1].rosterSub, 1);

  putTeamSheet(league, sheet, 3);
  // Putting the sheet on the league gives the new sub the first free roster place, 3, after the
  // fixture's two.
  EXPECT_EQ(league.subNames[3], "Pat MacDonald");
  EXPECT_EQ(league.subFigures[3][item::sex], 2);
  EXPECT_EQ(league.subFigures[3][item::averageMode], 0);
  // Roster numbers in the order the subs were used: Pat MacDonald, now 3, then Sue Ray, 1. The
  // team's slots 4 and 5 follow the same order.
  EXPECT_EQ(league.subUsed, (std::array<int, 11>{0, 3, 1}));
  EXPECT_EQ(league.bowlerNames[1][4], "Pat MacDonald");
  EXPECT_EQ(league.bowlerNames[1][5], "Sue Ray");
  // Sue Ray's average comes from her place on the sub roster; the file gave only her games.
  EXPECT_EQ(league.figures[1][5][item::average], 120);
  EXPECT_EQ(league.figures[1][5][item::game1], 100);
  EXPECT_EQ(league.figures[1][1][item::game2], 160);
  EXPECT_EQ(league.figures[1][2][item::game1], 0);  // not in the file
}

}  // namespace
}  // namespace tallix::weekly
