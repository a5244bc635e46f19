#pragma once
// The points of a pair by the league's earning rule. Against the bye or a
// vacancy, a league may ask a team to earn what it wins: a game's points
// count only when the team's game with handicap reaches its average game
// with handicap less 10 pins for every bowler it bowled against (the bye's
// places, or the vacant places on the other team's sheet), the series'
// when its series reaches three such games; the points not earned are
// unearned: neither won nor lost, and not the other team's.

#include <array>
#include <optional>

#include "league/league.h"
#include "league/unearned_points.h"

namespace tallix::weekly {

// What the earning rule measures a team's night by, taken from its sheet
// before the commit turns the games into averages.
struct EarningBasis {
  // 1..3: the team's average game with handicap: the average of every line
  // that bowled the game (the game itself for a line with no average, such
  // as a vacant place) and the team's handicap for the game.
  std::array<float, 4> averageGame{};
  int vacantPlaces = 0;  // the team's places that the vacancy score filled

  bool operator==(const EarningBasis&) const = default;
};

// The basis of the team's sheet as it stands at the confirmation: its first
// `lines` lines totalled, the team's handicap worked out.
EarningBasis earningBasis(const league::League& league, int team, int lines);

// Each team's basis for the night, where its sheet gave one.
using EarningBases = std::array<std::optional<EarningBasis>, league::maxTeams + 1>;

// One team of a pair: its games and series with handicap, and the least
// each game must reach for its points to count (none: every point counts).
struct PairSide {
  std::array<float, 4> games{};  // 1..3
  float series = 0;
  std::optional<std::array<float, 4>> earnsFrom{};  // 1..3
};

struct SidePoints {
  float games = 0;     // won in the games
  float series = 0;    // won in the series
  float unearned = 0;  // won but not earned
};

// The points each team of the pair wins: a game to the higher score, half
// each when level, and the series likewise; a side's points that its
// games do not earn are unearned instead.
std::array<SidePoints, 2> pairPoints(int pointsPerGame, int pointsPerSeries, const PairSide& a,
                                     const PairSide& b);

// Settles every pair of opponents in laneOrder as awardPoints does, by the
// league's earning rule where each team has its basis (a team without one
// earns every point it wins). Returns tonight's unearned points by team.
league::TeamPoints awardPoints(league::League& league, const EarningBases& bases);

// The points a team lost: what it could have won in the games it bowled,
// less the points won and those not earned.
float pointsLost(const league::League& league, int team, float unearned);

// The share of its points a team won: won / (won + lost + unearned); 0
// before anything was bowled.
float shareWon(float won, float lost, float unearned);

// The season's unearned points up to tonight's week: those up to the week
// before and tonight's.
league::TeamPoints seasonUnearned(const league::LeagueSide& side, const league::WeekKey& weekBefore,
                                  const league::TeamPoints& tonight);

}  // namespace tallix::weekly
