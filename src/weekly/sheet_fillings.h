#pragma once
// What the league's rules put on a score sheet for a bowler who is absent
// and for a regular place with no bowler. Both are stored as an absentee's
// game is, as a negative entry: the pins count for the team, and none of
// them becomes the bowler's own (nor the empty place's).

#include <optional>
#include <string_view>

#include "league/league.h"

namespace tallix::weekly {

// What a sheet and the pages call a vacant place.
inline constexpr std::string_view vacantName = "Vacant";

// The score an absent bowler with this average bowls by the rule: his
// average less the rule's pins, or the whole part of the rule's percentage
// of it. None when the rule leaves it to be typed, or when the bowler has no
// average (or the rule leaves him no pins) to work it from.
std::optional<float> absenteeScore(const league::LeagueRules& rules, float average);

// Marks game 1..3 of a sheet line absent: the game becomes the rule's
// absentee score for the line's average, as a negative entry. False, and the
// line unchanged, when the rule gives no score (it is typed).
bool markAbsent(const league::League& league, league::Figures& line, int game);

// True for a regular place of the team that holds no bowler (a name of
// blanks alone) in a league that scores vacancies; the bye team has none.
bool isVacantPlace(const league::League& league, int team, int slot);

// The score of a vacant place: the women's in a mixed league for a place
// whose sex is 2 when the rule has one; none when vacancies are not scored.
std::optional<float> vacancyScore(const league::League& league, const league::Figures& place);

// The sheet line a vacant place starts from: its three games the vacancy
// score, as negative entries, and its handicap the rule's; none when the
// place is not vacant.
std::optional<league::SheetLine> vacancyLine(const league::League& league, int team, int slot);

// Fills a vacant place's sheet line: its three games the vacancy score, as
// negative entries, and its handicap this week the rule's. False, and the
// line unchanged, when the place is not vacant.
bool fillVacancy(league::League& league, int team, int slot);

// The handicap a sheet line adds to the team's game 1..3: its handicap this
// week when it bowled the game, none when it did not; an absentee's game
// adds it only when the rule gives the absentee his handicap (a vacant
// place's handicap is the vacancy's and always counts).
float gameHandicap(const league::League& league, int team, int slot, int game);
// The same for a line of a team's sheet: slot n of the team, whose game is
// `game` pins (negative for an absentee's) and whose handicap this week is
// `handicap`.
float gameHandicap(const league::League& league, int team, int slot, float game, float handicap);

}  // namespace tallix::weekly
