#pragma once
// The steps of a league night that change the league, in their order: the
// entry begins (the league kept as it stands, for corrections), each team's
// confirmed sheet is committed and kept, every team entered brings the new
// subs onto the roster, and the points and high scores finish the night. The
// night's progress (league.night) says how far it got.

#include "league/league.h"

namespace tallix::weekly {

// The night's entry begins at its first lane: the league as it stands is
// kept as the night's start, and the roster subs take this week's handicaps.
void beginNight(league::League& league);

// The roster number of the first new sub of the next team confirmed: new
// subs are numbered on from the roster at the start and the new subs of the
// teams confirmed before.
int firstNewSub(const league::League& league);

// Commits the confirmed sheet of the team on the next lane and counts it
// with the night: its lane, its new subs, and the sheet itself where the
// night's start is kept. Raises illegalFunctionCall for a sheet of another
// team than the lane's.
void confirmTeamSheet(league::League& league, const league::TeamSheet& sheet);

// Every team is entered: the night's new subs join the roster.
void endNightEntry(league::League& league);

// The points of every pair and the high-score tables: the night is done,
// and stays open to corrections until its week is saved.
void finishNight(league::League& league);

}  // namespace tallix::weekly
