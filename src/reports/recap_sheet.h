#pragma once
// The recap sheet: every team's week with handicap, its season total, games
// and team average, the bowlers who bowled this week, then the subs who bowled.

#include <string>

#include "league/league.h"

namespace tallix::reports {

// The sheet as code page 437 text with CR LF line ends.
std::string recapPage(const league::League& league);

}  // namespace tallix::reports
