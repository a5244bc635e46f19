#pragma once
// A new season from the last: the league's settings, teams, bowlers and
// subs kept, every figure of the season cleared, and each bowler's and
// sub's entering average taken from last season. Last season's final
// averages stay in sight (league/last_season.h) while a bowler is still to
// bowl the games the league keeps the entering average for.

#include <optional>
#include <string>

#include "league/league.h"

namespace tallix::weekly {

// What the secretary chooses for the entering averages.
struct NewSeasonChoices {
  int leastGames = 21;  // games last season for the average of pins over games
  // Fewer games: last season's entering average (none where there was
  // none), or no average.
  bool keepEnteringAverage = true;
};

// The entering average for the new season of a bowler or sub with last
// season's figures: pins over games with the least games or more, else
// last season's kept entering average or none, as the secretary chose.
std::optional<float> enteringAverage(const league::Figures& last, const NewSeasonChoices& choices);

// The league in memory made the new season's, before its week's date and
// number are set: every team's, bowler's and sub's figures and the
// high-score tables cleared, each bowler and sub with his entering average
// kept for the league's averageGames (mode keep) and its handicap, or with
// none (mode calculate); the sex stays. The league is changed.
void startNewSeason(league::League& league, const NewSeasonChoices& choices);

// Last season's final averages of its bowlers and subs who bowled, by name,
// kept for the new season's week.
league::LastSeasonWeek lastSeasonAverages(const league::SavedLeague& last,
                                          const league::WeekKey& week);

// Last season's final average of the name at the league's week, where the
// side keeps one.
std::optional<league::LastSeasonAverage> lastSeasonAverage(const league::LeagueSide& side,
                                                           const league::WeekKey& week,
                                                           const std::string& name);

// At the end of a night: last season's averages kept for the week of
// `after`, of those kept for the week before who are still to bowl the
// games the league keeps an entering average for (every one, where it
// keeps it for the whole season); nothing when none is.
void keepLastSeason(league::LeagueSide& side, const std::optional<league::WeekKey>& weekBefore,
                    const league::SavedLeague& after);

}  // namespace tallix::weekly
