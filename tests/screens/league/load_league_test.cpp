/*
 * Runs loadLeague on a data directory filled by each test and checks the name it returns, the last
 * key and the league afterwards. The fixture starts from a sample league with dataChanged at T, so
 * a load that succeeds can be told from one that is left or fails by what has changed. A failing
 * load leaves its window open, which lets the tests read it.
 */
#include "screens/league/load_league.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>

#include "league/league_file.h"
#include "platform/errors.h"
#include "screens/league/screens_fixture.h"
#include "support/error_number.h"
#include "support/sample_leagues.h"

namespace tallix::screens {
namespace {

using league::League;
using league::SavedLeague;

namespace error = platform::error;

std::string fixture() {
  // Binary mode keeps the bytes as they are, with no line-end translation.
  std::ifstream in(std::string(TALLIX_SOURCE_DIR) + "/tests/league/fixtures/05MAR02.TLX",
                   std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class LoadTest : public ScreensTest {
 protected:
  LoadTest() {
    static_cast<SavedLeague&>(league) = testing::distinctLeague(3, 2, 2, 1, 2);
    league.soundMode = 0;
    league.dataChanged = "T";
  }
};

TEST_F(LoadTest, TheChosenFileIsReadIntoTheLeague) {
  // Starts as a copy of the league, so whatever parseLeagueFile does not set has to match what the
  // load leaves alone.
  League expected = league;
  parseLeagueFile(fixture(), expected);
  // This file is listed first and holds no league, so the test passes only if Right moves the
  // choice to the second name.
  dir.write("04MAR02.TLX", "not this one");
  dir.write("05MAR02.TLX", fixture());
  type("{Right}{Enter}");
  EXPECT_EQ(loadLeague(screen), "05MAR02.TLX");
  EXPECT_EQ(tk.lastKey, 0);
  EXPECT_EQ(shownText(3, 20, 59), "║        Choose Last Weeks Data        ║");
  EXPECT_NE(shownRow(8).find("04MAR02.TLX    05MAR02.TLX"), std::string::npos);
  EXPECT_TRUE(static_cast<const SavedLeague&>(league) == expected);
  EXPECT_EQ(league.dataChanged, "F");
  EXPECT_EQ(windows(), 1);
  EXPECT_EQ(tk.toolkitHelpTopic, 1);
}

// A file that fails to load leaves its "Loading" window open to be read.
TEST_F(LoadTest, ALongNameIsCutToItsWindowAndLeavesNothingBehind) {
  dir.write("01AVERYVERYVERYLONGFILENAME.TLX", "cut short");
  const platform::CellScreen before = pc.screen;
  type("{Enter}");
  EXPECT_NE(testing::errorNumberOf([&] { loadLeague(screen); }), 0);
  ASSERT_EQ(windows(), 2);
  // Inside the borders there are 23 columns: 8 for "Loading " and 15 for the name, so
  // 01AVERYVERYVERY is all that fits.
  EXPECT_EQ(platform::rowText(pc.screen, 13, 27, 53), " ║Loading 01AVERYVERYVERY║ ");
  tk.windows.closeWindow();
  // The whole row is compared, so text written past the window's edge would show here.
  EXPECT_EQ(platform::rowText(pc.screen, 13), platform::rowText(before, 13));
}

TEST_F(LoadTest, EscAndAnEmptyDirectoryReadNothing) {
  const League before = league;
  EXPECT_EQ(loadLeague(screen), "");  // no file: nothing shown, no key read
  EXPECT_NE(tk.lastKey, 0);
  EXPECT_NE(tk.lastKey, 27);

  dir.write("05MAR02.TLX", fixture());
  type("{Esc}");
  EXPECT_EQ(loadLeague(screen), "");
  EXPECT_EQ(tk.lastKey, 27);
  EXPECT_TRUE(static_cast<const SavedLeague&>(league) == before);
  EXPECT_EQ(league.dataChanged, "T");
  EXPECT_EQ(windows(), 1);
}

// A data directory that cannot be listed is one without files, its DOS
// error in lastKey: nothing is shown and no key is read.
TEST_F(LoadTest, ADirectoryThatCannotBeListedReadsNothing) {
  // A file is present, so the empty result comes from the refused listing.
  dir.write("05MAR02.TLX", fixture());
  const League before = league;
  files.failEvery(testing::FileCall::list, EACCES);
  EXPECT_EQ(loadLeague(screen), "");
  EXPECT_EQ(tk.lastKey, 5);
  EXPECT_TRUE(static_cast<const SavedLeague&>(league) == before);
  EXPECT_EQ(windows(), 1);
}

TEST_F(LoadTest, ADamagedFileChangesNothing) {
  std::string bytes = fixture();
  dir.write("05CUT.TLX", bytes.substr(0, bytes.size() / 2));
  const League before = league;
  type("{Enter}");
  const testing::RaisedError raised = testing::errorOf([this] { loadLeague(screen); });
  EXPECT_EQ(raised.number, error::inputPastEnd);
  // The window as the read left it, for the recovery to close.
  EXPECT_EQ(row(13, 28, 52), "║   Loading 05CUT.TLX   ║");
  EXPECT_EQ(row(14, 28, 52), "║    Please stand by    ║");
  EXPECT_EQ(row(15, 28, 52), "║          1  2         ║");
  EXPECT_EQ(raised.file, "05CUT.TLX");  // for the recovery to name
  // The read had counted up to 1 and 2 before the bytes ran out, yet nothing of it may reach the
  // league.
  EXPECT_TRUE(static_cast<const SavedLeague&>(league) == before);
  EXPECT_EQ(league.dataChanged, "T");
}

}  // namespace
}  // namespace tallix::screens
