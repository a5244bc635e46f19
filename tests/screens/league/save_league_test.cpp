/*
 * Runs the save dialogue and the save itself on a headless screen, then reads back the scratch
 * directory and the league in memory. Keys are queued before the command is called, since it takes
 * them as it runs. The typed name is cleaned and cased, then put behind the two-digit week to name
 * the file. A completed save turns dataChanged to "F"; a refused name or a failed write leaves it
 * "T".
 */
#include "screens/league/save_league.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "league/league_file.h"
#include "platform/errors.h"
#include "screens/league/screens_fixture.h"
#include "support/sample_leagues.h"
#include "support/screen_snapshot.h"

namespace tallix::screens {
namespace {

using league::League;
using league::SavedLeague;

namespace error = platform::error;

class SaveTest : public ScreensTest {
 protected:
  SaveTest() {
    // Only the SavedLeague part is assigned, so the rest of league keeps what the fixtures set.
    static_cast<SavedLeague&>(league) = testing::distinctLeague(2, 3, 1, 1, 1);
    league.weekNumber = 5;
    league.leagueFileName = "MAR02";
    league.dataChanged = "T";
    league.soundMode = 0;
  }
  std::string file(const std::string& name) const {
    const auto bytes = dir.read(name);
    return {bytes.begin(), bytes.end()};
  }
};

TEST_F(SaveTest, DialogueShowsTheCalendarTheExampleAndTheName) {
  type("{Esc}");
  saveLeagueCommand(screen);
  // lastPresented is the screen at the last key wait, so it still holds the dialogue that Esc has
  // closed since.
  testing::expectGoldenScreen(console.lastPresented(), "save_dialogue");
  EXPECT_EQ(windows(), 1);
  EXPECT_TRUE(dir.names().empty());
  EXPECT_EQ(league.leagueFileName, "MAR02");
  EXPECT_EQ(league.dataChanged, "T");
}

struct NameCase {
  const char* nameCase;
  const char* keys;  // typed over the proposed name
  const char* stored;
  const char* file;  // "" when nothing is written
};

TEST_F(SaveTest, TheNameTypedGivesTheFile) {
  // A blank, dot or slash within a name becomes 0: "MAR 2" gives MAR02, and in week 5 the file
  // 05MAR02.TLX. "U" raises letters, "P" gives Mar02, "N" keeps jan09 as typed. Names of three and
  // five characters pass here, four or none do not; the x after those answers the message.
  const NameCase cases[] = {
      {"U", "MAR 2{Enter}", "MAR02", "05MAR02.TLX"},
      {"U", "M.R02{Enter}", "M0R02", "05M0R02.TLX"},
      {"P", "MAR 2{Enter}", "Mar02", "05Mar02.TLX"},
      {"P", "M.R02{Enter}", "M0R02", "05M0R02.TLX"},
      {"N", "MAR 2{Enter}", "MAR02", "05MAR02.TLX"},
      {"N", "M.R02{Enter}", "M0R02", "05M0R02.TLX"},
      {"N", "jan09{Enter}", "jan09", "05jan09.TLX"},
      {"U", "{Enter}", "MAR02", "05MAR02.TLX"},  // the proposal
      {"U", "ABC{Enter}", "ABC", "05ABC.TLX"},
      {"U", "ABCD{Enter}x", "ABCD", ""},
      {"U", "{Ctrl-Y}{Enter}x", "", ""},
      {"U", "  {Enter}x", "", ""},
      {"U", "ab/..{Enter}", "AB000", "05AB000.TLX"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.keys);
    // Starting from an empty directory, names() shows what this case alone wrote.
    for (const auto& name : dir.names()) std::filesystem::remove(dir.path() / name);
    league.nameCase = c.nameCase;
    league.leagueFileName = "MAR02";
    league.dataChanged = "T";
    const long before = tones();
    type(c.keys);
    saveLeagueCommand(screen);
    EXPECT_EQ(league.leagueFileName, c.stored);
    EXPECT_EQ(windows(), 1);
    if (std::string(c.file).empty()) {
      EXPECT_TRUE(dir.names().empty());
      EXPECT_EQ(shownText(13, 30, 49), "║   Bad Filename   ║");
      EXPECT_EQ(tones(), before + 1);
      EXPECT_EQ(league.dataChanged, "T");
    } else {
      EXPECT_EQ(dir.names(), std::vector<std::string>{c.file});
      EXPECT_EQ(file(c.file), formatLeagueFile(league));
      EXPECT_EQ(league.dataChanged, "F");
    }
  }
}

TEST_F(SaveTest, SavingShowsTheFileAndEachBowlerInTurn) {
  // The write is refused once the bytes are made: the window is left as the
  // last bowler put it.
  files.failEvery(testing::FileCall::open, EACCES);
  EXPECT_EQ(testing::errorNumberOf([this] { saveLeague(screen, "MAR02"); }),
            error::permissionDenied);
  EXPECT_EQ(row(12, 30, 49), "╔══════════════════╗");
  EXPECT_EQ(row(13, 30, 49), "║ Saving MAR02.TLX ║");
  EXPECT_EQ(row(14, 30, 49), "║ Please stand by  ║");
  // The 2 and 3 match the first two numbers given to distinctLeague.
  EXPECT_EQ(row(15, 30, 49), "║       2  3       ║");
  EXPECT_EQ(league.dataChanged, "T");
}

TEST_F(SaveTest, AFailedSaveKeepsTheWeekOnTheDisk) {
  dir.write("05MAR02.TLX", "last week");
  const League before = league;
  struct Failure {
    const char* what;
    testing::FileCall call;
    int errnoValue;
    int number;
  };
  for (const Failure& f :
       {Failure{"read-only directory", testing::FileCall::open, EACCES, error::permissionDenied},
        Failure{"full disk", testing::FileCall::write, ENOSPC, error::diskFull}}) {
    // Without heal the refused open of the first case would still hold and the write would not be
    // reached.
    files.heal();
    files.failEvery(f.call, f.errnoValue);
    type("{Enter}");
    EXPECT_EQ(testing::errorNumberOf([this] { saveLeagueCommand(screen); }), f.number) << f.what;
    EXPECT_EQ(file("05MAR02.TLX"), "last week") << f.what;
    // The old name standing alone shows that no partial or temporary file is left.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"05MAR02.TLX"}) << f.what;
    EXPECT_TRUE(static_cast<const SavedLeague&>(league) == before) << f.what;
    EXPECT_EQ(league.dataChanged, "T") << f.what;
  }
}

}  // namespace
}  // namespace tallix::screens
