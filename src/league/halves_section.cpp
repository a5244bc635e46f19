/*
 * Reads and writes the season's halves in two groups: the rules, which have one key each, and the
 * weeks, whose keys begin with the week and then say which fact of it follows. readHalves sorts an
 * entry by its key and passes a week's entry on to readWeekEntry, with the HalfWeek that weekKept
 * finds or adds in side.halves. The entries of one week may therefore come in any order and still
 * gather in one HalfWeek. writeHalves goes over the same structure and refuses values outside the
 * ranges the reader takes.
 */
#include "league/halves_section.h"

#include <algorithm>
#include <string>

#include "basics/plain_text.h"
#include "league/league.h"

namespace tallix::league {
namespace {

constexpr float mostTeamPins = 9999999;
constexpr float mostTeamGames = 9999;

// The order here is the order of the figures everywhere else: f[0] to f[3] in readWeekEntry and
// the list given to namedFiguresText in writeHalves. Moving a name means changing both.
const std::vector<FigureName>& startFigures() {
  static const std::vector<FigureName> names = {{"won", mostPoints},
                                                {"unearned", mostPoints},
                                                {"pins", mostTeamPins},
                                                {"games", mostTeamGames}};
  return names;
}

bool isNone(const SideEntry& entry) {
  return plainWords(entry.value) == "none";
}

// The reference points into halves.weeks, so it holds only until the next week is added;
// readHalves uses it up within one entry.
HalfWeek& weekKept(SeasonHalves& halves, const WeekKey& week) {
  auto kept = std::find_if(halves.weeks.begin(), halves.weeks.end(),
                           [&](const HalfWeek& w) { return w.week == week; });
  if (kept != halves.weeks.end()) return *kept;
  halves.weeks.push_back({.week = week});
  return halves.weeks.back();
}

bool isWord(const KeyPart& part, std::string_view word) {
  return !part.quoted && plainWords(part.text) == word;
}

// The rest of a week's key, after the week: "half", "team T" or "winner of half N".
void readWeekEntry(const SideEntry& entry, const std::vector<KeyPart>& parts, std::size_t at,
                   HalfWeek& week) {
  // The number of parts left tells the three forms apart: for week 17 "21 Apr 2027" team 3, at is
  // 3 of 5 parts, so 2 are left. The count is tested first, which keeps parts[at + 1] to parts[at
  // + 3] in range.
  const std::size_t left = parts.size() - at;
  const std::string when = " twice in " + weekKeyText(week.week);
  if (left == 1 && isWord(parts[at], "half")) {
    // A half of 0 means none was given yet; as the range read starts at 1, a second entry is
    // always noticed.
    if (week.half != 0) entry.refuse("the half" + when);
    week.half = wholeNumber(entry, entry.value, 1, lastSeasonWeek, "half");
  } else if (left == 2 && isWord(parts[at], "team") && !parts[at + 1].quoted) {
    const int team = wholeNumber(entry, parts[at + 1].text, 1, maxTeams, "team");
    const std::vector<float> f = namedFigures(entry, startFigures());
    if (!week.teams.emplace(team, HalfStart{f[0], f[1], f[2], f[3]}).second) {
      entry.refuse("team " + std::to_string(team) + when);
    }
  } else if (left == 4 && isWord(parts[at], "winner") && isWord(parts[at + 1], "of") &&
             isWord(parts[at + 2], "half") && !parts[at + 3].quoted) {
    const int half = wholeNumber(entry, parts[at + 3].text, 1, lastSeasonWeek, "half");
    const std::string value = plainWords(entry.value);
    // The winner must begin with "team " and a blank; substr(5) then leaves the number, "3" of
    // "team 3".
    if (value.rfind("team ", 0) != 0) entry.refuse("a winner that is not team T");
    const int team = wholeNumber(entry, value.substr(5), 1, maxTeams, "team");
    if (!week.winners.emplace(half, team).second) {
      entry.refuse("the winner of half " + std::to_string(half) + when);
    }
  } else {
    entry.refuse("a week's key that is not week N \"date\" half, team T or winner of half N");
  }
}

void readHalves(const SideEntry& entry, LeagueSide& side) {
  HalfRules& rules = side.halves.rules;
  const std::string key = plainWords(entry.key);
  if (key == "halves begin") {
    rules.halfStarts = isNone(entry) ? std::vector<int>{} : readWeekList(entry, entry.value);
  } else if (key == "last week") {
    // 0 stands for no last week and cannot be typed as a number, since the range starts at 1.
    rules.lastWeek = isNone(entry) ? 0 : wholeNumber(entry, entry.value, 1, lastSeasonWeek, key);
  } else if (key == "position rounds") {
    const std::string value = plainWords(entry.value);
    // Emptied first, so that weeks of an earlier entry do not stay behind when the rounds are none
    // or the last week of each half.
    rules.positionWeeks.clear();
    if (value == "none") {
      rules.positionRounds = PositionRounds::none;
    } else if (value == "last week of each half") {
      rules.positionRounds = PositionRounds::lastWeekOfHalf;
    } else {
      rules.positionRounds = PositionRounds::listed;
      rules.positionWeeks = readWeekList(entry, entry.value);
    }
  } else if (key.rfind("week ", 0) == 0) {
    const std::vector<KeyPart> parts = keyParts(entry);
    std::size_t at = 0;
    // readWeekKey leaves at on the first part after the week, where readWeekEntry goes on.
    const WeekKey week = readWeekKey(entry, parts, at);
    readWeekEntry(entry, parts, at, weekKept(side.halves, week));
  } else {
    entry.refuse("an unknown key " + basics::quotedForMessage(entry.key) + " in [halves]");
  }
}

std::string positionRoundsText(const HalfRules& rules) {
  switch (rules.positionRounds) {
    case PositionRounds::lastWeekOfHalf:
      return "last week of each half";
    case PositionRounds::listed:
      // An empty list is refused since it would leave no weeks after the key for readWeekList to
      // read.
      if (rules.positionWeeks.empty()) refuseToWriteSide("position rounds listed without weeks");
      return weekListText(rules.positionWeeks, "position rounds");
    case PositionRounds::none:
      break;
  }
  return "none";
}

SideLines writeHalves(const LeagueSide& side) {
  const SeasonHalves& halves = side.halves;
  SideLines lines;
  const HalfRules& rules = halves.rules;
  // Once one rule differs, all three lines are written: halves beginning in weeks 1 and 16 with
  // nothing else set also give "last week = none" and "position rounds = none".
  if (!(rules == HalfRules{})) {
    lines.push_back({"halves begin", rules.halfStarts.empty()
                                         ? "none"
                                         : weekListText(rules.halfStarts, "halves beginning")});
    if (rules.lastWeek < 0 || rules.lastWeek > lastSeasonWeek) {
      refuseToWriteSide("a last week that is not from 1 to 99");
    }
    lines.push_back({"last week", rules.lastWeek == 0 ? "none" : std::to_string(rules.lastWeek)});
    lines.push_back({"position rounds", positionRoundsText(rules)});
  }
  for (const HalfWeek& week : halves.weeks) {
    const std::string key = weekKeyText(week.week);
    // A week without a known half gets no such line, as the reader would refuse a 0; its teams and
    // winners are still written.
    if (week.half != 0) {
      if (week.half < 0 || week.half > lastSeasonWeek) refuseToWriteSide("a half out of range");
      lines.push_back({key + " half", std::to_string(week.half)});
    }
    for (const auto& [team, start] : week.teams) {
      if (team < 1 || team > maxTeams)
        refuseToWriteSide("the half of team " + std::to_string(team));
      lines.push_back(
          {key + " team " + std::to_string(team),
           namedFiguresText(startFigures(), {start.won, start.unearned, start.pins, start.games})});
    }
    for (const auto& [half, team] : week.winners) {
      if (half < 1 || half > lastSeasonWeek || team < 1 || team > maxTeams) {
        refuseToWriteSide("a winner out of range");
      }
      lines.push_back(
          {key + " winner of half " + std::to_string(half), "team " + std::to_string(team)});
    }
  }
  return lines;
}

}  // namespace

SideSection halvesSection() {
  return {.name = "halves", .read = readHalves, .write = writeHalves};
}

}  // namespace tallix::league
