#include "reports/recap_sheet.h"

#include "reports/report_page.h"
#include "reports/standings_report.h"

namespace tallix::reports {
namespace {

using league::League;
namespace item = league::item;
namespace teamItem = league::teamItem;

void header(ReportPage& page, const League& league) {
  page.at(18, "League Name     : ");
  page.append(league.leagueName);
  page.endLine();
  page.at(59, "DATE :");
  page.endLine();
  page.at(59, league.weekDate);
  page.endLine();
  page.headingLine({{1, "BOWLER"},
                    {23, "HNDCP"},
                    {30, "G1"},
                    {35, "G2"},
                    {40, "G3"},
                    {45, "TOTAL"},
                    {55, "GTOTAL"},
                    {65, "GAMES"},
                    {72, "AVERAGE"}});
}

void teamLine(ReportPage& page, const League& league, int team) {
  const auto& f = league.figures[team][0];
  page.at(1, league.teamNames[team]);
  page.number(29, f[teamItem::game1] + f[teamItem::handicapGame1], "####");
  page.number(34, f[teamItem::game2] + f[teamItem::handicapGame2], "####");
  page.number(39, f[teamItem::game3] + f[teamItem::handicapGame3], "####");
  page.number(45, f[teamItem::series] + f[teamItem::seriesHandicap], "####");
  page.number(55, f[teamItem::totalPins], "#####");
  page.number(65, f[teamItem::gamesBowled], "##");
  page.number(74, teamAverageSum(league, team), "####");
  page.endLine();
}

// A bowler's or sub's week and season.
void personLine(ReportPage& page, const std::string& name, const league::Figures& f) {
  page.at(1, name);
  page.number(25, f[item::handicapThisWeek], "###");
  page.number(30, f[item::game1], "###");
  page.number(35, f[item::game2], "###");
  page.number(40, f[item::game3], "###");
  page.number(45, f[item::series], "####");
  page.number(55, f[item::totalPins], "#####");
  page.number(65, f[item::gamesBowled], "##");
  page.number(75, f[item::average], "###");
  page.endLine();
}

}  // namespace

ReportPage recapPage(const League& league) {
  ReportPage page;
  header(page, league);
  for (int t = 1; t <= league.teamCount; ++t) {
    teamLine(page, league, t);
    for (int b = 1; b <= league.bowlersPerTeam; ++b) {
      // Bowlers who did not bowl this week are left out.
      if (league.figures[t][b][item::series] > 0) {
        personLine(page, league.bowlerNames[t][b], league.figures[t][b]);
      }
    }
    page.endLine();
  }
  page.ruleLine();
  page.at(38, "SUBS");
  page.endLine();
  for (int s = 1; s <= league.subCount; ++s) {
    const auto& f = league.subFigures[s];
    if (f[item::game1] + f[item::game2] + f[item::game3] > 0) {
      personLine(page, league.subNames[s], f);
    }
  }
  page.close(league.recapFormFeed == "Y");
  return page;
}

}  // namespace tallix::reports
