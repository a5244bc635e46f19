#include "screens/weekly/scheduled_lanes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "screens_fixture.h"
#include "support/sample_leagues.h"
#include "support/scratch_directory.h"

namespace tallix::screens {
namespace {

class ScheduledLanesTest : public WeeklyScreenTest {
 protected:
  ScheduledLanesTest() { static_cast<league::League&>(league) = testing::handicapLeague(4, 1); }
  testing::ScratchDirectory dir_;
};

TEST_F(ScheduledLanesTest, TheWeekOfScheduleCsvInTheDataDirectory) {
  // No file: nothing proposed, nothing to say.
  LaneProposal none = scheduledLanes(screen, 3);
  EXPECT_TRUE(none.teams.empty());
  EXPECT_EQ(none.unused, "");

  dir_.write("SCHEDULE.CSV",
             "Week,Lane,Team,Team name\r\n3,9,2,B\r\n3,10,4,D\r\n3,11,1,A\r\n3,12,3,C\r\n");
  // Four rows for lanes 9 to 12 match the four teams, each once.
  const LaneProposal third = scheduledLanes(screen, 3);
  EXPECT_EQ(third.firstLane, 9);
  EXPECT_EQ(third.teams, (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(third.unused, "");
  // The file has no rows for week 4.
  EXPECT_TRUE(scheduledLanes(screen, 4).teams.empty());

  // A team the league does not have: the line is named.
  league.teamCount = 2;
  const LaneProposal unfit = scheduledLanes(screen, 3);
  EXPECT_TRUE(unfit.teams.empty());
  EXPECT_EQ(unfit.unused, "SCHEDULE.CSV is not used for week 3");
  EXPECT_EQ(unfit.why, "line 3: the team \"4\" is not a team of the league (1 to 2)");
}

// A position round, by the league's rules or by the schedule's row for
// it, pairs the teams by the standings before its week: first and second on
// the first pair of lanes, whatever else the file says of the week.
TEST_F(ScheduledLanesTest, APositionRoundPairsTheTeamsByTheStandings) {
  const float won[] = {0, 4, 9, 9, 2};
  for (int t = 1; t <= 4; ++t) league.figures[t][0][league::teamItem::gamesWon] = won[t];
  league.figures[3][0][league::teamItem::totalPins] = 1200;
  league.figures[2][0][league::teamItem::totalPins] = 1100;
  const league::WeekKey weekBefore{2, "Week 2"};
  dir_.write("SCHEDULE.CSV",
             "Week,Lane,Team,Team name\r\n3,5,2,B\r\n3,6,4,D\r\n3,7,1,A\r\n3,8,3,C\r\n"
             "4,5,,position round\r\n5,5,9,X\r\n");
  EXPECT_EQ(proposedLanes(screen, 3, weekBefore).teams, (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(proposedLanes(screen, 3, weekBefore).title, "");

  league.side.halves.rules.positionRounds = league::PositionRounds::listed;
  league.side.halves.rules.positionWeeks = {3, 5};
  const LaneProposal rules = proposedLanes(screen, 3, weekBefore);
  EXPECT_EQ(rules.teams, (std::vector<int>{3, 2, 1, 4}));
  EXPECT_EQ(rules.firstLane, 5);
  EXPECT_EQ(rules.title, "[ Position round: 1st v 2nd, 3rd v 4th, ... ]");
  const LaneProposal marked = proposedLanes(screen, 4, weekBefore);
  EXPECT_EQ(marked.teams, (std::vector<int>{3, 2, 1, 4}));
  EXPECT_EQ(marked.firstLane, 5);
  // A week of the file that cannot be used is not said: the standings pair it.
  const LaneProposal unfit = proposedLanes(screen, 5, weekBefore);
  EXPECT_EQ(unfit.teams, (std::vector<int>{3, 2, 1, 4}));
  EXPECT_EQ(unfit.unused, "");
}

TEST_F(ScheduledLanesTest, AFileThatCannotBeReadIsSaid) {
  // Only one open fails, so the second read below gets as far as the size.
  files.failCall(testing::FileCall::open, 1, EACCES);
  dir_.write("SCHEDULE.CSV", "Week,Lane,Team\r\n");
  EXPECT_EQ(scheduledLanes(screen, 3).why, "it cannot be read (permission denied)");
  dir_.write("SCHEDULE.CSV", std::string(platform::userFileLimit + 1, ' '));
  EXPECT_EQ(scheduledLanes(screen, 3).why, "it cannot be read (too large)");
  // The file must go first: mkdir fails while the name is taken.
  ASSERT_EQ(::unlink("SCHEDULE.CSV"), 0);
  ASSERT_EQ(::mkdir("SCHEDULE.CSV", 0700), 0);
  const LaneProposal directory = scheduledLanes(screen, 3);
  EXPECT_EQ(directory.unused, "SCHEDULE.CSV is not used for week 3");
  EXPECT_EQ(directory.why, "it is not a file");
}

}  // namespace
}  // namespace tallix::screens
