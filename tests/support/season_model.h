#pragma once
// A small model of a league night, written from the league's rules on its own
// and sharing no code with the program's arithmetic, so that the expected
// week files of the season tests are worked out independently of what they
// check. It plays one night as the secretary enters it: the week's date and
// number, the lanes, for each team in lane order the subs who bowled (from
// the roster or new) and every line's three games, then the points and the
// high-score tables.

#include <array>
#include <string>
#include <vector>

#include "league/league.h"

namespace tallix::testing {

// Figure items as the league's rules number them.
namespace rules {
inline constexpr int average = 5;
inline constexpr int pins = 6;
inline constexpr int games = 7;
inline constexpr int sexItem = 8;
inline constexpr int mode = 9;
inline constexpr int highGame = 10;
inline constexpr int highSeries = 11;
inline constexpr int thisWeek = 12;
inline constexpr int nextWeek = 13;
inline constexpr int seriesHandicap = 14;
// Team items.
inline constexpr int teamPins = 5;
inline constexpr int won = 6;
inline constexpr int teamGames = 7;
inline constexpr int teamHighGame = 8;
inline constexpr int teamHighSeries = 9;
inline constexpr int teamHandicap = 10;  // 10, 11, 12: game 1 to 3
inline constexpr int teamSeriesHandicap = 13;
}  // namespace rules

// The handicap of an average: (base - average) x percent in single
// precision, its whole part after 0.001 is added, never below 0.
float modelHandicap(const league::League& league, float average);

// One sub line of a team's night.
struct NightSub {
  int roster = 0;  // the roster number of a sub who is on it, 0 for a new sub
  // A new sub's record as typed (the name as it is stored, after capitals).
  std::string name{};
  int sex = 1;
  int averageMode = 1;  // 2 keeps the entered average
  int average = 0;
};

// One team's sheet: the subs, then three games for each line (the regular
// bowlers first, then the sub lines); a negative game is an absentee score.
// A handicap typed on a line (only taken where the sheet asks for one: the
// line's average is 0) replaces the one the sheet offers.
struct NightTeam {
  int team = 0;
  std::vector<NightSub> subs;
  std::vector<std::array<int, 3>> games;
  std::vector<int> typedHandicap;  // per line, -1 where nothing is typed
  int manualHandicap = 0;          // a league with manual team handicap
};

struct Night {
  std::string date;
  int week = 0;
  std::vector<int> lanes;        // the team on each lane, from the starting lane
  std::vector<NightTeam> teams;  // in lane order
};

// The league after the night's weekly processing, as the program must leave it.
void playNight(league::League& league, const Night& night);

}  // namespace tallix::testing
