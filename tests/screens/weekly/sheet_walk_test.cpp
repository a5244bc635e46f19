/*
 * Checks sheetStep, which turns the key that left a field, the field's place and whether the
 * handicap is on the sheet into the next step. One table pairs each input with the step expected,
 * and the loop calls the function afresh for each row, so no row depends on another. No screen or
 * league is set up: the answer hangs on the three arguments alone.
 */
#include "screens/weekly/sheet_walk.h"

#include <gtest/gtest.h>

#include "textwin/toolkit.h"

namespace tallix::screens {
namespace {

using Kind = SheetStep::Kind;
using F = SheetField;
namespace key = textwin::endKey;

TEST(SheetWalk, EveryFieldByTheKeyThatLeftIt) {
  struct Case {
    int key;
    SheetPlace at;
    bool handicapOnSheet;
    SheetStep step;
  };
  // Rows whose step names only a kind leave its place at the default, as these steps lead to no
  // field.
  const Case cases[] = {
      // PgUp and Esc end the walk from any field, the handicap's as the games'.
      {key::pgUp, {1, F::handicap}, true, {Kind::redoSubs}},
      {key::pgUp, {3, F::game2}, false, {Kind::redoSubs}},
      {key::esc, {2, F::handicap}, true, {Kind::total}},
      {key::esc, {1, F::game1}, false, {Kind::total}},
      // Up: the field before, on the line or the line above.
      {key::up, {2, F::game3}, true, {Kind::back, {2, F::game2}}},
      {key::up, {2, F::game2}, false, {Kind::back, {2, F::game1}}},
      {key::up, {2, F::game1}, true, {Kind::back, {2, F::handicap}}},
      {key::up, {2, F::handicap}, true, {Kind::back, {1, F::game3}}},
      {key::up, {2, F::game1}, false, {Kind::back, {1, F::game3}}},
      {key::up, {1, F::handicap}, true, {Kind::refused}},
      {key::up, {1, F::game1}, false, {Kind::refused}},
      {key::up, {1, F::game1}, true, {Kind::back, {1, F::handicap}}},
      // Enter, Down, PgDn and the other keys store and go on.
      {key::enter, {1, F::handicap}, true, {Kind::onward, {1, F::game1}}},
      {key::down, {1, F::game1}, true, {Kind::onward, {1, F::game2}}},
      {key::pgDn, {4, F::game2}, false, {Kind::onward, {4, F::game3}}},
      {key::enter, {4, F::game3}, true, {Kind::onward, {5, F::handicap}}},
      {key::enter, {4, F::game3}, false, {Kind::onward, {5, F::game1}}},
  };
  for (const Case& c : cases) {
    const SheetStep step = sheetStep(c.key, c.at, c.handicapOnSheet);
    EXPECT_TRUE(step == c.step) << "key " << c.key << " at line " << c.at.line << " field "
                                << static_cast<int>(c.at.field) << " handicap " << c.handicapOnSheet
                                << ": kind " << static_cast<int>(step.kind) << " to "
                                << step.to.line << "/" << static_cast<int>(step.to.field);
  }
}

}  // namespace
}  // namespace tallix::screens
