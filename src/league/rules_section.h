#pragma once
// The side file's [rules]: the league's rules, one key a rule, every rule
// written once any differs from today's program.
//
//   absentee score = typed | average - N | P % of average
//   absentee handicap = own | none
//   vacancy score = off | S | men S, women W
//   vacancy handicap = H
//   handicap cap = none | M
//   negative handicap = no | yes
//   bye team = none | T
//   earning rule = every point | average - 10 per bowler
//
// A key left out keeps today's rule.

#include "league/side_sections.h"

namespace tallix::league {

SideSection rulesSection();

}  // namespace tallix::league
