#include "screens/league/league_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "screens/league/screens_fixture.h"
#include "support/sample_leagues.h"

namespace tallix::screens {
namespace {

namespace item = league::item;

const std::string title = "TALLIX league side file 1\n";
const std::string weekOneUnearned = "\n[unearned points]\nweek 1 \"5 Jan 2027\" team 3 = 1\n";

class LeagueRulesTest : public ScreensTest {
 protected:
  std::string sideFile() const {
    std::ifstream in(dir.path() / "LEAGUE.TXT", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void writeSideFile(const std::string& text) const {
    std::ofstream(dir.path() / "LEAGUE.TXT", std::ios::binary) << text;
  }
  // A row of the form as it was shown at its first key.
  std::string formRow(int r) const { return platform::rowText(console.shown.front(), r, 10, 66); }
};

// The form shows the file's rules; on Y it saves what was typed, the rest
// of the file kept, and the league's handicaps for next week follow them.
TEST_F(LeagueRulesTest, TheFileIsShownAndWhatIsTypedIsSavedOnY) {
  writeSideFile(title + "\n[rules]\nhandicap cap = 51\n" + weekOneUnearned);
  static_cast<league::League&>(league) = testing::handicapLeague(4, 3);
  league.figures[2][1][item::average] = 100;  // (200 - 100) x 80 % = 80
  league.figures[2][1][item::handicapNextWeek] = 80;

  type(
      "A{Enter}{Enter}N{Enter}120{Enter}{Enter}{Enter}{Enter}Y{Enter}4{Enter}A{Enter}"
      "{Enter}{Enter}{Enter}Y{Enter}");
  editLeagueRules(screen);

  EXPECT_EQ(formRow(4), "╔═══════════════════[ League Rules ]════════════════════╗");
  EXPECT_EQ(formRow(5), "║ Absentee score (T typed, A average less, P %)..:T:    ║");
  EXPECT_EQ(formRow(12), "║ Handicap at most, blank for no cap (0 - 300)...: 51:  ║");
  EXPECT_EQ(formRow(14), "║ Bye team, 0 for none (0 - 4)...................: 0:   ║");
  EXPECT_EQ(sideFile(), title +
                            "\n[rules]\n"
                            "absentee score = average - 10\n"
                            "absentee handicap = none\n"
                            "vacancy score = 120\n"
                            "vacancy handicap = 0\n"
                            "handicap cap = 51\n"
                            "negative handicap = yes\n"
                            "bye team = 4\n"
                            "earning rule = average - 10 per bowler\n" +
                            weekOneUnearned);
  EXPECT_EQ(league.side.rules.byeTeam, 4);
  EXPECT_EQ(league.side.rules.handicapCap, 51);
  EXPECT_EQ(league.figures[2][1][item::handicapNextWeek], 51);
  EXPECT_EQ(league.dataChanged, "T");
  EXPECT_EQ(windows(), 1);
  EXPECT_EQ(tones(), 0);
}

// Each field takes only its rule's values: anything else sounds the tone
// and the field is edited again. N at the question edits the rules again;
// Esc then leaves, and nothing is saved (no file is made).
TEST_F(LeagueRulesTest, AValueOutsideTheRuleIsRefusedAndEscSavesNothing) {
  static_cast<league::League&>(league) = testing::handicapLeague(4, 3);
  type(
      "X{Enter}P{Enter}"  // absentee score: P, then its percent
      "0{Enter}101{Enter}85{Enter}"
      "Q{Enter}Y{Enter}"           // own handicap
      "301{Enter}0{Enter}"         // vacancy score: none, so the next two are passed by
      "301{Enter}{Ctrl-Y}{Enter}"  // cap: blank for none
      "N{Enter}"
      "5{Enter}0{Enter}"  // the bye: 4 teams
      "X{Enter}E{Enter}"
      "{Enter}{Enter}{Enter}"  // the season whole, no position rounds
      "N{Enter}{Esc}");
  editLeagueRules(screen);
  EXPECT_EQ(tones(), 8);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "LEAGUE.TXT"));
  EXPECT_TRUE(league.side == league::LeagueSide{});
  EXPECT_EQ(tk.lastKey, textwin::endKey::esc);
  EXPECT_EQ(windows(), 1);
}

// The season's halves and position rounds, after the rules: the weeks
// where the halves after the first begin, rising; the season's last week;
// the position rounds, and their weeks where they are listed.
TEST_F(LeagueRulesTest, TheHalvesAndThePositionRounds) {
  writeSideFile(title + "\n[halves]\nweek 3 \"x\" half = 1\n");
  static_cast<league::League&>(league) = testing::handicapLeague(4, 3);
  // The seven rules that apply as they are, then the season's.
  const std::string pastTheRules = "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";
  type(pastTheRules +
       "{Ctrl-Y}1{Enter}{Ctrl-Y}16 4{Enter}{Ctrl-Y}16 31{Enter}"  // not after 1, not rising
       "{Ctrl-Y}30{Enter}"
       "X{Enter}W{Enter}"
       "{Enter}{Ctrl-Y}16 9{Enter}{Ctrl-Y}15,30{Enter}"  // none, not rising
       "Y{Enter}");
  editLeagueRules(screen);
  EXPECT_EQ(tones(), 5);
  EXPECT_EQ(formRow(16), "║ Halves begin at weeks (after week 1; 0 none)...:0    :║");
  EXPECT_EQ(formRow(17), "║ Season's last week (0 if not known)............: 0:   ║");
  EXPECT_EQ(formRow(18), "║ Position rounds (N, L last of halves, W weeks).:N:    ║");
  EXPECT_EQ(sideFile(), title +
                            "\n[halves]\n"
                            "halves begin = 1, 16, 31\n"
                            "last week = 30\n"
                            "position rounds = 15, 30\n"
                            "week 3 \"x\" half = 1\n");
  EXPECT_EQ(league.side.halves.rules.halfStarts, (std::vector<int>{1, 16, 31}));

  // Shown again; 0 leaves the season whole, L the last week of each half.
  const std::size_t shownBefore = console.shown.size();
  type(pastTheRules + "{Ctrl-Y}0{Enter}{Enter}L{Enter}Y{Enter}");
  editLeagueRules(screen);
  const auto again = [&](int r) {
    return platform::rowText(console.shown[shownBefore], r, 10, 66);
  };
  EXPECT_EQ(again(16), "║ Halves begin at weeks (after week 1; 0 none)...:16 31:║");
  EXPECT_EQ(again(19), "║   Weeks of the position rounds.................:15 30:║");
  EXPECT_EQ(league.side.halves.rules.halfStarts, std::vector<int>{});
  EXPECT_EQ(league.side.halves.rules.positionRounds, league::PositionRounds::lastWeekOfHalf);
  EXPECT_EQ(league.side.halves.rules.positionWeeks, std::vector<int>{});
  EXPECT_EQ(tones(), 5);
}

// During a night the rules stay; a side file that cannot be used is said
// with its line and left as it is.
TEST_F(LeagueRulesTest, ANightUnderWayOrADamagedFileOpensNoForm) {
  league.night.open = true;
  type("x");
  editLeagueRules(screen);
  EXPECT_TRUE(shown("A league night is under way: its rules stay until it is done"));
  league.night.open = false;

  const std::string damaged = title + "[rules]\nnegative handicap = maybe\n";
  writeSideFile(damaged);
  type("x");
  editLeagueRules(screen);
  EXPECT_TRUE(shown("line 3: the negative handicap \"maybe\" is not yes or no"));
  EXPECT_TRUE(shown("The rules cannot be changed until then."));
  EXPECT_EQ(sideFile(), damaged);
  EXPECT_EQ(tk.lastKey, textwin::endKey::esc);
  EXPECT_EQ(windows(), 1);
}

// A full disk: the box says the file could not be written, not that it is
// damaged, and the file and the league stay as they were.
TEST_F(LeagueRulesTest, AFullDiskIsSaidAsAWriteThatFailed) {
  const std::string before = title + "\n[rules]\nhandicap cap = 51\n";
  writeSideFile(before);
  static_cast<league::League&>(league) = testing::handicapLeague(4, 3);
  const league::LeagueSide sideBefore = league.side;
  files.limitWrites(0);
  type(
      "A{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
      "Y{Enter}x");
  editLeagueRules(screen);
  files.heal();
  EXPECT_TRUE(shown("LEAGUE.TXT cannot be written:"));
  EXPECT_TRUE(shown("the disk is full"));
  EXPECT_TRUE(shown("The rules are not saved."));
  EXPECT_FALSE(shown("cannot be used"));
  EXPECT_EQ(sideFile(), before);
  EXPECT_TRUE(league.side == sideBefore);
}

}  // namespace
}  // namespace tallix::screens
