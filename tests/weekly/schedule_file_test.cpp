#include "weekly/schedule_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/csv_reader.h"

namespace tallix::weekly {
namespace {

// Four teams over two weeks on lanes 5 to 8, as the program writes them.
constexpr std::string_view kWritten =
    "Week,Lane,Team,Team name\r\n"
    "3,5,4,Alley Cats\r\n"
    "3,6,1,Pin Pals\r\n"
    "3,7,3,\"Splits, Spares\"\r\n"
    "3,8,2,Gutter Gang\r\n"
    "4,5,1,Pin Pals\r\n"
    "4,6,3,\"Splits, Spares\"\r\n"
    "4,7,2,Gutter Gang\r\n"
    "4,8,4,Alley Cats\r\n";

ScheduledWeek weekOf(std::string_view file, int week, int teams = 4) {
  return scheduledWeek(basics::readCsv(file), week, teams);
}

TEST(ScheduleFileTest, GivesTheWeeksLanes) {
  const ScheduledWeek third = weekOf(kWritten, 3);
  EXPECT_TRUE(third.found);
  EXPECT_EQ(third.problem, "");
  EXPECT_EQ(third.firstLane, 5);
  EXPECT_EQ(third.lanes, (std::vector<int>{4, 1, 3, 2}));
  EXPECT_EQ(weekOf(kWritten, 4).lanes, (std::vector<int>{1, 3, 2, 4}));

  // A week the file does not have: nothing to use, and nothing wrong.
  const ScheduledWeek fifth = weekOf(kWritten, 5);
  EXPECT_FALSE(fifth.found);
  EXPECT_EQ(fifth.problem, "");

  // As a spreadsheet may save it after an edit: semicolons, LF line ends,
  // the rows sorted another way, names changed, blanks, an empty row, more
  // columns.
  const ScheduledWeek edited = weekOf(
      "week;lane;team;team name;note\n"
      "4; 8 ;4;Cats;\n"
      "3;8;2;;\n"
      ";;;;\n"
      "3;7;3;Splits;x\n"
      "3;6;1;;\n"
      "3;5.0;4;;\n",
      3);
  EXPECT_EQ(edited.problem, "");
  EXPECT_TRUE(edited.found);
  EXPECT_EQ(edited.lanes, (std::vector<int>{4, 1, 3, 2}));
}

// A position round's week is a row of its own; its lanes come from the
// standings, not from the file.
TEST(ScheduleFileTest, KnowsAPositionRoundsWeek) {
  const std::string file = std::string(kWritten) + "5,5,,position round\r\n";
  const ScheduledWeek fifth = weekOf(file, 5);
  EXPECT_TRUE(fifth.positionRound);
  EXPECT_FALSE(fifth.found);
  EXPECT_EQ(fifth.firstLane, 5);
  EXPECT_EQ(fifth.problem, "");
  EXPECT_FALSE(weekOf(file, 3).positionRound);
  EXPECT_TRUE(weekOf(file, 3).found);
  EXPECT_TRUE(weekOf("Week,Lane,Team,Team name\n5,,,Position Round\n", 5).positionRound);
  EXPECT_EQ(weekOf(file + "5,6,1,Pin Pals\r\n", 5).problem,
            "week 5 is a position round and has lanes too");
}

TEST(ScheduleFileTest, SaysWhichLineDoesNotFitTheLeague) {
  struct Case {
    std::string rows;  // after the heading, for week 3 of four teams
    std::string problem;
  };
  const Case cases[] = {
      {"3,5,4\r\n3,6,1\r\n3,7,9\r\n3,8,2\r\n",
       "line 4: the team \"9\" is not a team of the league (1 to 4)"},
      {"3,5,4\r\n3,6,1\r\n3,7,0\r\n3,8,2\r\n",
       "line 4: the team \"0\" is not a team of the league (1 to 4)"},
      {"3,5,4\r\n3,6,1\r\n3,7,4\r\n3,8,2\r\n", "line 4: team 4 bowls twice in week 3"},
      {"3,5,4\r\n3,6,1\r\n3,6,3\r\n3,8,2\r\n", "line 4: lane 6 is given twice in week 3 (line 3)"},
      {"3,5,4\r\n3,6,1\r\n3,8,2\r\n", "week 3: no team on lane 7"},
      {"3,5,4\r\n3,6,1\r\n3,7,3\r\n3,9,2\r\n",
       "line 5: lane 9 is past the 4 lanes of week 3 from lane 5"},
      {"3,5,4\r\n3,6,1\r\n3,7,3\r\n3,8,2\r\n3,9,2\r\n", "line 6: team 2 bowls twice in week 3"},
      {"3,5,4\r\n3,6,one\r\n", "line 3: the team \"one\" is not a team of the league (1 to 4)"},
      {"3,5,4\r\n3,x,1\r\n", "line 3: the lane \"x\" is not a lane from 1 to 99"},
      {"3,5,4\r\n3,100,1\r\n", "line 3: the lane \"100\" is not a lane from 1 to 99"},
      {"3,5,4\r\nthree,6,1\r\n", "line 3: the week \"three\" is not a week number"},
      {"3,5\r\n", "line 2: a week, a lane and a team are needed"},
      {"3,5,4\r\n3,6,\"1\r\n", "line 3: a quoted cell is not closed"},
  };
  for (const Case& c : cases) {
    const ScheduledWeek week = weekOf("Week,Lane,Team,Team name\r\n" + c.rows, 3);
    EXPECT_FALSE(week.found) << c.rows;
    EXPECT_EQ(week.problem, c.problem) << c.rows;
  }
  EXPECT_EQ(weekOf("Lane,Week,Team\r\n5,3,1\r\n", 3).problem,
            "line 1: not the heading Week,Lane,Team,Team name");
  EXPECT_EQ(weekOf("", 3).problem, "the file is empty");
}

}  // namespace
}  // namespace tallix::weekly
