/*
 * Draws the small dialogs and runs the one-line field editors, passing values through the league's
 * shared field state. A text or number field fits editBuffer to its width, lets the toolkit edit
 * it, tidies the result, shows it and then looks at lastKey, where F2 leads through the calculator
 * back to the start of the loop. The yes/no question is built on the text field. Callers set the
 * field's place, width and editBuffer before the call, and set fieldCol again after a message box,
 * which uses it for its own position.
 */
#include "shell/shared_prompts.h"

#include "textwin/attributes.h"
#include "textwin/calculator.h"
#include "textwin/field_editor.h"
#include "textwin/key_input.h"
#include "textwin/plain_text.h"
#include "textwin/screen_primitives.h"
#include "textwin/window_stack.h"

namespace tallix::shell {
namespace {

// The lastKey value on which textField and numberField open the calculator.
constexpr int f2 = 60;

using textwin::lowerCase;
using textwin::upperCase;

void trimRight(std::string& text) { text = textwin::withoutTrailingBlanks(text); }

void trim(std::string& text) { text = textwin::withoutBlanksAround(text); }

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
    // A word starts at position 1 or after a blank or a full stop, so "j.r. smith" becomes "J.R.
    // Smith". The last position is passed over because nothing follows it; a one-letter text
    // therefore stays small here and is raised by textField.
    if (!(i == 1 || at(i) == ' ' || at(i) == '.') || length <= i) continue;
    const std::size_t j = i == 1 ? 1 : i + 1;
    at(j) = upperCase(at(j));
    // "macdonald" becomes "MacDonald", while "mack" and "mack lee" keep their small k because no
    // letter follows it in the word. The length test comes first, as it keeps at(j + 4) inside the
    // text.
    if (text.compare(j - 1, 3, "Mac") == 0 && length > j + 3 &&
        static_cast<unsigned char>(at(j + 4)) > 32) {
      at(j + 3) = upperCase(at(j + 3));
    }
    if (text.compare(j - 1, 2, "Mc") == 0 && length > j + 2) at(j + 2) = upperCase(at(j + 2));
  }
}

// The field editor as both prompts call it: in place, the first key replacing
// the old value, edited in word 1 of the menu colours.
void editInPlace(Prompts& p, int row, int col, std::string& text) {
  // Set before each edit, since helpTopic belongs to the field and may differ from the last one.
  // The field starts one column right of col, here and in showValue alike.
  p.tk.toolkitHelpTopic = p.league.helpTopic;
  int editFlag = 0;
  textwin::editField(p.tk, row, col + 1, " ", text, editFlag, p.menus.menuColours[1], 0, 0, 0);
}

// Shows a field's value after editing, in word 0 of the menu colours.
void showValue(Prompts& p, int row, int col, const std::string& text) {
  textwin::putText(p.tk.pc.screen, row, col + 1, p.menus.menuColours[0], text);
}

void openCalculator(Prompts& p) {
  textwin::runCalculator(p.tk, p.calculator, dialogAttr(p.league), mainAttr(p.league));
  // A display-only field is not edited again, so an F2 left in lastKey would keep reopening the
  // calculator without end.
  p.league.lastKey = 0;
}

}  // namespace

int dialogAttr(league::League& league) {
  return textwin::makeAttr(league.dialogFg, league.dialogBg);
}

int mainAttr(league::League& league) {
  return textwin::makeAttr(league.mainFg, league.mainBg);
}

void errorTone(Prompts& p) {
  const int kept = p.tk.soundMode;
  p.tk.soundMode = 3;
  p.tk.windows.closingSound();
  p.tk.soundMode = kept;
}

void pressAnyKey(Prompts& p) {
  // Keys typed ahead are dropped, or one of them would close the box before it was read.
  p.tk.pc.keyboard.discardKeys();
  auto& w = p.tk.windows;
  w.openWindow(21, 31, 3, 20, dialogAttr(p.league), 2, 1, 1);
  w.printCentred(1, "Press any key");
  textwin::waitKey(p.tk);
  w.closeWindow();
}

void messageBox(Prompts& p, std::string_view text) {
  const int length = static_cast<int>(text.size());
  auto& league = p.league;
  // Centres the box: 20 characters give column 28 and a width of 24, columns 28 to 51. A half goes
  // to the even column, so 25 characters give 26. Text over 74 characters would start left of
  // column 1.
  league.fieldCol = textwin::roundHalfEven(38.0 - length / 2.0);
  errorTone(p);
  // Equal colours would hide the text. The replacement is stored in the league and stays after the
  // box closes.
  if (league.dialogFg == league.dialogBg) {
    league.dialogFg = 15;
    league.dialogBg = 0;
  }
  auto& w = p.tk.windows;
  w.openWindow(10, league.fieldCol, 3, length + 4, dialogAttr(league), 2, 1, 1);
  w.printCentred(1, text);
  pressAnyKey(p);
  w.closeWindow();
}

void askIsCorrect(Prompts& p) {
  auto& league = p.league;
  auto& w = p.tk.windows;
  w.openWindow(22, 25, 3, 30, mainAttr(league), 10, 0, 1);
  w.printInWindow(1, 3, "Is this correct (Y/N)? : :");
  for (;;) {
    league.fieldRow = 23;
    // Column 51 holds the first colon, so the answer is edited at 52, between the two. A refused
    // answer stays in editBuffer as the next round's preset.
    league.fieldCol = 51;
    league.displayPass = 0;
    league.fieldWidth = 1;
    textField(p);
    if (league.editBuffer == "Y" || league.editBuffer == "N") break;
    errorTone(p);
  }
  w.closeWindow();
}

void textField(Prompts& p) {
  auto& league = p.league;
  auto& screen = p.tk.pc.screen;
  for (;;) {
    screen.setCursor(league.fieldRow, league.fieldCol);
    league.editBuffer = fitted(league.editBuffer, league.fieldWidth);
    if (league.displayPass == 0) {
      editInPlace(p, league.fieldRow, league.fieldCol, league.editBuffer);
      capitaliseName(p);
      const auto comma = league.editBuffer.find(',');
      if (comma != std::string::npos) league.editBuffer[comma] = '-';
    }
    // Raises a single letter even where capitaliseName leaves the case alone, so that "y" passes
    // the test in askIsCorrect.
    if (league.editBuffer.size() == 1) league.editBuffer[0] = upperCase(league.editBuffer[0]);
    // Shown at full width, so that blanks cover what is left of a longer old value; the buffer
    // itself goes back trimmed.
    showValue(p, league.fieldRow, league.fieldCol, fitted(league.editBuffer, league.fieldWidth));
    trim(league.editBuffer);
    if (league.lastKey != f2) return;
    openCalculator(p);
  }
}

void numberField(Prompts& p, int displayFlag, int row, int col) {
  auto& league = p.league;
  p.tk.pc.screen.setCursor(row, col);
  for (;;) {
    while (displayFlag == 0) {
      league.editBuffer = rightAligned(league.editBuffer, league.fieldWidth);
      editInPlace(p, row, col, league.editBuffer);
      trim(league.editBuffer);
      // An empty field passes this test too and comes back as blanks.
      if (league.editBuffer.find_first_not_of(league.allowedChars) == std::string::npos) break;
      errorTone(p);
      league.editBuffer.assign(1, '0');  // not = "0": g++ 12 warns falsely there
    }
    league.editBuffer = rightAligned(league.editBuffer, league.fieldWidth);
    showValue(p, row, col, league.editBuffer);
    if (league.lastKey != f2) return;
    openCalculator(p);
  }
}

void capitaliseName(Prompts& p) {
  auto& league = p.league;
  trimRight(league.editBuffer);
  // After an edit that leaves another lastKey, F2 among them, only the trailing blanks are
  // removed.
  if (league.lastKey != 0) return;
  if (league.nameCase == "U") {
    for (char& c : league.editBuffer) c = upperCase(c);
    return;
  }
  if (league.nameCase == "N") return;
  properCase(league.editBuffer);
  p.tk.pc.screen.setCursor(league.fieldRow, league.fieldCol);
}

void showValidKeys(Prompts& p) {
  auto& w = p.tk.windows;
  w.openWindow(21, 10, 4, 60, dialogAttr(p.league), 2, 0, 1);
  w.windowTitle(2, "[ Valid Keys ]");
  w.printCentred(1, "\x18\x19 PG UP - PG DN Scrolls. <INS> <DEL> <Backspace> Edits.");
  w.printCentred(2, "^Y ^U Del/Restore line. <Enter> Accepts. <Esc> Aborts.");
}

}  // namespace tallix::shell
