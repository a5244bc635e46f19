// Loading and saving league files through the whole program: the File menu's
// Load and Save, the file list, the base name kept from the file, and the
// failures that leave the league and the files as they were.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/session.h"
#include "league/league_file.h"

namespace tallix::shell {
namespace {

namespace fs = std::filesystem;

// Drives the program with scripted keys in a temporary directory and checks the screen, the league
// in memory and the files left on disk. The scripts start past the title, then pick Load or Save
// from the File menu, which these two key strings do. Expected leagues are parsed directly from
// the fixture, so a comparison does not depend on the menu path under test. Sessions in one test
// share the directory, so a file saved by one can be loaded by the next.
constexpr std::string_view load = "F{Enter}";
constexpr std::string_view save = "F{Down}{Enter}";

class LeagueFilesTest : public ProgramTest {
 protected:
  void copyFixture(const std::string& name) {
    fs::copy_file(leagueFixturePath, dir.path() / name, fs::copy_options::overwrite_existing);
  }
  static league::League fixtureLeague() {
    league::League league;
    league::parseLeagueFile(readBytes(leagueFixturePath), league);
    return league;
  }
  // Views the league as its SavedLeague base, so == leaves out session state such as
  // leagueFileName, which differs between leagues loaded from identical bytes. The result is a
  // reference: with a temporary league it lasts just to the end of the full expression.
  static const league::SavedLeague& saved(const league::League& league) { return league; }
};

TEST_F(LeagueFilesTest, NoFileToLoadSaysSo) {
  Session run;
  run.app->league.helpPanelOn = 0;
  run.start(std::string(pastTitle) + std::string(load));
  EXPECT_EQ(run.shown(11),
            messageBoxLine("No data files found, Change directory or select Input startup"));

  Session after;
  after.app->league.helpPanelOn = 0;
  after.start(std::string(pastTitle) + std::string(load) + "x");
  EXPECT_EQ(after.shown(2), menuBar);
  EXPECT_EQ(after.app->league.leagueLoaded, "F");
  EXPECT_EQ(after.app->tk.windows.windowCount(), 3);  // desktop, bar, File pull-down
}

TEST_F(LeagueFilesTest, TheLoadedFileNamesTheLeague) {
  copyFixture("05MAR02.TLX");
  copyFixture("5ABC.TLX");
  struct Choice {
    const char* keys;
    const char* baseName;
  };
  // Two leading digits are dropped from the base name, so 05MAR02 gives MAR02, while the single
  // digit of 5ABC stays part of the name.
  for (const Choice c : {Choice{"{Enter}", "MAR02"}, Choice{"{Right}{Enter}", "5ABC"}}) {
    Session run;
    run.start(std::string(pastTitle) + std::string(load) + c.keys);
    const auto& league = run.app->league;
    EXPECT_EQ(league.leagueFileName, c.baseName);
    EXPECT_EQ(league.leagueLoaded, "T");
    EXPECT_EQ(league.dataChanged, "F");
    EXPECT_TRUE(saved(league) == saved(fixtureLeague()));
    EXPECT_FALSE(run.shows("Choose Last Weeks Data"));
  }
}

TEST_F(LeagueFilesTest, ASavedWeekLoadsIntoAFreshProgramWithItsName) {
  copyFixture("05MAR02.TLX");
  Session first;
  first.start(std::string(pastTitle) + std::string(load) + "{Enter}" + std::string(save) +
              "apr09{Enter}" + "{Esc}{Esc}y");
  EXPECT_TRUE(first.ended);
  EXPECT_EQ(first.app->league.leagueFileName, "Apr09");  // proper case names
  const std::vector<std::string> files = {"05Apr09.TLX", "05MAR02.TLX", "TALLIX.HLP", "TALLIX.MNU"};
  // The exact list shows that the save added a file beside the loaded one and left no temporary
  // file behind.
  EXPECT_EQ(dir.names(), files);
  EXPECT_EQ(readBytes(dir.path() / "05Apr09.TLX"), readBytes(leagueFixturePath));

  Session second;
  // No name is typed here: the script stops at the save prompt, which must propose the name taken
  // from the first file listed, 05Apr09.TLX.
  second.start(std::string(pastTitle) + std::string(load) + "{Enter}" + std::string(save));
  EXPECT_EQ(second.shown(21, 22, 59), "║         Filename:Apr09.TLX         ║");
  EXPECT_EQ(second.app->league.leagueFileName, "Apr09");
  EXPECT_TRUE(saved(second.app->league) == saved(fixtureLeague()));
}

TEST_F(LeagueFilesTest, ADamagedFileLeavesTheLeagueAlone) {
  const std::string bytes = readBytes(leagueFixturePath);
  struct Damage {
    const char* file;
    std::string bytes;
    const char* message;
  };
  std::string letters = bytes;
  // A letter l replaces the digit 1 at equal length, so the file fails on its content and not by
  // ending early.
  letters.replace(letters.find(" 612 "), 5, " 6l2 ");
  const Damage damages[] = {
      {"05CUT.TLX", bytes.substr(0, bytes.size() / 2), "Input Past End Of File"},
      {"05BAD.TLX", letters, "05BAD.TLX is not a valid league file"},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.file);
    // Clears the previous pass's file, so that Enter on the list picks this one.
    for (const auto& name : dir.names()) {
      if (name.ends_with(".TLX")) fs::remove(dir.path() / name);
    }
    dir.write(d.file, d.bytes);
    Session run;
    auto& league = run.app->league;
    league.helpPanelOn = 0;
    // A value unlike the fixture's makes a partly applied load show up in the comparison with the
    // copy below.
    league.leagueName = "Still here";
    const league::League before = league;
    run.start(std::string(pastTitle) + std::string(load) + "{Enter}");
    EXPECT_EQ(run.shown(11), messageBoxLine(d.message));
    EXPECT_TRUE(saved(league) == saved(before));
    EXPECT_EQ(league.leagueLoaded, "F");
    EXPECT_EQ(league.dataChanged, "F");
    EXPECT_EQ(league.leagueFileName, "");
  }
}

TEST_F(LeagueFilesTest, AFailedSaveKeepsTheWeekAndTheUnsavedMark) {
  copyFixture("05MAR02.TLX");
  struct Failure {
    void (*fault)(testing::FaultyFileSystem&);
    const char* message;
  };
  const Failure failures[] = {
      {[](testing::FaultyFileSystem& f) { f.failEvery(testing::FileCall::open, EACCES); },
       "Write protected Disk/ Permission Denided"},
      {[](testing::FaultyFileSystem& f) { f.limitWrites(100); }, "Disk full"},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.message);
    Session run;
    auto& league = run.app->league;
    league.helpPanelOn = 0;
    int keys = 0;
    // Counts keys to time the fault: pastTitle takes two, load and its Enter three, so key 6 is
    // the F of save and key 9 the final Enter. The mark is set after the load because loading
    // leaves it "F".
    run.console.beforeKey = [&] {
      ++keys;
      if (keys == 6) league.dataChanged = "T";  // back at the menu after the load
      if (keys == 9) failure.fault(run.files);  // Enter on the proposed name
      if (keys == 10) run.files.heal();         // the message is up
    };
    run.start(std::string(pastTitle) + std::string(load) + "{Enter}" + std::string(save) +
              "{Enter}");
    EXPECT_EQ(run.shown(11), messageBoxLine(failure.message));
    EXPECT_EQ(readBytes(dir.path() / "05MAR02.TLX"), readBytes(leagueFixturePath));
    // The league file, TALLIX.HLP and TALLIX.MNU; a partial file left by the failed save would
    // make four.
    EXPECT_EQ(dir.names().size(), 3u);
    EXPECT_EQ(league.dataChanged, "T");
    EXPECT_TRUE(saved(league) == saved(fixtureLeague()));
  }
}

}  // namespace
}  // namespace tallix::shell
