#include "screens/league/new_season.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/league_file.h"
#include "league/side_file.h"
#include "screens/league/screens_fixture.h"
#include "support/sample_leagues.h"

namespace tallix::screens {
namespace {

using league::League;
namespace item = league::item;
namespace teamItem = league::teamItem;

// The last week of a season of two teams of two, saved as 06FALL1.TLX: Ann
// bowled 18 games, Bob 6 on a kept average of 170, Cy none with one of 160,
// Di 30 of a 300 average.
class NewSeasonTest : public ScreensTest {
 protected:
  NewSeasonTest() {
    static_cast<League&>(league) = testing::handicapLeague(2, 2);
    league.soundMode = 0;
    league.leagueName = "Fall League";
    league.weekNumber = 6;
    league.weekDate = "April 12 2027";
    league.teamNames = {"", "Aces", "Kings"};
    person(1, 1, "Ann", 18, 2700, 1, 150);
    person(1, 2, "Bob", 6, 900, 2, 170);
    person(2, 1, "Cy", 0, 0, 2, 160);
    person(2, 2, "Di", 30, 9000, 1, 300);
    league.figures[1][0][teamItem::gamesWon] = 20;
    league.highNames[13] = "Di";
    league.highScores[13] = 300;
    league.leagueFileName = "FALL1";
    league::saveLeagueFile(league, "06FALL1.TLX", files);
    lastWeek = dir.text("06FALL1.TLX");
  }
  void person(int team, int slot, const char* name, float games, float pins, float mode,
              float average) {
    league.bowlerNames[team][slot] = name;
    auto& f = league.figures[team][slot];
    f[item::gamesBowled] = games;
    f[item::totalPins] = pins;
    f[item::averageMode] = mode;
    f[item::average] = average;
    f[item::highGame] = 200;
  }

  std::string lastWeek;
};

// The questions, today's date with week 1 offered, last season's name
// refused and the new one taken, then the teams and bowlers passed by.
constexpr const char* wholeCommand =
    "12{Enter}2{Enter}"
    "{Enter}{Enter}"
    "fall1{Enter}{Space}fall2{Enter}"
    "{Enter}{Enter}"
    "{Down}{Down}{Down}{Down}";

TEST_F(NewSeasonTest, NextSeasonFromThisOnesLastWeek) {
  league.nameCase = "U";
  type(wholeCommand);
  makeNewSeason(screen);
  EXPECT_EQ(tk.lastKey, 0);
  EXPECT_EQ(windows(), 1);
  EXPECT_EQ(tones(), 1);  // last season's name
  // Last season's file is as it was, the new season's first file beside it.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"00FALL2.TLX", "06FALL1.TLX", "LEAGUE.TXT"}));
  EXPECT_EQ(dir.text("06FALL1.TLX"), lastWeek);
  EXPECT_EQ(league.leagueFileName, "FALL2");
  EXPECT_EQ(league.weekNumber, 0);               // week 1 is the first night to come
  EXPECT_EQ(league.weekDate, "MARCH  1  1989");  // in the league's name case
  EXPECT_EQ(league.dataChanged, "F");

  struct Expected {
    int team, slot;
    float average, mode, handicap;
  };
  // 12 games or more: pins / games; fewer: none, as asked.
  for (const Expected& e : {Expected{1, 1, 150, 2, 40}, Expected{1, 2, 0, 1, 0},
                            Expected{2, 1, 0, 1, 0}, Expected{2, 2, 300, 2, 0}}) {
    const auto& f = league.figures[e.team][e.slot];
    EXPECT_EQ(f[item::average], e.average) << league.bowlerNames[e.team][e.slot];
    EXPECT_EQ(f[item::averageMode], e.mode) << league.bowlerNames[e.team][e.slot];
    EXPECT_EQ(f[item::handicapNextWeek], e.handicap) << league.bowlerNames[e.team][e.slot];
    EXPECT_EQ(f[item::gamesBowled], 0);
    EXPECT_EQ(f[item::highGame], 0);
  }
  EXPECT_EQ(league.figures[1][0][teamItem::gamesWon], 0);
  EXPECT_EQ(league.highScores[13], 0);

  League saved;
  league::loadLeagueFile("00FALL2.TLX", saved, files);
  EXPECT_TRUE(static_cast<league::SavedLeague&>(saved) ==
              static_cast<league::SavedLeague&>(league));
  // Last season's averages of those who bowled, for the new season's week 0.
  EXPECT_EQ(dir.text("LEAGUE.TXT"),
            "TALLIX league side file 1\n\n[last season]\n"
            "week 0 \"MARCH  1  1989\" \"Ann\" = 150 average, 18 games\n"
            "week 0 \"MARCH  1  1989\" \"Bob\" = 150 average, 6 games\n"
            "week 0 \"MARCH  1  1989\" \"Di\" = 300 average, 30 games\n");
  EXPECT_EQ(league.side, league::loadSideFile(files, "LEAGUE.TXT"));
}

TEST_F(NewSeasonTest, FewerGamesKeepLastSeasonsEnteredAverageAndTheRosterMayChange) {
  // 21 games offered; fewer keep the entered average (1 offered). Ann is
  // renamed and Bob's average typed again in the bowlers' step.
  type(std::string("{Enter}{Enter}{Enter}{Enter}fall2{Enter}{Enter}{Enter}") +
       "{Ctrl-Y}Anne{Down}{Enter}{Enter}165{Enter}{Down}{Down}");
  makeNewSeason(screen);
  EXPECT_EQ(league.figures[1][1][item::average], 0);  // 18 games, calculated
  EXPECT_EQ(league.figures[1][2][item::average], 165);
  EXPECT_EQ(league.figures[2][1][item::average], 160);  // never bowled, kept
  EXPECT_EQ(league.figures[2][2][item::average], 300);
  EXPECT_EQ(league.bowlerNames[1][1], "Anne");
  League saved;
  league::loadLeagueFile("00Fall2.TLX", saved, files);
  EXPECT_EQ(saved.bowlerNames[1][1], "Anne");
  EXPECT_EQ(saved.figures[1][2][item::average], 165);
}

TEST_F(NewSeasonTest, NothingChangesUntilTheNameIsGiven) {
  const League before = league;
  for (const char* keys :
       {"{Esc}", "{Enter}{Esc}", "{Enter}{Enter}{Esc}", "{Enter}{Enter}{Enter}{Enter}{Esc}"}) {
    SCOPED_TRACE(keys);
    type(keys);
    makeNewSeason(screen);
    EXPECT_EQ(tk.lastKey, 27);
    EXPECT_TRUE(static_cast<league::SavedLeague&>(league) ==
                static_cast<const league::SavedLeague&>(before));
    EXPECT_EQ(dir.names(), std::vector<std::string>{"06FALL1.TLX"});
    EXPECT_EQ(windows(), 1);
  }
}

TEST_F(NewSeasonTest, ASeasonIsMadeOnlyFromASavedWeek) {
  const League before = league;
  league.dataChanged = "T";
  type("{Space}");
  makeNewSeason(screen);
  EXPECT_TRUE(shown("Save the week first (File, Save the week):"));
  league.dataChanged = "F";
  league.night.open = true;
  type("{Space}");
  makeNewSeason(screen);
  EXPECT_TRUE(shown("Finish the night first"));
  EXPECT_TRUE(static_cast<league::SavedLeague&>(league) ==
              static_cast<const league::SavedLeague&>(before));
  EXPECT_EQ(dir.names(), std::vector<std::string>{"06FALL1.TLX"});
}

}  // namespace
}  // namespace tallix::screens
