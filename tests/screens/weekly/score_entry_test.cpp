#include "screens/weekly/score_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "basics/csv_reader.h"
#include "platform/headless_console.h"
#include "screens_fixture.h"
#include "support/sample_leagues.h"
#include "support/screen_snapshot.h"
#include "weekly/weekly_update.h"

namespace tallix::screens {
namespace {

namespace item = league::item;
namespace teamItem = league::teamItem;

const std::string noSubs = "{Enter}";
const std::string yes = "Y{Enter}";
constexpr const char* sheetTitle = "Pg Up to redo Subs";
constexpr const char* subsQuestion = "Enter the number of subs";

std::string games(int g1, int g2, int g3) {
  return std::to_string(g1) + "{Enter}" + std::to_string(g2) + "{Enter}" + std::to_string(g3) +
         "{Enter}";
}

// Where the fields of sheet line n are: the handicap and the three games.
constexpr int handicapValueCol = 28;
constexpr int gameValueCol[4] = {0, 37, 46, 55};
int sheetRow(int n) {
  return n + 5;
}

// Two teams of three: Ann (average 150, handicap 40), Bob (175, 20) and Cy,
// new this week without an average; the lanes in team order.
class ScoreEntryTest : public WeeklyScreenTest {
 protected:
  ScoreEntryTest() { makeLeague(3); }

  void makeLeague(int bowlers) {
    static_cast<league::League&>(league) = testing::scoreSheetLeague(bowlers);
    league.soundMode = 0;
  }
  void addSub(int sub, const char* name, float average) {
    league.subCount = std::max(league.subCount, sub);
    league.subNames[sub] = name;
    auto& f = league.subFigures[sub];
    f[item::average] = average;
    f[item::gamesBowled] = 6;
    f[item::totalPins] = average * 6;
    f[item::handicapNextWeek] = weekly::bowlerHandicap(league, average);
  }
  // Runs the entry until the script runs out, for a test that stops part way.
  void enterUntilTheKeysRunOut() {
    EXPECT_THROW(enterWeekScores(screen), platform::ScriptExhausted);
  }
  const league::Figures& line(int team, int slot) const { return league.figures[team][slot]; }
  // The cursor at the last key wait: the field being edited.
  std::pair<int, int> cursor() const {
    const auto& shown = console.lastPresented();
    return {shown.cursorRow(), shown.cursorCol()};
  }
};

TEST_F(ScoreEntryTest, SheetWithAnAbsenteeANewBowlerAndOneWhoDidNotBowl) {
  // Team 1: Ann bowls; Bob is absent and counts his average, -175 a game;
  // Cy has no average, so his handicap (30) is typed first, and he misses
  // game 2. Team 2: Ed does not bowl at all, Flo's handicap is typed.
  type(noSubs + games(180, 170, 160) + games(-175, -175, -175) + "30{Enter}" + games(120, 0, 130) +
       yes);
  type(noSubs + games(150, 150, 150) + games(0, 0, 0) + "25{Enter}" + games(100, 100, 100) + yes);
  enterWeekScores(screen);

  testing::expectGoldenScreen(shownWith("Is this correct"), "score_sheet_handicap");
  const auto& second = console.lastPresented();  // the second team's question
  // Ed's handicap is 0 for a week without pins; he adds none to the team.
  EXPECT_EQ(rowOf(second, sheetRow(2), 7, 71),
            "Ed Moss                 0        0        0        0            0");
  EXPECT_EQ(rowOf(second, 10, 37, 71), " 250      250      250          750");  // team scratch
  EXPECT_EQ(rowOf(second, 11, 37, 71), "  65       65       65          195");  // 40 + 25
  EXPECT_EQ(rowOf(second, 12, 37, 71), " 315      315      315          945");

  const auto& team = line(1, 0);
  EXPECT_EQ(team[teamItem::game1], 475);
  EXPECT_EQ(team[teamItem::series], 1285);
  EXPECT_EQ(team[teamItem::handicapGame2], 60);  // Cy did not bowl game 2
  EXPECT_EQ(team[teamItem::seriesHandicap], 240);
  EXPECT_EQ(team[teamItem::totalPins], 1525);
  EXPECT_EQ(team[teamItem::highGame], 565);
  // Bob's own record keeps nothing of the absentee scores.
  EXPECT_EQ(line(1, 2)[item::series], 0);
  EXPECT_EQ(line(1, 2)[item::game1], 0);
  EXPECT_EQ(line(1, 2)[item::gamesBowled], 9);
  // Cy: 250 pins in two games, his typed handicap this week.
  EXPECT_EQ(line(1, 3)[item::average], 125);
  EXPECT_EQ(line(1, 3)[item::handicapThisWeek], 30);
  EXPECT_EQ(line(1, 3)[item::seriesHandicap], 90);
  EXPECT_EQ(line(1, 3)[item::handicapNextWeek], 60);
  EXPECT_EQ(line(2, 2)[item::handicapThisWeek], 0);
  EXPECT_EQ(windows(), 1);
  EXPECT_EQ(tones(), 0);
}

TEST_F(ScoreEntryTest, TenLinesAtMostOfBowlersAndSubs) {
  makeLeague(6);
  league.averageGames = 0;  // no average question for new subs
  type("5{Enter}{Enter}");  // refused; the message box waits for a key
  type("4{Enter}");
  for (const char* name : {"Sam A", "Sam B", "Sam C", "Sam D"}) type(std::string(name) + "{Enter}");
  enterUntilTheKeysRunOut();
  EXPECT_EQ(rowOf(shownWith("Ten subs and bowlers only"), 11, 26, 54),
            "║ Ten subs and bowlers only ║");
  // The sheet has the six bowlers and the four new subs.
  const auto& sheet = console.lastPresented();
  EXPECT_EQ(rowOf(sheet, sheetRow(10), 5, 14), "║ Sam D   ");
  EXPECT_EQ(rowOf(sheet, sheetRow(10) + 1, 5, 8), "║===");
  EXPECT_EQ(tones(), 1);  // the message box's
}

TEST_F(ScoreEntryTest, UpFromGameOneEntersTheHandicapOfABowlerWithAnAverage) {
  type(noSubs + "{Up}35{Enter}");
  type(games(180, 170, 160) + games(150, 150, 150) + "30{Enter}" + games(120, 120, 120) + yes);
  enterUntilTheKeysRunOut();  // stops at the second team's subs
  // Ann has an average: her handicap is shown and the sheet starts on game 1.
  const auto& first = shownWith(sheetTitle);
  EXPECT_EQ(std::make_pair(first.cursorRow(), first.cursorCol()),
            std::make_pair(sheetRow(1), gameValueCol[1]));
  EXPECT_EQ(rowOf(first, sheetRow(1), 28, 31), "  40");
  EXPECT_EQ(line(1, 1)[item::handicapThisWeek], 35);
  EXPECT_EQ(line(1, 1)[item::seriesHandicap], 105);
}

TEST_F(ScoreEntryTest, UpLeavesWhatWasTypedUnstored) {
  type(noSubs + "180{Enter}200{Up}");
  enterUntilTheKeysRunOut();
  EXPECT_EQ(cursor(), std::make_pair(sheetRow(1), gameValueCol[1]));
  EXPECT_EQ(rowOf(console.lastPresented(), sheetRow(1), 37, 49), " 180        0");
  EXPECT_EQ(line(1, 1)[item::game1], 180);
  EXPECT_EQ(line(1, 1)[item::game2], 0);
}

TEST_F(ScoreEntryTest, UpWalksBackThroughTheHandicapFieldsToTheFirstField) {
  struct Case {
    const char* keys;  // after the subs question
    int row;
    int col;
    long tones;
  };
  const Case cases[] = {
      // From line 2's game 1 to its handicap, then to game 3 of line 1.
      {"{Enter}{Enter}{Enter}{Up}", sheetRow(2), handicapValueCol, 0},
      {"{Enter}{Enter}{Enter}{Up}{Up}", sheetRow(1), gameValueCol[3], 0},
      // Line 1's handicap is its first field: Up there sounds the tone and stays.
      {"{Up}{Up}", sheetRow(1), handicapValueCol, 1},
  };
  for (const Case& c : cases) {
    console.clearSounds();
    type(noSubs + c.keys);
    enterUntilTheKeysRunOut();
    EXPECT_EQ(cursor(), std::make_pair(c.row, c.col)) << c.keys;
    EXPECT_EQ(tones(), c.tones) << c.keys;
  }
}

TEST_F(ScoreEntryTest, ScoreBeyondThreeHundredHoldsTheField) {
  type(noSubs + "301{Up}-301{PgUp}301{Enter}");
  enterUntilTheKeysRunOut();
  EXPECT_EQ(tones(), 3);
  EXPECT_EQ(cursor(), std::make_pair(sheetRow(1), gameValueCol[1]));
  EXPECT_EQ(rowOf(console.lastPresented(), sheetRow(1), 37, 40), "   0");
  EXPECT_EQ(line(1, 1)[item::game1], 0);
}

TEST_F(ScoreEntryTest, EscDropsAScoreBeyondThreeHundred) {
  // Esc gives back the field as it was, so the 301 is never stored.
  type(noSubs + "301{Esc}");
  enterUntilTheKeysRunOut();
  EXPECT_EQ(tones(), 0);
  EXPECT_EQ(line(1, 1)[item::game1], 0);
  EXPECT_EQ(rowOf(console.lastPresented(), sheetRow(1), 7, 71),
            "Ann Lee                 0        0        0        0            0");
}

TEST_F(ScoreEntryTest, AHandicapTakenByAnEmptyLineComesBackWithItsPins) {
  // Esc at once totals every line without pins: no handicap while it has none.
  // After N the games are entered and each bowler's handicap is his own again.
  type(noSubs + "{Esc}N{Enter}");
  type(games(180, 170, 160) + games(150, 150, 150) + "{Up}{Up}{Up}{Enter}" + "{Enter}{Enter}" +
       "30{Enter}" + games(120, 120, 120) + yes);
  enterUntilTheKeysRunOut();
  EXPECT_EQ(rowOf(shownWith("Is this correct"), sheetRow(2), 7, 31), "Bob Ray                 0");
  EXPECT_EQ(line(1, 1)[item::handicapThisWeek], 40);
  EXPECT_EQ(line(1, 2)[item::handicapThisWeek], 20);
  EXPECT_EQ(line(1, 3)[item::handicapThisWeek], 30);
  EXPECT_EQ(line(1, 0)[teamItem::seriesHandicap], 3 * (40 + 20 + 30));
}

TEST_F(ScoreEntryTest, HandicapBeyondThreeHundredIsRefusedAfterTheKeys) {
  // 301 with Enter is refused and the field starts over; 301 with Up goes up unstored.
  type(noSubs + games(180, 170, 160) + games(150, 150, 150) + "301{Enter}301{Up}");
  enterUntilTheKeysRunOut();
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(cursor(), std::make_pair(sheetRow(2), gameValueCol[3]));
  EXPECT_EQ(line(1, 3)[item::handicapThisWeek], 0);
}

TEST_F(ScoreEntryTest, EscShowsEverythingAndNoEditsAgainFromTheTop) {
  type(noSubs + "180{Enter}{Esc}");  // Ann's game 1, then Esc
  type("N{Enter}");                  // edit again from line 1
  type(games(190, 170, 160) + games(150, 150, 150) + "0{Enter}" + games(100, 100, 100) + yes);
  type(noSubs);
  enterUntilTheKeysRunOut();
  // Esc showed every line with its total before the question.
  const auto& asked = shownWith("Is this correct");
  EXPECT_EQ(rowOf(asked, sheetRow(1), 7, 71),
            "Ann Lee                40      180        0        0          180");
  EXPECT_EQ(rowOf(asked, sheetRow(3), 7, 71),
            "Cy Hart                 0        0        0        0            0");
  EXPECT_EQ(line(1, 1)[item::highGame], 190);
  EXPECT_EQ(line(1, 0)[teamItem::series], 1270);
  EXPECT_EQ(waitsShowing(subsQuestion), 2u);  // the second team's
}

TEST_F(ScoreEntryTest, SheetStartedAgainAfterNoShowsTheStoredValuesFirst) {
  type(noSubs + games(180, 170, 160) + games(150, 150, 150) + "0{Enter}" + games(1, 2, 3));
  type("N{Enter}{PgUp}" + noSubs);
  enterUntilTheKeysRunOut();
  // After N and PgUp the new sheet shows every stored value before editing.
  EXPECT_EQ(rowOf(console.lastPresented(), sheetRow(3), 7, 71),
            "Cy Hart                 0        1        2        3            6");
  EXPECT_EQ(cursor(), std::make_pair(sheetRow(1), gameValueCol[1]));
}

TEST_F(ScoreEntryTest, SheetStartedAgainWithoutNoShowsValuesWhenReached) {
  type(noSubs + games(180, 170, 160) + "{PgUp}" + noSubs);
  enterUntilTheKeysRunOut();
  EXPECT_EQ(rowOf(console.lastPresented(), sheetRow(1), 7, 71),
            "Ann Lee                40      180                               ");
  EXPECT_EQ(line(1, 1)[item::game2], 170);
}

class SubEntryTest : public ScoreEntryTest {
 protected:
  SubEntryTest() {
    addSub(1, "Gus Hill", 160);
    addSub(2, "Hal Iver", 140);
  }
};

TEST_F(SubEntryTest, TheSameRosterSubIsRefusedOnASecondLine) {
  type("2{Enter}");
  type("{Right}{Enter}");         // sub line 1: Gus
  type("{Right}{Enter}");         // sub line 2: Gus again, refused
  type("{Right}{Right}{Enter}");  // Hal
  enterUntilTheKeysRunOut();
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(league.bowlerNames[1][4], "Gus Hill");
  EXPECT_EQ(league.bowlerNames[1][5], "Hal Iver");
  EXPECT_EQ(league.subUsed[1], 1);
  EXPECT_EQ(league.subUsed[2], 2);
  EXPECT_EQ(line(1, 4)[item::handicapThisWeek], 32);  // this week's handicap from the roster
  EXPECT_NE(screenDump(console.lastPresented()).find(sheetTitle), std::string::npos);
}

TEST_F(SubEntryTest, EscInTheSubListAsksTheSubsAgain) {
  type("1{Enter}{Esc}");
  type(noSubs);
  enterUntilTheKeysRunOut();
  EXPECT_EQ(waitsShowing(subsQuestion), 3u);  // "1" and Enter, then Enter again
  EXPECT_EQ(waitsShowing("New Sub's Name"), 0u);
  EXPECT_EQ(league.subUsed[1], 0);
  EXPECT_EQ(league.bowlerNames[1][4], "");
}

TEST_F(SubEntryTest, ANewSubIsNotOfferedToALaterTeam) {
  type("1{Enter}{Enter}Ike Jones{Enter}2{Enter}150{Enter}");  // New Sub, kept average 150
  type("{Esc}Y{Enter}");
  type("1{Enter}");
  enterUntilTheKeysRunOut();
  const std::string list = platform::screenDump(console.lastPresented());
  EXPECT_NE(list.find("Hal Iver"), std::string::npos);
  EXPECT_EQ(list.find("Ike Jones"), std::string::npos);
  // Ike is sub 3, committed with the first team. The roster grows when the
  // entry ends, here by the keys running out: a confirmed team's new sub is
  // kept even when a failure ends the night early.
  EXPECT_EQ(league.subNames[3], "Ike Jones");
  EXPECT_EQ(league.subFigures[3][item::averageMode], 2);
  EXPECT_EQ(league.subFigures[3][item::average], 150);
  EXPECT_EQ(league.subFigures[3][item::handicapNextWeek], 40);
  EXPECT_EQ(league.subCount, 3);
  EXPECT_EQ(league.bowlerNames[1][4], "");
}

TEST_F(SubEntryTest, PgUpThenNewSubGivesACleanRecord) {
  type("1{Enter}{Enter}Ike Jones{Enter}2{Enter}150{Enter}");
  type("{PgUp}");
  type("1{Enter}{Enter}jo kerr{Enter}1{Enter}");  // the same number, to calculate
  enterUntilTheKeysRunOut();
  EXPECT_EQ(league.subNames[3], "Jo Kerr");
  for (int i = 1; i <= league::maxItem; ++i) {
    EXPECT_EQ(league.subFigures[3][i], 0) << "item " << i;
  }
  EXPECT_EQ(league.bowlerNames[1][4], "Jo Kerr");
}

TEST_F(SubEntryTest, EscInANewSubsQuestionAsksTheSubsAgain) {
  league.mixedLeague = "Y";
  for (const char* keys : {"{Esc}", "Ike{Enter}{Esc}", "Ike{Enter}1{Enter}{Esc}"}) {
    type("1{Enter}{Enter}" + std::string(keys));
  }
  type(noSubs);
  enterUntilTheKeysRunOut();
  EXPECT_EQ(waitsShowing(subsQuestion), 7u);  // "1" and Enter three times, then Enter
  EXPECT_EQ(league.subUsed[1], 0);
  EXPECT_NE(screenDump(console.lastPresented()).find(sheetTitle), std::string::npos);
}

TEST_F(SubEntryTest, AverageModeAndAverageAreChecked) {
  type("1{Enter}{Enter}Ike{Enter}");
  type("3{Enter}2{Enter}");               // 3 refused
  type("301{Enter}-5{Enter}210{Enter}");  // 301 and -5 refused
  enterUntilTheKeysRunOut();
  EXPECT_EQ(tones(), 3);
  EXPECT_EQ(league.subFigures[3][item::average], 210);
  EXPECT_EQ(league.subFigures[3][item::handicapThisWeek], 0);  // above the base
}

TEST_F(SubEntryTest, ANewSubBeyondTheTenthIsRefused) {
  for (int s = 3; s <= 10; ++s) addSub(s, "Roster", 150);
  type("1{Enter}{Enter}");  // New Sub: it would be the eleventh
  type(noSubs);
  enterUntilTheKeysRunOut();
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(waitsShowing(subsQuestion), 3u);
  EXPECT_EQ(waitsShowing("New Sub's Name"), 0u);
}

TEST_F(SubEntryTest, ARosterSubKeepsThisWeeksHandicapAfterBowlingForTheFirstTeam) {
  // Gus (average 160, handicap 32) bowls 200s for the first team.
  type("1{Enter}{Right}{Enter}");
  type(games(150, 150, 150) + games(175, 175, 175) + "0{Enter}" + games(100, 100, 100) +
       games(200, 200, 200) + yes);
  type(noSubs + games(150, 150, 150) + games(175, 175, 175) + "0{Enter}" + games(100, 100, 100) +
       yes);
  enterWeekScores(screen);
  const auto& gus = league.subFigures[1];
  EXPECT_EQ(gus[item::average], 173);  // 960 + 600 pins in 9 games
  EXPECT_EQ(gus[item::handicapNextWeek], 21);
  EXPECT_EQ(gus[item::handicapThisWeek], 32);
  EXPECT_EQ(gus[item::seriesHandicap], 96);
  EXPECT_EQ(gus[item::series], 600);
  EXPECT_EQ(league.bowlerNames[1][4], "");
  EXPECT_EQ(line(1, 0)[teamItem::seriesHandicap], 3 * (40 + 20 + 0 + 32));
}

// Scores from a file: the sheets of the teams the file has are filled and
// shown before they are checked; the other teams are typed.
class FileEntryTest : public SubEntryTest {
 protected:
  weekly::ScoreImport fromFile(const std::string& csv) {
    return weekly::matchScores(league, basics::readCsv(csv));
  }
};

TEST_F(FileEntryTest, AFilledSheetIsShownThenCheckedAndATeamNotInTheFileIsTyped) {
  const weekly::ScoreImport scores = fromFile(
      "Team,Bowler,Handicap,G1,G2,G3\n"
      "1,Ann Lee,,180,170,160\n"
      "1,Bob Ray,,150,150,150\n"
      "1,Cy Hart,30,120,0,130\n"
      "1,hal iver,,100,110,120\n"
      "1,zed quinn,25,90,95,99\n");
  // The first sheet is confirmed as it came; the second team is typed.
  type("{Esc}" + yes + noSubs + games(150, 150, 150) + games(0, 0, 0) + "25{Enter}" +
       games(100, 100, 100) + yes);
  enterWeekScores(screen, &scores);

  // Shown whole before the first key: every line as the file gave it.
  const auto& first = shownWith(sheetTitle);
  EXPECT_EQ(rowOf(first, sheetRow(3), 7, 71),
            "Cy Hart                30      120        0      130          250");
  EXPECT_EQ(rowOf(first, sheetRow(4), 7, 71),
            "Hal Iver               48      100      110      120          330");
  EXPECT_EQ(rowOf(first, sheetRow(5), 7, 71),
            "Zed Quinn              25       90       95       99          284");
  EXPECT_EQ(cursor(), std::make_pair(23, 52));  // the second team's confirmation
  EXPECT_EQ(waitsShowing(subsQuestion), 1u);    // the second team's only
  EXPECT_EQ(league.subCount, 3);
  EXPECT_EQ(league.subNames[3], "Zed Quinn");
  EXPECT_EQ(league.subFigures[3][item::gamesBowled], 3);
  EXPECT_EQ(league.subFigures[2][item::game1], 100);
  EXPECT_EQ(line(1, 3)[item::handicapThisWeek], 30);
  EXPECT_EQ(line(1, 0)[teamItem::series], 1824);
}

TEST_F(FileEntryTest, PgUpOnAFilledSheetAsksTheSubsByHand) {
  const weekly::ScoreImport scores = fromFile(
      "Team,Bowler,G1,G2,G3\n"
      "1,Ann Lee,180,170,160\n"
      "1,Gus Hill,100,110,120\n");
  type("{PgUp}" + noSubs);
  EXPECT_THROW(enterWeekScores(screen, &scores), platform::ScriptExhausted);
  // The team's own lines keep the file's games; its sub is gone.
  EXPECT_EQ(rowOf(console.lastPresented(), sheetRow(1), 7, 71),
            "Ann Lee                40      180      170      160          510");
  EXPECT_EQ(rowOf(console.lastPresented(), sheetRow(4), 5, 8), "║===");
  EXPECT_EQ(league.subUsed[1], 0);
}

// Where a typed sheet stops (an absentee's games the league's rule does not
// give, the handicap of a line without an average), the filled sheet's
// editing starts, and goes on from there as on a typed sheet: what is typed
// goes to Bob's games (he has an average) and Cy's handicap (he has none),
// not into line 1.
TEST_F(FileEntryTest, AFilledSheetStartsWhereSomethingIsLeftToType) {
  const weekly::ScoreImport scores = fromFile(
      "Team,Bowler,Absent,G1,G2,G3\n"
      "1,Ann Lee,,180,170,160\n"
      "1,Bob Ray,Y,,,\n"
      "1,Cy Hart,,120,130,140\n");
  type("-150{Enter}-150{Enter}-150{Enter}30{Enter}{Esc}" + yes);
  EXPECT_THROW(enterWeekScores(screen, &scores), platform::ScriptExhausted);
  EXPECT_EQ(line(1, 1)[item::game1], 180);
  EXPECT_EQ(line(1, 3)[item::handicapThisWeek], 30);
  // Bob's absentee games count for the team only.
  EXPECT_EQ(line(1, 0)[teamItem::game1], 180 + 150 + 120);
  EXPECT_EQ(line(1, 0)[teamItem::series], 510 + 450 + 390);
}

TEST_F(ScoreEntryTest, ScratchLeagueHasNoHandicapAnywhere) {
  league.scratchLeague = "Y";
  league.handicapBase = 0;
  league.handicapPercent = 0;
  // A league changed from handicap to scratch: last week's team handicap goes.
  for (int i = teamItem::handicapGame1; i <= teamItem::seriesHandicap; ++i) {
    league.figures[1][0][i] = 7;
  }
  type(noSubs + "{Up}" + games(180, 170, 160) + games(150, 150, 150) + games(100, 100, 100));
  enterUntilTheKeysRunOut();
  EXPECT_EQ(tones(), 1);  // Up from the first field
  const auto& asked = console.lastPresented();
  EXPECT_EQ(rowOf(asked, 6, 7, 71),
            "Ann Lee                        180      170      160          510");
  EXPECT_EQ(rowOf(asked, 10, 37, 71), " 430      420      410         1260");
  EXPECT_EQ(rowOf(asked, 11, 6, 73), std::string(68, ' '));
  for (int i = teamItem::handicapGame1; i <= teamItem::seriesHandicap; ++i) {
    EXPECT_EQ(line(1, 0)[i], 0) << i;
  }
}

TEST_F(ScoreEntryTest, ManualTeamHandicapIsTypedForTheTeam) {
  league.manualTeamHandicap = "Y";
  league.handicapBase = 0;
  league.handicapPercent = 0;
  type(noSubs);
  type("2e38{Enter}1000{Enter}12.5{Enter}-12{Enter}");  // the first three refused
  type(games(180, 170, 160) + games(150, 150, 150) + games(100, 100, 100));
  enterUntilTheKeysRunOut();
  EXPECT_EQ(rowOf(shownWith("Handicap Points Per Game"), 21, 15, 40), "   0                      ");
  EXPECT_EQ(tones(), 3);
  const auto& team = line(1, 0);
  EXPECT_EQ(team[teamItem::handicapGame1], 12);
  EXPECT_EQ(team[teamItem::handicapGame3], 12);
  EXPECT_EQ(team[teamItem::seriesHandicap], 36);
  const auto& asked = console.lastPresented();
  EXPECT_EQ(rowOf(asked, 6, 7, 71),
            "Ann Lee                        180      170      160          510");
  EXPECT_EQ(rowOf(asked, 11, 37, 71), "  12       12       12           36");
  EXPECT_EQ(rowOf(asked, 12, 37, 71), " 442      432      422         1296");
}

}  // namespace
}  // namespace tallix::screens

namespace tallix::screens {
namespace {

// Where the league scores absentees: A in a game of a regular bowler with an
// average fills the rule's score (Bob, 175 less 10: 165) as an absentee's
// entry; an A for a bowler without an average (Cy), among digits, or on a
// sub's line sounds the tone and the field is entered again. With the
// program's own rule, A is no value at all.
TEST_F(ScoreEntryTest, AMarksARegularBowlersGameAbsentByTheLeaguesRule) {
  league.side.rules.absenteeScore = league::AbsenteeScore::averageLess;
  addSub(1, "Sue Kane", 160);
  type(noSubs + games(180, 170, 160) + "A{Enter}1A{Enter}a{Enter}A{Enter}" +
       "30{Enter}A{Enter}120{Enter}0{Enter}130{Enter}" + yes);
  // Team 2 with Sue: A on her line is refused as a character.
  type("1{Enter}{Right}{Enter}" + games(150, 150, 150) + games(0, 0, 0) + "25{Enter}" +
       games(100, 100, 100) + "A{Enter}140{Enter}140{Enter}140{Enter}" + yes);
  const long before = tones();
  enterWeekScores(screen);
  EXPECT_EQ(tones() - before, 3);
  EXPECT_EQ(line(1, 0)[teamItem::game2], 170 + 165 + 0);
  EXPECT_EQ(line(1, 0)[teamItem::series], 510 + 3 * 165 + 250);
  EXPECT_EQ(line(1, 2)[item::gamesBowled], 9);  // nothing of it is Bob's
  EXPECT_EQ(line(2, 0)[teamItem::series], 450 + 300 + 420);
}

// A regular place with no bowler shows "Vacant" where the league scores
// vacancies, its games filled; typed over, it takes what is typed, for the
// team only.
TEST_F(ScoreEntryTest, AVacantPlaceIsShownFilledAndCanBeTypedOver) {
  league.side.rules.vacancyScore = 120;
  league.bowlerNames[1][3] = "";
  type(noSubs + games(180, 170, 160) + games(150, 150, 150) + "{Enter}130{Enter}{Enter}" + yes);
  type(noSubs + games(150, 150, 150) + games(0, 0, 0) + "25{Enter}" + games(100, 100, 100) + yes);
  enterWeekScores(screen);
  const auto& first = console.shown[0];  // the first team's subs question
  EXPECT_NE(rowOf(first, 7, 20, 64).find("Vacant"), std::string::npos);
  EXPECT_EQ(line(1, 0)[teamItem::series], 510 + 450 + 120 + 130 + 120);
  EXPECT_EQ(line(1, 3)[item::gamesBowled], 0);
  EXPECT_EQ(line(1, 3)[item::highGame], 0);
}

}  // namespace
}  // namespace tallix::screens
