#pragma once
// The recap sheet: every team's week with handicap, its season total, games
// and team average, the bowlers who bowled this week, then the subs who bowled.

#include "league/league.h"
#include "reports/report_data.h"
#include "reports/report_page.h"

namespace tallix::reports {

// The sheet's figures.
RecapReport recapReport(const league::League& league);

// The sheet, ready to print.
ReportPage recapPage(const RecapReport& report);
ReportPage recapPage(const league::League& league);

}  // namespace tallix::reports
