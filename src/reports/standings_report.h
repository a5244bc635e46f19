#pragma once
// The weekly standings page: header, teams ranked by points won then pins,
// the season's high scores, every team's bowlers in pairs of teams, the subs.

#include <string>
#include <vector>

#include "league/league.h"
#include "reports/report_data.h"
#include "reports/report_page.h"

namespace tallix::reports {

// Columns of the standings work copy (standFigures[row][k]).
namespace standColumn {
inline constexpr int won = 1;
inline constexpr int lost = 2;
inline constexpr int pins = 3;
inline constexpr int games = 4;
inline constexpr int average = 5;
inline constexpr int highGame = 6;
inline constexpr int highSeries = 7;
inline constexpr int unearned = 8;  // the points won but not earned
}  // namespace standColumn

// The team's regular bowlers' averages added up, without rounding.
float teamAverageSum(const league::League& league, int team);

// A team's line of the standings, its place not yet known.
TeamStanding teamStanding(const league::League& league, int team);
// True where the standings show the teams' unearned points: the league has
// an earning rule, or a team has some (the rule was set earlier on).
bool unearnedShown(const league::League& league, const std::vector<TeamStanding>& teams);
// Ranks the teams by points won, then by total pins (the standings' one
// sort, weekly/standings_order.h), and numbers their places from 1.
void rankStandings(std::vector<TeamStanding>& teams);
// Every team's line, ranked: in a season in halves the half's figures, with
// the season's points won beside them.
std::vector<TeamStanding> rankedStandings(const league::League& league);

// What the standings say of a season in halves, a line each: the half and
// its first week, then each half won so far and its winner.
std::vector<std::string> standingsHalfLines(const StandingsHalf& half);

// Fills standNames and standFigures rows 1..teamCount and ranks them.
void prepareStandings(league::League& league);

// The high-score blocks as the standings print them: the teams', the
// bowlers' and, in a mixed league, the women's, in four columns or two.
std::vector<HighScoreBlock> highScoreBlocks(const league::League& league);

// The report's figures, from the work copy that prepareStandings left.
StandingsReport standingsReport(const league::League& league);

// The page as printed. On the sheets of a document every high-score block
// is labelled (teams, bowlers or in a mixed league men, women) and its names
// are whole: two categories side by side, as a scratch league prints them.
ReportPage standingsPage(const StandingsReport& report, PageForm form = PageForm::printed);
ReportPage standingsPage(const league::League& league);

}  // namespace tallix::reports
