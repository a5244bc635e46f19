#pragma once
// League, Rules: the rules the league sets once for its nights (how an
// absent bowler and a vacant place are scored, how far a handicap may go,
// the bye team and what a team must bowl to earn its points against it,
// the season's halves and its position rounds), kept in the data
// directory's side file, LEAGUE.TXT. The form shows the
// rules the file holds, one field a rule, and saves them there on Y.

#include "forms/screen_context.h"

namespace tallix::screens {

// The help topics of the form: the menu item's, then one for each field.
namespace rulesHelp {
inline constexpr int item = 90;
inline constexpr int absenteeScore = 91;
inline constexpr int absenteePins = 92;
inline constexpr int absenteePercent = 93;
inline constexpr int absenteeHandicap = 94;
inline constexpr int vacancyScore = 95;
inline constexpr int vacancyScoreWomen = 96;
inline constexpr int vacancyHandicap = 97;
inline constexpr int handicapCap = 98;
inline constexpr int negativeHandicap = 99;
inline constexpr int byeTeam = 88;
inline constexpr int earningRule = 89;
inline constexpr int halves = 146;
inline constexpr int lastWeek = 147;
inline constexpr int positionRounds = 148;
inline constexpr int positionWeeks = 149;
}  // namespace rulesHelp

// Paints every rule, then edits them; a field whose rule does not apply
// (the pins of an absentee score that is typed) is passed by. A value is
// kept when its field is left with Enter or Down and passes its check, else
// the error tone sounds and the field is edited again; Up goes back. After
// the last field, "Is this correct (Y/N)?": Y saves the rules in the side
// file (the league in memory works by them from then on, its bowlers'
// handicaps for next week worked again), N edits them again. Esc, in a
// field or at the question, leaves with nothing saved (lastKey 27). A side
// file that cannot be used, or a night under way, is said and nothing is
// edited.
void editLeagueRules(forms::ScreenContext& ctx);

}  // namespace tallix::screens
