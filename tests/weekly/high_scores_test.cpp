/*
 * Checks how weekly results enter the high score tables, in which a category is three consecutive
 * entries, best first. One test offers single scores to a prepared category to pin down the
 * ranking rules. The others enter a small week for two teams, run the whole update and read the
 * categories back, with ties, equal names, scratch leagues and mixed leagues as the special cases.
 */
#include "weekly/high_scores.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/sample_leagues.h"

namespace tallix::weekly {
namespace {

using league::League;
namespace item = league::item;
namespace teamItem = league::teamItem;

// The defaulted comparison lets whole categories be compared at once. Scores are compared exactly,
// which works because the tests use whole numbers.
struct Place {
  std::string name;
  float score;
  bool operator==(const Place&) const = default;
};
using Category = std::array<Place, 3>;

// GoogleTest finds this by argument-dependent lookup and uses it to show places readably when a
// comparison fails.
void PrintTo(const Place& place, std::ostream* out) {
  *out << "\"" << place.name << "\" " << place.score;
}

// The argument first is the entry of first place; second and third place follow it directly.
void setCategory(League& league, int first, const Category& places) {
  for (int p = 0; p < 3; ++p) {
    league.highNames[first + p] = places[p].name;
    league.highScores[first + p] = places[p].score;
  }
}

Category category(const League& league, int first) {
  Category c;
  for (int p = 0; p < 3; ++p) c[p] = {league.highNames[first + p], league.highScores[first + p]};
  return c;
}

// A holder already listed moves up or stays, and a lower score never replaces the listed one. Ties
// depend on whether the holder is listed: a new Dan with 220 goes above Ann's 220, but Bob,
// already second, stays below her when he reaches 220.
TEST(OfferHighScoreTest, PlacesShiftAndHoldersAreListedOnce) {
  struct Case {
    const char* what;
    Category before;
    const char* holder;
    float score;
    Category after;
  };
  const Category table = {{{"Ann", 220}, {"Bob", 210}, {"Cid", 200}}};
  const Case cases[] = {
      {"empty category takes 0",
       {{{"", 0}, {"", 0}, {"", 0}}},
       "Dan",
       0,
       {{{"Dan", 0}, {"", 0}, {"", 0}}}},
      {"below third", table, "Dan", 199, table},
      {"new first", table, "Dan", 230, {{{"Dan", 230}, {"Ann", 220}, {"Bob", 210}}}},
      {"first improves", table, "Ann", 230, {{{"Ann", 230}, {"Bob", 210}, {"Cid", 200}}}},
      {"second overtakes first", table, "Bob", 230, {{{"Bob", 230}, {"Ann", 220}, {"Cid", 200}}}},
      {"second improves below first",
       table,
       "Bob",
       215,
       {{{"Ann", 220}, {"Bob", 215}, {"Cid", 200}}}},
      {"third overtakes first", table, "Cid", 225, {{{"Cid", 225}, {"Ann", 220}, {"Bob", 210}}}},
      {"third rises to second", table, "Cid", 215, {{{"Ann", 220}, {"Cid", 215}, {"Bob", 210}}}},
      {"equal first, newer ranks first",
       table,
       "Dan",
       220,
       {{{"Dan", 220}, {"Ann", 220}, {"Bob", 210}}}},
      {"first equals itself", table, "Ann", 220, table},
      {"first scores less", table, "Ann", 205, table},
      {"second equals first", table, "Bob", 220, {{{"Ann", 220}, {"Bob", 220}, {"Cid", 200}}}},
      {"equal second, newer ranks first",
       table,
       "Dan",
       210,
       {{{"Ann", 220}, {"Dan", 210}, {"Bob", 210}}}},
      {"between third and second", table, "Dan", 205, {{{"Ann", 220}, {"Bob", 210}, {"Dan", 205}}}},
      {"equal third, newer ranks first",
       table,
       "Dan",
       200,
       {{{"Ann", 220}, {"Bob", 210}, {"Dan", 200}}}},
      {"second scores less", table, "Bob", 205, table},
  };
  for (const Case& c : cases) {
    // A fresh league per case keeps one case's places out of the next.
    League league;
    setCategory(league, highCategory::bowlerScratchGame, c.before);
    offerHighScore(league, highCategory::bowlerScratchGame, c.holder, c.score);
    EXPECT_EQ(category(league, highCategory::bowlerScratchGame), c.after) << c.what;
  }
}

class UpdateHighScoresTest : public ::testing::Test {
 protected:
  UpdateHighScoresTest() {
    league.mixedLeague = "N";
    league.scratchLeague = "N";
    league.teamNames[1] = "Pin Pals";
    league.teamNames[2] = "Gutters";
    league.bowlerNames[1][1] = "Al";
    league.bowlerNames[1][2] = "Bea";
    league.bowlerNames[2][1] = "Cy";
    league.bowlerNames[2][2] = "Di";
    // Lane 1 holds team 2 and lane 2 team 1, the reverse of the team numbers, so that a test can
    // tell lane order from team order.
    league.laneOrder[1] = 2;
    league.laneOrder[2] = 1;
  }

  // Enters one bowler's games and adds them to the team's line in slot 0. Call it once per bowler
  // and week, as a second call would add to the team totals again. The handicap is set directly,
  // not worked out from an average.
  void bowl(int team, int slot, float g1, float g2, float g3, float handicap) {
    testing::enterGames(league, team, slot, g1, g2, g3);
    auto& line = league.figures[team][slot];
    line[item::handicapThisWeek] = handicap;
    line[item::seriesHandicap] = 3 * handicap;
    auto& total = league.figures[team][0];
    for (int g = 1; g <= 3; ++g) {
      total[g] += line[g];
      // Team handicaps are summed per game: 10 and 30 give 40, which lifts team 1's first game
      // from 350 to 390.
      total[teamItem::handicapGame1 + g - 1] += handicap;
    }
    total[teamItem::series] += line[item::series];
    total[teamItem::seriesHandicap] += 3 * handicap;
  }

  League league = testing::handicapLeague(2, 2);
};

// With the handicap added, the bowlers' best games are Al 210, Cy 190, Di 190 and Bea 180, and
// their series Al 570, Cy 570, Bea 540 and Di 510.
TEST_F(UpdateHighScoresTest, FillsEveryCategoryFromTheWeek) {
  bowl(1, 1, 200, 180, 160, 10);
  bowl(1, 2, 150, 150, 150, 30);
  bowl(2, 1, 190, 190, 190, 0);
  bowl(2, 2, 100, 120, 140, 50);
  updateHighScores(league);

  // Team 1: 350 330 310 scratch, 390 370 350 handicap, 990 and 1110 series.
  // Team 2: 290 310 330 scratch, 340 360 380 handicap, 930 and 1080 series.
  // A holder has one place, so each team shows its best game only; team 2
  // bowls on lane 1 and is offered first.
  EXPECT_EQ(category(league, highCategory::teamScratchGame),
            (Category{{{"Pin Pals", 350}, {"Gutters", 330}, {"", 0}}}));
  EXPECT_EQ(category(league, highCategory::teamHandicapGame),
            (Category{{{"Pin Pals", 390}, {"Gutters", 380}, {"", 0}}}));
  EXPECT_EQ(category(league, highCategory::teamScratchSeries),
            (Category{{{"Pin Pals", 990}, {"Gutters", 930}, {"", 0}}}));
  EXPECT_EQ(category(league, highCategory::teamHandicapSeries),
            (Category{{{"Pin Pals", 1110}, {"Gutters", 1080}, {"", 0}}}));
  EXPECT_EQ(category(league, highCategory::bowlerScratchGame),
            (Category{{{"Al", 200}, {"Cy", 190}, {"Bea", 150}}}));
  // Di stays below Cy at 190 because her earlier, lower games have already listed her when the
  // tying game is offered.
  EXPECT_EQ(category(league, highCategory::bowlerHandicapGame),
            (Category{{{"Al", 210}, {"Cy", 190}, {"Di", 190}}}));
  EXPECT_EQ(category(league, highCategory::bowlerScratchSeries),
            (Category{{{"Cy", 570}, {"Al", 540}, {"Bea", 450}}}));
  // Al's 570 comes after Cy's and is his first offer here, so the newer equal score ranks first.
  EXPECT_EQ(category(league, highCategory::bowlerHandicapSeries),
            (Category{{{"Al", 570}, {"Cy", 570}, {"Bea", 540}}}));
}

// An equal score from a new holder goes above the listed one, so the team offered last, on lane 2,
// comes first, and its bowler likewise.
TEST_F(UpdateHighScoresTest, LaterLaneWinsATie) {
  bowl(1, 1, 200, 0, 0, 0);
  bowl(2, 1, 200, 0, 0, 0);
  updateHighScores(league);  // lane 1 holds team 2, lane 2 team 1
  EXPECT_EQ(category(league, highCategory::teamScratchGame)[0].name, "Pin Pals");
  EXPECT_EQ(category(league, highCategory::teamScratchGame)[1].name, "Gutters");
  EXPECT_EQ(category(league, highCategory::bowlerScratchGame)[0].name, "Al");
  EXPECT_EQ(category(league, highCategory::bowlerScratchGame)[1].name, "Cy");
}

// Holders are told apart by name alone. The 210 from lane 1 is listed first, and the other Al's
// 200 cannot lower it or take a second place. Bea and Di fill the free places with 0; Bea is
// offered later and so ranks above Di.
TEST_F(UpdateHighScoresTest, SameNameTextIsOneHolder) {
  league.bowlerNames[2][1] = "Al";
  bowl(1, 1, 200, 0, 0, 0);
  bowl(2, 1, 210, 0, 0, 0);
  updateHighScores(league);
  EXPECT_EQ(category(league, highCategory::bowlerScratchGame),
            (Category{{{"Al", 210}, {"Bea", 0}, {"Di", 0}}}));
}

TEST_F(UpdateHighScoresTest, ScratchLeagueTouchesOnlyScratchEntries) {
  league.scratchLeague = "Y";
  league.mixedLeague = "Y";
  // Sex 2 puts Bea in the women's tables, which start womenOffset entries after the common ones.
  league.figures[1][2][item::sex] = 2;
  // The handicaps are not zero, so handicap entries would show up if the update filled them.
  bowl(1, 1, 200, 180, 160, 10);
  bowl(1, 2, 150, 150, 150, 30);
  updateHighScores(league);
  for (int entry = 1; entry <= league::highScoreEntries; ++entry) {
    // Rounds an entry down to the first of its group of three: 8 - 7 % 3 = 7 is a scratch group,
    // while 5 - 4 % 3 = 4 is not.
    const int first = entry - (entry - 1) % 3;
    const bool scratchEntry =
        first == 1 || first == 7 || first == 13 || first == 19 || first == 25 || first == 31;
    if (!scratchEntry) {
      EXPECT_EQ(league.highNames[entry], "") << entry;
      EXPECT_EQ(league.highScores[entry], 0) << entry;
    }
  }
  EXPECT_EQ(league.highScores[highCategory::bowlerScratchGame], 200);
  EXPECT_EQ(league.highNames[highCategory::bowlerScratchGame + highCategory::womenOffset], "Bea");
  EXPECT_EQ(league.highScores[highCategory::bowlerScratchSeries + highCategory::womenOffset], 450);
}

// The same week is run twice, first as a common league and then as a mixed one, so the different
// tables come from the league setting alone.
TEST_F(UpdateHighScoresTest, WomenHaveTheirOwnTablesOnlyInAMixedLeague) {
  league.figures[1][2][item::sex] = 2;
  bowl(1, 1, 150, 0, 0, 0);
  bowl(1, 2, 250, 0, 0, 0);
  updateHighScores(league);  // not mixed: Bea is in the common table
  EXPECT_EQ(league.highNames[highCategory::bowlerScratchGame], "Bea");
  EXPECT_EQ(league.highNames[highCategory::bowlerScratchGame + highCategory::womenOffset], "");

  // The tables are emptied before the second run; otherwise Bea's 250 from the first would still
  // stand in the common table.
  League fresh = league;
  for (int e = 1; e <= league::highScoreEntries; ++e) {
    fresh.highNames[e].clear();
    fresh.highScores[e] = 0;
  }
  fresh.mixedLeague = "Y";
  updateHighScores(fresh);
  EXPECT_EQ(fresh.highNames[highCategory::bowlerScratchGame], "Al");
  EXPECT_EQ(fresh.highNames[highCategory::bowlerScratchGame + highCategory::womenOffset], "Bea");
  EXPECT_EQ(fresh.highScores[highCategory::bowlerScratchGame + highCategory::womenOffset], 250);
  // Second place is checked too, since Bea could have been listed there below Al.
  EXPECT_NE(fresh.highNames[highCategory::bowlerScratchGame + 1], "Bea");
}

}  // namespace
}  // namespace tallix::weekly
