#pragma once
// One team's score sheet: a line per regular bowler and per sub of the week,
// each with its handicap (where it is entered) and three games, then the
// team's totals, handicap and handicapped pins. It edits the team's
// TeamSheet; the rules of the sheet are weekly/team_sheet.h's.

#include <array>
#include <optional>

#include "forms/screen_context.h"
#include "league/league.h"

namespace tallix::screens {

enum class SheetEnd {
  confirmed,  // the secretary answered Y: the sheet is closed, the team not yet committed
  redoSubs,   // PgUp: the sheet is closed and the team's subs are asked again
  left,       // a sheet being corrected left with Esc at the confirmation
};

// What a team's sheet remembers when it is started again after PgUp.
struct SheetMemory {
  // Set by an "N" at the confirmation: a sheet started while it is set shows
  // every stored value before the editing starts; "Y" clears it.
  bool restartShown = false;
  // A line totalled without pins has no handicap for the week; the handicap
  // it had is held here and comes back when the line gets pins after all.
  std::array<std::optional<float>, league::maxSlot + 1> heldHandicap{};
  // A confirmed sheet entered again to correct it: the team's handicap typed
  // by hand is offered as it was, and Esc at the confirmation leaves it.
  bool correcting = false;
  // The line the next editing walk starts on (its first field): a sheet a
  // file filled starts at its first value to type; every walk after it at
  // line 1.
  int firstEditLine = 1;
};

// Walks the sheet's lines, storing what is typed into the sheet.
SheetEnd enterScoreSheet(forms::ScreenContext& ctx, league::TeamSheet& sheet, SheetMemory& memory);

}  // namespace tallix::screens
