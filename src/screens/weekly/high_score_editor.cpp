#include "screens/weekly/high_score_editor.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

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

Place placeOf(int entry) {
  if (entry <= entriesPerColumn) return {entry + 2, 12, 32};
  return {entry - 16, 42, 62};
}

void placeField(league::League& league, int row, int col, int width, std::string value) {
  league.fieldRow = row;
  league.fieldCol = col;
  league.fieldWidth = width;
  league.editBuffer = std::move(value);
}

void nameField(forms::ScreenContext& ctx, int entry) {
  const Place place = placeOf(entry);
  placeField(ctx.league, place.row, place.nameCol, 20, ctx.league.highNames[entry]);
  forms::textField(ctx);
}

void scoreField(forms::ScreenContext& ctx, int entry) {
  auto& league = ctx.league;
  const Place place = placeOf(entry);
  placeField(league, place.row, place.scoreCol, 6, basics::signedDecimal(league.highScores[entry]));
  league.allowedChars = "1234567890";
  forms::numberField(ctx, league.displayPass, place.row, place.scoreCol);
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
  for (int e = 1; e <= entries; ++e) {
    league.pickItems[static_cast<std::size_t>(e)] =
        std::string(labels[static_cast<std::size_t>(e <= 24 ? e - 1 : e - 13)]);
  }
  league.helpTopic = helpTopic;
  windows.openWindow(2, 10, 20, 65, forms::mainAttr(league), 2, 1, 1);
  windows.windowTitle(2, "Edit High Games");
  league.dataChanged = "T";

  league.displayPass = 1;
  for (int e = 1; e <= entries; ++e) {
    nameField(ctx, e);
    scoreField(ctx, e);
  }
  league.displayPass = 0;

  int e = 1;
  for (;;) {
    windows.openWindow(22, 20, 3, 40, forms::dialogAttr(league), 10, 0, 0);
    windows.printCentred(1, league.pickItems[static_cast<std::size_t>(e)]);

    nameField(ctx, e);
    league.highNames[e] = league.editBuffer;
    const int nameKey = league.lastKey;
    if (nameKey == textwin::endKey::esc) break;
    if (nameKey == textwin::endKey::down || nameKey == textwin::endKey::up) {
      windows.closeWindow();
      e = nameKey == textwin::endKey::down ? following(e) : preceding(e);
      continue;
    }

    scoreField(ctx, e);
    league.highScores[e] = static_cast<float>(basics::typedValue(league.editBuffer));
    const int scoreKey = league.lastKey;
    if (scoreKey == textwin::endKey::esc) break;
    windows.closeWindow();
    if (scoreKey == textwin::endKey::up) {
      if (e == 1) {
        forms::errorTone(ctx);
      } else {
        --e;
      }
      continue;
    }
    if (e == entries) {
      windows.closeWindow();
      return;
    }
    ++e;
  }
  windows.closeWindow();  // the label
  windows.closeWindow();  // the tables
}

}  // namespace tallix::screens
