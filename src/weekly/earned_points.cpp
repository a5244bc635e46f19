/*
 * Works out a night's points for pairs of teams and sets apart those the earning rule does not
 * grant. earningBasis measures a team's sheet; awardPoints walks the pairs, turns each team's
 * figures into a PairSide with the least games it must reach, and has pairPoints split the points.
 * Points won are added to the league's figures in place, while unearned ones are only returned.
 * The later functions take them as an argument, to tell points lost from points not earned.
 */
#include "weekly/earned_points.h"

#include <algorithm>
#include <cmath>

#include "weekly/sheet_fillings.h"

namespace tallix::weekly {
namespace {

using league::EarningRule;
using league::Figures;
using league::League;
namespace item = league::item;
namespace teamItem = league::teamItem;

bool validTeam(const League& league, int team) {
  return team >= 1 && team <= league.teamCount;
}

// Adds points won to a side: to what it won when its score earns them, else
// to what it did not earn.
void credit(float points, bool earned, float& won, float& unearned) {
  if (earned) {
    won += points;
  } else {
    unearned += points;
  }
}

PairSide sideOf(const Figures& team) {
  PairSide side;
  for (int g = teamItem::game1; g <= teamItem::game3; ++g) {
    // g indexes both arrays, so game1 to game3 must stay within 1 to 3 and the handicap items must
    // follow one another in game order.
    side.games[g] = team[g] + team[teamItem::handicapGame1 + g - 1];
  }
  side.series = team[teamItem::series] + team[teamItem::seriesHandicap];
  return side;
}

// The bowlers a team bowled against: every place of the bye, or the other
// team's vacant places.
int bowledAgainst(const League& league, const EarningBases& bases, int other) {
  // The bye is tested first, so it needs no basis. Another team without a basis counts as having
  // no vacant places.
  if (other == league.side.rules.byeTeam) return league.bowlersPerTeam;
  return bases[other] ? bases[other]->vacantPlaces : 0;
}

// The least each of the team's games must reach to earn its points against
// the other team, when the rule asks it to earn them.
std::optional<std::array<float, 4>> earnsFrom(const League& league, const EarningBases& bases,
                                              int team, int other) {
  // An empty result makes every point won count: the rule is not in force, the team has no basis
  // or, below, it bowled against nobody absent.
  if (league.side.rules.earning != EarningRule::averageLessTen || !bases[team]) return {};
  const int against = bowledAgainst(league, bases, other);
  if (against == 0) return {};
  std::array<float, 4> least{};
  const auto allowance = static_cast<float>(league::earningAllowance * against);
  // With an allowance of 10 pins, an average game of 850 against two vacant places must reach 850
  // - 20 = 830.
  for (int g = 1; g <= 3; ++g) least[g] = bases[team]->averageGame[g] - allowance;
  return least;
}

}  // namespace

EarningBasis earningBasis(const League& league, int team, int lines) {
  EarningBasis basis;
  if (!validTeam(league, team)) return basis;
  lines = std::clamp(lines, 0, league::maxSlot);
  const auto& sheet = league.figures[team];
  for (int g = item::game1; g <= item::game3; ++g) {
    float average = 0;
    for (int n = 1; n <= lines; ++n) {
      const Figures& line = sheet[n];
      // A line that did not bowl this game adds nothing, so the average game follows who took part
      // in each game.
      if (line[g] == 0) continue;
      // Lines averaging 180 and 165, one without an average that scored 120, and a handicap of 30
      // give 180 + 165 + 120 + 30 = 495.
      average += line[item::average] > 0 ? line[item::average] : std::fabs(line[g]);
    }
    basis.averageGame[g] = average + sheet[0][teamItem::handicapGame1 + g - 1];
  }
  // Only the team's regular places can be vacant, so lines beyond bowlersPerTeam are left out, and
  // one game bowled is enough to count a place.
  for (int slot = 1; slot <= std::min(lines, league.bowlersPerTeam); ++slot) {
    const Figures& line = sheet[slot];
    const bool bowled = line[item::game1] != 0 || line[item::game2] != 0 || line[item::game3] != 0;
    if (bowled && isVacantPlace(league, team, slot)) ++basis.vacantPlaces;
  }
  return basis;
}

std::array<SidePoints, 2> pairPoints(int pointsPerGame, int pointsPerSeries, const PairSide& a,
                                     const PairSide& b) {
  const float gamePoints = static_cast<float>(pointsPerGame);
  const float seriesPoints = static_cast<float>(pointsPerSeries);
  SidePoints pa;
  SidePoints pb;
  for (int g = 1; g <= 3; ++g) {
    // Reaching the least exactly is enough, and a side without a least earns all it wins.
    const bool aEarns = !a.earnsFrom || a.games[g] >= (*a.earnsFrom)[g];
    const bool bEarns = !b.earnsFrom || b.games[g] >= (*b.earnsFrom)[g];
    // On a tie each half is judged by its own side's least, so one team may earn its half while
    // the other does not.
    if (a.games[g] == b.games[g]) {
      credit(gamePoints / 2, aEarns, pa.games, pa.unearned);
      credit(gamePoints / 2, bEarns, pb.games, pb.unearned);
    } else if (a.games[g] > b.games[g]) {
      // At 2 points a game, A's 800 beats B's 750; if A needed 830, its 2 points go to unearned
      // and B still gets nothing.
      credit(gamePoints, aEarns, pa.games, pa.unearned);
    } else {
      credit(gamePoints, bEarns, pb.games, pb.unearned);
    }
  }
  if (pointsPerSeries > 0) {
    const auto seriesEarns = [](const PairSide& side) {
      if (!side.earnsFrom) return true;
      const auto& least = *side.earnsFrom;
      // The series is held to the sum of the three games: 830, 820 and 840 ask for 2,490, even if
      // single games fell short.
      return side.series >= least[1] + least[2] + least[3];
    };
    if (a.series > b.series) {
      credit(seriesPoints, seriesEarns(a), pa.series, pa.unearned);
    } else if (a.series < b.series) {
      credit(seriesPoints, seriesEarns(b), pb.series, pb.unearned);
    } else {
      credit(seriesPoints / 2, seriesEarns(a), pa.series, pa.unearned);
      credit(seriesPoints / 2, seriesEarns(b), pb.series, pb.unearned);
    }
  }
  return {pa, pb};
}

league::TeamPoints awardPoints(League& league, const EarningBases& bases) {
  league::TeamPoints unearned{};
  // Pairs (1, 2), (3, 4), ...; a last team without an opponent is left alone.
  for (int i = 1; i + 1 <= league.teamCount; i += 2) {
    const int teamA = league.laneOrder[i];
    const int teamB = league.laneOrder[i + 1];
    if (!validTeam(league, teamA) || !validTeam(league, teamB)) continue;
    Figures& a = league.figures[teamA][0];
    Figures& b = league.figures[teamB][0];
    // One team with a series is enough to go on, as when its opponent has none. A skipped pair
    // keeps its counts, and its unearned points stay 0.
    if (a[teamItem::series] + b[teamItem::series] == 0) continue;  // the pair did not bowl

    // These counts and the points below are added to the running figures, so a second call for the
    // same night would count it twice.
    a[teamItem::gamesBowled] += 3;
    b[teamItem::gamesBowled] += 3;
    PairSide sideA = sideOf(a);
    PairSide sideB = sideOf(b);
    sideA.earnsFrom = earnsFrom(league, bases, teamA, teamB);
    sideB.earnsFrom = earnsFrom(league, bases, teamB, teamA);
    const auto [pa, pb] = pairPoints(league.pointsPerGame, league.pointsPerSeries, sideA, sideB);
    a[teamItem::gamesWon] += pa.games;
    b[teamItem::gamesWon] += pb.games;
    a[teamItem::gamesWon] += pa.series;
    b[teamItem::gamesWon] += pb.series;
    unearned[teamA] += pa.unearned;
    unearned[teamB] += pb.unearned;
  }
  return unearned;
}

float pointsLost(const League& league, int team, float unearned) {
  const float possible = static_cast<float>(3 * league.pointsPerGame + league.pointsPerSeries);
  const Figures& f = league.figures[team][0];
  // Possible points are per three games: at 2 a game and 1 for the series, 6 games allow 7 * 6 / 3
  // = 14; with 9 won and 2 unearned, 3 are lost. The unearned points must cover the same weeks as
  // the figures.
  return possible * f[teamItem::gamesBowled] / 3 - f[teamItem::gamesWon] - unearned;
}

float shareWon(float won, float lost, float unearned) {
  // Unearned points stay in the divisor and so lower the share: 9 won, 3 lost and 2 unearned give
  // 9 / 14, about 0.643.
  const float all = won + lost + unearned;
  return all > 0 ? won / all : 0;
}

league::TeamPoints seasonUnearned(const league::LeagueSide& side, const league::WeekKey& weekBefore,
                                  const league::TeamPoints& tonight) {
  // The stored sum stops at the week before, so tonight's points are added once.
  league::TeamPoints season = league::unearnedUpTo(side, weekBefore);
  for (int team = 1; team <= league::maxTeams; ++team) season[team] += tonight[team];
  return season;
}

}  // namespace tallix::weekly
