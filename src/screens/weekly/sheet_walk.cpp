/*
 * Maps a key and a place to the next step without touching the sheet, so storing, redrawing and
 * the error tone are left to the caller.
 */
#include "screens/weekly/sheet_walk.h"

#include "textwin/toolkit.h"

namespace tallix::screens {
namespace {

// Valid up to game2 only; sheetStep deals with game3 without calling this.
SheetField after(SheetField field) {
  return static_cast<SheetField>(static_cast<int>(field) + 1);
}

// Not to be called for a line's first field: without handicaps, game1 would give a field the sheet
// lacks.
SheetField before(SheetField field) {
  return static_cast<SheetField>(static_cast<int>(field) - 1);
}

}  // namespace

SheetStep sheetStep(int key, SheetPlace at, bool handicapOnSheet) {
  using Kind = SheetStep::Kind;
  const SheetField first = handicapOnSheet ? SheetField::handicap : SheetField::game1;
  switch (key) {
    case textwin::endKey::pgUp:
      return {Kind::redoSubs};
    case textwin::endKey::esc:
      return {Kind::total};
    case textwin::endKey::up:
      if (at.field != first) return {Kind::back, {at.line, before(at.field)}};
      if (at.line == 1) return {Kind::refused};
      return {Kind::back, {at.line - 1, SheetField::game3}};
    default:
      if (at.field != SheetField::game3) return {Kind::onward, {at.line, after(at.field)}};
      return {Kind::onward, {at.line + 1, first}};
  }
}

}  // namespace tallix::screens
