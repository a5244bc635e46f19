#include "league/unearned_section.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "basics/plain_text.h"
#include "league/league.h"

namespace tallix::league {
namespace {

void readUnearned(const SideEntry& entry, LeagueSide& side) {
  const std::vector<KeyPart> parts = keyParts(entry);
  std::size_t at = 0;
  const WeekKey week = readWeekKey(entry, parts, at);
  if (parts.size() != at + 2 || parts[at].quoted || plainWords(parts[at].text) != "team" ||
      parts[at + 1].quoted) {
    entry.refuse("a key that is not week N \"date\" team T");
  }
  const int team = wholeNumber(entry, parts[at + 1].text, 1, maxTeams, "team");
  const float points = readPoints(entry, entry.value);

  auto kept = std::find_if(side.unearned.begin(), side.unearned.end(),
                           [&](const UnearnedWeek& w) { return w.week == week; });
  if (kept == side.unearned.end()) {
    side.unearned.push_back({.week = week});
    kept = side.unearned.end() - 1;
  }
  if (!kept->teams.emplace(team, points).second) {
    entry.refuse("team " + std::to_string(team) + " twice in " + weekKeyText(week));
  }
}

SideLines writeUnearned(const LeagueSide& side) {
  SideLines lines;
  for (const UnearnedWeek& week : side.unearned) {
    const std::string key = weekKeyText(week.week);
    for (const auto& [team, points] : week.teams) {
      if (team < 1 || team > maxTeams) {
        refuseToWriteSide("unearned points of team " + std::to_string(team));
      }
      if (!(points >= 0 && points <= mostPoints)) {
        refuseToWriteSide("unearned points that are not from 0 to " + pointsText(mostPoints));
      }
      lines.push_back({key + " team " + std::to_string(team), pointsText(points)});
    }
  }
  return lines;
}

}  // namespace

SideSection unearnedSection() {
  return {.name = "unearned points", .read = readUnearned, .write = writeUnearned};
}

}  // namespace tallix::league
