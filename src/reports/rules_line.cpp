/*
 * Puts the league's own rules into one line of words and prints such a line under a page's
 * heading. rulesLine joins the parts the helpers return, where an empty part means there is
 * nothing to tell. rulesUnderHeading splits the week's text at the same "; " that rulesLine joins
 * with, so the two have to change together.
 */
#include "reports/rules_line.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "weekly/weekly_update.h"

namespace tallix::reports {
namespace {

using league::AbsenteeScore;
using league::LeagueRules;

std::string number(int value) {
  return std::to_string(value);
}

// The league's handicap percentage as a number of percent: 0.9 is 90.
std::string percent(float fraction) {
  // Rounding in tenths of a percent removes the noise of the float: 0.855 goes to 855 and then
  // 85.5.
  return basics::trimmedDecimal(static_cast<float>(std::round(fraction * 1000.0f) / 10.0f));
}

std::string handicapPart(const league::League& league) {
  const LeagueRules& rules = league.side.rules;
  // A percentage and base alone give no part; it takes a cap or kept negative handicaps. The cap
  // is tested for being set, not for its value, so a cap of 0 is still told.
  if (!weekly::bowlerHandicapOnSheet(league) || (!rules.handicapCap && !rules.negativeHandicap)) {
    return {};
  }
  std::string part =
      "handicap " + percent(league.handicapPercent) + " % of " + number(league.handicapBase);
  if (rules.handicapCap) part += ", at most " + number(*rules.handicapCap);
  if (rules.negativeHandicap) part += ", below 0 kept";
  return part;
}

std::string absenteePart(const league::League& league) {
  const LeagueRules& rules = league.side.rules;
  // Where no handicap is on the sheet, saying that absentees get none would tell nothing.
  const bool noHandicap = !rules.absenteeHandicap && weekly::bowlerHandicapOnSheet(league);
  std::string score;
  switch (rules.absenteeScore) {
    case AbsenteeScore::averageLess:
      score = "average - " + number(rules.absenteePins);
      break;
    case AbsenteeScore::percentOfAverage:
      score = number(rules.absenteePercent) + " % of average";
      break;
    case AbsenteeScore::typed:
      // Typed scores are named only to carry the handicap note, as "absentee: typed, no handicap".
      if (!noHandicap) return {};
      score = "typed";
      break;
  }
  return "absentee: " + score + (noHandicap ? ", no handicap" : "");
}

std::string vacancyPart(const league::League& league) {
  const LeagueRules& rules = league.side.rules;
  // A vacancy score of 0 drops the whole part, including a women's score or a handicap that is
  // set.
  if (rules.vacancyScore == 0) return {};
  std::string part = "vacancy: ";
  if (rules.vacancyScoreWomen != 0 && league.mixedLeague == "Y") {
    part += "men " + number(rules.vacancyScore) + ", women " + number(rules.vacancyScoreWomen);
  } else {
    part += number(rules.vacancyScore);
  }
  if (rules.vacancyHandicap != 0 && weekly::bowlerHandicapOnSheet(league)) {
    part += ", handicap " + number(rules.vacancyHandicap);
  }
  return part;
}

}  // namespace

std::string rulesLine(const league::League& league) {
  const LeagueRules& rules = league.side.rules;
  std::string line;
  const auto add = [&line](const std::string& part) {
    if (part.empty()) return;
    line += (line.empty() ? "" : "; ") + part;
  };
  add(handicapPart(league));
  add(absenteePart(league));
  add(vacancyPart(league));
  if (rules.byeTeam != 0) add("bye: team " + number(rules.byeTeam));
  if (rules.earning == league::EarningRule::averageLessTen) {
    add("earning: average - " + number(league::earningAllowance) + " per bowler");
  }
  // Done after joining, because which part comes first depends on the league; the test guards
  // line[0] on an empty line.
  if (!line.empty()) line[0] = basics::upperCase(line[0]);
  return line;
}

void rulesUnderHeading(ReportPage& page, const ReportWeek& week) {
  if (week.rules.empty()) return;
  // A long line breaks between two rules, so that each reads whole.
  constexpr std::string_view between = "; ";
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < week.rules.size()) {
    const std::size_t end = week.rules.find(between, from);
    // For the last rule end is npos, and the count is then larger than what is left, so substr
    // takes the rest.
    const std::string rule = week.rules.substr(from, end - from);
    const bool last = end == std::string::npos;
    const std::string piece = last ? rule : rule + ";";
    // The 1 is the blank between the rules: 40 characters and a piece of 38 make 79 and fit, a
    // piece of 39 goes to a new line.
    if (!lines.empty() && lines.back().size() + 1 + piece.size() <= pageWidth) {
      lines.back() += " " + piece;
    } else {
      // A rule wider than the page is itself wrapped, and the next rule may still join its last
      // line.
      for (const std::string& part : basics::wrapped(piece, pageWidth, 0)) lines.push_back(part);
    }
    from = last ? week.rules.size() : end + between.size();
  }
  for (const std::string& line : lines) {
    page.at(1, line);
    page.endLine();
  }
}

}  // namespace tallix::reports
