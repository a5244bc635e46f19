// Whole league nights through the program: a week loaded from the list, the
// weekly processing from the menu (date, lanes, every team's subs and
// scores), the week saved, and the saved file compared byte for byte with
// the week worked out by hand from the rules.
//
// Handicap night (base 200 at 80 %, 1 point a game and 1 for the series),
// lanes 3-1 and 4-2:
// - Strikers: Gus does not bowl (no handicap this week); Sue, from the
//   roster, bowls for them, the first team of the night, on this week's
//   handicap 44. Team 470 480 460 with 108 a game: 578 588 568, 1734.
// - Alley Cats: 486 500 510 with 92 a game: 578 592 602, 1772. Game 1 is a
//   tie: half a point each; the Cats take games 2 and 3 and the series.
// - Gutter Kings: Jo is absent, 145 a game from his average; Vic is a new
//   sub keeping an average of 150 (handicap 40). 605 625 585 with 160 a
//   game, 2295: every point against the Pin Pals (490 500 480 with 88).
// Scratch night: no handicap anywhere, last week's team handicap of the
// Rockets dropped; lanes 2-1 from lane 5; game 2 is a tie (1 point each of
// 2). Bea's kept average gives way at her ninth game.
// Manual night (mixed): the Aces type -12 (12 a game), the Kings 20.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/scenario_keys.h"
#include "e2e/session.h"
#include "league/league_file.h"

namespace tallix::shell {
namespace {

const std::string fixtures = std::string(TALLIX_SOURCE_DIR) + "/tests/e2e/fixtures/";

class LeagueNightTest : public ProgramTest {
 protected:
  // Runs the night on the week before and expects the saved week to be the
  // fixture, byte for byte, and the league in memory to be what it reads as.
  void expectNight(const std::string& before, const std::string& keys, const std::string& saved,
                   const std::string& after) {
    dir.write(before, readBytes(fixtures + "night_" + after + "_before.TLX"));
    Session run;
    run.app->league.helpPanelOn = 0;
    run.start(std::string(pastTitle) + loadAndStartTheNight + keys);
    ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
    EXPECT_EQ(dir.names(), (std::vector<std::string>{before, saved, "TALLIX.HLP", "TALLIX.MNU"}));
    const std::string expected = readBytes(fixtures + "night_" + after + "_after.TLX");
    EXPECT_EQ(readBytes(dir.path() / saved), expected);
    league::League fixture;
    league::loadLeagueFile(fixtures + "night_" + after + "_after.TLX", fixture, files);
    EXPECT_TRUE(static_cast<const league::SavedLeague&>(run.app->league) ==
                static_cast<const league::SavedLeague&>(fixture));
  }
};

TEST_F(LeagueNightTest, AHandicapNightWithAbsenteeATieAndSubs) {
  const std::string keys =
      "{Enter}3{Enter}1{Enter}4{Enter}2{Enter}" + yes +
      // Strikers: one sub, Sue from the roster.
      "1{Enter}{Right}{Enter}" + games(0, 0, 0) + games(170, 180, 160) + games(150, 140, 160) +
      games(150, 160, 140) + yes +
      // Alley Cats.
      noSubs + games(160, 150, 170) + games(180, 190, 170) + games(146, 160, 170) + yes +
      // Gutter Kings: a new sub who keeps his average of 150.
      "1{Enter}{Enter}vic ames{Enter}{Enter}150{Enter}" + games(-145, -145, -145) +
      games(190, 200, 180) + games(120, 130, 110) + games(150, 150, 150) + yes +
      // Pin Pals.
      noSubs + games(140, 150, 130) + games(170, 160, 180) + games(180, 190, 170) + yes + noView +
      saveAs("tue01");
  expectNight("04TUE01.TLX", keys, "05Tue01.TLX", "handicap");
}

TEST_F(LeagueNightTest, AScratchNight) {
  const std::string keys = "5{Enter}2{Enter}1{Enter}" + yes +
                           // Comets, then Rockets: no handicap fields.
                           noSubs + games(170, 190, 150) + games(180, 130, 190) + yes +  //
                           noSubs + games(200, 180, 190) + games(150, 140, 160) + yes + noView +
                           saveAs("mon01");
  expectNight("06MON01.TLX", keys, "07Mon01.TLX", "scratch");
}

TEST_F(LeagueNightTest, AManualTeamHandicapNight) {
  const std::string keys = "{Enter}1{Enter}2{Enter}" + yes +
                           // Each team's handicap a game first.
                           noSubs + "-12{Enter}" + games(180, 170, 190) + games(150, 160, 140) +
                           yes +  //
                           noSubs + "20{Enter}" + games(160, 150, 170) + games(150, 170, 160) +
                           yes + noView + saveAs("fri01");
  expectNight("08FRI01.TLX", keys, "09Fri01.TLX", "manual");
}

TEST_F(LeagueNightTest, ANightStoppedAtTheDateStillAsksBeforeTheEnd) {
  dir.write("04TUE01.TLX", readBytes(fixtures + "night_handicap_before.TLX"));
  Session run;
  run.app->league.helpPanelOn = 0;
  run.start(std::string(pastTitle) + "F{Enter}{Enter}{Esc}L{Enter}{Esc}{Esc}{Esc}");
  // Last week's games are gone from the league in memory: it is unsaved.
  EXPECT_EQ(run.app->league.figures[1][1][league::item::series], 0);
  EXPECT_EQ(run.app->league.dataChanged, "T");
  EXPECT_EQ(run.shown(16, 20, 59), "│ Data has not been saved, End anyway? │");
}

}  // namespace
}  // namespace tallix::shell
