/*
 * Lays a finished Season out as rows of fixed-width columns, changing nothing in it. The public
 * functions pick a place, a team or the notes, and the rows come from the weeks stored in the
 * line, whose index leads back to the SeasonWeek for its number and date. Each column's width is
 * that of its mask, so text standing in for a figure must be just as wide.
 */
#include "season/season_text.h"

#include <string_view>

#include "basics/number_forms.h"
#include "basics/plain_text.h"

namespace tallix::season {
namespace {

std::string figure(float value, std::string_view mask) {
  return basics::formatMask(value, mask);
}

// The week's date, cut or padded to its column.
std::string dateColumn(const league::League& league) {
  return basics::fittedLeft(basics::withoutBlanksAround(league.weekDate), 18);
}

void addLine(std::vector<std::string>& lines, const Season& season, const PersonLine& line) {
  // The team is named as in the last week this line was in, which may differ from its name now.
  const league::League& latest = season.weeks[line.weeks.back().week].league;
  const std::string where =
      line.kind == PersonKind::bowler
          ? "bowler " + std::to_string(line.place) + " of " + latest.teamNames[line.team]
          : "sub " + std::to_string(line.place);
  lines.push_back(line.name + ", " + where + ", " + season.weeksOf(line));
  lines.push_back("Week  Date                G1   G2   G3 Series Hdcp   Pins Games  Ave");
  for (const PersonWeek& week : line.weeks) {
    const SeasonWeek& seasonWeek = season.weeks[week.week];
    std::string row = figure(static_cast<float>(seasonWeek.number), "####") + "  " +
                      dateColumn(seasonWeek.league);
    if (week.bowled()) {
      for (const float game : week.games) row += figure(game, "#####");
      row += figure(week.series, "#######");
    } else {
      // Three dashes of 5 columns and one of 7 fill the same 22 columns as the games and series,
      // which keeps the figures after them in place.
      row += "    -    -    -      -";
    }
    // These are totals of the season so far, so they are shown for a week without games too.
    row += figure(week.handicapThisWeek, "#####") + figure(week.totalPins, "#######") +
           figure(week.gamesBowled, "######") + figure(week.average, "#####");
    lines.push_back(row);
  }
}

}  // namespace

// Season::people is already sorted by first week within a place, so the lines come out oldest
// first without sorting here.
std::vector<std::string> placeLines(const Season& season, PersonKind kind, int team, int place) {
  std::vector<std::string> lines;
  for (const PersonLine& line : season.people) {
    if (line.kind != kind || line.team != team || line.place != place) continue;
    // The blank line goes between two lines, not before the first.
    if (!lines.empty()) lines.push_back("");
    addLine(lines, season, line);
  }
  if (lines.empty()) lines.push_back("Nobody bowled in this place in these weeks.");
  return lines;
}

std::vector<std::string> teamLines(const Season& season, int team) {
  // The team must lie between 1 and the season's team count, and team t is at index t - 1. Teams
  // exist only where there are weeks, so back() below has something to read.
  const TeamLine& line = season.teams[static_cast<std::size_t>(team - 1)];
  const TeamWeek& latest = line.weeks.back();
  std::vector<std::string> lines = {
      latest.standing.name + ", place " + std::to_string(latest.standing.place) + " after week " +
          std::to_string(season.weeks.back().number) + ", " +
          basics::trimmedDecimal(latest.standing.won) + " points won",
      season.showsUnearned
          ? "Week  Date                Place Won wk    Won   Lost Unearned    Pins Series"
          : "Week  Date                Place Won wk    Won   Lost    Pins Series"};
  for (const TeamWeek& week : line.weeks) {
    const SeasonWeek& seasonWeek = season.weeks[week.week];
    std::string row = figure(static_cast<float>(seasonWeek.number), "####") + "  " +
                      dateColumn(seasonWeek.league) +
                      figure(static_cast<float>(week.standing.place), "#####");
    // The dash is padded to the seven characters of the mask, and marks points that are unknown
    // rather than 0.
    row += week.wonThisWeek ? figure(*week.wonThisWeek, "#####.#") : std::string("      -");
    row += figure(week.standing.won, "#####.#") + figure(week.standing.lost, "#####.#");
    // Depends on the same flag as the heading above, so heading and rows keep the same columns.
    if (season.showsUnearned) row += figure(week.standing.unearned, "#######.#");
    row += figure(week.standing.pins, "########") + figure(week.series, "#######");
    lines.push_back(row);
  }
  return lines;
}

std::vector<std::string> seasonNoteLines(const Season& season) {
  std::vector<std::string> lines;
  for (const SeasonWeek& week : season.weeks) {
    lines.push_back("Week " + std::to_string(week.number) + ", " +
                    basics::withoutBlanksAround(week.league.weekDate) + ": " + week.fileName);
  }
  for (const std::string& note : season.notes) lines.push_back(note);
  return lines;
}

}  // namespace tallix::season
