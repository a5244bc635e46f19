// The league-night model of the test support against nights worked out by
// hand: before the season's expected weeks are taken from it, it must give
// the very bytes of the hand-worked weeks.

#include "support/season_model.h"

#include <gtest/gtest.h>

#include <string>

#include "e2e/session.h"
#include "league/league_file.h"
#include "support/sample_leagues.h"
#include "support/season_pages.h"
#include "support/season_plan.h"

namespace tallix::testing {
namespace {

const std::string fixtures = std::string(TALLIX_SOURCE_DIR) + "/tests/e2e/fixtures/";

league::League weekOf(const std::string& name) {
  league::League league;
  league::parseLeagueFile(shell::readBytes(fixtures + name), league);
  return league;
}

// The three nights of the league night scenarios, worked out by hand: a
// handicap night (a roster sub for the first team, an absentee, a tie, a new
// sub keeping his average), a mixed league's manual team handicap night with
// -12 typed, a scratch night from lane 5.
TEST(SeasonModel, PlaysTheHandWorkedNights) {
  struct Case {
    const char* name;
    Night night;
  };
  const Case cases[] = {
      {"handicap",
       {"March  1  1989",
        5,
        {3, 1, 4, 2},
        {{3,
          {{.roster = 1}},
          {{0, 0, 0}, {170, 180, 160}, {150, 140, 160}, {150, 160, 140}},
          {},
          0},
         {1, {}, {{160, 150, 170}, {180, 190, 170}, {146, 160, 170}}, {}, 0},
         {4,
          {{0, "Vic Ames", 1, 2, 150}},
          {{-145, -145, -145}, {190, 200, 180}, {120, 130, 110}, {150, 150, 150}},
          {},
          0},
         {2, {}, {{140, 150, 130}, {170, 160, 180}, {180, 190, 170}}, {}, 0}}}},
      {"manual",
       {"March  1  1989",
        9,
        {1, 2},
        {{1, {}, {{180, 170, 190}, {150, 160, 140}}, {}, -12},
         {2, {}, {{160, 150, 170}, {150, 170, 160}}, {}, 20}}}},
      {"scratch",
       {"March  1  1989",
        7,
        {2, 1},
        {{2, {}, {{170, 190, 150}, {180, 130, 190}}, {}, 0},
         {1, {}, {{200, 180, 190}, {150, 140, 160}}, {}, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    league::League league = weekOf("night_" + std::string(c.name) + "_before.TLX");
    playNight(league, c.night);
    EXPECT_TRUE(league::formatLeagueFile(league) ==
                shell::readBytes(fixtures + "night_" + c.name + "_after.TLX"));
  }
}

// The season's first night (the new season) worked out by hand from the keys
// typed (run1.steps of fixtures/season/new): handicaps from the averages the
// bowlers brought, base 200 at 80 %, whole pins dropped.
TEST(SeasonModel, GivesTheFirstNightOfTheSeasonAsWorkedByHand) {
  const auto runs = season::seasonRuns(season::Start::newSeason);
  const league::League& l = runs[1].league;
  struct Team {
    int team;
    float g1, g2, g3, handicap, pins, won;
  };
  const Team teams[] = {
      // Giants: Al 172 (22), Beth 135 (52), Carl 158 (33), Dot 181 (15).
      {7, 654, 631, 659, 122, 2310, 2.5f},
      // Hornets: 149 (40), 172 (22), 135 (52), 158 (33); the first game ties
      // the Giants at 776: half a point each, 1.5 in all.
      {8, 629, 613, 590, 147, 2273, 1.5f},
      // Dragons: Beth absent at 144 a game, her handicap 44 counts for the team.
      {4, 656, 677, 596, 141, 2352, 3},
      // Comets: Carl sits out (no handicap); Pat Page, new, keeps 155 (36).
      {3, 605, 633, 661, 143, 2328, 1},
      // Eagles: Dot brings no average; 30 typed on the sheet.
      {5, 613, 641, 618, 122, 2238, 1},
  };
  for (const Team& t : teams) {
    SCOPED_TRACE(t.team);
    const auto& f = l.figures[t.team][0];
    EXPECT_EQ(f[1], t.g1);
    EXPECT_EQ(f[2], t.g2);
    EXPECT_EQ(f[3], t.g3);
    EXPECT_EQ(f[10], t.handicap);
    EXPECT_EQ(f[13], 3 * t.handicap);
    EXPECT_EQ(f[5], t.pins);
    EXPECT_EQ(f[6], t.won);
    EXPECT_EQ(f[7], 3);
  }
  struct Person {
    const char* name;
    const league::Figures& f;
    float pins, games, average, thisWeek, nextWeek;
  };
  const Person people[] = {
      {"Beth Dunn", l.figures[4][2], 0, 0, 144, 44, 44},  // kept until she bowls
      {"Carl Cole", l.figures[3][3], 0, 0, 130, 0, 56},
      {"Dot Ellis", l.figures[5][4], 456, 3, 152, 30, 38},
      {"Al Gray", l.figures[7][1], 543, 3, 181, 22, 15},  // 3 games: his own average now
      {"Dot Hill", l.figures[8][4], 479, 3, 159, 33, 32},
      {"Pat Page", l.subFigures[1], 501, 3, 167, 36, 26},
  };
  for (const Person& p : people) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.f[6], p.pins);
    EXPECT_EQ(p.f[7], p.games);
    EXPECT_EQ(p.f[5], p.average);
    EXPECT_EQ(p.f[12], p.thisWeek);
    EXPECT_EQ(p.f[13], p.nextWeek);
  }
  EXPECT_EQ(l.subCount, 1);
  EXPECT_EQ(l.subNames[1], "Pat Page");
  // Dot Baker's 200 came first; Beth Ellis, second with 193, equals it later
  // and stays second with 200.
  EXPECT_EQ(l.highNames[25], "Dot Baker");
  EXPECT_EQ(l.highNames[26], "Beth Ellis");
  EXPECT_EQ(l.highScores[26], 200);
  EXPECT_EQ(l.highNames[1], "Dragons");
  EXPECT_EQ(l.highScores[1], 677);
  EXPECT_EQ(l.highScores[4], 818);
}

std::string expectedPage(const std::string& name) {
  return shell::readBytes(std::string(TALLIX_SOURCE_DIR) + "/tests/reports/expected/" + name);
}

// The page model against the pages made by hand from the printing rules.
TEST(SeasonPages, GiveTheHandMadePages) {
  EXPECT_EQ(standingsPageModel(thursdayMixed()), expectedPage("handicap_standings.txt"));
  EXPECT_EQ(recapPageModel(thursdayMixed()), expectedPage("handicap_recap.txt"));
  EXPECT_EQ(recapPageModel(mondayScratch()), expectedPage("scratch_recap.txt"));
}

}  // namespace
}  // namespace tallix::testing
