#pragma once
// A league night of the tests, sheet by sheet, without a screen: Thursday's
// mixed league (four teams of two, three subs, handicap base 200 at 80 %)
// on lanes 2-1 and 4-3, typed right; the night worked from its sheets
// through the league night's own steps.

#include <vector>

#include "league/league.h"

namespace tallix::testing {

using Sheets = std::vector<league::TeamSheet>;

// The league at the start of the night: last week's games cleared.
league::League thursdayNightStart();

// A sheet line: the week's handicap and the three games.
league::SheetLine sheetLine(float handicap, float g1, float g2, float g3);
// A sub made on the spot who keeps the average he brings.
league::SheetSub madeSub(const char* name, float average);

// The night typed right, lane by lane: Gutter Gang; Pin Pals with Lu Lam, a
// new sub; Spares with Hal away and Ivy Irwin from the roster; Strikers, whose
// game 1 ties the Spares at 580.
Sheets thursdaySheets();

// The night from its start with these sheets as far as `lanes` lanes; the
// whole night brings the new subs in and finishes, a night cut short has
// them on the roster as a failure in the middle leaves it.
league::League runThursdayNight(const Sheets& sheets, int lanes = 4);

}  // namespace tallix::testing
