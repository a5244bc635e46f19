#pragma once
// Bowler numbers: the number an association or a centre knows a bowler by
// (a membership number), kept for a team's regular bowler and for a sub of
// the roster in the league's side file, the league file keeping its format.
// Each number is kept with the place it was given for and the name the
// bowler had then, so that a league file that does not have him there (an
// older week, a sub swap not saved) never lends it to someone else: a place
// has the number kept for it under its bowler's name, else the one number
// kept under that name anywhere.

#include <optional>
#include <string>
#include <string_view>

#include "league/league.h"

namespace tallix::league {

// A membership number is at most this long: its letters, digits and the
// marks - . / as the association writes it.
inline constexpr std::size_t longestBowlerNumber = 16;

// True for a number the league can keep: 1 to 16 of those characters, and
// not zeros alone.
bool validBowlerNumber(std::string_view number);

// The number as numbers are compared: letters in upper case and, for a
// number of digits alone, no leading zeros ("000123" is "123"); empty for
// a number that is none ("", "0", "000").
std::string numberKey(std::string_view number);

// Who holds a place: a team's regular bowler (team, slot) or a roster sub
// (team 0, place the sub's number).
struct NumberedPlace {
  int team = 0;
  int place = 0;

  bool operator==(const NumberedPlace&) const = default;
};

// The number of the bowler on the place; empty when he has none.
std::string bowlerNumber(const League& league, NumberedPlace place);

// The place whose bowler has the number (compared as numberKey does); none
// when no bowler or sub of the league has it.
std::optional<NumberedPlace> placeOfNumber(const League& league, std::string_view number);

// Gives the bowler on the place his number, under the name he has now; an
// empty number takes his away.
void keepBowlerNumber(League& league, NumberedPlace place, std::string_view number);

// The bowler on the place was renamed (an editor, the roster steps): his
// number, kept under the name he had, goes with the new one.
void followRename(League& league, NumberedPlace place, std::string_view before);

// A sub and a team's bowler changed places (the sub swap): their numbers
// go with them.
void swapBowlerNumbers(LeagueSide& side, int sub, int team, int slot);

}  // namespace tallix::league
