/*
 * Drives swapSubAndBowler with typed keys and checks both the screens it showed and the league it
 * left. The keys have to be queued before the call, which takes them in order: the opening notice,
 * the sub, team and bowler lists, the question, then the closing notice if a swap was made. The
 * tests keep a copy of the league from before the call to tell what moved and what stayed.
 */
#include "screens/weekly/sub_swap.h"

#include <gtest/gtest.h>

#include <string>

#include "screens_fixture.h"
#include "support/sample_leagues.h"

namespace tallix::screens {
namespace {

// Past the notice, then sub 3, team 2 and bowler 4 from their lists.
constexpr const char* chooseSub3Team2Bowler4 =
    "{Space}{Right}{Right}{Enter}{Down}{Enter}{Down}{Down}{Down}{Enter}";

class SubSwapTest : public WeeklyScreenTest {
 protected:
  // The two records have to differ in names and figures, or a swap could not be told from no swap.
  // The changed flag starts at F so that a T can only come from the call.
  SubSwapTest() {
    static_cast<league::League&>(league) = testing::distinctLeague(4, 5, 4, 1, 3);
    league.soundMode = 0;
    league.dataChanged = "F";
  }
  // Copies just the SavedLeague part, so one comparison covers the whole saved record.
  league::SavedLeague saved() const { return league; }
};

TEST_F(SubSwapTest, SwapsNamesAndItemsOneToFourteen) {
  const league::SavedLeague before = league;
  type(chooseSub3Team2Bowler4);
  type("{Enter}{Space}");  // the question, then the notice
  EXPECT_TRUE(swapSubAndBowler(screen));

  const auto& question = shownWith("Swap these Two");
  EXPECT_EQ(rowOf(question, 18, 20, 59), "╚═════[ Swap these Two (Y/N)? :Y: ]════╝");
  // The row text starts at column 20, which puts the Y between the colons at column 51: the cursor
  // stands on the offered answer.
  EXPECT_EQ(std::make_pair(question.cursorRow(), question.cursorCol()), std::make_pair(18, 51));
  EXPECT_EQ(rowOf(question, 16, 21, 58), "             Bowler 2.4/3             ");
  EXPECT_EQ(rowOf(question, 17, 21, 58), "               Sub 3/3                ");
  const auto& done = shownWith("Sub and bowler Swaped");
  EXPECT_EQ(rowOf(done, 16, 21, 58), "               Sub 3/3                ");
  EXPECT_EQ(rowOf(done, 17, 21, 58), "             Bowler 2.4/3             ");

  EXPECT_EQ(league.bowlerNames[2][4], before.subNames[3]);
  EXPECT_EQ(league.subNames[3], before.bowlerNames[2][4]);
  // Checked in both directions against the copy, since a one-way move would leave one side right
  // and lose the other's figures.
  for (int i = 1; i <= league::maxItem; ++i) {
    EXPECT_EQ(league.figures[2][4][i], before.subFigures[3][i]) << i;
    EXPECT_EQ(league.subFigures[3][i], before.figures[2][4][i]) << i;
  }
  EXPECT_EQ(league.figures[2][4][0], before.figures[2][4][0]);  // item 0 stays
  EXPECT_EQ(league.subCount, 4);
  EXPECT_EQ(league.dataChanged, "T");
  EXPECT_EQ(windows(), 1);

  // The same swap again gives both records back exactly.
  type(chooseSub3Team2Bowler4);
  type("{Enter}{Space}");
  EXPECT_TRUE(swapSubAndBowler(screen));
  EXPECT_TRUE(saved() == before);
}

TEST_F(SubSwapTest, OnlyTheOfferedOrATypedCapitalYSwaps) {
  struct Case {
    const char* answer;
    bool swaps;
  };
  // Esc leaves the offered Y standing and so swaps as Enter does, while a small y counts as a no.
  for (const Case c : {Case{"{Enter}", true}, Case{"{Esc}", true}, Case{"Y{Enter}", true},
                       Case{"y{Enter}", false}, Case{"N{Enter}", false}}) {
    // The league is not reset between cases, so the name is read anew each time; earlier swaps may
    // have changed it.
    const std::string name = league.subNames[3];
    type(chooseSub3Team2Bowler4);
    type(c.answer);
    // The closing notice comes up only after a swap. A Space queued without it would stay behind
    // for the next case.
    if (c.swaps) type("{Space}");
    // True even when the answer is no: the result tells that all three choices were made, not that
    // a swap took place.
    EXPECT_TRUE(swapSubAndBowler(screen)) << c.answer;
    EXPECT_EQ(league.subNames[3] != name, c.swaps) << c.answer;
    EXPECT_EQ(windows(), 1) << c.answer;
  }
}

TEST_F(SubSwapTest, EscInAnyListStopsEarlyWithNothingChanged) {
  const league::SavedLeague before = league;
  // Space closes the notice, then Esc falls in the sub, the team and the bowler list in turn.
  for (const char* keys : {"{Space}{Esc}", "{Space}{Enter}{Esc}", "{Space}{Enter}{Enter}{Esc}"}) {
    type(keys);
    EXPECT_FALSE(swapSubAndBowler(screen)) << keys;
    EXPECT_EQ(windows(), 1) << keys;
  }
  EXPECT_TRUE(saved() == before);
  EXPECT_EQ(league.dataChanged, "F");
}

TEST_F(SubSwapTest, WithoutSubsOnlyTheNoticeIsShown) {
  league.subCount = 0;
  type("{Space}");
  EXPECT_FALSE(swapSubAndBowler(screen));
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(rowOf(shownWith("No Subs to swap"), 11, 30, 49), "║  No Subs to swap ║");
  EXPECT_EQ(waitsShowing("Select Sub With Arrow Keys"), 0u);
  EXPECT_EQ(console.keysLeft(), 0u);
}

}  // namespace
}  // namespace tallix::screens
