/*
 * Edits the high-score entries in place on one screen, writing each name and score into the league
 * as soon as its field is left, whatever key ended it. The labels are first copied into the shared
 * pickItems, from which the label window takes the caption of the current entry. Two windows are
 * open while a field is edited, the tables and above them a label window opened anew for each
 * entry, so every way out has to leave neither open.
 */
#include "screens/weekly/high_score_editor.h"

#include <array>
#include <string>
#include <string_view>

#include "basics/number_forms.h"
#include "forms/prompts.h"

namespace tallix::screens {
namespace {

constexpr int helpTopic = 33;
constexpr int entries = league::highScoreEntries;
constexpr int entriesPerColumn = 18;

// Entries 25 to 36 repeat the labels of 13 to 24.
constexpr std::array<std::string_view, 24> labels = {
    "First High Team Scratch Game",       "Second High Team Scratch Game",
    "Third High Team Scratch Game",       "First High Team Handicap Game",
    "Second High Team Handicap Game",     "Third High Team Handicap Game",
    "First High Team Scratch Series",     "Second High Team Scratch Series",
    "Third High Team Scratch Series",     "First High Team Handicap Series",
    "Second High Team Handicap Series",   "Third High Team Handicap Series",
    "First High Bowler Scratch Game",     "Second High Bowler Scratch Game",
    "Third High Bowler Scratch Game",     "First High Bowler Handicap Game",
    "Second High Bowler Handicap Game",   "Third High Bowler Handicap Game",
    "First High Bowler Scratch Series",   "Second High Bowler Scratch Series",
    "Third High Bowler Scratch Series",   "First High Bowler Handicap Series",
    "Second High Bowler Handicap Series", "Third High Bowler Handicap Series"};

struct Place {
  int row;
  int nameCol;
  int scoreCol;
};

// Entries 1 to 18 fill rows 3 to 20 of the left column; entry 19 starts again at row 3 on the
// right and entry 36 ends at row 20.
Place placeOf(int entry) {
  if (entry <= entriesPerColumn) return {entry + 2, 12, 32};
  return {entry - 16, 42, 62};
}

forms::Entry nameField(forms::ScreenContext& ctx, int entry, forms::Pass pass) {
  const Place place = placeOf(entry);
  return forms::textField(ctx, {place.row, place.nameCol, 20, helpTopic},
                          ctx.league.highNames[entry], pass);
}

forms::Entry scoreField(forms::ScreenContext& ctx, int entry, forms::Pass pass) {
  const Place place = placeOf(entry);
  return forms::numberField(ctx, {place.row, place.scoreCol, 6, helpTopic},
                            basics::signedDecimal(ctx.league.highScores[entry]), "1234567890",
                            pass);
}

int following(int entry) {
  return entry == entries ? 1 : entry + 1;
}

int preceding(int entry) {
  return entry == 1 ? entries : entry - 1;
}

}  // namespace

void editHighScores(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  auto& windows = ctx.tk.windows;
  auto& pickItems = ctx.state.pickItems;
  for (int e = 1; e <= entries; ++e) {
    // Entries count from 1 and labels from 0: entry 24 takes labels[23], entry 25 goes back to
    // labels[12] and entry 36 takes labels[23] again.
    pickItems[static_cast<std::size_t>(e)] =
        std::string(labels[static_cast<std::size_t>(e <= 24 ? e - 1 : e - 13)]);
  }
  windows.openWindow(2, 10, 20, 65, forms::mainAttr(ctx), 2, 1, 1);
  windows.windowTitle(2, "Edit High Games");
  // Set before any key is read, so leaving at once with Esc still counts as a change.
  league.markChanged();

  for (int e = 1; e <= entries; ++e) {
    nameField(ctx, e, forms::Pass::display);
    scoreField(ctx, e, forms::Pass::display);
  }

  int e = 1;
  for (;;) {
    windows.openWindow(22, 20, 3, 40, forms::dialogAttr(ctx), 10, 0, 0);
    windows.printCentred(1, pickItems[static_cast<std::size_t>(e)]);

    const forms::Entry name = nameField(ctx, e, forms::Pass::edit);
    // Stored before the key is looked at, so what the field hands back on Esc or an arrow goes
    // into the league too.
    league.highNames[e] = name.text;
    const int nameKey = name.endKey;
    if (nameKey == textwin::endKey::esc) break;
    if (nameKey == textwin::endKey::down || nameKey == textwin::endKey::up) {
      // The top of the loop opens a new label window, so this one must go first or they would pile
      // up.
      windows.closeWindow();
      e = nameKey == textwin::endKey::down ? following(e) : preceding(e);
      continue;
    }

    const forms::Entry score = scoreField(ctx, e, forms::Pass::edit);
    league.highScores[e] = static_cast<float>(basics::typedValue(score.text));
    const int scoreKey = score.endKey;
    if (scoreKey == textwin::endKey::esc) break;
    windows.closeWindow();
    if (scoreKey == textwin::endKey::up) {
      // Up from a score goes to the name of the entry before. It does not wrap: at entry 1 the
      // tone sounds and the same entry starts again at its name.
      if (e == 1) {
        forms::errorTone(ctx);
      } else {
        --e;
      }
      continue;
    }
    if (e == entries) {
      // The label window is already closed here, so only the tables are left to close.
      windows.closeWindow();
      return;
    }
    ++e;
  }
  windows.closeWindow();  // the label
  windows.closeWindow();  // the tables
}

}  // namespace tallix::screens
