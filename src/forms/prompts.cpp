#include "forms/prompts.h"

#include <algorithm>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "basics/rounding.h"
#include "textwin/attributes.h"
#include "textwin/calculator.h"
#include "textwin/field_editor.h"
#include "textwin/key_input.h"
#include "textwin/screen_primitives.h"
#include "textwin/window_stack.h"

namespace tallix::forms {
namespace {

using basics::lowerCase;
using basics::upperCase;

void trimRight(std::string& text) {
  text = basics::withoutTrailingBlanks(text);
}

void trim(std::string& text) {
  text = basics::withoutBlanksAround(text);
}

// Filled out with blanks or cut to width.
std::string fitted(std::string text, int width) {
  text.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
  return text;
}

// Blanks in front, cut from the left when longer.
std::string rightAligned(const std::string& text, int width) {
  const auto w = static_cast<std::size_t>(std::max(width, 0));
  if (text.size() >= w) return text.substr(text.size() - w);
  std::string aligned(w - text.size(), ' ');
  aligned.append(text);
  return aligned;
}

// Proper case: each word's first letter up, and the letter after a leading
// Mac (when the name goes on) or Mc.
void properCase(std::string& text) {
  for (char& c : text) c = lowerCase(c);
  const auto length = text.size();
  // 1-based positions, as the rule is written.
  auto at = [&text](std::size_t i) -> char& { return text[i - 1]; };
  for (std::size_t i = 1; i <= length; ++i) {
    if (!(i == 1 || at(i) == ' ' || at(i) == '.') || length <= i) continue;
    const std::size_t j = i == 1 ? 1 : i + 1;
    at(j) = upperCase(at(j));
    if (text.compare(j - 1, 3, "Mac") == 0 && length > j + 3 &&
        static_cast<unsigned char>(at(j + 4)) > 32) {
      at(j + 3) = upperCase(at(j + 3));
    }
    if (text.compare(j - 1, 2, "Mc") == 0 && length > j + 2) at(j + 2) = upperCase(at(j + 2));
  }
}

// The field editor as both prompts call it: in place, the first key replacing
// the old value, edited in word 1 of the menu colours.
void editInPlace(ScreenContext& ctx, int row, int col, std::string& text) {
  ctx.tk.toolkitHelpTopic = ctx.league.helpTopic;
  int editFlag = 0;
  textwin::editField(ctx.tk, row, col + 1, " ", text, editFlag,
                     ctx.menus.menuColours[textwin::menuColour::barHighlight], 0, 0, 0);
}

// Shows a field's value after editing, in word 0 of the menu colours.
void showValue(ScreenContext& ctx, int row, int col, const std::string& text) {
  textwin::putText(ctx.tk.pc.screen, row, col + 1, ctx.menus.menuColours[textwin::menuColour::bar],
                   text);
}

void openCalculator(ScreenContext& ctx) {
  textwin::runCalculator(ctx.tk, ctx.calculator, dialogAttr(ctx.league), mainAttr(ctx.league));
  ctx.league.lastKey = 0;
}

}  // namespace

int dialogAttr(league::League& league) {
  return textwin::makeAttr(league.dialogFg, league.dialogBg);
}

int mainAttr(league::League& league) {
  return textwin::makeAttr(league.mainFg, league.mainBg);
}

void errorTone(ScreenContext& ctx) {
  const int kept = ctx.tk.soundMode;
  ctx.tk.soundMode = 3;
  ctx.tk.windows.closingSound();
  ctx.tk.soundMode = kept;
}

platform::Key pressAnyKey(ScreenContext& ctx) {
  ctx.tk.pc.keyboard.discardKeys();
  auto& w = ctx.tk.windows;
  w.openWindow(21, 31, 3, 20, dialogAttr(ctx.league), 2, 1, 1);
  w.printCentred(1, "Press any key");
  const platform::Key key = textwin::waitKey(ctx.tk);
  w.closeWindow();
  return key;
}

platform::Key messageBox(ScreenContext& ctx, std::string_view text) {
  const int length = static_cast<int>(text.size());
  auto& league = ctx.league;
  league.fieldCol = basics::roundHalfEven(38.0 - length / 2.0);
  errorTone(ctx);
  if (league.dialogFg == league.dialogBg) {
    league.dialogFg = 15;
    league.dialogBg = 0;
  }
  auto& w = ctx.tk.windows;
  w.openWindow(10, league.fieldCol, 3, length + 4, dialogAttr(league), 2, 1, 1);
  w.printCentred(1, text);
  const platform::Key key = pressAnyKey(ctx);
  w.closeWindow();
  return key;
}

void askIsCorrect(ScreenContext& ctx) {
  auto& league = ctx.league;
  auto& w = ctx.tk.windows;
  w.openWindow(22, 25, 3, 30, mainAttr(league), 10, 0, 1);
  w.printInWindow(1, 3, "Is this correct (Y/N)? : :");
  for (;;) {
    league.fieldRow = 23;
    league.fieldCol = 51;
    league.displayPass = 0;
    league.fieldWidth = 1;
    textField(ctx);
    if (league.editBuffer == "Y" || league.editBuffer == "N") break;
    errorTone(ctx);
  }
  w.closeWindow();
}

void textField(ScreenContext& ctx) {
  auto& league = ctx.league;
  auto& screen = ctx.tk.pc.screen;
  for (;;) {
    screen.setCursor(league.fieldRow, league.fieldCol);
    league.editBuffer = fitted(league.editBuffer, league.fieldWidth);
    if (league.displayPass == 0) {
      editInPlace(ctx, league.fieldRow, league.fieldCol, league.editBuffer);
      capitaliseName(ctx);
      // A comma would split the text in the league file.
      std::ranges::replace(league.editBuffer, ',', '-');
    }
    if (league.editBuffer.size() == 1) league.editBuffer[0] = upperCase(league.editBuffer[0]);
    showValue(ctx, league.fieldRow, league.fieldCol, fitted(league.editBuffer, league.fieldWidth));
    trim(league.editBuffer);
    if (league.lastKey != textwin::endKey::f2) return;
    openCalculator(ctx);
  }
}

void numberField(ScreenContext& ctx, int displayFlag, int row, int col) {
  auto& league = ctx.league;
  ctx.tk.pc.screen.setCursor(row, col);
  for (;;) {
    while (displayFlag == 0) {
      league.editBuffer = rightAligned(league.editBuffer, league.fieldWidth);
      editInPlace(ctx, row, col, league.editBuffer);
      trim(league.editBuffer);
      if (league.editBuffer.find_first_not_of(league.allowedChars) == std::string::npos) break;
      errorTone(ctx);
      league.editBuffer = "0";
    }
    league.editBuffer = rightAligned(league.editBuffer, league.fieldWidth);
    showValue(ctx, row, col, league.editBuffer);
    if (league.lastKey != textwin::endKey::f2) return;
    openCalculator(ctx);
  }
}

void capitaliseName(ScreenContext& ctx) {
  auto& league = ctx.league;
  trimRight(league.editBuffer);
  if (league.lastKey != 0) return;
  if (league.nameCase == "U") {
    for (char& c : league.editBuffer) c = upperCase(c);
    return;
  }
  if (league.nameCase == "N") return;
  properCase(league.editBuffer);
  ctx.tk.pc.screen.setCursor(league.fieldRow, league.fieldCol);
}

void showFigure(ScreenContext& ctx, int relRow, int relCol, int width, float value) {
  std::string text = basics::trimmedDecimal(value);
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  ctx.tk.windows.printInWindow(relRow, relCol + width - static_cast<int>(text.size()), text);
}

void showValidKeys(ScreenContext& ctx) {
  auto& w = ctx.tk.windows;
  w.openWindow(21, 10, 4, 60, dialogAttr(ctx.league), 2, 0, 1);
  w.windowTitle(2, "[ Valid Keys ]");
  w.printCentred(1, "\x18\x19 PG UP - PG DN Scrolls. <INS> <DEL> <Backspace> Edits.");
  w.printCentred(2, "^Y ^U Del/Restore line. <Enter> Accepts. <Esc> Aborts.");
}

}  // namespace tallix::forms
