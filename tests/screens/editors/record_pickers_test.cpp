/*
 * Runs the team, bowler and sub lists on a scripted console and checks what each leaves behind. A
 * test builds its league, queues the keys and then calls the picker, which reads them until Enter
 * or Esc closes the list. The choice comes back as a number in the shared state, the entries stay
 * in pickItems, and the screen is read as it stood at the last key, since the windows are closed
 * by then. Changes to names must follow namedLeague, which replaces the whole league.
 */
#include "screens/editors/record_pickers.h"

#include <gtest/gtest.h>

#include <string>

#include "editors_fixture.h"

namespace tallix::screens {
namespace {

using RecordPickersTest = EditorsTest;

// The team list: its window from row 5, column 25, 31 wide.
constexpr int listTop = 5;
constexpr int listLeft = 25;
constexpr int listRight = 55;

// The bar starts on team 1, so eleven Downs reach team 12; with ten lines in view, teams 3 to 12
// are showing by then.
TEST_F(RecordPickersTest, TeamListIsTwelveRowsAboveTenTeamsAndScrolls) {
  namedLeague(12, 3, 0);
  type("{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}");
  pickTeam(screen);
  EXPECT_EQ(state.currentTeam, 12);
  EXPECT_EQ(openWindows(), 0);
  // Twelve rows, frame included: ten lines, scrolled by two to show team 12.
  EXPECT_EQ(seenAtLastKey(listTop, listLeft, listLeft), "╔");
  EXPECT_EQ(seenAtLastKey(listTop + 11, listLeft, listLeft), "╚");
  EXPECT_EQ(seenAtLastKey(listTop + 1, listLeft, listRight), "║   3...Team 3                ║");
  EXPECT_EQ(seenAtLastKey(listTop + 10, listLeft, listRight), "║  12...Team 12               ║");
  // The instruction window under it.
  EXPECT_EQ(seenAtLastKey(22, 25, 54), "║ Select Sub With Arrow Keys ║");
  EXPECT_EQ(seenAtLastKey(23, 25, 54), "║      <ENTER> Accepts       ║");
}

TEST_F(RecordPickersTest, TeamListOfFourTeamsIsSixRows) {
  namedLeague(4, 3, 0);
  type("{Down}{Down}{Enter}");
  pickTeam(screen);
  EXPECT_EQ(state.currentTeam, 3);
  // Four entries and two frame rows make six, so the bottom edge is five rows below the top.
  EXPECT_EQ(seenAtLastKey(listTop + 5, listLeft, listLeft), "╚");
  EXPECT_EQ(seenAtLastKey(listTop + 4, listLeft, listRight), "║   4...Team 4                ║");
}

// An entry is the number in two places, three dots and 21 characters of name, padded or cut: 2 + 3
// + 21 = 26.
TEST_F(RecordPickersTest, TeamEntriesKeepTwoPlacesForTheNumberAndTwentySixInAll) {
  namedLeague(10, 3, 0);
  league.teamNames[3] = "Twenty-Five Letters Long!";  // 25 characters
  // An entry far past the ten teams shows that the picker empties the rest of the array, not just
  // the entry after its last.
  state.pickItems[40] = "left by the last list";
  type("{Esc}");
  pickTeam(screen);
  EXPECT_EQ(state.pickItems[9], " 9...Team 9               ");
  EXPECT_EQ(state.pickItems[10], "10...Team 10              ");
  EXPECT_EQ(state.pickItems[3], " 3...Twenty-Five Letters L");
  for (int t = 1; t <= 10; ++t) EXPECT_EQ(state.pickItems[t].size(), 26u) << t;
  EXPECT_EQ(state.pickItems[11], "");
  EXPECT_EQ(state.pickItems[40], "");
}

// Esc sets the team or slot to 0 and does not bring back the earlier choice, so callers must be
// ready for 0.
TEST_F(RecordPickersTest, EscInAListChoosesNothing) {
  namedLeague(4, 3, 0);
  state.currentTeam = 2;
  type("{Down}{Esc}");
  pickTeam(screen);
  EXPECT_EQ(state.currentTeam, 0);

  // The first list left the team at 0, and the bowler list needs a team to show.
  state.currentTeam = 2;
  state.currentSlot = 3;
  type("{Down}{Esc}");
  pickBowler(screen);
  EXPECT_EQ(state.currentSlot, 0);
  EXPECT_EQ(openWindows(), 0);
}

TEST_F(RecordPickersTest, BowlerListShowsTheTeamAboveIt) {
  namedLeague(4, 5, 0);
  league.teamNames[2] = "Pin Pals";
  state.currentTeam = 2;
  type("{Down}{Down}{Enter}");
  pickBowler(screen);
  EXPECT_EQ(seenAtLastKey(3, 25, 54), "║          Pin Pals          ║");
  // Seven rows from row 7: five bowlers.
  EXPECT_EQ(seenAtLastKey(8, 25, 54), "║  1...Bowler 2-1            ║");
  // Five bowlers and two frame rows fill rows 7 to 13.
  EXPECT_EQ(seenAtLastKey(13, 25, 25), "╚");
  EXPECT_EQ(state.pickItems[5], " 5...Bowler 2-5           ");
  EXPECT_EQ(state.pickItems[6], "");
  EXPECT_EQ(state.currentSlot, 3);
  EXPECT_EQ(state.currentTeam, 2);
  EXPECT_EQ(openWindows(), 0);
}

// The sub grid: four columns of 18 from row 5, column 4.
TEST_F(RecordPickersTest, SubListOffersANewSubWhenAsked) {
  namedLeague(2, 3, 5);
  league.subNames[2] = "A Name Longer Than Seventeen";
  state.currentSub = 0;
  // Right moves along a row of the grid: from New Sub to Sub 1, then to the long name.
  type("{Right}{Right}{Enter}");
  pickSub(screen, SubList::withNewSub);
  // This entry is padded to 16 characters, while the subs' names are padded or cut to 17.
  EXPECT_EQ(state.pickItems[1], "New Sub         ");
  EXPECT_EQ(state.pickItems[2], "Sub 1            ");
  EXPECT_EQ(state.pickItems[3], "A Name Longer Tha");
  EXPECT_EQ(state.pickItems[6], "Sub 5            ");
  EXPECT_EQ(state.pickItems[7], "");
  EXPECT_EQ(seenAtLastKey(6, 4, 79),
            "║ New Sub           Sub 1             A Name Longer Tha Sub 3              ║");
  EXPECT_EQ(state.currentSub, 2);  // the third item is the second roster sub
  // Taking a sub with Enter leaves lastKey at 0, whereas Esc leaves 27.
  EXPECT_EQ(tk.lastKey, 0);

  state.currentSub = 0;
  type("{Enter}");
  pickSub(screen, SubList::withNewSub);
  EXPECT_EQ(state.currentSub, 0);  // New Sub
  EXPECT_EQ(openWindows(), 0);
}

// Six subs stand four to a row, so Down goes from item 1 to 5 and Right to 6. Without New Sub in
// front, the item number is the roster number and nothing is subtracted.
TEST_F(RecordPickersTest, SubListWithoutNewSubGivesTheRosterNumber) {
  namedLeague(2, 3, 6);
  state.currentSub = 0;
  type("{Down}{Right}{Enter}");
  pickSub(screen, SubList::rosterOnly);
  EXPECT_EQ(state.pickItems[1], "Sub 1            ");
  EXPECT_EQ(state.currentSub, 6);
}

// Unlike the team and bowler lists, this one does not use 0 for Esc, as 0 already means New Sub;
// the cancel shows only in lastKey.
TEST_F(RecordPickersTest, EscInTheSubListLeavesCurrentSubAsItWas) {
  namedLeague(2, 3, 4);
  state.currentSub = 3;
  type("{Right}{Esc}");
  pickSub(screen, SubList::withNewSub);
  EXPECT_EQ(tk.lastKey, 27);
  EXPECT_EQ(state.currentSub, 3);
  EXPECT_EQ(openWindows(), 0);
}

}  // namespace
}  // namespace tallix::screens
