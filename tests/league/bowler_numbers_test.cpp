#include "league/bowler_numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tallix::league {
namespace {

League twoTeams() {
  League league;
  league.teamCount = 2;
  league.bowlersPerTeam = 2;
  league.subCount = 2;
  league.bowlerNames[1] = {"", "Ann Lee", "Bob Ray"};
  league.bowlerNames[2] = {"", "Cy Hart", "Bob Ray"};
  league.subNames[1] = "Sue Kane";
  league.subNames[2] = "Tom Dunn";
  return league;
}

TEST(BowlerNumbers, NumbersAreComparedAsAnAssociationMeansThem) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"8142", "8142"}, {"008142", "8142"}, {"usbc-5", "USBC-5"}, {"0", ""},
      {"000", ""},      {"", ""},           {"0A1", "0A1"},
  };
  for (const auto& [number, key] : cases) EXPECT_EQ(numberKey(number), key) << number;
  EXPECT_TRUE(validBowlerNumber("8142-12.3/4"));
  for (const std::string wrong : {"", "0", "12 34", "12345678901234567", "5'11", "\x82"}) {
    EXPECT_FALSE(validBowlerNumber(wrong)) << wrong;
  }
}

// A number is the bowler's on his place under his name; where the league
// file has him on another place (a sub swap not saved), his name finds it;
// two bowlers of one name are each found on their own place only.
TEST(BowlerNumbers, ANumberStaysWithItsBowler) {
  League league = twoTeams();
  keepBowlerNumber(league, {1, 1}, "8142");
  keepBowlerNumber(league, {1, 2}, "11");
  keepBowlerNumber(league, {2, 2}, "22");
  keepBowlerNumber(league, {0, 1}, "USBC-5");
  EXPECT_EQ(bowlerNumber(league, {1, 1}), "8142");
  EXPECT_EQ(bowlerNumber(league, {2, 2}), "22");
  EXPECT_EQ(bowlerNumber(league, {0, 1}), "USBC-5");
  EXPECT_EQ(bowlerNumber(league, {2, 1}), "");
  EXPECT_EQ(placeOfNumber(league, "0022"), (NumberedPlace{2, 2}));
  EXPECT_EQ(placeOfNumber(league, "usbc-5"), (NumberedPlace{0, 1}));
  EXPECT_EQ(placeOfNumber(league, "99"), std::nullopt);

  // The sub swap moves the numbers with the people.
  swapSubAndBowler(league, 1, 1, 1);
  EXPECT_EQ(bowlerNumber(league, {1, 1}), "USBC-5");
  EXPECT_EQ(bowlerNumber(league, {0, 1}), "8142");

  // A league file that has Ann on the roster where the numbers have her on
  // the team: her name finds her number; a place whose bowler is someone
  // else lends him none.
  League older = twoTeams();
  older.side = league.side;
  std::swap(older.subNames[1], older.bowlerNames[2][1]);  // Cy Hart a sub, Sue Kane on team 2
  EXPECT_EQ(bowlerNumber(older, {1, 1}), "8142");
  EXPECT_EQ(bowlerNumber(older, {2, 1}), "USBC-5");
  EXPECT_EQ(bowlerNumber(older, {0, 1}), "");
  // Two Bob Rays: each his own, and neither when both are elsewhere.
  older.bowlerNames[1][2] = "Al Po";
  EXPECT_EQ(bowlerNumber(older, {2, 2}), "22");
  older.subNames[2] = "Bob Ray";
  EXPECT_EQ(bowlerNumber(older, {0, 2}), "");

  keepBowlerNumber(league, {2, 2}, "");
  EXPECT_EQ(bowlerNumber(league, {2, 2}), "");
  // Places beyond the league's counts have none.
  league.bowlersPerTeam = 1;
  EXPECT_EQ(bowlerNumber(league, {1, 2}), "");
}

}  // namespace
}  // namespace tallix::league
