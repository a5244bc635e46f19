#pragma once
// A season of the full league (36 teams of 6 bowlers, 10 subs) over 33
// nights, as the benchmarks play it: the lanes turn by five a night, the
// first three lanes each take a roster sub, and every game is worked out
// from the team, the line, the game and the night.

#include <string>

#include "league/league.h"

namespace tallix::testing::fullSeason {

inline constexpr int nights = 33;

int game(int team, int line, int g, int night);
// The team on a lane on night n (from 1).
int teamOnLane(int lane, int night);
// The roster sub the lane takes that night, 0 for none.
int subFor(int lane, int night);
std::string dateOf(int night);

// The full league before its first night (week 0).
league::League start();

// The night's weekly arithmetic without a screen, as the night's keys make it.
void playNight(league::League& league, int night);

}  // namespace tallix::testing::fullSeason
