/*
 * Runs the sub editor on scripted keys and checks the league record, the screen and the open
 * windows afterwards. Keys are queued with type() before the call, so a script must also hold the
 * Esc that leaves the editor. The league has three subs. Outside mid season a list comes first; in
 * mid season the editor opens straight at state.currentSub.
 */
#include "screens/editors/sub_editor.h"

#include <gtest/gtest.h>

#include "editors_fixture.h"

namespace tallix::screens {
namespace {

namespace item = league::item;

class SubEditorTest : public EditorsTest {
 protected:
  SubEditorTest() { namedLeague(2, 3, 3); }
};

TEST_F(SubEditorTest, NoSubsToEditSaysSoAndWaitsForAKey) {
  league.subCount = 0;
  type("x");
  editSub(screen);
  EXPECT_EQ(seenAtLastKey(11, 30, 49), "║  No Sub to edit  ║");
  EXPECT_EQ(openWindows(), 0);
  EXPECT_EQ(league.dataChanged, "F");
}

TEST_F(SubEditorTest, EscInTheListOpensNoEditor) {
  state.currentSub = 2;
  type("{Right}{Esc}");
  editSub(screen);
  EXPECT_EQ(tk.lastKey, 27);
  EXPECT_EQ(openWindows(), 0);
  EXPECT_EQ(league.dataChanged, "F");
}

TEST_F(SubEditorTest, EditsTheSubChosenInTheListWithoutNewSub) {
  type("{Right}{Enter}Sue Ellen{Enter}{Esc}");
  editSub(screen);
  EXPECT_EQ(state.currentSub, 2);
  EXPECT_EQ(league.subNames[2], "Sue Ellen");
  EXPECT_EQ(league.dataChanged, "T");
  EXPECT_EQ(seenAtLastKey(8, 25, 58), "║ Sub's Name Sue Ellen           ║");
  EXPECT_EQ(state.pickItems[4], "Sub's Name");
  EXPECT_EQ(tk.toolkitHelpTopic, 34);
  EXPECT_EQ(openWindows(), 0);
}

TEST_F(SubEditorTest, GamesAboveThreeHundredAreRefusedWhateverTheKey) {
  // The two Enters pick sub 1 and pass the name. 400 is refused with one tone and the field waits
  // again, so 12 is what gets stored.
  type("{Enter}{Enter}400{PgDn}12{Enter}{Esc}");
  editSub(screen);
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(league.subFigures[1][item::gamesBowled], 12);
  EXPECT_EQ(state.currentSub, 1);  // the PgDn was not taken
}

TEST_F(SubEditorTest, InAMidSeasonLeagueTheTitleShowsTheSubNumber) {
  state.midSeasonAnswer = "Y";
  state.currentSub = 1;
  type("{PgDn}");
  // PgDn is the only key queued, so the editor is still waiting at sub 2. That leaves one screen
  // for each sub to compare.
  EXPECT_FALSE(finishes(editSub));
  EXPECT_EQ(platform::rowText(console.shown[0], 7, 25, 58), "╔════════[ Sub Number  1 ]═══════╗");
  EXPECT_EQ(shownRow(7, 25, 58), "╔════════[ Sub Number  2 ]═══════╗");
  EXPECT_EQ(shownRow(8, 25, 58), "║ Sub's Name Sub 2               ║");
  type("{PgDn}{PgDn}{Esc}");
  state.currentSub = 2;
  editSub(screen);
  EXPECT_EQ(state.currentSub, 3);
  EXPECT_EQ(tones(), 1);  // PgDn on the last sub
}

}  // namespace
}  // namespace tallix::screens
