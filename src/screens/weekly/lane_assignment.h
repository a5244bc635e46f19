#pragma once
// Which team bowled on which lane this week: the week's date and number,
// then the teams lane by lane from the starting lane. The teams on lanes
// 2k-1 and 2k bowled against each other. A lane order proposed for the week
// (the week of SCHEDULE.CSV) fills the lanes as if they were typed, and the
// secretary takes it with Y or types every lane with N.

#include <functional>
#include <string>
#include <vector>

#include "forms/screen_context.h"

namespace tallix::screens {

// The lanes proposed for a week: the team of each lane from the first lane,
// or no teams for none. When what there was to propose cannot be used, what
// it was ("SCHEDULE.CSV is not used for week 5") and why ("line 12: ...")
// are said before the lanes are typed.
struct LaneProposal {
  int firstLane = 1;
  std::vector<int> teams;
  std::string unused;
  std::string why;
  // What the pairs are, on the pairs window's frame ("[ Position round ]");
  // none for a schedule's.
  std::string title{};
};

// Proposes the lanes of a week once its number is known.
using LaneProposer = std::function<LaneProposal(forms::ScreenContext& ctx, int week)>;

// Fills laneOrder[1..teamCount] with every team once, or returns with
// lastKey 27 when the secretary left the date, the week or a lane with Esc.
// Marks the league changed once the date and week are taken. The lanes the proposer
// gives for the week are offered first; without a proposer nothing is.
void assignLanes(forms::ScreenContext& ctx, const LaneProposer& propose = {});

// The lane step filled from a proposed lane order: every lane's team entered
// and ticked as if typed, then the pairs and "Is this correct (Y/N)?". True
// when the secretary took the lanes with Y (laneOrder holds them); false for
// N, or at once for teams that are not every team of the league once, and
// the lanes are then to be typed.
bool takeProposedLanes(forms::ScreenContext& ctx, int startingLane, const std::vector<int>& teams,
                       const std::string& title = {});

}  // namespace tallix::screens
