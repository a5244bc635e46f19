#pragma once
// The league's rules in words, for the pages that print a week: one line
// under the heading of the standings and the recap (and on the site's
// index) when the league's rules differ from the program's own, such as
// "Handicap 90 % of 220, at most 51; absentee: average - 10". Code page 437
// has no minus sign of its own: the hyphen stands for it, as in the side
// file.

#include <string>

#include "league/league.h"
#include "reports/report_data.h"
#include "reports/report_page.h"

namespace tallix::reports {

// The rules that differ from the program's own, each in a few words, joined
// by "; ", the first word capitalised; "" when none does. A rule the league
// cannot use (a handicap cap in a scratch league) is left out.
std::string rulesLine(const league::League& league);

// The week's rules under a page's heading, from column 1: the line whole
// when it fits the page, else broken at blanks over as many lines as it
// takes; nothing for a league with the program's own rules.
void rulesUnderHeading(ReportPage& page, const ReportWeek& week);

}  // namespace tallix::reports
