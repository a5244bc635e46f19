// A save from the File menu that fails at each of its steps: the disk full
// at every block of the file, an I/O error, a refused file, a failed flush, a
// late error at the close, a failed rename. Each time the week that was on
// the disk stays as it was, no temporary file is left, the message is the
// one for the failure, the league stays unsaved, and the same save done
// again once the fault is gone writes the bytes of a save that never failed.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "e2e/session.h"
#include "league/league_file.h"
#include "support/sample_leagues.h"

namespace tallix::shell {
namespace {

// Writes go to the disk a block at a time.
constexpr std::size_t block = 4096;

// Loaded from 04Full1.TLX, the week says it is week 5: the save replaces
// 05Full1.TLX, last week's file of the same name, once Y says so.
const std::string loadedName = "04Full1.TLX";
const std::string savedName = "05Full1.TLX";
const std::string oldWeek = "last week's file\r\n";

// Load, the team editor left at once (the league is then unsaved), the save
// under the name offered; after the message, the save once more.
const std::string firstSave = std::string(pastTitle) + "F{Enter}{Enter}{Esc}E{Enter}{Enter}{Esc}" +
                              "{Esc}FS{Enter}{Enter}y{Enter}";
const std::string end = "{Esc}{Esc}y";
const std::string saveAgain = "x{Enter}{Enter}y{Enter}";

struct Fault {
  std::string what;
  std::function<void(testing::FaultyFileSystem&)> make;
  std::string message;
};

// The nth call of that kind from now on fails.
std::function<void(testing::FaultyFileSystem&)> failNext(testing::FileCall call, int nth,
                                                         int errnoValue) {
  return [=](testing::FaultyFileSystem& f) { f.failCall(call, f.calls(call) + nth, errnoValue); };
}

class SaveFaultsTest : public ProgramTest {
 protected:
  SaveFaultsTest() {
    league::League week = testing::fullLeague();
    week.weekNumber = 5;
    dir.write(loadedName, league::formatLeagueFile(week));
  }

  // What a save that never failed writes.
  std::string savedWithoutFault() {
    dir.write(savedName, oldWeek);
    Session run;
    run.app->league.helpPanelOn = 0;
    run.start(firstSave + end);
    EXPECT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
    return readBytes(dir.path() / savedName);
  }
};

TEST_F(SaveFaultsTest, EveryFailingStepKeepsTheWeekAndTheSameSaveThenSucceeds) {
  const std::string expected = savedWithoutFault();
  ASSERT_GT(expected.size(), 4 * block);  // a file of several blocks

  std::vector<Fault> faults = {
      {"refused", failNext(testing::FileCall::open, 1, EACCES),
       "Write protected Disk/ Permission Denided"},
      {"I/O error at the second block", failNext(testing::FileCall::write, 2, EIO),
       "Device I/O Error"},
      {"flush", failNext(testing::FileCall::fsync, 1, EIO), "Device I/O Error"},
      {"late error at the close", failNext(testing::FileCall::close, 1, EIO), "Device I/O Error"},
      {"rename", failNext(testing::FileCall::rename, 1, EIO), "Device I/O Error"},
  };
  // The disk full at the start of each block, and part way into the last.
  for (std::size_t room = 0; room < expected.size(); room += block) {
    faults.push_back({"disk full after " + std::to_string(room) + " bytes",
                      [room](auto& f) { f.limitWrites(room); }, "Disk full"});
  }
  faults.push_back({"disk full one byte short",
                    [&](auto& f) { f.limitWrites(expected.size() - 1); }, "Disk full"});

  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    dir.write(savedName, oldWeek);
    Session run;
    auto& league = run.app->league;
    league.helpPanelOn = 0;
    run.files.splitWrites(block);
    enum class Step { toSave, failed, again } step = Step::toSave;
    run.console.beforeKey = [&] {
      if (step == Step::toSave && run.shows("replace it (Y/N)? :y:")) {
        fault.make(run.files);
        step = Step::failed;
      } else if (step == Step::failed) {
        // The message is up: nothing of the save is left on the disk, and
        // the recovery copy still holds the league.
        EXPECT_EQ(run.shown(11), messageBoxLine(fault.message));
        EXPECT_TRUE(readBytes(dir.path() / savedName) == oldWeek);
        EXPECT_EQ(dir.names(),
                  (std::vector<std::string>{loadedName, savedName, "TALLIX.HLP", "TALLIX.LCK",
                                            "TALLIX.MNU", "TALLIX.RCV"}));
        EXPECT_EQ(league.dataChanged, "T");
        run.files.heal();
        step = Step::again;
      }
    };
    run.start(firstSave + saveAgain + end);
    EXPECT_EQ(step, Step::again);
    ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
    EXPECT_TRUE(readBytes(dir.path() / savedName) == expected);
    EXPECT_EQ(league.dataChanged, "F");
    EXPECT_EQ(dir.names(),
              (std::vector<std::string>{loadedName, savedName, "TALLIX.HLP", "TALLIX.MNU"}));
  }
}

}  // namespace
}  // namespace tallix::shell
