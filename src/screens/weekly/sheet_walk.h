#pragma once
// The way through a team's score sheet: from each field, by the key that left
// it, to the next field. The same for a line's handicap and its games: Up
// goes back without storing, PgUp redoes the team's subs, Esc totals the
// sheet, and any other key stores the value and goes on.

namespace tallix::screens {

// The fields of a sheet line in the order the walk takes them; the handicap
// is on the sheet only where it is entered.
enum class SheetField { handicap, game1, game2, game3 };

struct SheetPlace {
  int line = 1;
  SheetField field = SheetField::game1;
  bool operator==(const SheetPlace&) const = default;
};

struct SheetStep {
  enum class Kind {
    onward,    // the value is stored and the walk goes to `to`
    back,      // back to `to`, the field before
    refused,   // Up in the sheet's first field: the error tone, the field again
    redoSubs,  // PgUp: the sheet closes and the team's subs are asked again
    total,     // Esc: the sheet is totalled
  };
  Kind kind = Kind::onward;
  SheetPlace to{};  // for onward and back
  bool operator==(const SheetStep&) const = default;
};

// Where the walk goes from `at` after the key that left it. Before game 1
// comes the handicap where the sheet has one, before a line's first field
// the line above's game 3; after game 3 comes the next line's first field
// (the caller knows when that is past the last line).
SheetStep sheetStep(int key, SheetPlace at, bool handicapOnSheet);

}  // namespace tallix::screens
