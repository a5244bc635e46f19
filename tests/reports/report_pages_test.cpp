// Whole report pages compared with pages built by hand in expected/. Run with
// TALLIX_REGENERATE=1 to rewrite them from the program on purpose; review every
// changed line before committing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "league/league.h"
#include "league/unearned_points.h"
#include "platform/print_job.h"
#include "reports/recap_sheet.h"
#include "reports/rules_line.h"
#include "reports/standings_report.h"
#include "support/golden_text.h"
#include "support/sample_leagues.h"

namespace tallix::reports {
namespace {

using league::League;
namespace item = league::item;
namespace teamItem = league::teamItem;

using testing::fridayManual;
using testing::mondayScratch;
using testing::thursdayMixed;

std::string expectedPath(const std::string& name) {
  return std::string(TALLIX_SOURCE_DIR) + "/tests/reports/expected/" + name;
}

// Compares the page, as the UTF-8 text the printer receives by default, with
// the stored page; shows the first differing line.
void expectPage(const std::string& name, const ReportPage& report) {
  platform::PrintJob job(platform::PrinterEncoding::utf8);
  report.printTo(job);
  const std::string& page = job.bytes();
  const std::string path = expectedPath(name);
  if (testing::regenerating()) {
    std::ofstream(path, std::ios::binary) << page;
    GTEST_SKIP() << "rewrote " << path;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing " << path;
  std::ostringstream stored;
  stored << in.rdbuf();
  const std::string expected = stored.str();
  EXPECT_TRUE(page == expected) << name << ": " << testing::firstDifference(expected, page);
}

TEST(ReportPagesTest, HandicapLeagueStandings) {
  League league = thursdayMixed();
  prepareStandings(league);
  expectPage("handicap_standings.txt", standingsPage(league));
}

TEST(ReportPagesTest, HandicapLeagueRecap) {
  expectPage("handicap_recap.txt", recapPage(thursdayMixed()));
}

TEST(ReportPagesTest, ScratchLeagueStandings) {
  League league = mondayScratch();
  prepareStandings(league);
  expectPage("scratch_standings.txt", standingsPage(league));
}

TEST(ReportPagesTest, ScratchLeagueRecap) {
  expectPage("scratch_recap.txt", recapPage(mondayScratch()));
}

TEST(ReportPagesTest, ManualTeamHandicapStandings) {
  League league = fridayManual();
  prepareStandings(league);
  expectPage("manual_standings.txt", standingsPage(league));
}

// Thursday's league in the first week of its second half, half 1 won by the
// Gutter Gang, and a new season's first weeks with last season's averages
// of a bowler and a sub in sight: the season's points beside the half's, and
// the bowlers' lines closer to make room for the averages.
TEST(ReportPagesTest, ASeasonInHalvesWithLastSeasonsAverages) {
  League league = thursdayMixed();
  league.weekNumber = 3;
  league.side.halves.rules.halfStarts = {1, 3};
  league.side.halves.weeks = {{.week = league::weekKeyOf(league),
                               .half = 2,
                               .teams = {{1, {.won = 9, .pins = 3400, .games = 6}},
                                         {2, {.won = 12, .pins = 3500, .games = 6}},
                                         {3, {.won = 6, .pins = 3250, .games = 6}},
                                         {4, {.won = 1.5f, .pins = 3200, .games = 6}}},
                               .winners = {{1, 2}}}};
  league.side.lastSeason = {
      {league::weekKeyOf(league), {{"Al Adams", {168, 60}}, {"Ivy Irwin", {150, 21}}}}};
  prepareStandings(league);
  expectPage("halves_standings.txt", standingsPage(league));
}

}  // namespace
}  // namespace tallix::reports

namespace tallix::reports {
namespace {

// The lines of a page as the printer gets them, without their line ends.
std::vector<std::string> pageLines(const ReportPage& page) {
  std::vector<std::string> lines;
  for (const PrintedLine& line : page.printedLines()) lines.push_back(line.text);
  return lines;
}

// Thursday's league by rules of its own: a cap, an absentee rule and the
// earning rule, the Spares with 1.5 points unearned this week.
League thursdayByRules() {
  League league = testing::thursdayMixed();
  league.handicapBase = 200;
  league.handicapPercent = 0.8f;
  auto& rules = league.side.rules;
  rules.handicapCap = 51;
  rules.absenteeScore = league::AbsenteeScore::averageLess;
  rules.byeTeam = 4;
  rules.earning = league::EarningRule::averageLessTen;
  league::TeamPoints unearned{};
  unearned[4] = 1.5f;
  league::keepUnearned(league.side, league::weekKeyOf(league), unearned);
  return league;
}

// The rules under the heading, broken between two rules where the page is
// too narrow; the standings' columns close up for Unearned and Pct.
TEST(ReportPagesTest, TheRulesUnderTheHeadingAndTheUnearnedPoints) {
  League league = thursdayByRules();
  prepareStandings(league);
  const std::vector<std::string> rules = {
      "Handicap 80 % of 200, at most 51; absentee: average - 10; bye: team 4;",
      "earning: average - 10 per bowler"};
  const std::vector<std::string> standings = pageLines(standingsPage(league));
  EXPECT_EQ(
      std::vector<std::string>(standings.begin() + 4, standings.begin() + 13),
      (std::vector<std::string>{
          rules[0], rules[1], "",
          "Place Team Name              Won  Lost Unearned   Pct   Pins Gms  Ave Hi G Hi S",
          std::string(79, '='),
          "   1  Gutter Gang           14.0   7.0      0.0  66.7   5200   9  320  590 1700",
          "   2  Pin Pals              14.0   7.0      0.0  66.7   5100   9  320  601 1720",
          "   3  Strikers              10.5  10.5      0.0  50.0   4900   9  350  580 1690",
          "   4  Spares                 3.5  16.0      1.5  16.7   4800   9  335  560 1650"}));
  const std::vector<std::string> recap = pageLines(recapPage(league));
  EXPECT_EQ(std::vector<std::string>(recap.begin() + 3, recap.begin() + 6),
            (std::vector<std::string>{
                rules[0], rules[1],
                "BOWLER                HNDCP  G1   G2   G3   TOTAL     GTOTAL    GAMES  AVERAGE"}));
}

// The rules in words: only those that differ from the program's own, and
// only those the league can use.
TEST(ReportPagesTest, TheRulesLine) {
  struct Case {
    const char* what;
    std::function<void(League&)> set;
    const char* line;
  };
  const Case cases[] = {
      {"the program's own", [](League&) {}, ""},
      {"a cap", [](League& l) { l.side.rules.handicapCap = 51; },
       "Handicap 90 % of 220, at most 51"},
      {"a cap and the absentee",
       [](League& l) {
         l.side.rules.handicapCap = 51;
         l.side.rules.absenteeScore = league::AbsenteeScore::averageLess;
       },
       "Handicap 90 % of 220, at most 51; absentee: average - 10"},
      {"negative handicaps", [](League& l) { l.side.rules.negativeHandicap = true; },
       "Handicap 90 % of 220, below 0 kept"},
      {"a cap in a scratch league",
       [](League& l) {
         l.scratchLeague = "Y";
         l.side.rules.handicapCap = 51;
       },
       ""},
      {"a percentage with no handicap",
       [](League& l) {
         l.side.rules.absenteeScore = league::AbsenteeScore::percentOfAverage;
         l.side.rules.absenteePercent = 85;
         l.side.rules.absenteeHandicap = false;
       },
       "Absentee: 85 % of average, no handicap"},
      {"a typed absentee without his handicap",
       [](League& l) { l.side.rules.absenteeHandicap = false; }, "Absentee: typed, no handicap"},
      {"vacancies in a mixed league",
       [](League& l) {
         l.mixedLeague = "Y";
         l.side.rules.vacancyScore = 130;
         l.side.rules.vacancyScoreWomen = 120;
         l.side.rules.vacancyHandicap = 5;
       },
       "Vacancy: men 130, women 120, handicap 5"},
      {"a women's score a league without women leaves out",
       [](League& l) {
         l.side.rules.vacancyScore = 130;
         l.side.rules.vacancyScoreWomen = 120;
       },
       "Vacancy: 130"},
      {"the bye and the earning rule",
       [](League& l) {
         l.side.rules.byeTeam = 8;
         l.side.rules.earning = league::EarningRule::averageLessTen;
       },
       "Bye: team 8; earning: average - 10 per bowler"},
  };
  for (const Case& c : cases) {
    League league = testing::handicapLeague(8, 3);
    league.handicapBase = 220;
    league.handicapPercent = 0.9f;
    league.mixedLeague = "N";
    c.set(league);
    EXPECT_EQ(rulesLine(league), c.line) << c.what;
  }
}

}  // namespace
}  // namespace tallix::reports
