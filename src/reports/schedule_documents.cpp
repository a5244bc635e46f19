/*
 * Writes a league's schedule as CSV, page text, PDF or HTML, all from one ScheduleReport, in which
 * a team's number is the index of its name. schedulePage lays out a block for each week and then
 * the team-by-team table in blocks of weeks; PDF takes that page's printed lines, and text runs it
 * through a print job and scriptText. CSV and HTML are built apart from the page, so a change in
 * how position rounds are shown has to be made in each of them.
 */
#include "reports/schedule_documents.h"

#include <algorithm>
#include <utility>

#include "platform/cp437.h"
#include "platform/print_job.h"
#include "reports/csv_tables.h"
#include "reports/html_document.h"
#include "reports/html_writer.h"
#include "reports/pdf_document.h"
#include "reports/report_data.h"
#include "reports/report_output.h"
#include "weekly/schedule_file.h"

namespace tallix::reports {
namespace {

using weekly::Schedule;
using weekly::ScheduleWeek;

// The weeks of the team-by-team table that go across one block of the page.
constexpr int kWeeksAcross = 13;
// Thirteen weeks of 4 columns from column 25 end at column 76, within the page's 79; a fourteenth
// would end at 80.
constexpr int kFirstWeekColumn = 25;
constexpr int kWeekColumnWidth = 4;
// A name from column 4 then ends at column 19 at the latest, which leaves a blank before the
// "Lane" at column 21.
constexpr int kShortNameLength = 16;

std::string weeksText(const Schedule& schedule) {
  // Has to come first, since front() and back() may not be called on an empty list.
  if (schedule.weeks.empty()) return "no weeks";
  return weekSpan(schedule.weeks.front().week, schedule.weeks.back().week);
}

// "Lanes 3-4" for the pair whose left lane is at index `lane`.
std::string lanePair(const Schedule& schedule, int lane) {
  const int left = schedule.firstLane + lane;
  return std::to_string(left) + "-" + std::to_string(left + 1);
}

// "5 Alley Cats": a team as the week's tables name it.
std::string numberedTeam(const ScheduleReport& report, int team) {
  return std::to_string(team) + " " + report.teamNames[static_cast<std::size_t>(team)];
}

void weekBlock(ReportPage& page, const ScheduleReport& report, const ScheduleWeek& week) {
  page.at(1, "Week " + std::to_string(week.week));
  if (week.positionRound) {
    page.at(10, weekly::positionRoundName);
    page.endLine();
    page.endLine();
    // Leaves before any lane is read: who meets whom in a position round follows from the
    // standings, so there are no pairs to print.
    return;
  }
  page.keepWithNext();
  page.endLine();
  const int pairs = static_cast<int>(week.lanes.size()) / 2;
  for (int p = 0; p < pairs; ++p) {
    const int left = week.lanes[static_cast<std::size_t>(2 * p)];
    const int right = week.lanes[static_cast<std::size_t>(2 * p + 1)];
    // Lanes are stored by index from the left, two to a pair: with first lane 1, the second pair
    // has indexes 2 and 3 and is printed as lanes 3 and 4.
    const int lane = report.schedule.firstLane + 2 * p;
    page.at(3, "Lanes");
    page.number(9, lane, "##");
    page.append("-");
    page.number(12, lane + 1, "##");
    page.number(16, left, "##");
    page.at(19, report.teamNames[static_cast<std::size_t>(left)]);
    // A left team's name of up to 22 characters ends by column 40; after a longer one the column
    // rule would start a new line at the "v".
    page.at(41, "v");
    page.number(44, right, "##");
    page.at(47, report.teamNames[static_cast<std::size_t>(right)]);
    // With the mark on the week's own line this chains the whole week onto one sheet; the last
    // pair is left unmarked, so a sheet may end after it.
    if (p + 1 < pairs) page.keepWithNext();
    page.endLine();
  }
  page.endLine();
}

// Weeks first to first + kWeeksAcross - 1 of the team-by-team table: a
// heading row of week numbers, then two rows a team, its lanes and its
// opponents.
void teamBlock(ReportPage& page, const ScheduleReport& report, std::size_t first) {
  const Schedule& schedule = report.schedule;
  // The last block may be shorter: of 30 weeks, the block that starts at index 26 holds 4.
  const std::size_t end = std::min(schedule.weeks.size(), first + kWeeksAcross);
  // A position round's week has no lane or opponent: "PR" stands there.
  auto cells = [&](auto value) {
    for (std::size_t w = first; w < end; ++w) {
      const int column = kFirstWeekColumn + kWeekColumnWidth * static_cast<int>(w - first);
      if (schedule.weeks[w].positionRound) {
        // Four characters wide like the mask beside it, so "PR" lines up at the right under the
        // week number. The value function is not called for such a week.
        page.at(column, "  PR");
      } else {
        page.number(column, value(schedule.weeks[w]), "####");
      }
    }
  };
  auto weekNumbers = [&] {
    for (std::size_t w = first; w < end; ++w) {
      const int column = kFirstWeekColumn + kWeekColumnWidth * static_cast<int>(w - first);
      page.number(column, schedule.weeks[w].week, "####");
    }
  };
  page.at(1, "Team");
  page.at(21, "Week");
  weekNumbers();
  page.keepWithNext();
  page.endLine();
  page.ruleLine();
  // ruleLine has ended its line, so the mark goes on the rule and keeps the heading with the first
  // team.
  page.keepWithNext();
  for (int team = 1; team <= schedule.teamCount; ++team) {
    page.number(1, team, "##");
    page.at(4, report.teamNames[static_cast<std::size_t>(team)].substr(0, kShortNameLength));
    page.at(21, "Lane");
    cells([&](const ScheduleWeek& week) {
      // teamLane gives the lane as an index from 0 within the week; the first lane turns it into
      // the number on the wall.
      return schedule.firstLane + weekly::teamLane(week, team).lane;
    });
    // Keeps a team's lanes with its opponents. The second row has no such mark, so a sheet can end
    // between two teams.
    page.keepWithNext();
    page.endLine();
    page.at(21, "v");
    cells([&](const ScheduleWeek& week) { return weekly::teamLane(week, team).opponent; });
    page.endLine();
  }
  page.endLine();
}

}  // namespace

ScheduleReport scheduleReport(const league::League& league, Schedule schedule) {
  // The empty name fills index 0, so that team 1 stands at index 1 and no lookup has to subtract.
  ScheduleReport report{league.leagueName, {""}, std::move(schedule)};
  // The count is read from the report's schedule because the parameter has just been moved from.
  for (int team = 1; team <= report.schedule.teamCount; ++team) {
    report.teamNames.push_back(league.teamNames[static_cast<std::size_t>(team)]);
  }
  return report;
}

std::string scheduleSpan(const Schedule& schedule) {
  return weeksText(schedule) + ", lanes " + std::to_string(schedule.firstLane) + " to " +
         std::to_string(schedule.lastLane());
}

std::string scheduleCsv(const ScheduleReport& report) {
  std::string table(scheduleCsvHeading);
  table += "\r\n";
  const Schedule& schedule = report.schedule;
  for (const ScheduleWeek& week : schedule.weeks) {
    // A position round is one record for the whole week, with the first lane and an empty team
    // number, where other weeks have a record for each lane.
    if (week.positionRound) {
      table += csvRecord({std::to_string(week.week), std::to_string(schedule.firstLane), "",
                          std::string(weekly::positionRoundName)});
      continue;
    }
    for (std::size_t lane = 0; lane < week.lanes.size(); ++lane) {
      const int team = week.lanes[lane];
      // Only the team's name needs converting from code page 437; the numbers are plain digits in
      // either encoding.
      table += csvRecord({std::to_string(week.week),
                          std::to_string(schedule.firstLane + static_cast<int>(lane)),
                          std::to_string(team),
                          platform::cp437ToUtf8(report.teamNames[static_cast<std::size_t>(team)])});
    }
  }
  return table;
}

ReportPage schedulePage(const ScheduleReport& report) {
  ReportPage page;
  page.at(1, report.leagueName);
  page.endLine();
  page.at(1, "Schedule, " + scheduleSpan(report.schedule));
  page.endLine();
  page.endLine();
  for (const ScheduleWeek& week : report.schedule.weeks) weekBlock(page, report, week);
  page.at(1, "Team by team: the team's lane and the team it bowls, week by week");
  page.keepWithNext();
  page.endLine();
  if (std::ranges::any_of(report.schedule.weeks, &ScheduleWeek::positionRound)) {
    page.at(1, "PR: a position round, first bowls second, third fourth, ... by the standings");
    page.keepWithNext();
    page.endLine();
  }
  page.endLine();
  // Marks the blank line just ended. With the marks above it, the caption, the note on "PR" and
  // this line stay with the head of the first table.
  page.keepWithNext();
  // A schedule without weeks makes no block here, so the caption is followed by the page's closing
  // line alone.
  for (std::size_t first = 0; first < report.schedule.weeks.size(); first += kWeeksAcross) {
    teamBlock(page, report, first);
  }
  // The last block has ended its own line, so this adds one empty line and no form feed.
  page.close(false);
  return page;
}

std::string schedulePdf(const ScheduleReport& report, platform::Paper paper) {
  std::string weeks = weeksText(report.schedule);
  weeks[0] = 'W';
  return pdfDocument(schedulePage(report).printedLines(),
                     {report.leagueName + "  " + weeks, "Schedule"}, paper);
}

std::string scheduleHtml(const ScheduleReport& report) {
  const Schedule& schedule = report.schedule;
  Html html;
  htmlDocumentStart(html, report.leagueName, "Schedule, " + weeksText(schedule),
                    "Schedule, " + scheduleSpan(schedule));
  html.raw("<h2>Week by week</h2>\n");
  for (const ScheduleWeek& week : schedule.weeks) {
    html.tableStart("schedule-week");
    html.element("caption", {}, "Week " + std::to_string(week.week));
    html.raw("\n");
    html.headRow({{"Lanes", false}, {"Left lane", false}, {"Right lane", false}});
    html.raw("<tbody>\n");
    if (week.positionRound) {
      html.raw(
          "<tr><td colspan=\"3\">Position round: first bowls second, third fourth, ... by "
          "the standings before the week</td></tr>\n");
    }
    // Adding to lane rather than taking 1 from size() matters for a week without lanes, where the
    // unsigned subtraction would wrap to a huge number.
    for (std::size_t lane = 0; lane + 1 < week.lanes.size(); lane += 2) {
      html.raw("<tr>");
      html.cell(lanePair(schedule, static_cast<int>(lane)));
      html.cell(numberedTeam(report, week.lanes[lane]));
      html.cell(numberedTeam(report, week.lanes[lane + 1]));
      html.raw("</tr>\n");
    }
    html.raw("</tbody>\n");
    html.tableEnd();
  }
  html.raw("<h2>Team by team</h2>\n");
  for (int team = 1; team <= schedule.teamCount; ++team) {
    html.tableStart("schedule-team");
    html.element("caption", {}, numberedTeam(report, team));
    html.raw("\n");
    html.headRow({{"Week", true}, {"Lane", true}, {"Against", false}});
    html.raw("<tbody>\n");
    for (const ScheduleWeek& week : schedule.weeks) {
      // Looked up for position rounds as well, but the result is used only in the other branch
      // below.
      const weekly::TeamLane where = weekly::teamLane(week, team);
      html.raw("<tr>");
      html.figure(week.week);
      if (week.positionRound) {
        // Spans the lane and opponent columns, so the row still fills the three columns of the
        // heading.
        html.raw("<td colspan=\"2\">position round</td>");
      } else {
        html.figure(schedule.firstLane + where.lane);
        html.cell(numberedTeam(report, where.opponent));
      }
      html.raw("</tr>\n");
    }
    html.raw("</tbody>\n");
    html.tableEnd();
  }
  return htmlDocumentEnd(html);
}

std::string scheduleOutput(const ScheduleReport& report, ScheduleFormat format,
                           platform::Paper paper, CsvMark mark) {
  switch (format) {
    case ScheduleFormat::csv:
      // The mark matters only for CSV and the paper only for PDF; the other formats ignore both.
      return csvFile(scheduleCsv(report), mark);
    case ScheduleFormat::pdf:
      return schedulePdf(report, paper);
    case ScheduleFormat::html:
      return scheduleHtml(report);
    case ScheduleFormat::text:
      break;
  }
  // UTF-8 with CR LF is the form scriptText takes; it then leaves LF line ends.
  platform::PrintJob page(platform::PrinterEncoding::utf8);
  schedulePage(report).printTo(page);
  return scriptText(page.bytes());
}

}  // namespace tallix::reports
