#pragma once
// The side file's [halves]: the season's halves and position rounds (rules,
// written once any differs from a season that is not in halves), then for
// each week kept the half it is in, every team's season figures when that
// half began and the winners of the halves done by then.
//
//   halves begin = none | 1, 16
//   last week = none | 30
//   position rounds = none | last week of each half | 15, 30
//   week 17 "21 Apr 2027" half = 2
//   week 17 "21 Apr 2027" team 3 = 30 won, 2.5 unearned, 12000 pins, 45 games
//   week 17 "21 Apr 2027" winner of half 1 = team 3
//
// A key left out keeps the season whole and without position rounds.

#include "league/side_sections.h"

namespace tallix::league {

SideSection halvesSection();

}  // namespace tallix::league
