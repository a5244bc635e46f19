#pragma once
// The standings and the recap as one self-contained HTML file: real tables
// (the team standings, the high scores, every team's bowlers, the subs; the
// recap's teams and bowlers), a style sheet of its own for the screen and for
// paper, no scripts and nothing fetched from elsewhere. Every text from the
// league goes in as UTF-8 and escaped, so that no name can add markup.

#include <string>
#include <string_view>
#include <vector>

#include "reports/report_data.h"

namespace tallix::reports {

std::string htmlDocument(const StandingsReport& report);
std::string htmlDocument(const RecapReport& report);
// Lines of text (code page 437) as they stand, under the league's heading.
std::string htmlLines(const std::vector<std::string>& lines, const ReportWeek& week,
                      std::string_view title);

// Code page 437 text as HTML text: UTF-8, with &, <, >, " and ' escaped.
std::string htmlText(std::string_view cp437);

}  // namespace tallix::reports
