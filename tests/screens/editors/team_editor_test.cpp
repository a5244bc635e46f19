/*
 * Runs the team editor on scripted keys and checks the stored totals, the window and the team left
 * current. The usual path is a team list, then a window of name and totals, where PgUp and PgDn
 * change the team. In mid season the list and the name are passed over.
 */
#include "screens/editors/team_editor.h"

#include <gtest/gtest.h>

#include "editors_fixture.h"
#include "support/sample_leagues.h"

namespace tallix::screens {
namespace {

namespace teamItem = league::teamItem;

class TeamEditorTest : public EditorsTest {
 protected:
  TeamEditorTest() { namedLeague(3, 5, 0); }
  // Slot 0 of a team's row holds the team's own totals. The reference lets a test set a figure as
  // well as read it.
  league::Figures& team(int t) { return league.figures[t][0]; }
};

// A season of five bowlers at 650 a series with handicap for 33 weeks.
TEST_F(TeamEditorTest, ShowsASixDigitTotalWhole) {
  // 5 bowlers x 650 pins x 33 weeks = 107250, which needs six digits. Games won come first in this
  // list, though the window shows the pins above them.
  testing::setTeam(league, 2, "Strike Force", {12.5f, 107250, 99, 1024, 2950});
  type("{Down}{Enter}{Esc}");  // the second team
  editTeam(screen);
  EXPECT_EQ(state.currentTeam, 2);
  const char* window[] = {
      "╔═════════════════════════════════╗", "║ Name       Strike Force         ║",
      "║ Total Pins + Hdcp if any 107250 ║", "║ Games/Points Won           12.5 ║",
      "║ Games Bowled                 99 ║", "║ High Team Game             1024 ║",
      "║ High Team Series           2950 ║", "╚═════════════════════════════════╝",
  };
  for (int r = 0; r < 8; ++r) EXPECT_EQ(seenAtLastKey(7 + r, 25, 59), window[r]) << 7 + r;
  EXPECT_EQ(state.pickItems[5], "Total Pins + Hdcp if any");
  EXPECT_EQ(state.pickItems[10], "20");
  EXPECT_EQ(state.pickItems[11], "6");
  EXPECT_EQ(state.pickItems[15], "4");
  EXPECT_EQ(tk.toolkitHelpTopic, 32);
  // No figure was typed: opening the editor on a team is enough to mark the data as changed.
  EXPECT_EQ(league.dataChanged, "T");
  EXPECT_EQ(openWindows(), 0);
}

TEST_F(TeamEditorTest, HalfPointsAreStoredAndShownAsTyped) {
  // After the list, two Enters pass the name and the pins, so 12.5 lands in the games won. PgDn
  // stores it before it sounds.
  type("{End}{Enter}{Enter}{Enter}12.5{PgDn}{Esc}");  // the last team: PgDn sounds
  editTeam(screen);
  EXPECT_EQ(team(3)[teamItem::gamesWon], 12.5f);
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(state.currentTeam, 3);
  // The window opened again for the same team shows the half point.
  EXPECT_EQ(seenAtLastKey(10, 27, 58), "Games/Points Won           12.5 ");
}

TEST_F(TeamEditorTest, TotalsAreTakenAsTyped) {
  team(1)[teamItem::gamesBowled] = 30;
  // Enter on the last row ends the editor, so no Esc is needed. Games bowled may go well above 300
  // here.
  type("{Enter}{Enter}45000{Enter}{Enter}1500{Enter}1100{Enter}3100{Enter}");
  editTeam(screen);
  EXPECT_EQ(team(1)[teamItem::totalPins], 45000);
  EXPECT_EQ(team(1)[teamItem::gamesBowled], 1500);
  EXPECT_EQ(team(1)[teamItem::highGame], 1100);
  EXPECT_EQ(team(1)[teamItem::highSeries], 3100);
  EXPECT_EQ(league.teamNames[1], "Team 1");
  EXPECT_EQ(openWindows(), 0);
}

TEST_F(TeamEditorTest, InAMidSeasonLeagueItStartsAtTheTotalsOfTheTeamNamed) {
  state.midSeasonAnswer = "Y";
  state.currentTeam = 2;
  // Up stores the entry it leaves and wraps past the name to the last row; PgUp stores 2400 and
  // opens team 1.
  type("23400{Up}2400{PgUp}{Esc}");
  editTeam(screen);
  EXPECT_EQ(team(2)[teamItem::totalPins], 23400);
  EXPECT_EQ(team(2)[teamItem::highSeries], 2400);  // Up from the totals to the last row
  EXPECT_EQ(state.currentTeam, 1);
  EXPECT_EQ(league.teamNames[2], "Team 2");
  EXPECT_EQ(openWindows(), 0);
}

TEST_F(TeamEditorTest, EscInTheTeamListOpensNoEditor) {
  state.currentTeam = 2;
  type("{Esc}");
  editTeam(screen);
  // Leaving the list clears the team that was current before.
  EXPECT_EQ(state.currentTeam, 0);
  EXPECT_EQ(league.dataChanged, "F");
  EXPECT_EQ(openWindows(), 0);
}

}  // namespace
}  // namespace tallix::screens
