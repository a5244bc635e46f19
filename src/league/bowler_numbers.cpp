/*
 * Looks up, stores and moves bowlers' numbers, kept as a list of records in the league's side,
 * each with a team, a place, a name and a number; team 0 stands for the subs. A record counts at
 * its place only while the name there equals the one stored with it; failing that, the number
 * follows the name if just one place bears it. A rename therefore has to be passed to followRename
 * after the new name is in the league, together with the old one.
 */
#include "league/bowler_numbers.h"

#include <algorithm>

#include "basics/plain_text.h"
#include "league/side_entries.h"

namespace tallix::league {
namespace {

bool numberCharacter(char c) {
  return basics::isLetter(c) || basics::isDigit(c) || c == '-' || c == '.' || c == '/';
}

// The name on the place as the side file gives it back.
std::string nameOn(const League& league, NumberedPlace place) {
  // The indices are not checked here: a place must have passed onLeague or come from forEachPlace.
  const std::string& name = place.team == 0
                                ? league.subNames[static_cast<std::size_t>(place.place)]
                                : league.bowlerNames[static_cast<std::size_t>(place.team)]
                                                    [static_cast<std::size_t>(place.place)];
  return keptDate(basics::withoutBlanksAround(name));
}

bool onLeague(const League& league, NumberedPlace place) {
  // Places count from 1, and the league's counts are capped at the maximums, so a larger count
  // admits no further places.
  if (place.team == 0) return place.place >= 1 && place.place <= std::min(league.subCount, maxSubs);
  return place.team >= 1 && place.team <= std::min(league.teamCount, maxTeams) &&
         place.place >= 1 && place.place <= std::min(league.bowlersPerTeam, maxBowlersPerTeam);
}

// Every regular bowler's place, then every sub's.
template <typename Visit>
void forEachPlace(const League& league, Visit visit) {
  // The order decides in placeOfNumber, which takes the first match: a regular bowler comes before
  // a sub.
  for (int team = 1; team <= std::min(league.teamCount, maxTeams); ++team) {
    for (int slot = 1; slot <= std::min(league.bowlersPerTeam, maxBowlersPerTeam); ++slot) {
      visit(NumberedPlace{team, slot});
    }
  }
  for (int sub = 1; sub <= std::min(league.subCount, maxSubs); ++sub) visit(NumberedPlace{0, sub});
}

NumberedPlace placeOf(const BowlerNumber& kept) {
  return {kept.team, kept.place};
}

}  // namespace

bool validBowlerNumber(std::string_view number) {
  // The key test refuses a number made only of zeros, whose key is empty.
  return !number.empty() && number.size() <= longestBowlerNumber &&
         std::ranges::all_of(number, numberCharacter) && !numberKey(number).empty();
}

std::string numberKey(std::string_view number) {
  std::string key;
  for (const char c : number) key += basics::upperCase(c);
  // Leading zeros go only when every character is a digit: "0042" gives "42", but "00a7" gives
  // "00A7". For "000" the search finds nothing and the min erases the whole key.
  if (std::ranges::all_of(key, [](char c) { return basics::isDigit(c); })) {
    key.erase(0, std::min(key.find_first_not_of('0'), key.size()));
  }
  return key;
}

std::string bowlerNumber(const League& league, NumberedPlace place) {
  if (!onLeague(league, place)) return {};
  const std::string name = nameOn(league, place);
  if (name.empty()) return {};
  const auto& numbers = league.side.numbers;
  const auto here = std::ranges::find_if(numbers, [&](const BowlerNumber& kept) {
    return placeOf(kept) == place && kept.name == name;
  });
  if (here != numbers.end()) return here->number;
  // Elsewhere only for a name no one else in the league has.
  int holders = 0;
  // The place asked about is counted too, so one holder means that nobody else bears the name. If
  // Ann's record is for team 2 and the only Ann now bowls in team 3, her number is still found.
  forEachPlace(league, [&](NumberedPlace other) { holders += nameOn(league, other) == name; });
  if (holders != 1) return {};
  const BowlerNumber* elsewhere = nullptr;
  for (const BowlerNumber& kept : numbers) {
    if (kept.name != name) continue;
    if (elsewhere != nullptr) return {};  // kept twice under the name: neither is told apart
    elsewhere = &kept;
  }
  return elsewhere == nullptr ? std::string() : elsewhere->number;
}

std::optional<NumberedPlace> placeOfNumber(const League& league, std::string_view number) {
  const std::string key = numberKey(number);
  if (key.empty() || league.side.numbers.empty()) return std::nullopt;
  std::optional<NumberedPlace> found;
  forEachPlace(league, [&](NumberedPlace place) {
    // Asking bowlerNumber instead of searching the records applies its name rules, so a number
    // left behind by another name does not match. Comparing keys lets "007" find "7".
    if (!found && numberKey(bowlerNumber(league, place)) == key) found = place;
  });
  return found;
}

void keepBowlerNumber(League& league, NumberedPlace place, std::string_view number) {
  auto& numbers = league.side.numbers;
  // The old record goes first, so a place never gets a second one and an empty number simply
  // removes it.
  std::erase_if(numbers, [&](const BowlerNumber& kept) { return placeOf(kept) == place; });
  if (number.empty() || !onLeague(league, place)) return;
  numbers.push_back({place.team, place.place, nameOn(league, place), std::string(number)});
}

void followRename(League& league, NumberedPlace place, std::string_view before) {
  if (!onLeague(league, place)) return;
  const std::string was = keptDate(basics::withoutBlanksAround(std::string(before)));
  const std::string now = nameOn(league, place);
  if (was == now) return;
  for (BowlerNumber& kept : league.side.numbers) {
    // A record at this place under some other name is left alone, as it did not belong to the
    // bowler renamed.
    if (placeOf(kept) == place && kept.name == was) kept.name = now;
  }
  // A name taken away leaves no number.
  if (now.empty()) {
    std::erase_if(league.side.numbers, [&](const BowlerNumber& kept) {
      return placeOf(kept) == place && kept.name.empty();
    });
  }
}

void swapBowlerNumbers(LeagueSide& side, int sub, int team, int slot) {
  for (BowlerNumber& kept : side.numbers) {
    // The else matters: a record just moved to the team's slot must not be moved back in the same
    // turn. The stored names travel with the records, so the numbers match at their new places
    // only once the league's names are swapped too. If just one of the two has a record, it simply
    // changes place.
    if (kept.team == 0 && kept.place == sub) {
      kept.team = team;
      kept.place = slot;
    } else if (kept.team == team && kept.place == slot) {
      kept.team = 0;
      kept.place = sub;
    }
  }
}

}  // namespace tallix::league
