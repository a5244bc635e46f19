#include "screens/weekly/make_schedule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "reports/schedule_documents.h"
#include "screens_fixture.h"
#include "support/sample_leagues.h"
#include "support/scratch_directory.h"
#include "weekly/schedule.h"

namespace tallix::screens {
namespace {

class MakeScheduleTest : public WeeklyScreenTest {
 protected:
  MakeScheduleTest() {
    static_cast<league::League&>(league) = testing::handicapLeague(8, 3);
    league.soundMode = 0;
    league.weekNumber = 4;
    for (int t = 1; t <= 8; ++t) league.teamNames[t] = "Team " + std::to_string(t);
  }
  // SCHEDULE.CSV as the league gets it for these weeks and lanes: behind
  // the UTF-8 byte-order mark, unless the program is told to leave it out.
  std::string csvOf(int weeks, int firstLane,
                    reports::CsvMark mark = reports::CsvMark::byteOrderMark) const {
    return reports::csvFile(reports::scheduleCsv(reports::scheduleReport(
                                league, weekly::makeSchedule({8, 5, weeks, firstLane}))),
                            mark);
  }
  // The form's rows 9 to 12 between its frame lines, at the n-th key wait.
  std::string formRow(std::size_t wait, int row) const { return shownAt(wait, row, 16, 63); }

  testing::ScratchDirectory dir_;
};

TEST_F(MakeScheduleTest, OneRoundFromTheNextWeekIsOfferedKeptAndShown) {
  type("{Enter}{Enter}");  // the weeks and the first lane as offered
  type("{PgDn}{Esc}");     // the viewer
  makeScheduleCommand(screen);
  EXPECT_EQ(shownAt(0, 8, 15, 64), "╔══════════════════[ Schedule ]══════════════════╗");
  EXPECT_EQ(formRow(0, 9), " 8 teams, from week 5                           ");
  EXPECT_EQ(formRow(0, 10), " Number of weeks..................(1 - 95): 7:  ");
  EXPECT_EQ(formRow(0, 11), " First lane.......................(1 - 92): 1:  ");
  EXPECT_EQ(dir_.text("SCHEDULE.CSV"), csvOf(7, 1));
  // The viewer: the title says where the schedule is kept, the page below.
  const platform::CellScreen& view = shownWith("kept in SCHEDULE.CSV");
  EXPECT_NE(rowOf(view, 1).find("Schedule, weeks 5 to 11, lanes 1 to 8, kept in SCHEDULE.CSV"),
            std::string::npos)
      << rowOf(view, 1);
  EXPECT_NE(rowOf(view, 3).find("Schedule, weeks 5 to 11, lanes 1 to 8"), std::string::npos);
  EXPECT_NE(rowOf(view, 6).find("  Lanes  1- 2"), std::string::npos) << rowOf(view, 6);
  EXPECT_EQ(tones(), 0);
  EXPECT_EQ(windows(), 1);
  EXPECT_EQ(league.dataChanged, "F");
}

TEST_F(MakeScheduleTest, RefusesWeeksAndLanesThatDoNotFitAndSaysWhy) {
  type("0{Enter}96{Enter}12{Enter}");  // weeks: two refused, then 12
  type("93{Enter}{Up}");               // the lane refused; Up back to the weeks
  type("{Enter}17{Enter}");            // the weeks kept, lane 17
  type("{Esc}");
  makeScheduleCommand(screen);
  EXPECT_EQ(tones(), 3);
  // Each refusal is said whole on the form's last lines (the longer ones
  // broken at a blank) until the next entry.
  const std::pair<const char*, const char*> reasons[] = {
      {"the number of weeks must be 1 to 99", ""},
      {"weeks 5 to 100 go past week 99: 95 weeks at", "most"},
      {"8 teams from lane 93 end on lane 100, past", "lane 99"},
  };
  for (const auto& [first, second] : reasons) {
    const platform::CellScreen& shown = shownWith(first);
    EXPECT_EQ(rowOf(shown, 12, 17, 62), first + std::string(46 - std::strlen(first), ' '));
    EXPECT_EQ(rowOf(shown, 13, 17, 62), second + std::string(46 - std::strlen(second), ' '));
  }
  EXPECT_EQ(dir_.text("SCHEDULE.CSV"), csvOf(12, 17));
}

TEST_F(MakeScheduleTest, ASchedulePresentIsReplacedOnlyWithY) {
  dir_.write("SCHEDULE.CSV", "edited in a spreadsheet");
  type("{Enter}{Enter}N{Enter}{Esc}");
  makeScheduleCommand(screen);
  EXPECT_EQ(dir_.text("SCHEDULE.CSV"), "edited in a spreadsheet");
  EXPECT_NE(shownRow(1).find("lanes 1 to 8, not kept"), std::string::npos) << shownRow(1);

  type("{Enter}{Enter}x{Enter}Y{Enter}{Esc}");  // x refused
  makeScheduleCommand(screen);
  EXPECT_EQ(dir_.text("SCHEDULE.CSV"), csvOf(7, 1));
  EXPECT_EQ(tones(), 1);

  state.csvByteOrderMark = false;  // --no-bom
  type("{Enter}{Enter}Y{Enter}{Esc}");
  makeScheduleCommand(screen);
  EXPECT_EQ(dir_.text("SCHEDULE.CSV"), csvOf(7, 1, reports::CsvMark::none));
}

// A full disk: the box says what became of SCHEDULE.CSV, and the schedule
// is shown all the same, not kept.
TEST_F(MakeScheduleTest, AFullDiskSaysTheScheduleFileIsKeptAsItWas) {
  files.limitWrites(0);
  type("{Enter}{Enter}x{Esc}");
  makeScheduleCommand(screen);
  EXPECT_EQ(waitsShowing("The disk is full: SCHEDULE.CSV is not written"), 1u);
  EXPECT_NE(shownRow(1).find("lanes 1 to 8, not kept"), std::string::npos) << shownRow(1);
  EXPECT_EQ(dir_.names(), std::vector<std::string>{});

  dir_.write("SCHEDULE.CSV", "edited in a spreadsheet");
  type("{Enter}{Enter}Y{Enter}x{Esc}");
  makeScheduleCommand(screen);
  EXPECT_EQ(waitsShowing("The disk is full: SCHEDULE.CSV is kept as it was"), 1u);
  EXPECT_EQ(dir_.text("SCHEDULE.CSV"), "edited in a spreadsheet");
  EXPECT_EQ(windows(), 1);
}

TEST_F(MakeScheduleTest, EscOrALeagueThatCannotBeScheduledMakesNothing) {
  type("{Esc}");
  makeScheduleCommand(screen);
  EXPECT_EQ(tk.lastKey, 27);
  EXPECT_EQ(dir_.names(), std::vector<std::string>{});

  league.teamCount = 7;
  type("{Enter}");
  makeScheduleCommand(screen);
  EXPECT_NE(shownRow(11).find("No schedule: the league has an odd number of teams (7)"),
            std::string::npos)
      << shownRow(11);
  EXPECT_EQ(dir_.names(), std::vector<std::string>{});
  EXPECT_EQ(windows(), 1);
}

}  // namespace
}  // namespace tallix::screens
