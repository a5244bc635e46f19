#pragma once
// The season's high-score tables: highNames and highScores entries 1..36, twelve
// categories of three places. In a category the first place has the highest
// score, a holder (a name text) has at most one place, and an empty place is
// "" with 0. On equal scores the newer score ranks first.

#include <string_view>

#include "league/league.h"

namespace tallix::weekly {

// First entries of the categories, in table order.
namespace highCategory {
inline constexpr int teamScratchGame = 1;
inline constexpr int teamHandicapGame = 4;
inline constexpr int teamScratchSeries = 7;
inline constexpr int teamHandicapSeries = 10;
inline constexpr int bowlerScratchGame = 13;
inline constexpr int bowlerHandicapGame = 16;
inline constexpr int bowlerScratchSeries = 19;
inline constexpr int bowlerHandicapSeries = 22;
inline constexpr int womenOffset = 12;  // the bowler categories again, for women
}  // namespace highCategory

// Offers the score of `holder` to the category whose first place is entry `first`.
void offerHighScore(league::League& league, int first, std::string_view holder, float score);

// Offers the week's games and series of every team and regular bowler, teams in
// lane order.
void updateHighScores(league::League& league);

}  // namespace tallix::weekly
