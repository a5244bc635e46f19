#pragma once
// A team of tonight's night corrected before the week is saved: the night is
// worked again from its start, every confirmed sheet in the order the teams
// were confirmed with the corrected one in its place, so that the league is
// exactly the one the night would have given had that sheet been typed right
// (points of both teams of the pair, averages, handicaps, high scores, subs
// and the roster).

#include "league/league.h"

namespace tallix::weekly {

enum class NightCorrection {
  ready,        // lanes 1..teamsConfirmed can be corrected
  noNight,      // no night with confirmed teams and its start kept
  saved,        // the night's week is saved
  editedSince,  // the league was changed after the night in ways the night does not give
};

// Whether the night in the league can be corrected. A league changed after
// the night's sheets (by an editor, the settings, a swap) is not worked
// again, for that would undo the change; the options the night never uses
// (name case, form feed, sound, help panel, retrace wait) may change.
NightCorrection nightCorrection(const league::League& league);

// The league as it stood when the team of `lane` came to be entered: the
// night worked again up to the lane before, and the team's bowlers with
// this week's handicaps; the roster counts the subs at the night's start
// and the new subs of those lanes, as score entry has it.
league::League nightBeforeLane(const league::League& league, int lane);

// How many new subs the sheet of `lane` may make: the roster's room less the
// new subs of the night's other teams.
int newSubRoom(const league::League& league, int lane);

// Works the night again with `sheet` in place of the sheet of `lane` and
// makes the result the league, dataChanged "T". False, and the league left as
// it was, when the night cannot take the sheet: more new subs than the
// roster has room for, or a later team's sub who is one of the new subs
// that the sheet would number differently. Raises illegalFunctionCall when
// the night is not ready for corrections or the lane holds another team.
bool correctNight(league::League& league, int lane, const league::TeamSheet& sheet);

}  // namespace tallix::weekly
