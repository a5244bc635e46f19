#pragma once
// The side file's [unearned points]: for each week kept, each team's points
// not earned over the season up to and including that week.
//
//   week 3 "14 Jan 2027" team 5 = 3
//
// A week and team given twice is refused.

#include "league/side_sections.h"

namespace tallix::league {

SideSection unearnedSection();

}  // namespace tallix::league
