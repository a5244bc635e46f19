/*
 * Checks how a league's week is saved: the dialogue that takes the name, the file name made from
 * it, the question asked before replacing a file, and the state left when the disk refuses. The
 * tests go in through saveLeagueCommand for the dialogue or through saveLeague when the name is
 * already known. A save that succeeds sets dataChanged to F, while one that is left, refused or
 * failed keeps it at T and leaves a file already on the disk as it was.
 */
#include "screens/league/save_league.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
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
    static_cast<SavedLeague&>(league) = testing::distinctLeague(2, 3, 1, 1, 1);
    // Week 5 and the name MAR02 together give 05MAR02.TLX, the week as two digits in front.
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
  testing::expectGoldenScreen(console.lastPresented(), "save_dialogue");
  EXPECT_EQ(windows(), 1);
  EXPECT_TRUE(dir.names().empty());
  EXPECT_EQ(league.leagueFileName, "MAR02");
  EXPECT_EQ(league.dataChanged, "T");
}

struct NameCase {
  const char* nameCase;
  const char* keys;  // typed over the proposed name
  // What leagueFileName holds afterwards; a refused name such as ABCD is kept there although no
  // file is written.
  const char* stored;
  const char* file;  // "" when nothing is written
};

TEST_F(SaveTest, TheNameTypedGivesTheFile) {
  // A space, dot or slash becomes 0, so MAR 2 gives MAR02 and ab/.. gives AB000. Names of three
  // and five characters are accepted, while four, none or blanks alone bring up Bad Filename, and
  // the x closes that window.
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
    // Emptied for each row, so the directory check sees only this row's file and no question about
    // replacing one comes up.
    for (const auto& name : dir.names()) std::filesystem::remove(dir.path() / name);
    league.nameCase = c.nameCase;
    // The row before may have stored another name, and a bare Enter takes the one proposed from
    // here.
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
    // Lifts the fault of the round before, so the second round gets past open and fails in write.
    files.heal();
    files.failEvery(f.call, f.errnoValue);
    type("{Enter}y{Enter}");  // the file there is not the league's: replaced on Y
    EXPECT_EQ(testing::errorNumberOf([this] { saveLeagueCommand(screen); }), f.number) << f.what;
    EXPECT_EQ(file("05MAR02.TLX"), "last week") << f.what;
    // No half-written file may be left beside the old one, even when the failure comes after the
    // open succeeded.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"05MAR02.TLX"}) << f.what;
    EXPECT_TRUE(static_cast<const SavedLeague&>(league) == before) << f.what;
    EXPECT_EQ(league.dataChanged, "T") << f.what;
  }
}

// Another copy of the program, or anyone else, may have written the week
// file since this one read it: only the file loaded or last saved, as it was
// then, is replaced without a word.
TEST_F(SaveTest, AFileTheLeagueDidNotComeFromIsReplacedOnlyOnY) {
  platform::SystemFileSystem system;
  struct Case {
    const char* what;
    std::function<void()> before;  // with the league saved as 05MAR02.TLX
    const char* question;          // "" when none is asked
    const char* answer;
    bool replaced;
  };
  // The league still remembers the file as it saved or loaded it, so the new contents no longer
  // match.
  const auto rewrite = [this] { dir.write("05MAR02.TLX", "written by another copy"); };
  const auto another = [this] {
    dir.write("05MAR02.TLX", "another league's week");
    // With weekFile reset the league has no file to call its own, and the question says only that
    // one is there already.
    league.weekFile.reset();
  };
  const auto loaded = [&] { league::loadLeagueFile("05MAR02.TLX", league, system); };
  const Case cases[] = {
      {"the file last saved", [] {}, "", "", true},
      {"the file loaded", loaded, "", "", true},
      {"the file saved, then written by another", rewrite,
       "05MAR02.TLX changed since it was saved: replace it (Y/N)?", "y{Enter}", true},
      {"the file loaded, then written by another",
       [&] {
         loaded();
         rewrite();
       },
       "05MAR02.TLX changed since it was loaded: replace it (Y/N)?", "n{Enter}", false},
      {"another file", another, "05MAR02.TLX is there already: replace it (Y/N)?", "y{Enter}",
       true},
      {"another file, Esc", another, "05MAR02.TLX is there already: replace it (Y/N)?", "{Esc}",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    league.weekNumber = 5;
    // Gives each row the same starting point: a file the league has just saved.
    saveLeagueFile(league, "05MAR02.TLX", system);
    c.before();
    // Read after before() has run, so a row that is refused must leave the other copy's contents,
    // not the league's.
    const std::string there = file("05MAR02.TLX");
    // Sets dataChanged to T, so an F afterwards can only come from the save.
    league.markChanged();
    type(std::string(c.answer));
    saveLeague(screen, "MAR02");
    // Where none is asked, a question would find no key to answer it.
    if (*c.question != '\0') {
      EXPECT_TRUE(shown(c.question)) << c.question;
    }
    EXPECT_EQ(file("05MAR02.TLX"), c.replaced ? formatLeagueFile(league) : there);
    EXPECT_EQ(league.dataChanged, c.replaced ? "F" : "T");
    EXPECT_EQ(windows(), 1);
  }
}

}  // namespace
}  // namespace tallix::screens
