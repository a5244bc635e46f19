#pragma once
// A report as the screen shows it: a title naming the report, the league,
// the week and its date, and the lines of the very page that printing it
// gives, without the page's closing line.

#include <string>
#include <vector>

#include "league/league.h"
#include "reports/report_export.h"

namespace tallix::reports {

struct ReportView {
  std::string title;
  std::vector<std::string> lines;  // code page 437, as printed
};

// The report's view. The standings are ranked first, as printing them
// ranks them (the standings work copy).
ReportView reportView(league::League& league, ReportKind kind);

}  // namespace tallix::reports
