#pragma once
// The steps of a league night that change the league, in their order: the
// night is set up before its date is asked (the week the league is at kept
// where the league keeps unearned points), the entry begins (the league kept
// as it stands, for corrections), each team's confirmed sheet is committed
// and kept, every team entered brings the new subs onto the roster, and the
// points (by the league's earning rule) and high scores finish the night.
// The night's progress (league.night) says how far it got.

#include <functional>

#include "league/league.h"
#include "weekly/earned_points.h"

namespace tallix::weekly {

// A night to come, before its date is asked: nothing of the night before,
// and, where the league keeps unearned points, the week the league is at
// kept as the week before the night, from which the season's go on.
void prepareNight(league::League& league);

// The night's entry begins at its first lane: the league as it stands is
// kept as the night's start, and the roster subs take this week's handicaps.
// The week before that prepareNight kept, and the file the night's scores
// come from, stay with the night.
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

using SheetOfLane = std::function<const league::TeamSheet&(int lane)>;

// The night begun again from its kept start over the league's working
// state (the options of the Options menu as they are now), and lanes
// 1..lastLane confirmed with their sheets; bases, when given, takes each
// team's earning basis from its sheet as it stood at its confirmation.
league::League nightWorkedAgain(const league::League& league, int lastLane,
                                const SheetOfLane& sheetOf, EarningBases* bases = nullptr);

// True while the league's night is not saved: under way, or finished and
// its week not saved yet.
bool nightUnsaved(const league::League& league);

// Every team is entered: the night's new subs join the roster.
void endNightEntry(league::League& league);

// The points of every pair, by the league's earning rule, and the high-score
// tables: the night is done, and stays open to corrections until its week is
// saved. The season's unearned points up to tonight's week are kept in
// league.side, on from the week before the night.
void finishNight(league::League& league);

}  // namespace tallix::weekly
