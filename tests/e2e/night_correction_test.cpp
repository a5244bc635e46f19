// A league night typed with mistakes, mended with League, Correct a team
// before the week is saved: the saved week is the same file, byte for byte,
// as the same night typed right (the handicap night of the league night
// scenarios: lanes 3-1 and 4-2; the Strikers with Sue from the roster, the
// Alley Cats tied with them in game 1, the Gutter Kings with Jo absent and
// Vic Ames a new sub, the Pin Pals).

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <string>
#include <vector>

#include "e2e/session.h"

namespace tallix::shell {
namespace {

const std::string fixtures = std::string(TALLIX_SOURCE_DIR) + "/tests/e2e/fixtures/";

using Games = std::array<int, 3>;

struct TeamNight {
  int listPlace;     // in the list of the teams confirmed: by team number
  std::string subs;  // the keys of the subs question
  std::vector<Games> lines;
};

// The night typed right, lane by lane.
std::vector<TeamNight> rightNight() {
  return {
      {3, "1{Enter}{Right}{Enter}", {{0, 0, 0}, {170, 180, 160}, {150, 140, 160}, {150, 160, 140}}},
      {1, "{Enter}", {{160, 150, 170}, {180, 190, 170}, {146, 160, 170}}},
      {4,
       "1{Enter}{Enter}vic ames{Enter}{Enter}150{Enter}",
       {{-145, -145, -145}, {190, 200, 180}, {120, 130, 110}, {150, 150, 150}}},
      {2, "{Enter}", {{140, 150, 130}, {170, 160, 180}, {180, 190, 170}}},
  };
}

std::string typed(int value) {
  return std::to_string(value) + "{Enter}";
}

// A team's subs, games and Y.
std::string sheetKeys(const TeamNight& team) {
  std::string keys = team.subs;
  for (const Games& line : team.lines) {
    for (const int game : line) keys += typed(game);
  }
  return keys + "Y{Enter}";
}

// The night from the menu after loading last week: date, week, lanes, every
// team's subs, games and Y; the standings not looked at.
std::string nightKeys(const std::vector<TeamNight>& night) {
  std::string keys = std::string(pastTitle) + "F{Enter}{Enter}{Esc}L{Enter}{Enter}{Enter}" +
                     "{Enter}3{Enter}1{Enter}4{Enter}2{Enter}Y{Enter}";
  for (const TeamNight& team : night) keys += sheetKeys(team);
  return keys + "N{Enter}";
}

// League, Correct a team, from the League pull-down: the team from the list,
// its sheet as confirmed with every value that differs typed again (Enter
// keeps the others), Y, and the key after the message. With `subs`, PgUp
// asks the team's subs again first and the sub lines are typed whole.
std::string correctionKeys(const TeamNight& was, const TeamNight& right, bool redoSubs = false) {
  std::string keys = "C{Enter}";
  for (int k = 1; k < right.listPlace; ++k) keys += "{Down}";
  keys += "{Enter}";
  if (redoSubs) keys += "{PgUp}" + right.subs;
  const std::size_t regulars = 3;
  for (std::size_t n = 0; n < right.lines.size(); ++n) {
    for (std::size_t g = 0; g < 3; ++g) {
      const bool same = n < was.lines.size() && was.lines[n][g] == right.lines[n][g] &&
                        !(redoSubs && n >= regulars);
      keys += same ? "{Enter}" : typed(right.lines[n][g]);
    }
  }
  return keys + "Y{Enter}x";
}

const std::string saveAndEnd = "{Esc}F{Down}{Enter}tue01{Enter}{Esc}{Esc}y";

class NightCorrectionTest : public ProgramTest {
 protected:
  NightCorrectionTest() {
    dir.write("04TUE01.TLX", readBytes(fixtures + "night_handicap_before.TLX"));
  }
  std::string savedWeek() const { return readBytes(dir.path() / "05Tue01.TLX"); }
  static std::string rightWeek() { return readBytes(fixtures + "night_handicap_after.TLX"); }

  void run(const std::string& keys) {
    Session session;
    session.app->league.helpPanelOn = 0;
    session.start(keys);
    ASSERT_TRUE(session.ended) << platform::screenDump(session.console.lastPresented());
  }
};

struct Mistake {
  const char* what;
  int lane;
  std::function<void(TeamNight&)> change;
  bool redoSubs = false;
};

std::vector<Mistake> mistakes() {
  return {
      {"a 290 for 190 that set the high game", 2, [](TeamNight& t) { t.lines[1][1] = 290; }},
      {"Jo's absentee line typed as games", 3,
       [](TeamNight& t) {
         t.lines[0] = {145, 145, 145};
       }},
      {"the other roster sub on the sub line", 1,
       [](TeamNight& t) { t.subs = "1{Enter}{Right}{Right}{Enter}"; }, true},
      {"the tie of game 1 unmade", 2, [](TeamNight& t) { t.lines[2][0] = 147; }},
      {"a tie of game 2 made", 1, [](TeamNight& t) { t.lines[1][1] = 184; }},
      {"the last team's first game", 4, [](TeamNight& t) { t.lines[0][0] = 240; }},
  };
}

TEST_F(NightCorrectionTest, AWrongSheetCorrectedSavesTheWeekTypedRight) {
  for (const Mistake& m : mistakes()) {
    std::vector<TeamNight> wrong = rightNight();
    m.change(wrong[static_cast<std::size_t>(m.lane - 1)]);
    const std::size_t lane = static_cast<std::size_t>(m.lane - 1);
    run(nightKeys(wrong) + correctionKeys(wrong[lane], rightNight()[lane], m.redoSubs) +
        saveAndEnd);
    EXPECT_TRUE(savedWeek() == rightWeek()) << m.what;
    std::filesystem::remove(dir.path() / "05Tue01.TLX");
  }
}

TEST_F(NightCorrectionTest, TwoCorrectionsInARow) {
  std::vector<TeamNight> wrong = rightNight();
  mistakes()[4].change(wrong[0]);  // the first team
  mistakes()[5].change(wrong[3]);  // and the last
  run(nightKeys(wrong) + correctionKeys(wrong[3], rightNight()[3]) +
      correctionKeys(wrong[0], rightNight()[0]) + saveAndEnd);
  EXPECT_TRUE(savedWeek() == rightWeek());
}

// The program ended from outside once the night is done; started again, the
// recovery copy taken, the night is corrected all the same.
TEST_F(NightCorrectionTest, ACorrectionAfterARestartFromTheRecoveryCopy) {
  std::vector<TeamNight> wrong = rightNight();
  mistakes()[0].change(wrong[1]);
  {
    Session first;
    first.app->league.helpPanelOn = 0;
    first.console.beforeKey = [&] {
      if (first.shows("View the standings"))
        throw platform::EndRequested("ended by Hangup", SIGHUP);
    };
    EXPECT_THROW(first.start(nightKeys(wrong)), platform::EndRequested);
  }
  ASSERT_TRUE(std::filesystem::exists(dir.path() / "TALLIX.RCV"));
  // Taken with Enter; League, then the correction.
  run(std::string(pastTitle) + "{Enter}L" + correctionKeys(wrong[1], rightNight()[1]) + saveAndEnd);
  EXPECT_TRUE(savedWeek() == rightWeek());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "TALLIX.RCV"));
}

// Ended from outside in the middle of the night; started again, a team
// already confirmed is corrected before the night goes on.
TEST_F(NightCorrectionTest, ANightCutShortIsCorrectedBeforeItGoesOn) {
  std::vector<TeamNight> wrong = rightNight();
  mistakes()[4].change(wrong[0]);
  {
    Session first;
    first.app->league.helpPanelOn = 0;
    first.console.beforeKey = [&] {
      if (first.shows("[ Gutter Kings ]")) throw platform::EndRequested("ended by Hangup", SIGHUP);
    };
    EXPECT_THROW(first.start(nightKeys(wrong)), platform::EndRequested);
  }
  // The Strikers second of the two teams confirmed.
  std::vector<TeamNight> right = rightNight();
  right[0].listPlace = 2;
  run(std::string(pastTitle) + "{Enter}L" + correctionKeys(wrong[0], right[0]) + "W{Enter}{Enter}" +
      sheetKeys(right[2]) + sheetKeys(right[3]) + "N{Enter}" + saveAndEnd);
  EXPECT_TRUE(savedWeek() == rightWeek());
}

// Once the week is saved, its night is final.
TEST_F(NightCorrectionTest, AfterTheSaveTheNightIsFinal) {
  Session session;
  session.app->league.helpPanelOn = 0;
  session.start(nightKeys(rightNight()) + "{Esc}F{Down}{Enter}tue01{Enter}{Esc}LC{Enter}");
  EXPECT_EQ(session.shown(11), messageBoxLine("The week is saved: edit the records instead"));
}

}  // namespace
}  // namespace tallix::shell
