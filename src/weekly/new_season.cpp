/*
 * Carries bowlers and subs from one season into the next. startNewSeason clears the figures down
 * to sex and entering average, so lastSeasonAverages has to work from the league as it stood
 * before that, while games and pins are still there. Its record belongs to one week;
 * keepLastSeason hands it on to the next week as a night finishes, and lastSeasonAverage looks a
 * person up in it by name.
 */
#include "weekly/new_season.h"

#include <algorithm>

#include "league/side_entries.h"
#include "league/unearned_points.h"
#include "weekly/weekly_update.h"

namespace tallix::weekly {
namespace {

using league::Figures;
using league::LastSeasonWeek;
namespace item = league::item;

constexpr float keepMode = 2;
constexpr float calculateMode = 1;

// A person's new season: nothing of last season but the sex and the
// entering average.
void newSeasonFigures(const league::League& league, Figures& figures,
                      const NewSeasonChoices& choices) {
  // Average and sex are read before fill(0) wipes them, and the handicap is set last because it is
  // worked from the new average. Without an entering average the mode is 1 and the average 0.
  const std::optional<float> average = enteringAverage(figures, choices);
  const float sex = figures[item::sex];
  figures.fill(0);
  figures[item::sex] = sex;
  figures[item::averageMode] = average ? keepMode : calculateMode;
  figures[item::average] = average.value_or(0);
  figures[item::handicapNextWeek] = bowlerHandicap(league, figures[item::average]);
}

auto findWeek(auto& weeks, const league::WeekKey& week) {
  return std::find_if(weeks.begin(), weeks.end(),
                      [&](const LastSeasonWeek& kept) { return kept.week == week; });
}

// The name as the side file gives it back.
std::string keptName(const std::string& name) {
  // Storing and looking up both go through here; a name that keptDate alters would otherwise not
  // be found again.
  return league::keptDate(name);
}

// Each regular bowler's and roster sub's name and figures.
template <typename Visit>
void forEachPerson(const league::SavedLeague& league, Visit visit) {
  for (int team = 1; team <= league.teamCount && team <= league::maxTeams; ++team) {
    for (int slot = 1; slot <= league.bowlersPerTeam && slot <= league::maxBowlersPerTeam; ++slot) {
      visit(league.bowlerNames[team][slot], league.figures[team][slot]);
    }
  }
  for (int sub = 1; sub <= league.subCount && sub <= league::maxSubs; ++sub) {
    visit(league.subNames[sub], league.subFigures[sub]);
  }
}

// Still to bowl the games for which the league keeps an entering average.
bool stillEntering(const league::SavedLeague& league, const Figures& figures) {
  // With averageGames 12, a bowler at 9 games is still entering and one at 12 is not; with 0
  // nobody ever stops.
  return league.averageGames == 0 || figures[item::gamesBowled] < league.averageGames;
}

}  // namespace

std::optional<float> enteringAverage(const Figures& last, const NewSeasonChoices& choices) {
  const float games = last[item::gamesBowled];
  // games > 0 counts even when leastGames is 0, so nobody without a game gets a calculated
  // average. With leastGames 21, a bowler of 20 games falls through to last season's entering
  // average, if that may be kept.
  if (games > 0 && games >= static_cast<float>(choices.leastGames)) {
    return calculatedAverage(last[item::totalPins], games);
  }
  if (choices.keepEnteringAverage && last[item::averageMode] == keepMode &&
      last[item::average] > 0) {
    return last[item::average];
  }
  return std::nullopt;
}

void startNewSeason(league::League& league, const NewSeasonChoices& choices) {
  for (int team = 1; team <= league::maxTeams; ++team) {
    league.figures[team][0].fill(0);
    for (int slot = 1; slot <= league::maxSlot; ++slot) {
      Figures& figures = league.figures[team][slot];
      // The loops cover the whole tables, not just the counts, so that old figures beyond them do
      // not come back when the league grows.
      if (team <= league.teamCount && slot <= league.bowlersPerTeam) {
        newSeasonFigures(league, figures, choices);
      } else {
        figures.fill(0);
      }
    }
  }
  for (int sub = 0; sub <= league::maxSubs; ++sub) {
    Figures& figures = league.subFigures[sub];
    if (sub >= 1 && sub <= league.subCount) {
      newSeasonFigures(league, figures, choices);
    } else {
      figures.fill(0);
    }
  }
  league.highNames.fill("");
  league.highScores.fill(0);
  league.markChanged();
}

LastSeasonWeek lastSeasonAverages(const league::SavedLeague& last, const league::WeekKey& week) {
  LastSeasonWeek kept{.week = week};
  const auto take = [&](const std::string& name, const Figures& figures) {
    const float games = figures[item::gamesBowled];
    if (games <= 0 || name.empty()) return;
    kept.people.emplace(
        keptName(name),
        league::LastSeasonAverage{calculatedAverage(figures[item::totalPins], games), games});
  };
  forEachPerson(last, take);
  return kept;
}

std::optional<league::LastSeasonAverage> lastSeasonAverage(const league::LeagueSide& side,
                                                           const league::WeekKey& week,
                                                           const std::string& name) {
  const auto kept = findWeek(side.lastSeason, week);
  if (kept == side.lastSeason.end()) return std::nullopt;
  const auto person = kept->people.find(keptName(name));
  if (person == kept->people.end()) return std::nullopt;
  return person->second;
}

void keepLastSeason(league::LeagueSide& side, const std::optional<league::WeekKey>& weekBefore,
                    const league::SavedLeague& after) {
  const league::WeekKey week = league::weekKeyOf(after);
  auto& weeks = side.lastSeason;
  // A night finished again after a correction replaces its week's record instead of adding a
  // second. This comes before findWeek, as erasing could invalidate the iterator it gives.
  std::erase_if(weeks, [&](const LastSeasonWeek& w) { return w.week == week; });
  if (!weekBefore) return;
  const auto previous = findWeek(weeks, *weekBefore);
  if (previous == weeks.end()) return;
  LastSeasonWeek kept{.week = week};
  const auto carry = [&](const std::string& name, const Figures& figures) {
    const auto person = previous->people.find(keptName(name));
    // The games are those after tonight: with averageGames 12, a bowler going from 9 to 12 is
    // dropped here, and later weeks, which copy from this one, leave him out too.
    if (person != previous->people.end() && stillEntering(after, figures)) {
      kept.people.insert(*person);
    }
  };
  forEachPerson(after, carry);
  // An empty record is not kept, so the next week finds no previous one and the carrying ends.
  if (!kept.people.empty()) weeks.push_back(std::move(kept));
}

}  // namespace tallix::weekly
