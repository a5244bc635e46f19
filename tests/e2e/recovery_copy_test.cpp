// The recovery copy through the whole program: a league night ended from
// outside after two confirmed teams goes on in the next run from the third
// team and saves the week an uninterrupted night saves; the copy follows the
// league (written while it holds changes not saved, removed once it is
// saved); a damaged copy or one not taken is set aside, never in the way of
// the start.

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "e2e/scenario_keys.h"
#include "e2e/session.h"
#include "league/league_file.h"
#include "league/recovery_copy_file.h"
#include "platform/errors.h"

namespace tallix::shell {
namespace {

const std::string fixtures = std::string(TALLIX_SOURCE_DIR) + "/tests/e2e/fixtures/";
const std::string copyName(league::recoveryCopyName);

// The handicap night of the league night scenarios, in two halves.
const std::string startTheNight = std::string(pastTitle) + loadAndStartTheNight;
const std::string firstTwoTeams = handicapNightFirstTwoTeams;  // the lanes too
const std::string lastTwoTeams = handicapNightLastTwoTeams;
const std::string saveAndEnd = "{Esc}F{Down}{Enter}tue01{Enter}{Esc}{Esc}y";

class RecoveryCopyTest : public ProgramTest {
 protected:
  RecoveryCopyTest() {
    dir.write("04TUE01.TLX", readBytes(fixtures + "night_handicap_before.TLX"));
  }

  // A run that is ended from outside (a hang-up) when the screen first shows `when`.
  void hangUpAt(const std::string& when, const std::string& keys) {
    Session run;
    run.app->league.helpPanelOn = 0;
    run.console.beforeKey = [&] {
      if (run.shows(when)) throw platform::EndRequested("ended by Hangup", SIGHUP);
    };
    EXPECT_THROW(run.start(keys), platform::EndRequested);
  }

  league::RecoveryCopy copyOnDisk(league::League& into) const {
    return league::parseRecoveryCopy(readBytes(dir.path() / copyName), into);
  }

  std::vector<std::string> files(std::initializer_list<std::string> more) const {
    std::vector<std::string> names = {"04TUE01.TLX", "TALLIX.HLP", "TALLIX.MNU"};
    names.insert(names.end(), more);
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(RecoveryCopyTest, ANightEndedFromOutsideGoesOnFromTheNextTeamInTheNextRun) {
  // Ended at the third team's subs question: two teams are in the copy.
  hangUpAt("[ Gutter Kings ]", startTheNight + firstTwoTeams + lastTwoTeams);
  league::League held;
  const auto copy = copyOnDisk(held);
  EXPECT_TRUE(copy.night.open);
  EXPECT_EQ(copy.night.teamsConfirmed, 2);
  EXPECT_EQ(copy.night.subsAtStart, 2);
  EXPECT_EQ(held.dataChanged, "T");
  EXPECT_EQ(files({copyName}), dir.names());

  // The next run offers it, says what it holds and from when; taken, the
  // weekly processing goes on from the Gutter Kings.
  Session run;
  run.app->league.helpPanelOn = 0;
  bool offered = false;
  bool askedToGoOn = false;
  run.console.beforeKey = [&] {
    if (!offered && run.shows("[ Recovery copy ]")) {
      offered = true;
      EXPECT_TRUE(run.shows("TALLIX kept a copy of a league that was not saved,"));
      EXPECT_TRUE(run.shows("written on 1 March 1989 at 00:00:"));
      EXPECT_TRUE(run.shows("Tuesday Night, week 5, 4 teams (TUE01)"));
      EXPECT_TRUE(run.shows("its league night stopped after 2 of 4 teams"));
      EXPECT_TRUE(run.shows("Take it into memory?"));
    }
    if (!askedToGoOn && run.shows("Go on with the night?")) {
      askedToGoOn = true;
      EXPECT_TRUE(run.shows("The night of week 5 was stopped after 2 of 4 teams."));
      EXPECT_TRUE(run.shows("The next team is Gutter Kings."));
    }
  };
  run.start(std::string(pastTitle) + "{Enter}" + "L{Enter}{Enter}" + lastTwoTeams + saveAndEnd);
  EXPECT_TRUE(offered);
  EXPECT_TRUE(askedToGoOn);
  ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
  // The week an uninterrupted night saves, and no copy once it is saved.
  EXPECT_TRUE(readBytes(dir.path() / "05Tue01.TLX") ==
              readBytes(fixtures + "night_handicap_after.TLX"));
  EXPECT_EQ(files({"05Tue01.TLX"}), dir.names());
}

TEST_F(RecoveryCopyTest, ATeamEndedAtItsConfirmationIsEnteredAgainOnce) {
  // Every game of the Gutter Kings typed and their new sub made, but not
  // confirmed: the copy brought up to date holds two teams.
  Session first;
  first.app->league.helpPanelOn = 0;
  first.console.beforeKey = [&] {
    if (first.shows("[ Gutter Kings ]") && first.shows("Is this correct"))
      throw platform::EndRequested("ended by Hangup", SIGHUP);
  };
  EXPECT_THROW(first.start(startTheNight + firstTwoTeams + lastTwoTeams), platform::EndRequested);
  league::League held;
  EXPECT_EQ(copyOnDisk(held).night.teamsConfirmed, 2);
  EXPECT_EQ(held.subCount, 2);  // the new sub joins once his team is confirmed
  EXPECT_EQ(held.figures[4][1][league::item::game1], -145);  // what was typed

  // The sheet offers what was typed; the same keys enter it once.
  Session run;
  run.app->league.helpPanelOn = 0;
  run.start(std::string(pastTitle) + "{Enter}" + "L{Enter}{Enter}" + lastTwoTeams + saveAndEnd);
  ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
  EXPECT_TRUE(readBytes(dir.path() / "05Tue01.TLX") ==
              readBytes(fixtures + "night_handicap_after.TLX"));
}

TEST_F(RecoveryCopyTest, EveryConfirmedTeamIsInTheCopyBeforeTheNextTeamStarts) {
  // As after a power cut: the copy as it was on the disk at each team's subs question.
  Session run;
  run.app->league.helpPanelOn = 0;
  std::vector<int> confirmed;  // what the copy holds; -1 when there is none
  run.console.beforeKey = [&] {
    if (run.shows("Enter the number of subs for this team.") &&
        run.app->league.night.teamsConfirmed == static_cast<int>(confirmed.size())) {
      league::League held;
      confirmed.push_back(std::filesystem::exists(dir.path() / copyName)
                              ? copyOnDisk(held).night.teamsConfirmed
                              : -1);
    }
  };
  run.start(startTheNight + firstTwoTeams + lastTwoTeams + saveAndEnd);
  ASSERT_TRUE(run.ended);
  // The loaded week is on the disk until the first team is confirmed.
  EXPECT_EQ(confirmed, (std::vector<int>{-1, 1, 2, 3}));
}

TEST_F(RecoveryCopyTest, ANightHalfDoneIsNotSavedAsAWeek) {
  hangUpAt("[ Gutter Kings ]", startTheNight + firstTwoTeams);
  Session run;
  run.app->league.helpPanelOn = 0;
  run.start(std::string(pastTitle) + "{Enter}" + "FS{Enter}");
  EXPECT_EQ(run.shown(11),
            messageBoxLine("Finish the night first: League, Weekly processing goes on"));
  EXPECT_EQ(files({copyName}), dir.names());
}

TEST_F(RecoveryCopyTest, TheCopyFollowsTheLeagueUntilItIsSaved) {
  Session run;
  auto& league = run.app->league;
  league.helpPanelOn = 0;
  std::vector<bool> present;
  run.app->commandEnded = [&](int, int) {
    present.push_back(std::filesystem::exists(dir.path() / copyName));
  };
  // Load (nothing unsaved), the team editor (unsaved), save, the team
  // editor again, end without saving.
  run.start(std::string(pastTitle) + "F{Enter}{Enter}" + "{Esc}E{Enter}{Enter}{Esc}" +
            "{Esc}FS{Enter}{Enter}" + "{Esc}E{Enter}{Enter}{Esc}" + "{Esc}{Esc}y");
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(present, (std::vector<bool>{false, true, false, true}));
  // Ended with changes not saved: the copy stays for the next start.
  league::League held;
  const auto copy = copyOnDisk(held);
  EXPECT_FALSE(copy.night.open);
  EXPECT_EQ(copy.leagueFileName, "Tue01");
  EXPECT_TRUE(static_cast<const league::SavedLeague&>(held) ==
              static_cast<const league::SavedLeague&>(league));

  // A clean end with nothing unsaved leaves none. The league taken from the
  // copy does not know the week file it came from: replacing it is asked.
  Session clean;
  clean.app->league.helpPanelOn = 0;
  clean.start(std::string(pastTitle) + "{Enter}" + "FS{Enter}{Enter}y{Enter}" + "{Esc}{Esc}y");
  ASSERT_TRUE(clean.ended);
  EXPECT_EQ(files({"04Tue01.TLX"}), dir.names());
}

TEST_F(RecoveryCopyTest, ACopyNotTakenOrDamagedIsSetAside) {
  hangUpAt("[ Gutter Kings ]", startTheNight + firstTwoTeams);
  const std::string held = readBytes(dir.path() / copyName);
  {
    Session run;
    run.app->league.helpPanelOn = 0;
    run.start(std::string(pastTitle) + "N" + "x" + "{Esc}y");
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.app->league.teamCount, 0);
  }
  EXPECT_EQ(files({"TALLIX-1.RCV"}), dir.names());
  EXPECT_TRUE(readBytes(dir.path() / "TALLIX-1.RCV") == held);

  // Damaged: said, set aside, and the program starts as it would without it.
  dir.write(copyName, held.substr(0, held.size() / 2));
  Session run;
  run.app->league.helpPanelOn = 0;
  bool told = false;
  run.console.beforeKey = [&] {
    told =
        told || (run.shows("TALLIX.RCV is damaged:") && run.shows("It is kept as TALLIX-2.RCV."));
  };
  run.start(std::string(pastTitle) + "x" + "{Esc}y");
  EXPECT_TRUE(told);
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(files({"TALLIX-1.RCV", "TALLIX-2.RCV"}), dir.names());
}

TEST_F(RecoveryCopyTest, ACopyThatCannotBeWrittenIsSaidOnce) {
  Session run;
  run.app->league.helpPanelOn = 0;
  int told = 0;
  run.console.beforeKey = [&] {
    // Every write of the copy is refused, none of the league file's.
    run.files.failEvery(testing::FileCall::rename, EACCES);
    if (run.shows("The recovery copy cannot be written:") &&
        run.shows("Write protected Disk/ Permission Denided") &&
        run.shows("TALLIX goes on. Until the copy is written again, an end"))
      ++told;
  };
  run.start(std::string(pastTitle) + "F{Enter}{Enter}" + "{Esc}E{Enter}{Enter}{Esc}" + "x" +
            "{Esc}E{Enter}{Enter}{Esc}" + "{Esc}{Esc}y");
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(files({}), dir.names());
}

// A full disk during a night: said at the first team whose copy fails, the
// night goes on, and said again when a later team's copy is written.
TEST_F(RecoveryCopyTest, ANightWhoseCopyCannotBeWrittenIsToldAtTheFirstTeamItFails) {
  Session run;
  run.app->league.helpPanelOn = 0;
  std::vector<std::string> said;  // the boxes, at the team the night was at
  run.console.beforeKey = [&] {
    const int confirmed = run.app->league.night.teamsConfirmed;
    // The disk is full from the night's start until the third team.
    if (confirmed == 0 && run.shows("Enter the number of subs for this team.")) {
      run.files.limitWrites(0);
    }
    if (confirmed == 2) run.files.heal();
    for (const char* box :
         {"The recovery copy cannot be written:", "The recovery copy is written again:"}) {
      if (run.shows(box)) said.push_back(std::to_string(confirmed) + ": " + box);
    }
    if (run.shows("The recovery copy cannot be written:")) {
      EXPECT_TRUE(run.shows("Disk full"));
      EXPECT_TRUE(run.shows("The night goes on. Until the copy is written again, an end"));
      EXPECT_TRUE(run.shows("from outside (a kill, a lost connection) loses what is not saved."));
    }
  };
  const auto& teams = handicapNightTeams;
  run.start(startTheNight + handicapNightLanes + teams[0] + "x" + teams[1] + teams[2] + "x" +
            teams[3] + noView + saveAndEnd);
  ASSERT_TRUE(run.ended) << platform::screenDump(run.console.lastPresented());
  EXPECT_EQ(said, (std::vector<std::string>{"1: The recovery copy cannot be written:",
                                            "3: The recovery copy is written again:"}));
  // Nothing of the night was lost to the full disk.
  EXPECT_TRUE(readBytes(dir.path() / "05Tue01.TLX") ==
              readBytes(fixtures + "night_handicap_after.TLX"));
}

}  // namespace
}  // namespace tallix::shell
