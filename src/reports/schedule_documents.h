#pragma once
// The season's schedule as a league hands it out, every form built from the
// same weeks, as the standings are from their figures: the CSV table other
// tools read (and the lane step reads back), the printed page (as text and
// as PDF) and the HTML page. The printed forms show the weeks one by one,
// each lane pair with its two teams, then a table team by team with the
// team's lane and opponent in every week.

#include <string>
#include <string_view>
#include <vector>

#include "league/league.h"
#include "platform/paper.h"
#include "reports/csv_tables.h"
#include "reports/report_page.h"
#include "weekly/schedule.h"

namespace tallix::reports {

struct ScheduleReport {
  std::string leagueName;              // code page 437
  std::vector<std::string> teamNames;  // 1..teamCount, code page 437; [0] unused
  weekly::Schedule schedule;
};

ScheduleReport scheduleReport(const league::League& league, weekly::Schedule schedule);

// The CSV form's heading row.
inline constexpr std::string_view scheduleCsvHeading = "Week,Lane,Team,Team name";

// The heading row, then one row per lane of each week, week by week and lane
// by lane: the week number, the lane, the team number and its name (UTF-8).
std::string scheduleCsv(const ScheduleReport& report);

// "weeks 2 to 12, lanes 1 to 12" ("week 2, ..." for one week).
std::string scheduleSpan(const weekly::Schedule& schedule);

// The printed schedule.
ReportPage schedulePage(const ScheduleReport& report);
// The printed schedule on sheets headed by the league, the weeks and the
// page number. Throws RunTimeError as pdfDocument does.
std::string schedulePdf(const ScheduleReport& report, platform::Paper paper);
// The schedule as an HTML page: a table for every week and one for every team.
std::string scheduleHtml(const ScheduleReport& report);

enum class ScheduleFormat { text, csv, pdf, html };

// The schedule's bytes in a form: the printed page as scripts take it
// (UTF-8, LF line ends), the CSV (with its mark as `mark` says), the PDF or
// the HTML page. Throws as schedulePdf does.
std::string scheduleOutput(const ScheduleReport& report, ScheduleFormat format,
                           platform::Paper paper, CsvMark mark = CsvMark::byteOrderMark);

}  // namespace tallix::reports
