/*
 * Helpers shared by the report forms: they regroup the rosters, copy the heading's values from the
 * league and turn figures and week ranges into text.
 */
#include "reports/report_data.h"

#include "basics/number_forms.h"
#include "reports/rules_line.h"
#include "weekly/earned_points.h"

namespace tallix::reports {

std::vector<const TeamRoster*> StandingsReport::rostersByTeam() const {
  // Left teams first, then right ones: pairs 1|4, 2|5 and a lone 3 give 1 to 5. The pointers lead
  // into rosters, so they hold only while it is unchanged.
  std::vector<const TeamRoster*> teams;
  for (const RosterPair& pair : rosters) teams.push_back(&pair.left);
  for (const RosterPair& pair : rosters) {
    if (pair.right) teams.push_back(&*pair.right);
  }
  return teams;
}

ReportWeek reportWeek(const league::League& league) {
  // Filled by position, so the order must follow ReportWeek's fields.
  return {league.leagueName,           league.presidentName, league.secretaryName,
          league.associationName,      league.weekDate,      league.weekNumber,
          league.recapFormFeed == "Y", rulesLine(league)};
}

float percentWon(const TeamStanding& team) {
  return 100 * weekly::shareWon(team.won, team.lost, team.unearned);
}

std::string figureText(double value, int decimals) {
  // A mask wider than any figure, so that only its rounding counts.
  std::string mask(15, '#');
  if (decimals > 0) mask += "." + std::string(static_cast<std::size_t>(decimals), '#');
  std::string text = basics::formatMask(value, mask);
  const auto first = text.find_first_not_of(" %");
  // With nothing but blanks or percent signs, substr(npos) would throw, so the text is returned
  // whole.
  return first == std::string::npos ? text : text.substr(first);
}

std::string weekSpan(int first, int last) {
  return first == last ? "week " + std::to_string(first)
                       : "weeks " + std::to_string(first) + " to " + std::to_string(last);
}

}  // namespace tallix::reports
