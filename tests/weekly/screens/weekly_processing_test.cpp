/*
 * Runs the weekly processing screen with scripted keys and checks the state it leaves behind. The
 * fixture fills a league of eight teams with last week's scores, so that a run broken off with Esc
 * can show that those scores are gone while games won and high scores remain. A run without a
 * league must change nothing.
 */
#include "weekly/screens/weekly_processing.h"

#include <gtest/gtest.h>

#include <string>

#include "screens_fixture.h"
#include "support/sample_leagues.h"

namespace tallix::weekly {
namespace {

namespace item = league::item;
namespace teamItem = league::teamItem;

class WeeklyProcessingTest : public WeeklyScreenTest {
 protected:
  WeeklyProcessingTest() {
    // Assigns only the League part of the fixture's object; members added by its own type keep
    // their values.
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
  void expectLastWeekCleared() const {
    for (int t = 1; t <= 8; ++t) {
      for (int b = 1; b <= 3; ++b) EXPECT_EQ(league.figures[t][b][item::series], 0) << t << b;
      EXPECT_EQ(league.figures[t][0][teamItem::gamesWon], 5) << t;
    }
    EXPECT_EQ(league.subFigures[1][item::game1], 0);
    EXPECT_EQ(league.highScores[13], 170);
    EXPECT_EQ(league.dataChanged, "T");
    // 27 is the code of the Esc key.
    EXPECT_EQ(league.lastKey, 27);
    EXPECT_EQ(windows(), 1);
  }
};

TEST_F(WeeklyProcessingTest, EscAtTheDateEndsWithLastWeekClearedAndTheLeagueUnsaved) {
  type("{Esc}");
  runWeeklyProcessing(screen);
  expectLastWeekCleared();
}

TEST_F(WeeklyProcessingTest, EscAtLaneFiveOfEightEndsTheSameWay) {
  // Three Enters pass the questions before the lanes, then teams 1 to 4 are typed and Esc comes at
  // the fifth lane. The lanes already typed stay in the league.
  type("{Enter}{Enter}{Enter}1{Enter}2{Enter}3{Enter}4{Enter}{Esc}");
  runWeeklyProcessing(screen);
  expectLastWeekCleared();
  EXPECT_EQ(league.laneOrder[4], 4);
}

TEST_F(WeeklyProcessingTest, WithoutALeagueNothingHappens) {
  league = league::League{};
  runWeeklyProcessing(screen);
  EXPECT_EQ(league.dataChanged, "F");
  EXPECT_EQ(console.keysLeft(), 0u);
  EXPECT_EQ(windows(), 1);
}

}  // namespace
}  // namespace tallix::weekly
