#include "reports/report_export.h"

#include <algorithm>

#include "reports/csv_tables.h"
#include "reports/html_document.h"
#include "reports/recap_sheet.h"
#include "reports/standings_report.h"

namespace tallix::reports {
namespace {

bool safeInFileName(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

SheetHeading sheetHeading(const ReportWeek& week, std::string_view report) {
  std::string left = week.leagueName + "  Week " + std::to_string(week.weekNumber);
  if (!week.weekDate.empty()) left += "  " + week.weekDate;
  return {std::move(left), std::string(report)};
}

template <typename Report>
std::string documentOf(const Report& report, const ReportPage& page, std::string_view title,
                       DocumentForm form, Paper paper) {
  switch (form) {
    case DocumentForm::pdf:
      return pdfDocument(page.printedLines(), sheetHeading(report.week, title), paper);
    case DocumentForm::html:
      return htmlDocument(report);
    case DocumentForm::csvBowlers:
      return csvBowlers(report);
    case DocumentForm::csvTeams:
      return csvTeams(report);
  }
  return {};
}

}  // namespace

std::string_view reportName(ReportKind kind) {
  return kind == ReportKind::standings ? "standings" : "recap";
}

std::string reportDocument(const league::League& league, ReportKind kind, DocumentForm form,
                           Paper paper) {
  if (kind == ReportKind::standings) {
    const StandingsReport report = standingsReport(league);
    return documentOf(report, form == DocumentForm::pdf ? standingsPage(report) : ReportPage{},
                      "Standings", form, paper);
  }
  const RecapReport report = recapReport(league);
  return documentOf(report, form == DocumentForm::pdf ? recapPage(report) : ReportPage{}, "Recap",
                    form, paper);
}

std::vector<DocumentForm> documentsOfFormat(std::string_view format) {
  if (format == "pdf") return {DocumentForm::pdf};
  if (format == "html") return {DocumentForm::html};
  if (format == "csv") return {DocumentForm::csvBowlers, DocumentForm::csvTeams};
  return {};
}

std::string documentFileName(const league::League& league, ReportKind kind, DocumentForm form) {
  const int week = std::clamp(league.weekNumber, 0, 99);
  std::string name = (week < 10 ? "0" : "") + std::to_string(week);
  for (const char c : league.leagueFileName) name += safeInFileName(c) ? c : '_';
  name += '-';
  name += reportName(kind);
  switch (form) {
    case DocumentForm::pdf:
      return name + ".pdf";
    case DocumentForm::html:
      return name + ".html";
    case DocumentForm::csvBowlers:
      return name + ".csv";
    case DocumentForm::csvTeams:
      return name + "-teams.csv";
  }
  return name;
}

}  // namespace tallix::reports
