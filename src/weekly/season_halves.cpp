/*
 * Counts a half's standings by subtraction: the season's running figures less those each team had
 * when the half began. keepHalfWeek writes one record per week into side.halves.weeks, built from
 * the record of the week before, and keptWeekHalf reads it back for teamHalf and the sort. The
 * starting figures of a later half are therefore handed on from night to night, and a week missing
 * from that chain leaves the rest of the half without a known start. Its standings are then the
 * season's.
 */
#include "weekly/season_halves.h"

#include <algorithm>

#include "weekly/standings_order.h"

namespace tallix::weekly {
namespace {

using league::HalfRules;
using league::HalfStart;
using league::HalfWeek;
using league::LeagueSide;
using league::SavedLeague;
using league::WeekKey;
namespace teamItem = league::teamItem;

// Null when the week has no record. The pointer goes into side.halves.weeks, so it must not be
// held across a change to that vector.
const HalfWeek* keptWeek(const LeagueSide& side, const WeekKey& week) {
  const auto& weeks = side.halves.weeks;
  const auto kept =
      std::find_if(weeks.begin(), weeks.end(), [&](const HalfWeek& w) { return w.week == week; });
  return kept == weeks.end() ? nullptr : &*kept;
}

// The half of a kept week: its own, or the rules' where it does not say.
int halfOfKept(const HalfRules& rules, const HalfWeek& kept) {
  return kept.half != 0 ? kept.half : halfOfWeek(rules, kept.week.week);
}

// Row 0 of a team's figures is the team's own. Unearned points are not among them, so the caller
// passes them in.
HalfStart startOf(const SavedLeague& league, int team, float unearned) {
  const auto& f = league.figures[team][0];
  return {.won = f[teamItem::gamesWon],
          .unearned = unearned,
          .pins = f[teamItem::totalPins],
          .games = f[teamItem::gamesBowled]};
}

int winnerOf(const SavedLeague& league, const WeekHalf& half, const league::TeamPoints& unearned) {
  const std::vector<int> order = teamsInStandingsOrder(league, half, unearned);
  return order.empty() ? 0 : order.front();
}

}  // namespace

bool inHalves(const HalfRules& rules) {
  return rules.halfStarts.size() >= 2;
}

int halfCount(const HalfRules& rules) {
  return inHalves(rules) ? static_cast<int>(rules.halfStarts.size()) : 1;
}

// The first start is never compared, so a week before it still counts as half 1. The last start
// reached wins, which needs the starts to be rising: with starts 1 and 16, week 15 gives 1 and
// week 16 gives 2.
int halfOfWeek(const HalfRules& rules, int week) {
  if (!inHalves(rules)) return 1;
  int half = 1;
  for (std::size_t k = 1; k < rules.halfStarts.size(); ++k) {
    if (week >= rules.halfStarts[k]) half = static_cast<int>(k) + 1;
  }
  return half;
}

int halfFirstWeek(const HalfRules& rules, int half) {
  if (rules.halfStarts.empty() || half < 1) return 1;
  if (half > static_cast<int>(rules.halfStarts.size())) return rules.halfStarts.back();
  return rules.halfStarts[static_cast<std::size_t>(half - 1)];
}

// With starts 1 and 16 and last week 30, half 1 ends in week 15 and half 2 in week 30. A last week
// that lies before the half's own start counts as not known.
int halfLastWeek(const HalfRules& rules, int half) {
  if (half < halfCount(rules)) return halfFirstWeek(rules, half + 1) - 1;
  if (half == halfCount(rules) && rules.lastWeek >= halfFirstWeek(rules, half)) {
    return rules.lastWeek;
  }
  return 0;
}

std::vector<int> positionRoundWeeks(const HalfRules& rules) {
  switch (rules.positionRounds) {
    case league::PositionRounds::listed:
      return rules.positionWeeks;
    case league::PositionRounds::lastWeekOfHalf: {
      std::vector<int> weeks;
      for (int half = 1; half <= halfCount(rules); ++half) {
        const int last = halfLastWeek(rules, half);
        // An unknown end (0) is passed over, and a week no later than the one before it is
        // dropped, so the list rises without duplicates.
        if (last >= 1 && (weeks.empty() || last > weeks.back())) weeks.push_back(last);
      }
      return weeks;
    }
    case league::PositionRounds::none:
      break;
  }
  return {};
}

bool isPositionRound(const HalfRules& rules, int week) {
  const std::vector<int> weeks = positionRoundWeeks(rules);
  return std::find(weeks.begin(), weeks.end(), week) != weeks.end();
}

WeekHalf keptWeekHalf(const LeagueSide& side, const WeekKey& week) {
  const HalfRules& rules = side.halves.rules;
  WeekHalf half;
  const HalfWeek* kept = keptWeek(side, week);
  half.half = kept != nullptr ? halfOfKept(rules, *kept) : halfOfWeek(rules, week.week);
  half.firstWeek = halfFirstWeek(rules, half.half);
  // A record is proof enough for a later half, because keepHalfWeek keeps none when the start is
  // missing.
  half.startKnown = half.half == 1 || kept != nullptr;
  if (kept != nullptr) {
    for (const auto& [team, start] : kept->teams) {
      // The team number comes from kept data and indexes a fixed array, so one out of range is
      // skipped.
      if (team >= 1 && team <= league::maxTeams) half.start[static_cast<std::size_t>(team)] = start;
    }
    half.winners = kept->winners;
  }
  return half;
}

TeamHalf teamHalf(const SavedLeague& league, const WeekHalf& half, int team, float seasonUnearned) {
  const auto& f = league.figures[team][0];
  // An unknown start becomes all zeros, and the subtractions below then give the season's figures.
  const HalfStart start =
      half.startKnown ? half.start[static_cast<std::size_t>(team)] : HalfStart{};
  TeamHalf figures;
  figures.won = f[teamItem::gamesWon] - start.won;
  figures.unearned = seasonUnearned - start.unearned;
  figures.pins = f[teamItem::totalPins] - start.pins;
  figures.games = f[teamItem::gamesBowled] - start.games;
  const float possible = static_cast<float>(3 * league.pointsPerGame + league.pointsPerSeries);
  // Lost points are what remains of those at stake. With 2 points a game and 1 a series, three
  // games are worth 7, so 30 games make 70; 40 won and 3 unearned leave 27 lost.
  figures.lost = possible * figures.games / 3 - figures.won - figures.unearned;
  return figures;
}

std::vector<int> teamsInStandingsOrder(const SavedLeague& league, const WeekHalf& half,
                                       const league::TeamPoints& seasonUnearned) {
  struct Row {
    int team;
    TeamHalf figures;
  };
  std::vector<Row> rows;
  for (int team = 1; team <= league.teamCount && team <= league::maxTeams; ++team) {
    rows.push_back({team, teamHalf(league, half, team, seasonUnearned[team])});
  }
  // The key holds won points and pins alone, so unearned points never move a team in the order.
  sortInStandingsOrder(
      rows, [](const Row& row) { return standingsKey(row.figures.won, row.figures.pins); });
  std::vector<int> order;
  for (const Row& row : rows) order.push_back(row.team);
  return order;
}

std::vector<int> positionRoundLanes(const SavedLeague& league, const LeagueSide& side,
                                    const WeekKey& weekBefore) {
  // The half is that of the week before, so a round in the first week of a new half is paired by
  // the standings of the half just ended.
  return teamsInStandingsOrder(league, keptWeekHalf(side, weekBefore),
                               league::unearnedUpTo(side, weekBefore));
}

void keepHalfWeek(LeagueSide& side, const SavedLeague& before,
                  const std::optional<WeekKey>& weekBefore, const SavedLeague& after) {
  const HalfRules& rules = side.halves.rules;
  const WeekKey week = league::weekKeyOf(after);
  auto& weeks = side.halves.weeks;
  // Takes away a record from an earlier run of the same week, which would otherwise outlive a
  // rerun that keeps nothing.
  const auto forget = [&] {
    std::erase_if(weeks, [&](const HalfWeek& w) { return w.week == week; });
  };
  if (!inHalves(rules)) return;

  const int half = halfOfWeek(rules, week.week);
  HalfWeek kept{.week = week, .half = half};
  // The week before: its half as it was kept, or the rules' for a week of
  // this season's; none before the season's first night (a week 0, or a
  // week not before tonight's, which is another season's).
  std::optional<WeekHalf> previous;
  int halfBefore = 0;
  league::TeamPoints unearnedBefore{};
  if (weekBefore && weekBefore->week >= 1 && weekBefore->week < week.week) {
    previous = keptWeekHalf(side, *weekBefore);
    halfBefore = previous->half;
    // Winners are carried forward, so the latest record names those of the earlier halves too.
    kept.winners = previous->winners;
    unearnedBefore = league::unearnedUpTo(side, *weekBefore);
  }
  // With no usable week before, halfBefore is 0 and tonight counts as the beginning of its half.
  const bool begunTonight = halfBefore < half;
  // Normally the winner was set in the half's last week. If that week was skipped, say from week
  // 14 to 16 with the second half starting in 16, `before` still holds the half's final figures
  // and the winner is worked out here.
  if (begunTonight && previous && previous->startKnown && !kept.winners.contains(halfBefore)) {
    kept.winners[halfBefore] = winnerOf(before, *previous, unearnedBefore);
  }
  if (half >= 2) {
    if (begunTonight) {
      const league::TeamPoints& unearned = unearnedBefore;
      for (int team = 1; team <= before.teamCount && team <= league::maxTeams; ++team) {
        kept.teams[team] = startOf(before, team, unearned[team]);
      }
    } else if (previous && previous->half == half && previous->startKnown) {
      // The start is copied unchanged, so every record of the half subtracts the same figures.
      for (int team = 1; team <= after.teamCount && team <= league::maxTeams; ++team) {
        kept.teams[team] = previous->start[static_cast<std::size_t>(team)];
      }
    } else {
      forget();  // the half's start is not known: its standings are the season's
      return;
    }
  }
  // The season's last half has no later night to settle its winner, so it must be done now, from
  // the figures after tonight's games.
  if (halfLastWeek(rules, half) == week.week) {
    WeekHalf tonight;
    tonight.half = half;
    for (const auto& [team, start] : kept.teams)
      tonight.start[static_cast<std::size_t>(team)] = start;
    kept.winners[half] = winnerOf(after, tonight, league::unearnedUpTo(side, week));
  }
  // keptWeekHalf gets the same answer from the rules for such a week, so a record would add
  // nothing.
  if (half == 1 && kept.winners.empty()) {
    forget();
    return;
  }
  const auto existing =
      std::find_if(weeks.begin(), weeks.end(), [&](const HalfWeek& w) { return w.week == week; });
  if (existing != weeks.end()) {
    *existing = std::move(kept);
  } else {
    weeks.push_back(std::move(kept));
  }
}

}  // namespace tallix::weekly
