#pragma once
// A season in halves at work. By the league's rules: which half a week is
// in, where each half begins and ends, and which weeks are position rounds.
// As the league keeps them (league/league_halves.h): a half's standings,
// counted from the figures its teams had when it began, so that its points
// start at 0 in its first week while averages and handicaps go on; its
// winner, the team first in its standings after its last week; the pairs of
// a position round, first against second, third against fourth, ... from the
// standings before its week. And, at the end of each night, what the week
// keeps for its half.

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "league/league.h"
#include "league/unearned_points.h"

namespace tallix::weekly {

// Two halves or more.
bool inHalves(const league::HalfRules& rules);
// The halves of the season; 1 when it is not in halves.
int halfCount(const league::HalfRules& rules);
// The half the week is in: 1 before the second half begins.
int halfOfWeek(const league::HalfRules& rules, int week);
// The week the half begins: the first of the rules' weeks (1 without them)
// for the first half.
int halfFirstWeek(const league::HalfRules& rules, int half);
// The half's last week: the week before the next half begins, or the
// season's last week for the last half; 0 where it is not known.
int halfLastWeek(const league::HalfRules& rules, int half);
// The position rounds of the season, rising: the last week of each half
// (where it is known) or the weeks listed.
std::vector<int> positionRoundWeeks(const league::HalfRules& rules);
bool isPositionRound(const league::HalfRules& rules, int week);

// The half a week is in as the league keeps it.
struct WeekHalf {
  int half = 1;
  int firstWeek = 1;
  // The figures every team had when the half began are known: always for
  // the first half (none), kept by the nights for the later ones.
  bool startKnown = true;
  std::array<league::HalfStart, league::maxTeams + 1> start{};  // teams 1..36
  std::map<int, int> winners{};                                 // half to the team that won it
};

// The half of the week: as the side file keeps it for the week, else as
// the rules have it, its start then known only for the first half.
WeekHalf keptWeekHalf(const league::LeagueSide& side, const league::WeekKey& week);

// A team's points, pins and games in a half (the season's when the season
// is not in halves or the half's start is not known).
struct TeamHalf {
  float won = 0;
  float lost = 0;
  float unearned = 0;
  float pins = 0;
  float games = 0;
};
// seasonUnearned is the team's unearned points of the season so far.
TeamHalf teamHalf(const league::SavedLeague& league, const WeekHalf& half, int team,
                  float seasonUnearned);

// The league's teams in the standings' order of the half (won, then pins).
std::vector<int> teamsInStandingsOrder(const league::SavedLeague& league, const WeekHalf& half,
                                       const league::TeamPoints& seasonUnearned);

// The teams of a position round lane by lane: first, second, third, ... in
// the standings the league holds, those of the week before the round, so
// that first bowls second on the first pair of lanes.
std::vector<int> positionRoundLanes(const league::SavedLeague& league,
                                    const league::LeagueSide& side,
                                    const league::WeekKey& weekBefore);

// What the week of `after` keeps for its half once its night is done, in
// side, in place of what was kept for it: the half, the teams' figures when
// it began (taken from `before`, the league before the night, in the half's
// first week, else from the week before's), and the winners of the halves
// done, the half's own when this is its last week. Nothing is kept for a
// season not in halves, nor for a week of the first half that has no winner
// to keep, nor where a half's start is not known. weekBefore is the week
// the league was at before the night, none for a league without one.
void keepHalfWeek(league::LeagueSide& side, const league::SavedLeague& before,
                  const std::optional<league::WeekKey>& weekBefore,
                  const league::SavedLeague& after);

}  // namespace tallix::weekly
