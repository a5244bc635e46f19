#include <gtest/gtest.h>

#include <string>

#include "screens/league/bowler_names.h"
#include "screens/league/screens_fixture.h"
#include "screens/league/sub_roster.h"
#include "screens/league/team_names.h"
#include "support/sample_leagues.h"
#include "support/screen_snapshot.h"

namespace tallix::screens {
namespace {

using league::Figures;
namespace item = league::item;
namespace teamItem = league::teamItem;

// The date (today offered) and the week number (the set-up's offered again).
constexpr std::string_view weekDate = "{Enter}{Enter}";

class RostersTest : public ScreensTest {
 protected:
  RostersTest() { testing::setRosterLeague(league); }
  Figures& bowler(int team, int slot) { return league.figures[team][slot]; }
};

TEST_F(RostersTest, TeamNamesAfterTheMidSeasonQuestionAndTheWeekDate) {
  type("{Enter}" + std::string(weekDate) + "Pin Pals{Enter}gutter kings{Down}{Up}{Up}{Up}" +
       "Last{Enter}");
  enterTeamNames(screen);
  EXPECT_EQ(state.midSeasonAnswer, "");
  EXPECT_EQ(league.weekNumber, 4);  // the first night, week 5, is still to come
  EXPECT_EQ(league.weekDate, "March  1  1989");
  EXPECT_EQ(league.teamNames[1], "Pin Pals");
  EXPECT_EQ(league.teamNames[2], "gutter kings");  // left with Down: not capitalised
  EXPECT_EQ(league.teamNames[3], "Team 3");
  EXPECT_EQ(league.teamNames[4], "Last");  // Up from team 1 goes to the last team
  EXPECT_EQ(state.currentTeam, 4);
  EXPECT_EQ(tk.lastKey, 0);
  EXPECT_EQ(windows(), 1);
}

// The week typed at the set-up is the first night in a new season, the last
// night bowled in mid season; either way the first night offers the week
// after the one stored.
TEST_F(RostersTest, TheWeekTypedIsTheFirstNightToComeInANewSeason) {
  const struct {
    const char* midSeason;
    const char* week;
    int stored;
  } cases[] = {{"n", "{Enter}", 4},
               {"n", "{Ctrl-Y}1{Enter}", 0},
               {"y", "{Enter}", 5},
               {"y", "{Ctrl-Y}7{Enter}", 7}};
  for (const auto& c : cases) {
    league.weekNumber = 5;
    state.midSeasonAnswer = "";
    type(std::string(c.midSeason) + "{Enter}{Enter}" + c.week + "{Esc}");
    enterTeamNames(screen);
    EXPECT_EQ(league.weekNumber, c.stored) << c.midSeason << c.week;
  }
}

TEST_F(RostersTest, TheMidSeasonQuestion) {
  for (const auto& [answer, stored] :
       {std::pair{"y", "Y"}, std::pair{"n", ""}, std::pair{"x", ""}, std::pair{"", ""}}) {
    SCOPED_TRACE(answer);
    state.midSeasonAnswer = "";
    type(std::string(answer) + "{Enter}{Esc}");
    enterTeamNames(screen);
    EXPECT_EQ(state.midSeasonAnswer, stored);
    // The question as Enter was read.
    const std::string shownAnswer = std::string(answer).empty() ? "N" : answer;
    EXPECT_EQ(platform::rowText(console.shown[console.shown.size() - 2], 13, 26, 54),
              "Start in mid season (Y/N)?:" + shownAnswer + ":");
  }
}

TEST_F(RostersTest, EscInTheWeekDatePutsTheWeekBack) {
  for (int attempt = 1; attempt <= 2; ++attempt) {
    type("{Enter}{Enter}{Esc}");  // Esc at the week number
    enterTeamNames(screen);
    EXPECT_EQ(tk.lastKey, 27);
    EXPECT_EQ(league.weekNumber, 5) << attempt;
    EXPECT_EQ(windows(), 1);
  }
  type("{Esc}");  // Esc at the question: nothing else is asked
  enterTeamNames(screen);
  EXPECT_EQ(tk.lastKey, 27);
  EXPECT_EQ(league.weekNumber, 5);
}

TEST_F(RostersTest, PgDnEndsTheTeamNamesAndEscStopsThem) {
  type("{Enter}" + std::string(weekDate) + "One{Enter}Two{PgDn}");
  enterTeamNames(screen);
  EXPECT_EQ(tk.lastKey, 81);
  EXPECT_EQ(league.teamNames[2], "Two");
  EXPECT_EQ(windows(), 1);

  type("{Enter}" + std::string(weekDate) + "Uno{Enter}Dos{Esc}");
  enterTeamNames(screen);
  EXPECT_EQ(tk.lastKey, 27);
  EXPECT_EQ(league.teamNames[1], "Uno");
  EXPECT_EQ(league.teamNames[2], "Two");
  EXPECT_EQ(windows(), 1);
}

TEST_F(RostersTest, ThirtySixTeamsInTwoColumns) {
  league.teamCount = 36;
  for (int t = 1; t <= 36; ++t) league.teamNames[t] = "Team " + std::to_string(t);
  std::string keys = "{Enter}" + std::string(weekDate);
  for (int t = 1; t < 19; ++t) keys += "{Down}";
  keys += "{Up}Eighteen{Up}{Up}{Esc}";  // team 19, then 18, then 17
  type(keys);
  enterTeamNames(screen);
  EXPECT_EQ(league.teamNames[18], "Eighteen");
  testing::expectGoldenScreen(console.lastPresented(), "team_names_36");
}

TEST_F(RostersTest, InMidSeasonEachTeamGetsItsTotals) {
  league.teamCount = 2;
  // The team editor starts at the totals and is left with Esc after two of them.
  type("y{Enter}" + std::string(weekDate) + "Pin Pals{Enter}9250{Enter}9.5{Enter}{Esc}" +
       "{Enter}1{Enter}2{Enter}3{Enter}4{Enter}5{Enter}");
  enterTeamNames(screen);
  EXPECT_EQ(league.teamNames[1], "Pin Pals");
  EXPECT_EQ(league.figures[1][0][teamItem::totalPins], 9250);
  EXPECT_EQ(league.figures[1][0][teamItem::gamesWon], 9.5f);
  EXPECT_EQ(league.figures[2][0][teamItem::totalPins], 1);
  EXPECT_EQ(league.figures[2][0][teamItem::highSeries], 5);
  EXPECT_EQ(tk.lastKey, 0);  // the editor's Esc ended only the editor
  EXPECT_EQ(windows(), 1);
}

TEST_F(RostersTest, ANewSeasonAsksAverageModeAverageAndSex) {
  league.teamCount = 1;
  league.bowlersPerTeam = 2;
  bowler(1, 1)[item::sex] = 2;
  // Mode 2 offered, the average, then the sex (1 offered whatever is stored).
  type(
      "ann kovacs{Enter}{Enter}150{Enter}{Enter}"
      "Bob Lee{Enter}1{Enter}2{Enter}");
  enterBowlerNames(screen);
  const Figures& ann = bowler(1, 1);
  EXPECT_EQ(league.bowlerNames[1][1], "Ann Kovacs");
  EXPECT_EQ(ann[item::averageMode], 2);
  EXPECT_EQ(ann[item::average], 150);
  EXPECT_EQ(ann[item::handicapNextWeek], 40);
  EXPECT_EQ(ann[item::sex], 1);
  const Figures& bob = bowler(1, 2);
  EXPECT_EQ(bob[item::averageMode], 1);
  EXPECT_EQ(bob[item::average], 0);  // calculated: not asked
  EXPECT_EQ(bob[item::sex], 2);
  EXPECT_EQ(tones(), 0);
  EXPECT_EQ(windows(), 1);
}

TEST_F(RostersTest, WrongAnswersAreAskedAgain) {
  league.teamCount = 1;
  league.bowlersPerTeam = 1;
  type("Ann{Enter}3{Enter}12{Enter}2{Enter}301{Enter}-5{Enter}210{Enter}0{Enter}2{Enter}");
  enterBowlerNames(screen);
  EXPECT_EQ(tones(), 5);
  EXPECT_EQ(bowler(1, 1)[item::averageMode], 2);
  EXPECT_EQ(bowler(1, 1)[item::average], 210);
  EXPECT_EQ(bowler(1, 1)[item::handicapNextWeek], 0);  // above the base
  EXPECT_EQ(bowler(1, 1)[item::sex], 2);
}

// After a refused answer Esc still leaves the question: the figure keeps what
// was stored and nothing more is asked of that bowler.
TEST_F(RostersTest, EscLeavesAQuestionKeepingWhatWasStored) {
  league.teamCount = 1;
  league.bowlersPerTeam = 2;
  bowler(1, 1)[item::averageMode] = 1;
  bowler(1, 1)[item::sex] = 2;
  bowler(1, 2)[item::average] = 140;
  type("Ann{Enter}7{Enter}{Esc}Bob{Enter}2{Enter}400{Enter}{Esc}");
  enterBowlerNames(screen);
  EXPECT_EQ(tones(), 2);
  EXPECT_EQ(bowler(1, 1)[item::averageMode], 1);
  EXPECT_EQ(bowler(1, 1)[item::sex], 2);
  EXPECT_EQ(bowler(1, 2)[item::averageMode], 2);
  EXPECT_EQ(bowler(1, 2)[item::average], 140);
  EXPECT_EQ(bowler(1, 2)[item::sex], 0);
  EXPECT_EQ(league.bowlerNames[1][2], "Bob");
  EXPECT_EQ(tk.lastKey, 0);
  EXPECT_EQ(windows(), 1);

  state.midSeasonAnswer = "Y";
  league.subCount = 3;
  type("11{Enter}{Esc}");
  enterSubRoster(screen);
  EXPECT_EQ(league.subCount, 3);
  EXPECT_EQ(tones(), 3);
  EXPECT_EQ(console.keysLeft(), 0u);
}

TEST_F(RostersTest, NothingIsAskedWithoutAverageGamesInALeagueThatIsNotMixed) {
  league.teamCount = 1;
  league.averageGames = 0;
  league.mixedLeague = "N";
  const Figures before = bowler(1, 2);
  type("{Enter}Bob{Enter}{Enter}");
  enterBowlerNames(screen);
  EXPECT_EQ(bowler(1, 2), before);
  EXPECT_EQ(league.bowlerNames[1][2], "Bob");
}

TEST_F(RostersTest, BowlersWindowAndItsKeys) {
  league.averageGames = 0;
  league.mixedLeague = "N";
  league.bowlerNames[2][3] = "Carl";
  // PgUp on the first team sounds, PgDn goes to team 2, Up from its first
  // bowler to its last, PgUp back to team 1, Esc leaves.
  type("{PgUp}{PgDn}{Up}{Esc}");
  enterBowlerNames(screen);
  testing::expectGoldenScreen(console.lastPresented(), "bowler_names");
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(tk.lastKey, 27);
  EXPECT_EQ(windows(), 1);

  type("{PgDn}{PgDn}{PgDn}{PgDn}{PgUp}Dora{Esc}");
  enterBowlerNames(screen);
  EXPECT_EQ(tones(), 2);                    // PgDn on the last team
  EXPECT_EQ(league.bowlerNames[3][1], "");  // the name escaped is not stored
  EXPECT_EQ(windows(), 1);
}

TEST_F(RostersTest, InMidSeasonEachBowlerGetsTheirRecord) {
  league.teamCount = 1;
  league.bowlersPerTeam = 2;
  state.midSeasonAnswer = "Y";
  // The bowler editor starts at Games Bowled; Esc there ends only the editor.
  type("Ann{Enter}15{Enter}2344{Enter}{Esc}Bob{Enter}{Esc}");
  enterBowlerNames(screen);
  EXPECT_EQ(bowler(1, 1)[item::gamesBowled], 15);
  EXPECT_EQ(bowler(1, 1)[item::totalPins], 2344);
  EXPECT_EQ(league.bowlerNames[1][2], "Bob");
  EXPECT_EQ(tk.lastKey, 0);
  EXPECT_EQ(windows(), 1);
}

TEST_F(RostersTest, SubRosterOnlyInMidSeason) {
  enterSubRoster(screen);  // no key is read
  EXPECT_EQ(league.subCount, 0);

  state.midSeasonAnswer = "Y";
  type(
      "11{Enter}-1{Enter}2{Enter}"
      "Ed Norton{Esc}"
      "{Esc}");
  enterSubRoster(screen);
  EXPECT_EQ(tones(), 2);
  EXPECT_EQ(league.subCount, 2);
  EXPECT_EQ(state.currentSub, 2);
  EXPECT_EQ(tk.lastKey, 0);
  EXPECT_NE(shownText(7, 25, 58).find("[ Sub Number  2 ]"), std::string::npos);
  EXPECT_EQ(windows(), 1);

  type("{Ctrl-Y}0{Enter}");  // no subs: no editor
  enterSubRoster(screen);
  EXPECT_EQ(league.subCount, 0);
  EXPECT_EQ(console.keysLeft(), 0u);
}

}  // namespace
}  // namespace tallix::screens
