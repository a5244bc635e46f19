#include "reports/standings_report.h"

#include <string_view>
#include <utility>

#include "basics/rounding.h"
#include "reports/report_page.h"

namespace tallix::reports {
namespace {

using league::League;
namespace item = league::item;
namespace teamItem = league::teamItem;

constexpr std::string_view kFourColumnHeading =
    "High Scratch  Game  High Handicap Game High Scratch Series High Handicap Series";
constexpr std::string_view kTwoColumnHeading =
    "     High       Scratch       Game           High      Scratch      Series";
constexpr int kTeamBlock = 1;
constexpr int kBowlerBlock = 13;
constexpr int kWomenBlock = 25;

// Ranking key: points won outweigh any realistic pin count. Kept in double so
// that large point totals do not lose the pins.
double rankKey(const League& league, int row) {
  const auto& f = league.standFigures[row];
  return static_cast<double>(f[standColumn::won]) * 100000.0 + f[standColumn::pins];
}

void header(ReportPage& page, const League& league) {
  page.at(18, "League Name     : ");
  page.append(league.leagueName);
  page.endLine();
  page.at(18, "League President: ");
  page.append(league.presidentName);
  page.endLine();
  page.at(18, "League Secretary: ");
  page.append(league.secretaryName);
  page.at(59, "Date:");
  page.endLine();
  page.at(18, "Association     : ");
  page.append(league.associationName);
  page.at(59, league.weekDate);
  page.endLine();
  page.endLine();
  page.headingLine({{1, "Place"},
                    {7, "Team Name"},
                    {39, "Won"},
                    {45, "Lost"},
                    {52, "Pins"},
                    {57, "Games"},
                    {64, "Ave"},
                    {68, "Hi G"},
                    {73, "Hi S"}});
}

void standings(ReportPage& page, const League& league) {
  for (int p = 1; p <= league.teamCount; ++p) {
    const auto& f = league.standFigures[p];
    page.number(3, p, "##");
    page.at(7, league.standNames[p]);
    page.number(37, f[standColumn::won], "###.#");
    page.number(44, f[standColumn::lost], "###.#");
    page.number(50, f[standColumn::pins], "######");
    page.number(59, f[standColumn::games], "###");
    page.number(63, f[standColumn::average], "####");
    page.number(68, f[standColumn::highGame], "####");
    page.number(73, f[standColumn::highSeries], "####");
    page.endLine();
  }
  page.endLine();
}

void highScore(ReportPage& page, const League& league, int entry, int nameColumn,
               std::size_t nameLength, int scoreColumn) {
  page.at(nameColumn, std::string_view(league.highNames[entry]).substr(0, nameLength));
  page.number(scoreColumn, league.highScores[entry], "####");
}

// Rows `first` to first + 2 of a block and its empty line. Four columns show
// the four categories of a group (scratch and handicap game and series), two
// columns the scratch game and series only.
void highScoreBlock(ReportPage& page, const League& league, int first, bool fourColumns) {
  for (int k = first; k < first + 3; ++k) {
    if (fourColumns) {
      highScore(page, league, k, 1, 14, 15);
      highScore(page, league, k + 3, 20, 14, 35);
      highScore(page, league, k + 6, 41, 14, 56);
      highScore(page, league, k + 9, 61, 14, 76);
    } else {
      highScore(page, league, k, 6, std::string_view::npos, 31);
      highScore(page, league, k + 6, 46, std::string_view::npos, 71);
    }
    page.endLine();
  }
  page.endLine();
}

void heading(ReportPage& page, bool fourColumns) {
  page.at(1, fourColumns ? kFourColumnHeading : kTwoColumnHeading);
  page.endLine();
  page.ruleLine();
}

void highScores(ReportPage& page, const League& league) {
  const bool manual = league.manualTeamHandicap == "Y";
  const bool teamFour = manual || league.scratchLeague != "Y";
  const bool bowlerFour = !manual && league.scratchLeague != "Y";
  heading(page, teamFour);
  highScoreBlock(page, league, kTeamBlock, teamFour);
  if (bowlerFour != teamFour) heading(page, bowlerFour);
  highScoreBlock(page, league, kBowlerBlock, bowlerFour);
  if (league.mixedLeague != "N") highScoreBlock(page, league, kWomenBlock, bowlerFour);
}

// A bowler's or sub's handicap, pins, games and average, in the left half of
// a line (offset 0) or the right half (offset 40).
void personHalf(ReportPage& page, int offset, const std::string& name, const league::Figures& f) {
  page.at(1 + offset, name);
  page.number(21 + offset, f[item::handicapNextWeek], "###");
  page.number(25 + offset, f[item::totalPins], "#####");
  page.number(31 + offset, f[item::gamesBowled], "##");
  page.number(34 + offset, f[item::average], "###");
}

// The team's sum of averages, rounded to a whole number after each addition.
int roundedAverageSum(const League& league, int team) {
  int sum = 0;
  for (int b = 1; b <= league.bowlersPerTeam; ++b) {
    sum = basics::roundHalfEven(sum + static_cast<double>(league.figures[team][b][item::average]));
  }
  return sum;
}

int centredAt(int centre, const std::string& name) {
  return basics::roundHalfEven(centre - static_cast<double>(name.size()) / 2);
}

void bowlers(ReportPage& page, const League& league) {
  page.headingLine({{1, "Bowler's Name"},
                    {19, "Hdcp"},
                    {25, "Tpins"},
                    {31, "Gms"},
                    {35, "Ave"},
                    {40, "Bowler's Name"},
                    {59, "Hdcp"},
                    {65, "Tpins"},
                    {71, "Gms"},
                    {75, "Ave"}});
  page.endLine();

  // Team r beside team r + half; an odd last team stands alone on the left.
  const int half = (league.teamCount + 1) / 2;
  for (int left = 1; left <= half; ++left) {
    const int right = left + half;
    const bool hasRight = right <= league.teamCount;
    page.at(centredAt(20, league.teamNames[left]), league.teamNames[left]);
    if (hasRight) page.at(centredAt(60, league.teamNames[right]), league.teamNames[right]);
    page.endLine();
    for (int b = 1; b <= league.bowlersPerTeam; ++b) {
      personHalf(page, 0, league.bowlerNames[left][b], league.figures[left][b]);
      if (hasRight) personHalf(page, 40, league.bowlerNames[right][b], league.figures[right][b]);
      page.endLine();
    }
    page.number(33, roundedAverageSum(league, left), "####");
    if (hasRight) page.number(73, roundedAverageSum(league, right), "####");
    page.endLine();
  }
}

void subs(ReportPage& page, const League& league) {
  if (league.subCount <= 0) return;
  page.at(1, std::string(35, '=') + "[ SUBS ]" + std::string(36, '='));
  page.endLine();
  for (int s = 1; s <= league.subCount; s += 2) {
    personHalf(page, 0, league.subNames[s], league.subFigures[s]);
    // An odd last sub leaves the line open; the report's closing ends it.
    if (s + 1 > league.subCount) break;
    personHalf(page, 40, league.subNames[s + 1], league.subFigures[s + 1]);
    page.endLine();
  }
}

}  // namespace

float teamAverageSum(const League& league, int team) {
  float sum = 0;
  for (int b = 1; b <= league.bowlersPerTeam; ++b) sum += league.figures[team][b][item::average];
  return sum;
}

void prepareStandings(League& league) {
  const float possible = static_cast<float>(3 * league.pointsPerGame + league.pointsPerSeries);
  for (int t = 1; t <= league.teamCount; ++t) {
    const auto& team = league.figures[t][0];
    auto& row = league.standFigures[t];
    league.standNames[t] = league.teamNames[t];
    row[standColumn::won] = team[teamItem::gamesWon];
    row[standColumn::lost] = possible * team[teamItem::gamesBowled] / 3 - row[standColumn::won];
    row[standColumn::pins] = team[teamItem::totalPins];
    row[standColumn::games] = team[teamItem::gamesBowled];
    row[standColumn::average] = teamAverageSum(league, t);
    row[standColumn::highGame] = team[teamItem::highGame];
    row[standColumn::highSeries] = team[teamItem::highSeries];
  }
  for (int i = 1; i < league.teamCount; ++i) {
    for (int j = i + 1; j <= league.teamCount; ++j) {
      if (rankKey(league, j) > rankKey(league, i)) {
        std::swap(league.standNames[i], league.standNames[j]);
        std::swap(league.standFigures[i], league.standFigures[j]);
      }
    }
  }
}

ReportPage standingsPage(const League& league) {
  ReportPage page;
  header(page, league);
  standings(page, league);
  highScores(page, league);
  bowlers(page, league);
  subs(page, league);
  page.close(league.recapFormFeed == "Y");
  return page;
}

}  // namespace tallix::reports
