#include "screens/weekly/lane_assignment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens_fixture.h"
#include "support/sample_leagues.h"

namespace tallix::screens {
namespace {

constexpr const char* pastTheDate = "{Enter}{Enter}";

class LaneAssignmentTest : public WeeklyScreenTest {
 protected:
  LaneAssignmentTest() {
    static_cast<league::League&>(league) = testing::handicapLeague(8, 3);
    league.soundMode = 0;
    const char* names[] = {"",         "Alley Cats", "Pin Pals", "Strikers", "Gutter Kings",
                           "Spare Us", "Ten Pins",   "Rollers",  "Kingpins"};
    for (int t = 1; t <= 8; ++t) league.teamNames[t] = names[t];
    league.laneOrder.fill(0);
  }
  // The teams lane by lane, each with Enter.
  void typeLanes(const std::string& teams) {
    for (const char team : teams) type(std::string(1, team) + "{Enter}");
  }
  std::string laneShown(std::size_t wait) const { return shownAt(wait, 22, 22, 54); }
  // The lane order 3 7 1 5 2 8 4 6 shown as pairs (the first and second
  // lane bowled against each other, and so on) and taken.
  void expectLanes37152846Taken() const {
    EXPECT_EQ(shownRow(2),
              "         ║ Strikers                    Rollers                      ║           ");
    EXPECT_EQ(shownRow(5),
              "         ║ Gutter Kings                Ten Pins                     ║           ");
    EXPECT_EQ(lanes(), (std::array<int, 9>{0, 3, 7, 1, 5, 2, 8, 4, 6}));
    EXPECT_EQ(tk.lastKey, 0);
    EXPECT_EQ(league.dataChanged, "T");
    EXPECT_EQ(tones(), 0);
    EXPECT_EQ(windows(), 1);
  }
  std::array<int, 9> lanes() const {
    std::array<int, 9> order{};
    for (int n = 1; n <= 8; ++n) order[n] = league.laneOrder[n];
    return order;
  }
};

TEST_F(LaneAssignmentTest, AsksEachLaneFromTheStartingLaneAndShowsThePairs) {
  type(pastTheDate);
  type("11{Enter}");
  typeLanes("37152846");
  type("y{Enter}");
  assignLanes(screen);

  // Key waits 0 and 1 are the date and week, 2 to 4 the starting lane; lane
  // n's team is typed at wait 3 + 2n.
  EXPECT_EQ(shownAt(2, 16, 10, 24), " 1             ");
  EXPECT_EQ(laneShown(5), "What team bowled on lane  11 :  :");
  EXPECT_EQ(shownAt(5, 2),
            "         ║  1...Alley Cats              5...Spare Us                ║           ");
  EXPECT_EQ(laneShown(19), "What team bowled on lane  18 :  :");
  // At the last lane every team is ticked but the one still to be typed.
  EXPECT_EQ(shownAt(19, 2),
            "         ║√ 1...Alley Cats            √ 5...Spare Us                ║           ");
  EXPECT_EQ(shownAt(19, 5, 11, 13), "√ 4");
  EXPECT_EQ(shownAt(19, 3, 39, 41), "  6");
  expectLanes37152846Taken();
}

TEST_F(LaneAssignmentTest, RefusesTeamsOutOfRangeAndTeamsAlreadyAssigned) {
  type(pastTheDate);
  type("{Enter}");
  type("0{Enter}9{Enter}x{Enter}");  // lane 1: three refusals
  type("1{Enter}");
  type("1{Enter}");  // lane 2: team 1 again
  type("{Space}");   // the key that closes the notice
  typeLanes("2345678");
  type("Y{Enter}");
  assignLanes(screen);
  EXPECT_EQ(tones(), 4);
  // Keys: 0 to 2 the date, week and starting lane; lane 1 at 3 to 10; lane
  // 2's team 1 at 11 and 12; the notice waits at 13.
  EXPECT_EQ(shownAt(13, 22, 20, 55), "│       Team Already assigned      │");
  EXPECT_EQ(shownAt(13, 23, 20, 55), "└─────────[ Press any key ]────────┘");
  EXPECT_EQ(laneShown(14), "What team bowled on lane   2 :  :");
  EXPECT_EQ(lanes(), (std::array<int, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(LaneAssignmentTest, NoAsksEveryLaneAgainWithAnUntickedList) {
  type(pastTheDate);
  type("{Enter}");
  typeLanes("12345678");
  type("{Enter}N{Enter}");  // no answer given: the tone, then N
  typeLanes("21436587");
  type("Y{Enter}");
  assignLanes(screen);
  // The first lane of the second round (key 22), the list without ticks.
  EXPECT_EQ(laneShown(22), "What team bowled on lane   1 :  :");
  EXPECT_EQ(shownAt(22, 2, 11, 13), "  1");
  EXPECT_EQ(lanes(), (std::array<int, 9>{0, 2, 1, 4, 3, 6, 5, 8, 7}));
  EXPECT_EQ(tones(), 1);
}

TEST_F(LaneAssignmentTest, EscAtALaneStopsWithTheLanesTypedSoFar) {
  type(pastTheDate);
  type("{Enter}");
  typeLanes("8765");
  type("{Esc}");  // at lane 5 of 8
  assignLanes(screen);
  EXPECT_EQ(tk.lastKey, 27);
  EXPECT_EQ(lanes(), (std::array<int, 9>{0, 8, 7, 6, 5, 0, 0, 0, 0}));
  EXPECT_EQ(league.dataChanged, "T");
  EXPECT_EQ(windows(), 1);
}

TEST_F(LaneAssignmentTest, EscAtTheDateChangesNothing) {
  type("{Esc}");
  assignLanes(screen);
  EXPECT_EQ(tk.lastKey, 27);
  EXPECT_EQ(league.dataChanged, "F");
  EXPECT_EQ(windows(), 1);
}

TEST_F(LaneAssignmentTest, StartingLaneMustBeALaneThatCanBeShown) {
  // Below 1, and a start whose eighth lane would pass 99, are refused; the
  // box then offers 1 again.
  type(pastTheDate);
  type("0{Enter}-3{Enter}93{Enter}92{Enter}");
  typeLanes("12345678");
  type("Y{Enter}");
  assignLanes(screen);
  EXPECT_EQ(tones(), 3);
  EXPECT_EQ(laneShown(13), "What team bowled on lane  92 :  :");
  EXPECT_EQ(laneShown(27), "What team bowled on lane  99 :  :");
}

// A lane order proposed for the week fills every lane as if it were typed:
// the starting lane offered is the proposal's, then come the pairs and the
// question, and Y takes them.
TEST_F(LaneAssignmentTest, ProposedLanesAreFilledAndTakenWithY) {
  league.weekNumber = 6;
  type(pastTheDate);
  type("{Enter}");  // the starting lane offered
  type("Y{Enter}");
  int week = 0;
  assignLanes(screen, [&](forms::ScreenContext&, int asked) {
    week = asked;
    return LaneProposal{11, {3, 7, 1, 5, 2, 8, 4, 6}, "", ""};
  });
  EXPECT_EQ(week, 7);  // the week just entered
  EXPECT_EQ(shownAt(2, 16, 10, 24), " 11            ");
  EXPECT_EQ(waitsShowing("What team bowled on lane"), 0u);
  expectLanes37152846Taken();
}

// A position round's pairs say so on their window's frame.
TEST_F(LaneAssignmentTest, APositionRoundsPairsAreTitled) {
  type(pastTheDate);
  type("{Enter}Y{Enter}");
  assignLanes(screen, [&](forms::ScreenContext&, int) {
    return LaneProposal{11, {3, 7, 1, 5, 2, 8, 4, 6}, "", "", "[ Position round ]"};
  });
  EXPECT_EQ(shownAt(3, 1, 10, 69), "╔════════════════════[ Position round ]════════════════════╗");
  expectLanes37152846Taken();
}

// N to the proposed lanes asks every lane as ever, from an unticked list.
TEST_F(LaneAssignmentTest, NoToProposedLanesAsksEveryLane) {
  type(pastTheDate);
  type("{Enter}N{Enter}");
  typeLanes("21436587");
  type("Y{Enter}");
  assignLanes(screen, [](forms::ScreenContext&, int) {
    return LaneProposal{1, {1, 2, 3, 4, 5, 6, 7, 8}, "", ""};
  });
  // Key waits 0 to 2 the date, week and starting lane, 3 and 4 the answer.
  EXPECT_EQ(laneShown(5), "What team bowled on lane   1 :  :");
  EXPECT_EQ(shownAt(5, 2, 11, 13), "  1");
  EXPECT_EQ(lanes(), (std::array<int, 9>{0, 2, 1, 4, 3, 6, 5, 8, 7}));
}

// What cannot be used is said, and the lanes are typed; a proposal that is
// not every team once is never shown.
TEST_F(LaneAssignmentTest, AProposalThatCannotBeUsedIsSaidAndTheLanesTyped) {
  type(pastTheDate);
  type("{Space}");  // closes the notice
  type("{Enter}");
  typeLanes("12345678");
  type("Y{Enter}");
  assignLanes(screen, [](forms::ScreenContext&, int) {
    return LaneProposal{1,
                        {},
                        "SCHEDULE.CSV is not used for week 2",
                        "line 4: the team \"9\" is not a team of the league (1 to 8)"};
  });
  const platform::CellScreen& notice = shownWith("SCHEDULE.CSV is not used");
  EXPECT_EQ(rowOf(notice, 11, 10, 70),
            "║           SCHEDULE.CSV is not used for week 2:            ║");
  EXPECT_EQ(rowOf(notice, 12, 10, 70),
            "║ line 4: the team \"9\" is not a team of the league (1 to 8) ║");
  EXPECT_EQ(rowOf(notice, 13, 10, 70),
            "║               Type the team of every lane.                ║");
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(lanes(), (std::array<int, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

  const std::size_t waits = console.shown.size();
  for (const std::vector<int>& teams :
       {std::vector<int>{1, 1, 3, 4, 5, 6, 7, 8}, std::vector<int>{1, 2, 3, 4, 5, 6, 7},
        std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9}}) {
    EXPECT_FALSE(takeProposedLanes(screen, 1, teams));
  }
  EXPECT_EQ(console.shown.size(), waits);
  EXPECT_EQ(windows(), 1);
}

}  // namespace
}  // namespace tallix::screens
