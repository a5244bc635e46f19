// The schedule's CSV, printed, PDF and HTML forms, each read back (the CSV
// with Python's strict csv reader, the PDF with pdftotext, the HTML with the
// reports' page checker) and compared with the schedule they were made from.

#include "reports/schedule_documents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "basics/csv_reader.h"
#include "document_readers.h"
#include "league/league.h"
#include "platform/cp437.h"
#include "support/sample_leagues.h"
#include "weekly/schedule.h"
#include "weekly/schedule_file.h"

namespace tallix::reports {
namespace {

using league::League;
using platform::cp437ToUtf8;
using weekly::makeSchedule;
using weekly::ScheduleWeek;

using ScheduleDocumentsTest = DocumentsTest;

// Ten teams whose names hold what must survive every form: a comma, quotes,
// markup characters, code page 437 accents, a name longer than the field.
League awkwardLeague() {
  League league = testing::handicapLeague(10, 3);
  league.leagueName = "Caf\x82 Thursday";  // Café
  league.teamNames[1] = "Pins, \"Needles\" & Co";
  // The literal is split after \x82 because a hex escape takes in every hex digit that follows it,
  // and the "e" of "e's" is one. In "M\x81ller" the "l" ends the escape by itself.
  league.teamNames[2] =
      "<b>Ren\x82"
      "e's</b>";
  league.teamNames[3] = "M\x81ller Strikes";
  league.teamNames[10] = "A Name Far Longer Than Twenty";
  return league;
}

// With the defaults the weeks run from 4 to 12 and the ten teams fill lanes 11 to 20. Tests that
// call this without arguments have the 11 written into their expected values, so a new default
// here means changing them too.
ScheduleReport awkwardSchedule(int weeks = 9, int firstLane = 11) {
  const League league = awkwardLeague();
  return scheduleReport(league, makeSchedule({league.teamCount, 4, weeks, firstLane}));
}

TEST_F(ScheduleDocumentsTest, CsvHasARowPerLaneWeekByWeek) {
  const ScheduleReport report = awkwardSchedule();
  const std::string csv = scheduleCsv(report);
  // Searching backwards from position 0 can match nowhere but at the start, so this is a test for
  // a prefix.
  EXPECT_EQ(csv.rfind("Week,Lane,Team,Team name\r\n", 0), 0u);

  std::vector<std::string> rows = {cells({"Week", "Lane", "Team", "Team name"})};
  for (const ScheduleWeek& week : report.schedule.weeks) {
    for (std::size_t i = 0; i < week.lanes.size(); ++i) {
      const int team = week.lanes[i];
      // A week's lanes are indexed from 0 at the first lane, so team lanes[i] bowls on lane 11 +
      // i. Names are held in code page 437 and expected in the CSV as UTF-8.
      rows.push_back(cells({std::to_string(week.week), std::to_string(11 + i), std::to_string(team),
                            cp437ToUtf8(report.teamNames[team])}));
    }
  }
  const std::vector<std::string> read = readBack("csv_rows.py", write("s.csv", csv));
  EXPECT_EQ(read, rows);
  // One heading and 9 weeks of 10 lanes make 91 rows. This stops the test on a wrong count, before
  // the rows are picked out by position below.
  ASSERT_EQ(read.size(), 1u + 9 * 10);
  EXPECT_EQ(read[1].rfind("4\t11\t", 0), 0u);
  EXPECT_EQ(read.back().rfind("12\t20\t", 0), 0u);

  // The lane step reads every week back as it was made.
  const basics::CsvTable table = basics::readCsv(csv);
  for (const ScheduleWeek& week : report.schedule.weeks) {
    const weekly::ScheduledWeek back = weekly::scheduledWeek(table, week.week, 10);
    EXPECT_TRUE(back.found) << back.problem;
    EXPECT_EQ(back.firstLane, 11);
    EXPECT_EQ(back.lanes, week.lanes);
  }
}

// Takes printf arguments, so a std::string has to be passed as its c_str(). Text past 199
// characters is cut.
std::string formatted(const char* format, auto... values) {
  char line[200];
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

// The page's text, line by line, is the schedule's: the week-by-week blocks
// and the team-by-team table in blocks of 13 weeks.
TEST(SchedulePageTest, SaysTheScheduleWeekByWeekAndTeamByTeam) {
  League league = awkwardLeague();
  // The expected lane lines pad a name to 20 characters with %-20s, which does not cut a longer
  // one, so the 29-character name is replaced here.
  league.teamNames[10] = "Ten Pins";
  const ScheduleReport report = scheduleReport(league, makeSchedule({10, 4, 30, 1}));
  std::vector<std::string> expected = {"Caf\x82 Thursday", "Schedule, weeks 4 to 33, lanes 1 to 10",
                                       ""};
  // The pointer belongs to the report's own string, so it stays good while the report is
  // unchanged. The names stay in code page 437, one byte a character, which lets the %-20s padding
  // count columns correctly.
  auto name = [&](int team) { return report.teamNames[team].c_str(); };
  for (const ScheduleWeek& week : report.schedule.weeks) {
    expected.push_back("Week " + std::to_string(week.week));
    for (int p = 0; p < 5; ++p) {
      const int left = week.lanes[2 * p];
      const int right = week.lanes[2 * p + 1];
      // Pair p takes indexes 2p and 2p + 1, which are lanes 2p + 1 and 2p + 2 as the first lane is
      // 1: the last pair, p = 4, is lanes 9-10.
      expected.push_back(formatted("  Lanes %2d-%2d  %2d %-20s  v  %2d %s", 2 * p + 1, 2 * p + 2,
                                   left, name(left), right, name(right)));
    }
    expected.push_back("");
  }
  expected.push_back("Team by team: the team's lane and the team it bowls, week by week");
  expected.push_back("");
  // Thirty weeks give blocks of 13, 13 and 4, headed 4 to 16, 17 to 29 and 30 to 33. The heading
  // and both lines of a team begin with 24 characters, so the four-wide week columns stand under
  // each other.
  for (std::size_t first = 0; first < 30; first += 13) {
    const std::size_t end = std::min<std::size_t>(30, first + 13);
    std::string heading = "Team                Week";
    for (std::size_t w = first; w < end; ++w) {
      heading += formatted("%4d", report.schedule.weeks[w].week);
    }
    expected.push_back(heading);
    expected.push_back(std::string(79, '='));
    for (int team = 1; team <= 10; ++team) {
      // %-16s pads but does not cut, so substr does the cutting: Pins, "Needles" & Co loses its
      // last four characters.
      std::string lanes =
          formatted("%2d %-16s Lane", team, report.teamNames[team].substr(0, 16).c_str());
      std::string against = std::string(20, ' ') + "v   ";
      for (std::size_t w = first; w < end; ++w) {
        const weekly::TeamLane where = weekly::teamLane(report.schedule.weeks[w], team);
        // The lane from teamLane counts from 0 at the schedule's first lane, here lane 1.
        lanes += formatted("%4d", 1 + where.lane);
        against += formatted("%4d", where.opponent);
      }
      expected.push_back(lanes);
      expected.push_back(against);
    }
    expected.push_back("");
  }
  // The page ends with a second empty line after the one that closes the last block.
  expected.push_back("");

  std::vector<std::string> lines;
  for (const PrintedLine& line : schedulePage(report).printedLines()) lines.push_back(line.text);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

// A position round's week says so in every form, and the lane step reads
// the CSV's row back as one.
TEST(SchedulePageTest, APositionRoundsWeekInEveryForm) {
  League league = awkwardLeague();
  // Weeks 4, 5 and 6 from lane 3, with week 5 a position round between two ordinary weeks.
  const ScheduleReport report = scheduleReport(league, makeSchedule({10, 4, 3, 3, {5}}));
  std::vector<std::string> lines;
  for (const PrintedLine& line : schedulePage(report).printedLines()) lines.push_back(line.text);
  const auto week5 = std::find(lines.begin(), lines.end(), "Week 5   position round");
  ASSERT_NE(week5, lines.end());
  // No lane pairs follow the heading, since the teams depend on standings not yet known.
  EXPECT_EQ(*(week5 + 1), "");
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "PR: a position round, first bowls second, third fourth, ... by the "
                      "standings"),
            lines.end());
  const auto team1 = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.starts_with(" 1 "); });
  ASSERT_NE(team1, lines.end());
  // Past the 24 characters of name and label come three columns of four, for weeks 4, 5 and 6. The
  // second one is week 5.
  EXPECT_EQ(team1->substr(24, 12).substr(4, 4), "  PR");

  const std::string csv = scheduleCsv(report);
  // The week has a single row, with the first lane, 3, and no team number. The line ends on both
  // sides make this match the whole row.
  EXPECT_NE(csv.find("\r\n5,3,,position round\r\n"), std::string::npos);
  EXPECT_TRUE(weekly::scheduledWeek(basics::readCsv(csv), 5, 10).positionRound);
  EXPECT_TRUE(weekly::scheduledWeek(basics::readCsv(csv), 6, 10).found);
  EXPECT_NE(scheduleHtml(report).find("<td colspan=\"2\">position round</td>"), std::string::npos);
}

// A full season of a full league runs over many sheets; a week's lane pairs
// are never split between two of them.
TEST_F(ScheduleDocumentsTest, PdfIsThePrintedPageUnderSheetHeadings) {
  const League league = testing::fullLeague();
  const ScheduleReport report =
      scheduleReport(league, makeSchedule({36, 1, weekly::maxScheduleWeeks, 1}));
  const ReportPage page = schedulePage(report);
  for (const Paper paper : {Paper::a4, Paper::letter}) {
    const std::string pdf = write("schedule.pdf", schedulePdf(report, paper));
    expectPdfOfPage(pdf, page, paper, league.leagueName + "  Weeks 1 to 99", "Schedule");
    const std::vector<Sheet> sheets = sheetsOfPdf(pdf);
    EXPECT_GT(sheets.size(), 30u);
    int weeks = 0;
    for (const Sheet& sheet : sheets) {
      for (std::size_t i = 0; i < sheet.body.size(); ++i) {
        if (!sheet.body[i].starts_with("Week ")) continue;
        ++weeks;
        // The 18 lines after a week's heading are the lane pairs of 36 teams, so the last, lanes
        // 35-36, must be at i + 18 on the same sheet. The assertion also keeps the next line from
        // reading past the body.
        ASSERT_LT(i + 18, sheet.body.size()) << "a week split after line " << i;
        EXPECT_TRUE(sheet.body[i + 18].starts_with("  Lanes 35-36")) << sheet.body[i + 18];
      }
    }
    // Counted afresh for each paper size; a heading that was lost or not recognised would
    // otherwise skip the check above unnoticed.
    EXPECT_EQ(weeks, 99);
  }
}

TEST_F(ScheduleDocumentsTest, HtmlHasATableForEveryWeekAndEveryTeam) {
  const ScheduleReport report = awkwardSchedule();
  const std::string html = scheduleHtml(report);
  // The markup in team 2's name must arrive escaped, and its \x82 as the two UTF-8 bytes C3 A9.
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  EXPECT_NE(html.find("&lt;b&gt;Ren\xC3\xA9"
                      "e&#39;s&lt;/b&gt;"),
            std::string::npos);
  const std::vector<std::string> lines = readBack("html_tables.py", write("s.html", html));

  auto team = [&](int t) { return std::to_string(t) + " " + cp437ToUtf8(report.teamNames[t]); };
  // Walks the tables in page order, the nine weeks and then the ten teams. The caption is read
  // before the rows because reading the rows moves the index on.
  std::size_t index = 0;
  for (const ScheduleWeek& week : report.schedule.weeks) {
    EXPECT_EQ(tableCaption(lines, index), "Week " + std::to_string(week.week));
    std::vector<std::string> rows = {cells({"Lanes", "Left lane", "Right lane"})};
    for (int p = 0; p < 5; ++p) {
      rows.push_back(cells({std::to_string(11 + 2 * p) + "-" + std::to_string(12 + 2 * p),
                            team(week.lanes[2 * p]), team(week.lanes[2 * p + 1])}));
    }
    EXPECT_EQ(table(lines, index++), rows);
  }
  for (int t = 1; t <= 10; ++t) {
    EXPECT_EQ(tableCaption(lines, index), team(t));
    std::vector<std::string> rows = {cells({"Week", "Lane", "Against"})};
    for (const ScheduleWeek& week : report.schedule.weeks) {
      const weekly::TeamLane where = weekly::teamLane(week, t);
      rows.push_back(cells(
          {std::to_string(week.week), std::to_string(11 + where.lane), team(where.opponent)}));
    }
    EXPECT_EQ(table(lines, index++), rows);
  }
  // After 9 + 10 tables the index is 19, and finding no caption there shows that the page has no
  // further table.
  EXPECT_EQ(tableCaption(lines, index), "<none>");
  // The week tables take indexes 0 to 8, so 9 is team 1's. Its caption comes back with the quotes
  // and ampersand as they were typed.
  EXPECT_EQ(table(lines, 9 + 0)[0], cells({"Week", "Lane", "Against"}));
  EXPECT_EQ(tableCaption(lines, 9), "1 Pins, \"Needles\" & Co");
}

}  // namespace
}  // namespace tallix::reports
