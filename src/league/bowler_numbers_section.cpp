/*
 * Turns each line of the side file's section into a BowlerNumber in side.numbers and back again.
 * bowlerNumbersSection hands out the two ways: readNumber takes one entry at a time and checks it
 * against the numbers already in the list, and writeNumbers checks the whole list before it gives
 * its lines back. Both hold to the same ranges and to the rule that no place and no number comes
 * twice, so a change to one needs the same change in the other.
 */
#include "league/bowler_numbers_section.h"

#include <algorithm>
#include <string>

#include "basics/cp437.h"
#include "basics/plain_text.h"
#include "league/bowler_numbers.h"
#include "league/league.h"
#include "league/league_file.h"

namespace tallix::league {
namespace {

std::string placeText(const BowlerNumber& kept) {
  return kept.team == 0
             ? "sub " + std::to_string(kept.place)
             : "team " + std::to_string(kept.team) + " place " + std::to_string(kept.place);
}

void readNumber(const SideEntry& entry, LeagueSide& side) {
  const std::vector<KeyPart> parts = keyParts(entry);
  const auto word = [&](std::size_t at, std::string_view text) {
    // A quoted part never counts as a keyword, and a position past the end is no match, so a short
    // key can be tested without a size check first.
    return at < parts.size() && !parts[at].quoted && plainWords(parts[at].text) == text;
  };
  BowlerNumber kept;
  std::size_t at = 0;
  if (word(0, "team") && word(2, "place") && parts.size() == 5) {
    kept.team = wholeNumber(entry, parts[1].text, 1, maxTeams, "team");
    kept.place = wholeNumber(entry, parts[3].text, 1, maxBowlersPerTeam, "place");
    at = 4;
  } else if (word(0, "sub") && parts.size() == 3) {
    kept.place = wholeNumber(entry, parts[1].text, 1, maxSubs, "sub");
    at = 2;
  } else {
    entry.refuse("a key that is not team T place P \"name\" nor sub S \"name\"");
  }
  // Numbers must stand bare and the name in quotes: team "3" place 2 "Ann Lee" is refused. The
  // test of kept.team comes before parts[3], which a sub's key of three parts does not have.
  if (parts[1].quoted || (kept.team != 0 && parts[3].quoted) || !parts[at].quoted) {
    entry.refuse("a key that is not team T place P \"name\" nor sub S \"name\"");
  }
  // The length is measured after the conversion, in the bytes the league file would hold.
  kept.name = basics::utf8ToCp437(parts[at].text);
  if (kept.name.empty() || kept.name.size() > maxTextLength) {
    entry.refuse("a name that is empty or longer than a league file's");
  }
  if (!validBowlerNumber(entry.value)) {
    entry.refuse("the number " + basics::quotedForMessage(entry.value) +
                 " is not 1 to 16 letters, digits, -, . or /");
  }
  kept.number = entry.value;
  for (const BowlerNumber& other : side.numbers) {
    if (other.team == kept.team && other.place == kept.place) {
      entry.refuse(placeText(kept) + " twice");
    }
    if (numberKey(other.number) == numberKey(kept.number)) {
      entry.refuse("the number " + kept.number + " twice");
    }
  }
  side.numbers.push_back(std::move(kept));
}

SideLines writeNumbers(const LeagueSide& side) {
  SideLines lines;
  for (const BowlerNumber& kept : side.numbers) {
    const bool team = kept.team >= 1 && kept.team <= maxTeams && kept.place >= 1 &&
                      kept.place <= maxBowlersPerTeam;
    const bool sub = kept.team == 0 && kept.place >= 1 && kept.place <= maxSubs;
    if (!team && !sub) refuseToWriteSide("a bowler's number of no place: " + placeText(kept));
    if (!validBowlerNumber(kept.number)) refuseToWriteSide("a bowler's number that is not one");
    if (kept.name.empty() || kept.name.size() > maxTextLength) {
      refuseToWriteSide("a bowler's number under no name");
    }
    lines.push_back({placeText(kept) + " " + quotedText(kept.name), kept.number});
  }
  // Starting j below i compares each pair once and no entry with itself.
  for (std::size_t i = 0; i < side.numbers.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      const BowlerNumber& a = side.numbers[i];
      const BowlerNumber& b = side.numbers[j];
      if ((a.team == b.team && a.place == b.place) || numberKey(a.number) == numberKey(b.number)) {
        refuseToWriteSide("two bowlers' numbers for " + placeText(a));
      }
    }
  }
  return lines;
}

}  // namespace

SideSection bowlerNumbersSection() {
  return {.name = "bowler numbers", .read = readNumber, .write = writeNumbers};
}

}  // namespace tallix::league
