#pragma once
// The standings and the recap as one self-contained HTML file: real tables
// (the team standings, the high scores, every team's bowlers, the subs; the
// recap's teams and bowlers), a style sheet of its own for the screen and for
// paper, no scripts and nothing fetched from elsewhere. Every text from the
// league goes in as UTF-8 and escaped, so that no name can add markup.

#include <string>
#include <string_view>
#include <vector>

#include "reports/html_writer.h"
#include "reports/report_data.h"

namespace tallix::reports {

// Where the names of a report's tables lead when the tables stand on a page
// of a site: the page of a team or of a person, "" for none.
class ReportLinks {
 public:
  virtual ~ReportLinks() = default;
  virtual std::string team(int team) const = 0;
  virtual std::string person(const PersonId& id) const = 0;
};

std::string htmlDocument(const StandingsReport& report);
std::string htmlDocument(const RecapReport& report);
// Lines of text (code page 437) as they stand, under the league's heading.
std::string htmlLines(const std::vector<std::string>& lines, const ReportWeek& week,
                      std::string_view title);

// The tables of the documents, for pages that show them among others; links
// may be null. The standings: the teams, the high scores, the bowlers team
// by team and the subs, each under its heading. The recap: one table.
void htmlStandingsTables(Html& html, const StandingsReport& report, const ReportLinks* links);
void htmlRecapTable(Html& html, const RecapReport& report, const ReportLinks* links);
// The league's president, secretary and association.
void htmlOfficers(Html& html, const ReportWeek& week);
// The league's rules in a line (ReportWeek::rules), where there are any.
void htmlRules(Html& html, std::string_view rules);
// The documents' style sheet, for the screen and for paper.
std::string_view htmlReportStyle();

// A document's page around its tables: its head (the title "league -
// title", the style sheet), the league's name as its heading and the line
// under it; then its end, which gives the page. Code page 437.
void htmlDocumentStart(Html& html, std::string_view leagueName, std::string_view title,
                       std::string_view line);
std::string htmlDocumentEnd(Html& html);

}  // namespace tallix::reports
