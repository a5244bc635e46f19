#include "screens/weekly/high_score_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "basics/plain_text.h"
#include "screens_fixture.h"
#include "support/sample_leagues.h"

namespace tallix::screens {
namespace {

class HighScoreEditorTest : public WeeklyScreenTest {
 protected:
  HighScoreEditorTest() {
    testing::setHigh(league, 1, "Pin Pals", 812);
    testing::setHigh(league, 18, "Ann Lee", 251);
    testing::setHigh(league, 19, "Bob Ray", 640);
    testing::setHigh(league, 36, "Joan Ek", 702);
  }
  // The label shown under the tables at the last key wait.
  std::string label() const { return basics::withoutBlanksAround(shownRow(23, 21, 58)); }
};

TEST_F(HighScoreEditorTest, ShowsBothColumnsAndTheLabelOfTheEntry) {
  type("{Esc}");
  editHighScores(screen);
  EXPECT_EQ(shownRow(2, 10, 74),
            "╔════════════════════════Edit High Games════════════════════════╗");
  // Entries 1 and 19 on row 3, 18 and 36 on row 20: name, then the score.
  EXPECT_EQ(shownRow(3, 13, 38), "Pin Pals               812");
  EXPECT_EQ(shownRow(3, 43, 68), "Bob Ray                640");
  EXPECT_EQ(shownRow(20, 13, 38), "Ann Lee                251");
  EXPECT_EQ(shownRow(20, 43, 68), "Joan Ek                702");
  EXPECT_EQ(shownRow(4, 13, 38), "                         0");
  EXPECT_EQ(label(), "First High Team Scratch Game");
  EXPECT_EQ(tk.lastKey, 27);
  EXPECT_EQ(league.dataChanged, "T");
  EXPECT_EQ(windows(), 1);
}

TEST_F(HighScoreEditorTest, StoresNameAndScoreAndMovesOn) {
  type("Kingpins{Enter}845{Enter}");  // entry 1
  type("spare me{Down}");             // entry 2's name, then Down
  type("{Esc}");                      // entry 3
  editHighScores(screen);
  EXPECT_EQ(league.highNames[1], "Kingpins");
  EXPECT_EQ(league.highScores[1], 845);
  EXPECT_EQ(league.highNames[2], "spare me");  // capitalised only when left with Enter
  EXPECT_EQ(league.highScores[2], 0);
  EXPECT_EQ(label(), "Third High Team Scratch Game");
}

TEST_F(HighScoreEditorTest, NamesGoRoundTheEndsScoresStopAtTheFirst) {
  type("{Up}");               // entry 1's name: to entry 36
  type("{Down}{Enter}{Up}");  // back to 1, its score, Up: the tone and entry 1 again
  type("{Esc}");
  editHighScores(screen);
  EXPECT_EQ(shownAt(1, 23, 21, 58), "   Third High Bowler Handicap Series  ");
  EXPECT_EQ(label(), "First High Team Scratch Game");
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(league.highNames[36], "Joan Ek");
}

TEST_F(HighScoreEditorTest, EndsAfterTheScoreOfTheLastEntry) {
  type("{Up}{Enter}703{Enter}");
  editHighScores(screen);
  EXPECT_EQ(league.highScores[36], 703);
  EXPECT_EQ(tk.lastKey, 0);
  EXPECT_EQ(windows(), 1);
  EXPECT_EQ(console.keysLeft(), 0u);
}

TEST_F(HighScoreEditorTest, WomensEntriesRepeatTheBowlerLabels) {
  // From entry 1, Up to 36, then Up through the women's table to entry 25.
  type("{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Esc}");
  editHighScores(screen);
  EXPECT_EQ(label(), "First High Bowler Scratch Game");
  EXPECT_EQ(state.pickItems[25], state.pickItems[13]);
  EXPECT_EQ(state.pickItems[24], "Third High Bowler Handicap Series");
}

}  // namespace
}  // namespace tallix::screens
