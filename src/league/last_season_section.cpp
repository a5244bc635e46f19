/*
 * Reads each entry into side.lastSeason, one LastSeasonWeek per week with its people by name, and
 * writes the same lists back as one line per week and name. Names are turned into code page 437 on
 * reading, so the length limit counts bytes as the league file does.
 */
#include "league/last_season_section.h"

#include <algorithm>
#include <string>

#include "basics/cp437.h"
#include "league/league_file.h"

namespace tallix::league {
namespace {

constexpr float mostAverage = 300;
constexpr float mostGames = 9999;

// The order ties the names to f[0] and f[1] in the reader and to the two figures the writer lists.
const std::vector<FigureName>& averageFigures() {
  static const std::vector<FigureName> names = {{"average", mostAverage}, {"games", mostGames}};
  return names;
}

void readLastSeason(const SideEntry& entry, LeagueSide& side) {
  const std::vector<KeyPart> parts = keyParts(entry);
  std::size_t at = 0;
  // The 0 admits week 0; writeLastSeason passes it to weekKeyText too, so that both ways agree.
  const WeekKey week = readWeekKey(entry, parts, at, 0);
  if (parts.size() != at + 1 || !parts[at].quoted) {
    entry.refuse("a key that is not week N \"date\" \"name\"");
  }
  const std::string name = basics::utf8ToCp437(parts[at].text);
  if (name.size() > maxTextLength) entry.refuse("a name longer than a league file's");
  const std::vector<float> f = namedFigures(entry, averageFigures());

  auto kept = std::find_if(side.lastSeason.begin(), side.lastSeason.end(),
                           [&](const LastSeasonWeek& w) { return w.week == week; });
  if (kept == side.lastSeason.end()) {
    side.lastSeason.push_back({.week = week});
    // push_back may move the vector's elements, so kept is taken anew.
    kept = side.lastSeason.end() - 1;
  }
  if (!kept->people.emplace(name, LastSeasonAverage{f[0], f[1]}).second) {
    entry.refuse(quotedText(name) + " twice in " + weekKeyText(week, 0));
  }
}

SideLines writeLastSeason(const LeagueSide& side) {
  SideLines lines;
  for (const LastSeasonWeek& week : side.lastSeason) {
    const std::string key = weekKeyText(week.week, 0);
    for (const auto& [name, figures] : week.people) {
      if (name.size() > maxTextLength) refuseToWriteSide("a name longer than a league file's");
      lines.push_back({key + " " + quotedText(name),
                       namedFiguresText(averageFigures(), {figures.average, figures.games})});
    }
  }
  return lines;
}

}  // namespace

SideSection lastSeasonSection() {
  return {.name = "last season", .read = readLastSeason, .write = writeLastSeason};
}

}  // namespace tallix::league
