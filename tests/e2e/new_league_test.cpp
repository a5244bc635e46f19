// A league started from nothing through the whole program: the set-up form,
// the rosters, the save as a week's file compared byte for byte with a file
// written by hand from the layout, and the load into a fresh program.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/scenario_keys.h"
#include "e2e/session.h"
#include "league/league_file.h"

namespace tallix::shell {
namespace {

const std::string fixtures = std::string(TALLIX_SOURCE_DIR) + "/tests/e2e/fixtures/";

const std::string setUp = newLeagueSetUp;

class NewLeagueTest : public ProgramTest {
 protected:
  // Runs the keys, expects the program to end, and gives the league.
  league::SavedLeague typed(const std::string& keys) {
    Session run;
    run.start(std::string(pastTitle) + keys);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.app->league.leagueLoaded, "T");
    EXPECT_EQ(run.app->league.dataChanged, "F");
    return run.app->league;
  }
  league::SavedLeague loadedAfresh() {
    Session run;
    run.start(std::string(pastTitle) + std::string(loadFirstFile));
    EXPECT_EQ(run.app->league.leagueFileName, "MAR02");
    return run.app->league;
  }
};

TEST_F(NewLeagueTest, ANewSeasonFromTheSetUpFormToTheWeeksFile) {
  const league::SavedLeague league =
      typed(setUp +
            // Not in mid season; today's date and week 5, the first night
            // to come: the league is saved as the week before it.
            "{Enter}{Enter}{Enter}" + newSeasonRoster + saveAsMar02);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"04MAR02.TLX", "TALLIX.HLP", "TALLIX.MNU"}));
  EXPECT_EQ(readBytes(dir.path() / "04MAR02.TLX"), readBytes(fixtures + "new_season_04MAR02.TLX"));
  EXPECT_EQ(league.bowlerNames[1][1], "Smith- Jr.- Bob");
  EXPECT_TRUE(loadedAfresh() == league);
}

TEST_F(NewLeagueTest, AMidSeasonStartWithTheSeasonSoFar) {
  const league::SavedLeague league =
      typed(setUp +
            // In mid season; today's date and week 5 again.
            "y{Enter}{Enter}{Enter}"
            // Each team's totals: pins, games won, games bowled, high game and series.
            "pin pals{Enter}9250{Enter}9.5{Enter}15{Enter}702{Enter}1990{Enter}"
            "gutter kings{Enter}8800{Enter}5.5{Enter}15{Enter}650{Enter}1850{Enter}"
            // Each bowler's record: games, pins, the average as calculated, sex,
            // mode, high game and series.
            "smith, jr., bob{Enter}15{Enter}2344{Enter}{Enter}1{Enter}1{Enter}201{Enter}540{Enter}"
            "ann kovacs{Enter}12{Enter}1500{Enter}{Enter}2{Enter}1{Enter}170{Enter}480{Enter}"
            "carl mack{Enter}15{Enter}2700{Enter}{Enter}1{Enter}1{Enter}222{Enter}610{Enter}"
            "dora macdonald{Enter}15{Enter}1800{Enter}{Enter}2{Enter}1{Enter}150{Enter}420{Enter}"
            // One sub, then the high scores so far.
            "1{Enter}ed norton{Enter}9{Enter}1350{Enter}{Enter}1{Enter}1{Enter}180{Enter}500{Enter}"
            "pin pals{Enter}702{Enter}{Esc}" +
            saveAsMar02);
  EXPECT_EQ(readBytes(dir.path() / "05MAR02.TLX"), readBytes(fixtures + "mid_season_05MAR02.TLX"));
  EXPECT_TRUE(loadedAfresh() == league);
}

TEST_F(NewLeagueTest, ANewLeagueChosenByMistakeLosesNothing) {
  std::filesystem::copy_file(fixtures + "mid_season_05MAR02.TLX", dir.path() / "05MAR02.TLX");
  Session run;
  run.start(std::string(pastTitle) + std::string(loadFirstFile) +
            "{Esc}LN{Enter}Changed{Enter}Other{Esc}");
  league::League fromFile;
  league::parseLeagueFile(readBytes(dir.path() / "05MAR02.TLX"), fromFile);
  const league::SavedLeague& kept = run.app->league;
  EXPECT_TRUE(kept == fromFile);
  EXPECT_EQ(run.app->league.dataChanged, "F");
  EXPECT_EQ(run.app->league.leagueLoaded, "T");
}

}  // namespace
}  // namespace tallix::shell
