#pragma once
// The sample leagues of the tests and benchmarks, built in one place: leagues
// with chosen settings, a full 36-team league, leagues whose every entry is
// distinct, and the three hand-made leagues the report pages are checked on,
// with the builders they are made with.

#include <functional>
#include <string>

#include "league/league.h"

namespace tallix::testing {

using league::League;

// A handicap league: base 200 at 80 %, 2 points a game and 1 for the series,
// averages kept for 9 games; the lanes in team order.
League handicapLeague(int teams = 2, int bowlers = 3);

// The score sheet's league: handicapLeague(2, bowlers), bowlers 1 to 6; team
// 1 the Alley Cats with Ann Lee (average 150), Bob Ray (175) and Cy Hart, new
// this week without an average, team 2 the Pin Pals (Dee Fox, Ed Moss, Flo
// Gray), the bowlers after the third without averages.
League scoreSheetLeague(int bowlers);

// The set-up form's league, one that every check of the form lets through:
// Tuesday Nite Mixed, a mixed handicap league (80 % of 200) of 8 teams of 4,
// week 5.
league::SavedLeague setupFormLeague();

// The rosters' settings on the league: 4 teams of 3 named "Team 1" to
// "Team 4", week 5, a mixed league with handicap (80 % of 200) and averages
// kept for 9 games.
void setRosterLeague(League& league);

// 36 teams of 6 bowlers and 10 subs with names, season figures, averages and
// handicaps; team t bowls on lane 37 - t.
League fullLeague();

// A league whose every persistent entry, in the counts or not, holds a value
// of its own that the file's seven digits keep exactly; the working state is
// set too, so that a load can be seen to leave it alone.
League distinctLeague(int teams, int bowlers, int subs, int zeroStored, int seed);

// The hand-made leagues of the report pages: a mixed handicap league of four
// teams with subs, a scratch league and a league with manual team handicap.
League thursdayMixed();
League mondayScratch();
League fridayManual();

struct Season {
  float won, pins, games, highGame, highSeries;
};
struct Week {
  float g1, g2, g3, handicap;
};
struct Person {
  const char* name;
  float handicap, totalPins, games, average;
  Week week;
};

// A team's season totals.
void setTeam(League& league, int team, const char* name, Season s);
// A bowler's or sub's season and this week, as the commit leaves them.
void setBowler(League& league, int team, int slot, const Person& p);
void setSub(League& league, int sub, const Person& p);
// The team's week as the commit leaves it: games from its lines (and subs who
// bowled for it), handicap per game.
void setTeamWeek(League& league, int team, float g1, float g2, float g3, float handicap);
void setHigh(League& league, int entry, const char* name, float score);
// A team's night without a screen, as score entry does it: this week's
// handicaps, the regular bowlers and, when sub is not 0, that roster sub on
// the first sub line, each with the three games gameOf(line, g); the sheet
// totalled and the team committed.
void commitTeamNight(League& league, int team, int sub,
                     const std::function<int(int line, int g)>& gameOf);
// The same up to the commit: the team's lines as its confirmed sheet leaves
// them. Returns the sheet's number of lines.
int enterTeamSheet(League& league, int team, int sub,
                   const std::function<int(int line, int g)>& gameOf);

// The keys that answer a team's subs question with one roster sub from the
// list (past its "New Sub" entry), or with none when sub is 0.
std::string subsQuestionKeys(int sub);

// A league holding the saved part, the working state as at start-up.
League asLeague(const league::SavedLeague& saved);

// Enters a line's games the way the score sheet leaves them.
void enterGames(League& league, int team, int slot, float g1, float g2, float g3);

}  // namespace tallix::testing
