#pragma once
// A team's score sheet as it was confirmed, and the one way it becomes the
// team's week: put onto the team's lines, totalled as the score sheet totals
// it, and committed. Score entry commits through it and a corrected night is
// worked again through it, so that both give the same league.

#include "league/league.h"

namespace tallix::weekly {

// The sheet that the team's first `lines` lines hold as score entry leaves
// them at the confirmation: every line's handicap and games, the subs of
// subUsed (those numbered firstNewSub and up are new, with their records as
// the roster holds them), and the team's handicap entered by hand.
league::TeamSheet sheetOfTeam(const league::League& league, int team, int lines, int firstNewSub);

// The sheet's subs made on the spot.
int newSubsOf(const league::TeamSheet& sheet);

// Puts the sheet onto the team's lines as score entry has them at the
// confirmation: its new subs written to the roster, numbered from
// firstNewSub on; each sub line a copy of its roster record and subUsed
// naming them; every line with the sheet's handicap and games, totalled;
// the team's totals and handicap. Raises illegalFunctionCall for a sheet
// that no score sheet of the league makes (lines and subs that do not fit,
// a sub who is not on the roster).
void putTeamSheet(league::League& league, const league::TeamSheet& sheet, int firstNewSub);

// putTeamSheet, then the team committed.
void commitTeamSheet(league::League& league, const league::TeamSheet& sheet, int firstNewSub);

}  // namespace tallix::weekly
