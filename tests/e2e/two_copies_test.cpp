// Two copies of the program on one data directory: the first holds the
// directory's lock while it works there, the second is told so and ends or
// works in another directory, and nothing of the first one's night is lost:
// its recovery copy is its own, and a restart after a kill goes on with it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "e2e/scenario_keys.h"
#include "e2e/session.h"
#include "league/recovery_copy_file.h"
#include "platform/processes.h"

namespace tallix::shell {
namespace {

namespace fs = std::filesystem;

const std::string fixtures = std::string(TALLIX_SOURCE_DIR) + "/tests/e2e/fixtures/";

const std::string firstTwoTeams =
    std::string(pastTitle) + loadAndStartTheNight + handicapNightFirstTwoTeams;
const std::string lastTwoTeams = handicapNightLastTwoTeams;

class TwoCopiesTest : public ProgramTest {
 protected:
  TwoCopiesTest() {
    dir.write("04TUE01.TLX", readBytes(fixtures + "night_handicap_before.TLX"));
    fs::create_directory(dir.path() / "other");
    fs::copy_file(fixtures + "night_handicap_before.TLX", dir.path() / "other" / "04TUE01.TLX");
  }

  int confirmedInCopy(const fs::path& copy) const {
    league::League held;
    return league::parseRecoveryCopy(readBytes(copy), held).night.teamsConfirmed;
  }

  const fs::path copy = dir.path() / std::string(league::recoveryCopyName);
};

TEST_F(TwoCopiesTest, TheSecondCopyIsRefusedAndTheFirstLosesNothing) {
  Session first;
  first.app->league.helpPanelOn = 0;
  const std::string week = readBytes(dir.path() / "04TUE01.TLX");
  bool refused = false;
  first.console.beforeKey = [&] {
    // At the third team, two confirmed: a second copy starts in the same
    // directory and is told, then ends.
    if (refused || !first.shows("[ Gutter Kings ]")) return;
    refused = true;
    Session second;
    second.app->league.helpPanelOn = 0;
    bool told = false;
    second.console.beforeKey = [&] {
      told = told || (second.shows("Another TALLIX is using this data directory:") &&
                      second.shows(dir.dir()) &&
                      second.shows("Process " + std::to_string(::getpid()) + " on host " +
                                   platform::hostName() + ".") &&
                      second.shows("Choose another data directory (Y/N)?"));
    };
    second.start(std::string(pastTitle) + "n{Enter}");
    EXPECT_TRUE(told);
    EXPECT_TRUE(second.ended);
    // Nothing of the first copy's was touched.
    EXPECT_EQ(confirmedInCopy(copy), 2);
    EXPECT_TRUE(readBytes(dir.path() / "04TUE01.TLX") == week);
    // Then the first is ended from outside.
    throw platform::EndRequested("ended by Hangup", SIGHUP);
  };
  EXPECT_THROW(first.start(firstTwoTeams + lastTwoTeams), platform::EndRequested);
  ASSERT_TRUE(refused);
  EXPECT_FALSE(fs::exists(dir.path() / "TALLIX.LCK"));

  // Its restart goes on from the third team with its own copy, and saves the
  // week an uninterrupted night saves.
  Session again;
  again.app->league.helpPanelOn = 0;
  again.start(std::string(pastTitle) + "{Enter}" + "L{Enter}{Enter}" + lastTwoTeams +
              saveAs("tue01"));
  ASSERT_TRUE(again.ended) << platform::screenDump(again.console.lastPresented());
  EXPECT_TRUE(readBytes(dir.path() / "05Tue01.TLX") ==
              readBytes(fixtures + "night_handicap_after.TLX"));
}

TEST_F(TwoCopiesTest, TheSecondCopyWorksInAnotherDirectoryWithACopyOfItsOwn) {
  Session first;
  first.app->league.helpPanelOn = 0;
  bool started = false;
  first.console.beforeKey = [&] {
    if (started || !first.shows("[ Gutter Kings ]")) return;
    started = true;
    // The second chooses "other": it loads the week there and changes a
    // team, keeps its recovery copy there, and may not come back to the
    // first one's directory while the first works in it.
    Session second;
    second.app->league.helpPanelOn = 0;
    bool toldAgain = false;
    second.console.beforeKey = [&] {
      toldAgain = toldAgain || (second.app->league.leagueLoaded == "T" &&
                                second.shows("Another TALLIX is using this data directory:"));
    };
    second.start(std::string(pastTitle) + "y{Enter}other{Enter}x" +
                 "F{Enter}{Enter}{Esc}E{Enter}{Enter}{Esc}" + "{Esc}FD{Enter}" +
                 dir.path().string() + "{Enter}x" + "{Esc}{Esc}y");
    EXPECT_TRUE(toldAgain);
    ASSERT_TRUE(second.ended) << platform::screenDump(second.console.lastPresented());
    const fs::path secondsCopy = dir.path() / "other" / std::string(league::recoveryCopyName);
    EXPECT_TRUE(fs::exists(secondsCopy));
    EXPECT_EQ(confirmedInCopy(copy), 2);  // the first one's, as it was
    EXPECT_FALSE(fs::exists(dir.path() / "other" / "TALLIX.LCK"));
  };
  first.start(firstTwoTeams + lastTwoTeams + saveAs("tue01"));
  ASSERT_TRUE(started);
  ASSERT_TRUE(first.ended) << platform::screenDump(first.console.lastPresented());
  EXPECT_TRUE(readBytes(dir.path() / "05Tue01.TLX") ==
              readBytes(fixtures + "night_handicap_after.TLX"));
  EXPECT_FALSE(fs::exists(copy));
}

}  // namespace
}  // namespace tallix::shell
