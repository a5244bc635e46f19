/*
 * Gathers a season's honours from its weekly leagues and renders them as CSV records, lines for
 * the screen and single phrases. seasonHonours replays the high-score update week by week, takes
 * the winners of halves from the latest week, and tests each person's weeks against thresholds
 * that parseHonourThresholds can fill in. Achievements hold indices into the season's weeks and
 * people, and high-score holders are looked up by name, so honoursCsv and honoursLines need the
 * season the honours were made from. Names stay in code page 437 until honoursCsv turns them into
 * UTF-8.
 */
#include "season/honours.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "league/unearned_points.h"
#include "platform/cp437.h"
#include "reports/csv_tables.h"
#include "reports/report_data.h"
#include "reports/standings_report.h"
#include "weekly/high_scores.h"
#include "weekly/season_halves.h"

namespace tallix::season {

using reports::csvRecord;
using reports::figureText;
using reports::HighScoreBlock;
using reports::highScoreBlocks;
using reports::HighScoreCategory;
using reports::HighScorePlace;

namespace {

using league::League;

struct ThresholdName {
  std::string_view name;
  int HonourThresholds::*value;
};
// The member pointers let parseHonourThresholds set any field through one assignment. A name added
// here is accepted at once, but the error text there spells the names out by hand and has to be
// extended as well.
constexpr ThresholdName kThresholdNames[] = {
    {"game", &HonourThresholds::game},
    {"series", &HonourThresholds::series},
    {"game-over", &HonourThresholds::gameOverAverage},
    {"series-over", &HonourThresholds::seriesOverAverage},
};

// The season's tables as the weekly update would have kept them over these
// weeks alone, and the week each place was taken in. The teams are offered
// in team order: the files do not keep the lanes, which only order equal
// scores within a week.
std::vector<SeasonHighBlock> seasonHighs(const Season& season) {
  // Only the running names and scores pass from week to week here, starting from a fresh League,
  // so the tables stored in the files play no part. weekOf runs alongside with the same indices;
  // its element 0 is unused because the entries count from 1.
  League table;
  std::array<int, league::highScoreEntries + 1> weekOf{};
  for (const SeasonWeek& week : season.weeks) {
    // The copy gets the running tables in place of the week's own, so the update weighs this
    // week's scores against the earlier weeks of this season alone, and the season itself stays
    // unchanged.
    League offered = week.league;
    offered.highNames = table.highNames;
    offered.highScores = table.highScores;
    std::iota(offered.laneOrder.begin() + 1, offered.laneOrder.begin() + 1 + offered.teamCount, 1);
    weekly::updateHighScores(offered);
    // The loop overwrites weekOf entry by entry, while a place that moved needs the week of its
    // old position, which may already have been replaced. Hence the copy from before the update.
    const auto weekBefore = weekOf;
    for (int e = 1; e <= league::highScoreEntries; ++e) {
      if (offered.highNames[e] == table.highNames[e] &&
          offered.highScores[e] == table.highScores[e]) {
        continue;
      }
      // A place that only moved down (or up) keeps the week of its score.
      weekOf[e] = week.number;
      // The entries lie in threes, one group to a category: for e = 5, first is 5 - 4 % 3 = 4, so
      // places 4 to 6 are searched. If a score of week 9 takes entry 4 and pushes one of week 3
      // down to entry 5, the latter is found at its old place 4 and keeps 3, while entry 4 gets 9.
      const int first = e - (e - 1) % 3;
      for (int p = first; p < first + 3; ++p) {
        if (table.highNames[p] == offered.highNames[e] &&
            table.highScores[p] == offered.highScores[e]) {
          weekOf[e] = weekBefore[p];
        }
      }
    }
    table.highNames = offered.highNames;
    table.highScores = offered.highScores;
  }
  // The table is otherwise a bare League, so the settings for the kind of league come from the
  // latest week before highScoreBlocks reads it. This needs at least one week, which seasonHonours
  // checks before it calls.
  const League& latest = season.latest();
  table.scratchLeague = latest.scratchLeague;
  table.mixedLeague = latest.mixedLeague;
  table.manualTeamHandicap = latest.manualTeamHandicap;
  std::vector<SeasonHighBlock> blocks;
  for (const HighScoreBlock& block : highScoreBlocks(table)) {
    SeasonHighBlock out{block.holders, {}};
    for (const HighScoreCategory& category : block.categories) {
      SeasonHighCategory high{category.title, {}};
      for (std::size_t p = 0; p < 3; ++p) {
        // place.entry is the index in the score table and so in weekOf too. A place left out here
        // keeps week number 0, the mark by which honoursCsv and honoursLines pass over it.
        const HighScorePlace& place = category.places[p];
        // A place taken by a score of 0 (a team that did not bowl) is no honour.
        if (place.score > 0) high.places[p] = {place.name, place.score, weekOf[place.entry]};
      }
      out.categories.push_back(std::move(high));
    }
    blocks.push_back(std::move(out));
  }
  return blocks;
}

// Appends what one person achieved in one week: the games in order, then the series. The kinds are
// tested independently, so a 300 game on a 190 average gives two achievements with the default
// limits, one for the score and one for being 110 over.
void addAchievements(std::vector<Achievement>& out, std::size_t personIndex, const PersonWeek& week,
                     const HonourThresholds& limits) {
  const auto add = [&](AchievementKind kind, int gameNumber, float score, float average) {
    out.push_back({week.week, personIndex, kind, gameNumber, score, average});
  };
  // The 0 only fills the record when there is no starting average. The tests against the average
  // ask for startAverage itself, or a first game of 120 would count as 120 over.
  const float average = week.startAverage.value_or(0);
  for (int g = 0; g < 3; ++g) {
    const float game = week.games[static_cast<std::size_t>(g)];
    if (game <= 0) continue;
    if (limits.game > 0 && game >= static_cast<float>(limits.game)) {
      add(AchievementKind::game, g + 1, game, average);
    }
    if (limits.gameOverAverage > 0 && week.startAverage &&
        game - average >= static_cast<float>(limits.gameOverAverage)) {
      add(AchievementKind::gameOverAverage, g + 1, game, average);
    }
  }
  if (week.series <= 0) return;
  if (limits.series > 0 && week.series >= static_cast<float>(limits.series)) {
    add(AchievementKind::series, 0, week.series, average);
  }
  // A 160 average makes 480 over three games, so a limit of 150 is reached from a series of 630.
  if (limits.seriesOverAverage > 0 && week.startAverage &&
      week.series - 3 * average >= static_cast<float>(limits.seriesOverAverage)) {
    add(AchievementKind::seriesOverAverage, 0, week.series, average);
  }
}

std::string whole(float value) {
  return figureText(value);
}

// What the achievement is, in the CSV's first column.
std::string honourName(AchievementKind kind, const HonourThresholds& limits) {
  switch (kind) {
    case AchievementKind::game:
      return "Game of " + std::to_string(limits.game) + " or more";
    case AchievementKind::series:
      return "Series of " + std::to_string(limits.series) + " or more";
    case AchievementKind::gameOverAverage:
      return "Game " + std::to_string(limits.gameOverAverage) + " or more over average";
    case AchievementKind::seriesOverAverage:
      return "Series " + std::to_string(limits.seriesOverAverage) +
             " or more over three times average";
  }
  return {};
}

// Subtracts the same one or three averages that addAchievements tested, so the surplus shown
// agrees with the limit that was met; the two have to change together. The plain kinds give 0, and
// callers ask aboveAverage before showing the figure.
float overAverage(const Achievement& a) {
  return a.kind == AchievementKind::seriesOverAverage ? a.score - 3 * a.startAverage
         : a.kind == AchievementKind::gameOverAverage ? a.score - a.startAverage
                                                      : 0;
}

bool aboveAverage(AchievementKind kind) {
  return kind == AchievementKind::gameOverAverage || kind == AchievementKind::seriesOverAverage;
}

// The team a line bowled for, or "" for a sub.
std::string teamNameOf(const Season& season, const PersonLine& line, std::size_t week) {
  // The name is read from that week's league, so a team renamed later appears under the name it
  // had when the line was bowled.
  return line.kind == PersonKind::bowler ? season.weeks[week].league.teamNames[line.team]
                                         : std::string();
}

// The team of the bowler who took a high place in that week, where a
// bowler of that name bowled then.
std::string teamOfHolder(const Season& season, const std::string& name, int weekNumber) {
  // Names are compared exactly, and only a bowler with a record in that very week counts. If two
  // bowlers share the name, the first in the order of people decides; with no match the team stays
  // empty.
  for (std::size_t w = 0; w < season.weeks.size(); ++w) {
    if (season.weeks[w].number != weekNumber) continue;
    for (const PersonLine& line : season.people) {
      if (line.kind == PersonKind::bowler && line.name == name && line.weekAt(w) != nullptr) {
        return teamNameOf(season, line, w);
      }
    }
  }
  return {};
}

// Gives an empty text when no week has the number, as for a half whose last week is not among the
// season's weeks.
std::string dateOfWeek(const Season& season, int weekNumber) {
  for (const SeasonWeek& week : season.weeks) {
    if (week.number == weekNumber) return basics::withoutBlanksAround(week.league.weekDate);
  }
  return {};
}

// The halves won so far, as the side file keeps them for the latest week.
std::vector<HalfWinner> halfWinners(const Season& season) {
  const league::League& latest = season.latest();
  const league::HalfRules& rules = latest.side.halves.rules;
  std::vector<HalfWinner> halves;
  if (!weekly::inHalves(rules)) return halves;
  for (const auto& [half, team] :
       weekly::keptWeekHalf(latest.side, league::weekKeyOf(latest)).winners) {
    // The number is checked before it serves as an index into teamNames; a winner such as team 0
    // is left out.
    if (team < 1 || team > league::maxTeams) continue;
    halves.push_back({half, weekly::halfFirstWeek(rules, half), weekly::halfLastWeek(rules, half),
                      latest.teamNames[team]});
  }
  return halves;
}

}  // namespace

std::string parseHonourThresholds(std::string_view text, HonourThresholds& thresholds) {
  // Values go into a copy that is handed over only after the last part has been read. With
  // "game=290,series=x" the error returns and the caller's game limit keeps its old value. An
  // empty text changes nothing and is no error, and a name given twice takes the later number.
  HonourThresholds read = thresholds;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    // The text becomes empty after the last part, which ends the loop. So "game=290," passes with
    // its trailing comma, while "game=290,,series=700" is refused for the empty part between the
    // commas.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const std::size_t equals = part.find('=');
    const std::string_view name = part.substr(0, equals);
    const ThresholdName* known = nullptr;
    for (const ThresholdName& threshold : kThresholdNames) {
      if (threshold.name == name) known = &threshold;
    }
    // Without "=" the whole part is taken as the name, so a bare "game" is known and needs the
    // second test. That test also protects the substr below, where npos + 1 would wrap to 0 and
    // take the whole part for the number.
    if (known == nullptr || equals == std::string_view::npos) {
      return "--honours takes game=, series=, game-over= and series-over= with a number, not '" +
             std::string(part) + "'";
    }
    const std::string_view digits = part.substr(equals + 1);
    const std::optional<int> value = basics::digitsValue(digits, 4);
    if (!value) {
      return "--honours: " + std::string(name) + " needs a whole number from 0 to 9999, not '" +
             std::string(digits) + "'";
    }
    read.*(known->value) = *value;
  }
  thresholds = read;
  return {};
}

std::string halfText(const HalfWinner& half) {
  const std::string name = "Half " + std::to_string(half.half);
  if (half.lastWeek == 0) return name + ", from week " + std::to_string(half.firstWeek);
  return name + ", " + reports::weekSpan(half.firstWeek, half.lastWeek);
}

Honours seasonHonours(const Season& season, const HonourThresholds& thresholds) {
  Honours honours;
  honours.thresholds = thresholds;
  // The tables and the halves both ask for the latest week, so a season without weeks has to leave
  // here, with its thresholds set and the lists empty.
  if (season.weeks.empty()) return honours;
  honours.highs = seasonHighs(season);
  honours.halves = halfWinners(season);
  // Weeks form the outer loop so that the achievements come out grouped by week; honoursLines
  // relies on this when it prints a heading at each change of week.
  for (std::size_t w = 0; w < season.weeks.size(); ++w) {
    for (std::size_t p = 0; p < season.people.size(); ++p) {
      if (const PersonWeek* week = season.people[p].weekAt(w)) {
        addAchievements(honours.achievements, p, *week, thresholds);
      }
    }
  }
  return honours;
}

std::string achievementText(const Achievement& achievement) {
  // Game number 0 marks a series and picks the wording throughout: a 650 series on a 160 average
  // reads "650 series, 170 over three times a 160 average".
  const bool game = achievement.gameNumber != 0;
  std::string text = whole(achievement.score) + (game ? " game" : " series");
  if (aboveAverage(achievement.kind)) {
    text += ", " + whole(overAverage(achievement)) + " over " + (game ? "a " : "three times a ") +
            whole(achievement.startAverage) + " average";
  }
  return text;
}

std::string honoursCsv(const Season& season, const Honours& honours) {
  const auto text = [](const std::string& cp437) { return platform::cp437ToUtf8(cp437); };
  // Each record below has to fill these ten columns in this order, with an empty text where a
  // column does not apply.
  std::string table = csvRecord(
      {"Honour", "Place", "Name", "Team", "Week", "Date", "Game", "Score", "Average", "Over"});
  for (const SeasonHighBlock& block : honours.highs) {
    for (const SeasonHighCategory& category : block.categories) {
      for (std::size_t p = 0; p < 3; ++p) {
        const SeasonHighPlace& place = category.places[p];
        if (place.weekNumber == 0) continue;
        const bool teams = block.holders == "Teams";
        table += csvRecord(
            {std::string(block.holders) + ": " + std::string(category.title), std::to_string(p + 1),
             text(place.name),
             teams ? std::string() : text(teamOfHolder(season, place.name, place.weekNumber)),
             std::to_string(place.weekNumber), text(dateOfWeek(season, place.weekNumber)), "",
             whole(place.score), "", ""});
      }
    }
  }
  for (const HalfWinner& half : honours.halves) {
    // A half is dated by its last week, so week and date stay empty where the rules give no end.
    // The team is the winner and stands under both Name and Team.
    table +=
        csvRecord({halfText(half) + ": winner", "1", text(half.team), text(half.team),
                   half.lastWeek == 0 ? std::string() : std::to_string(half.lastWeek),
                   half.lastWeek == 0 ? std::string() : text(dateOfWeek(season, half.lastWeek)), "",
                   "", "", ""});
  }
  for (const Achievement& a : honours.achievements) {
    const PersonLine& line = season.people[a.person];
    const SeasonWeek& week = season.weeks[a.week];
    const bool over = aboveAverage(a.kind);
    table += csvRecord({honourName(a.kind, honours.thresholds), "", text(line.name),
                        text(teamNameOf(season, line, a.week)), std::to_string(week.number),
                        text(basics::withoutBlanksAround(week.league.weekDate)),
                        a.gameNumber == 0 ? std::string() : std::to_string(a.gameNumber),
                        whole(a.score), over ? whole(a.startAverage) : std::string(),
                        over ? whole(overAverage(a)) : std::string()});
  }
  return table;
}

std::vector<std::string> honoursLines(const Season& season, const Honours& honours) {
  std::vector<std::string> lines;
  for (const SeasonHighBlock& block : honours.highs) {
    for (const SeasonHighCategory& category : block.categories) {
      lines.push_back(std::string(block.holders) + ": " + std::string(category.title));
      bool any = false;
      for (std::size_t p = 0; p < 3; ++p) {
        const SeasonHighPlace& place = category.places[p];
        if (place.weekNumber == 0) continue;
        any = true;
        const std::string name = basics::padded(place.name, 30);
        lines.push_back("  " + std::to_string(p + 1) + "." +
                        basics::formatMask(place.score, "######") + "  " + name + "  week " +
                        std::to_string(place.weekNumber));
      }
      if (!any) lines.push_back("  none yet");
    }
  }
  if (!honours.halves.empty()) {
    lines.push_back("");
    lines.push_back("Halves");
    for (const HalfWinner& half : honours.halves) {
      lines.push_back("  " + halfText(half) + ": " + half.team);
    }
  }
  lines.push_back("");
  lines.push_back("Achievements");
  if (honours.achievements.empty()) lines.push_back("  none yet");
  // The number of weeks is an index that no achievement has, so the first achievement opens with a
  // week heading.
  std::size_t lastWeek = season.weeks.size();
  for (const Achievement& a : honours.achievements) {
    if (a.week != lastWeek) {
      const SeasonWeek& week = season.weeks[a.week];
      lines.push_back("  Week " + std::to_string(week.number) + ", " +
                      basics::withoutBlanksAround(week.league.weekDate));
      lastWeek = a.week;
    }
    const PersonLine& line = season.people[a.person];
    const std::string team = teamNameOf(season, line, a.week);
    // Subs are asked for first because teamNameOf gives them an empty text too; a bowler with an
    // empty one belongs to a team without a name and is shown by its number.
    const std::string where = line.kind == PersonKind::sub ? std::string("sub")
                              : team.empty()               ? "team " + std::to_string(line.team)
                                                           : team;
    lines.push_back("    " + line.name + " (" + where + "): " + achievementText(a));
  }
  return lines;
}

}  // namespace tallix::season
