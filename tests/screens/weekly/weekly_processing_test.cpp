/*
 * Runs the whole weekly round through runWeeklyProcessing, from a league that still holds last
 * week's games. A fresh night clears those games and then asks for the date, the week and the
 * lanes; Esc on the way ends it without bringing the old games back. A night left open goes on
 * from the next team instead, provided its lanes still hold teams and the question is answered
 * yes. The league's night record carries that state from one run to the next.
 */
#include "screens/weekly/weekly_processing.h"

#include <gtest/gtest.h>

#include <string>

#include "screens_fixture.h"
#include "support/sample_leagues.h"

namespace tallix::screens {
namespace {

namespace item = league::item;
namespace teamItem = league::teamItem;

class WeeklyProcessingTest : public WeeklyScreenTest {
 protected:
  // Fills in both what a new week must wipe, the games of bowlers and sub, and what it must keep,
  // the games won and the high score, so that clearing too much shows up as well as clearing too
  // little.
  WeeklyProcessingTest() {
    static_cast<league::League&>(league) = testing::handicapLeague(8, 3);
    league.soundMode = 0;
    league.subCount = 1;
    for (int t = 1; t <= 8; ++t) {
      league.teamNames[t] = "Team " + std::to_string(t);
      league.figures[t][0][teamItem::gamesWon] = 5;
      for (int b = 1; b <= 3; ++b) testing::enterGames(league, t, b, 150, 160, 170);
    }
    testing::enterGames(league, 1, 0, 0, 0, 0);
    league.subFigures[1][item::game1] = 155;
    testing::setHigh(league, 13, "Someone", 170);
  }
  // Shared by the ways of stopping early. The series and the sub's game are back at 0, while the 5
  // games won and the high score of 170 stand. The changed flag is T because the clearing itself
  // altered the league, and 27 is Esc, the key that ended the run.
  void expectLastWeekCleared() const {
    for (int t = 1; t <= 8; ++t) {
      for (int b = 1; b <= 3; ++b) EXPECT_EQ(league.figures[t][b][item::series], 0) << t << b;
      EXPECT_EQ(league.figures[t][0][teamItem::gamesWon], 5) << t;
    }
    EXPECT_EQ(league.subFigures[1][item::game1], 0);
    EXPECT_EQ(league.highScores[13], 170);
    EXPECT_EQ(league.dataChanged, "T");
    EXPECT_EQ(tk.lastKey, 27);
    EXPECT_EQ(windows(), 1);
  }
};

TEST_F(WeeklyProcessingTest, EscAtTheDateEndsWithLastWeekClearedAndTheLeagueUnsaved) {
  type("{Esc}");
  runWeeklyProcessing(screen);
  expectLastWeekCleared();
}

TEST_F(WeeklyProcessingTest, EscAtLaneFiveOfEightEndsTheSameWay) {
  // The numbers put teams 1 to 4 on the first four lanes, and Esc comes at the fifth.
  type("{Enter}{Enter}{Enter}1{Enter}2{Enter}3{Enter}4{Enter}{Esc}");
  runWeeklyProcessing(screen);
  expectLastWeekCleared();
  // Lanes filled in before Esc keep their teams.
  EXPECT_EQ(league.laneOrder[4], 4);
}

// Six of the eight teams are in: the night goes on from lane 7, once asked.
TEST_F(WeeklyProcessingTest, ANightCutShortGoesOnFromTheNextTeamOnceAsked) {
  // Each lane holds the team of its own number, so six confirmed teams make lane 7, and with it
  // Team 7, the next.
  for (int lane = 1; lane <= 8; ++lane) league.laneOrder[lane] = lane;
  for (int t = 7; t <= 8; ++t) {
    for (int b = 1; b <= 3; ++b) league.figures[t][b][item::average] = 150;  // no handicap field
  }
  league.night = {.open = true, .teamsConfirmed = 6, .subsAtStart = 1};
  league.dataChanged = "T";
  // Serves twice: to show that the N changed nothing, and later as the base for the counts of
  // games bowled.
  const league::League before = league;
  type("N");
  runWeeklyProcessing(screen);
  EXPECT_TRUE(static_cast<const league::SavedLeague&>(league) ==
              static_cast<const league::SavedLeague&>(before));
  // The night is compared on its own, next to the saved part of the league.
  EXPECT_TRUE(league.night == before.night);
  EXPECT_EQ(rowOf(shownWith("Go on with the night?"), 10, 13, 66),
            " The night of week 0 was stopped after 6 of 8 teams.  ");
  EXPECT_EQ(rowOf(shownWith("Go on with the night?"), 11, 13, 66),
            "               The next team is Team 7.               ");
  EXPECT_EQ(windows(), 1);

  int checkpoints = 0;
  // Counts the calls made while the night goes on; two teams are confirmed, so two are expected.
  screen.checkpoint = [&] { ++checkpoints; };
  // Three games for each of three bowlers, then Y to confirm the sheet. A handicap field would
  // shift every later key by one, which is why the averages were set above.
  const std::string team =
      "{Enter}150{Enter}160{Enter}170{Enter}150{Enter}160{Enter}170{Enter}"
      "150{Enter}160{Enter}170{Enter}Y{Enter}";
  // At the end the standings are offered: Y, and the viewer shows them.
  type("{Enter}" + team + team + "{Enter}{End}{Esc}");
  runWeeklyProcessing(screen);
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(checkpoints, 2);
  EXPECT_EQ(rowOf(shownWith("View the standings"), 23, 26, 54), "View the standings (Y/N)? :Y:");
  EXPECT_NE(rowOf(shownWith("[ Standings: "), 1).find("[ Standings: "), std::string::npos);
  EXPECT_EQ(windows(), 1);
  // Done, and kept until the week is saved; this night was set up without
  // its start, so it cannot be corrected.
  EXPECT_FALSE(league.night.open);
  EXPECT_TRUE(league.night.finished);
  EXPECT_EQ(league.night.teamsConfirmed, 8);
  EXPECT_FALSE(league.night.start.has_value());
  // Lanes 7 and 8 bowled against each other; the teams of the lanes done
  // before were not entered again.
  EXPECT_EQ(league.figures[7][0][teamItem::gamesBowled],
            before.figures[7][0][teamItem::gamesBowled] + 3);
  // Team 1 was confirmed before the stop, so its count must not rise by 3 a second time.
  EXPECT_EQ(league.figures[1][0][teamItem::gamesBowled],
            before.figures[1][0][teamItem::gamesBowled]);
  EXPECT_EQ(league.figures[1][1][item::series], before.figures[1][1][item::series]);
  EXPECT_EQ(league.figures[7][1][item::gamesBowled], before.figures[7][1][item::gamesBowled] + 3);
}

TEST_F(WeeklyProcessingTest, ANightWhoseLanesNoLongerFitStartsAfresh) {
  // Two teams are in, so lane 3 would be next, but it is emptied below. The run then goes straight
  // to the date, where the single Esc ends it.
  league.night = {.open = true, .teamsConfirmed = 2};
  league.laneOrder[3] = 0;  // a lane that holds no team
  type("{Esc}");
  runWeeklyProcessing(screen);
  expectLastWeekCleared();
  // The old progress is dropped whole, so a later run has no stopped night to offer.
  EXPECT_TRUE(league.night == league::NightProgress{});
}

TEST_F(WeeklyProcessingTest, WithoutALeagueNothingHappens) {
  // No key is queued here: the run has to return without asking for one.
  league = league::League{};
  runWeeklyProcessing(screen);
  EXPECT_EQ(league.dataChanged, "F");
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(windows(), 1);
}

}  // namespace
}  // namespace tallix::screens
