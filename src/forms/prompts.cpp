/*
 * Runs the field prompts, the Y/N questions and the message windows. A field prompt fits the value
 * to its width, edits it through editWithCalculator, corrects it, paints it again in the display
 * colour and returns it with the key that ended the edit. That key travels in ctx.tk.lastKey, so
 * no other key may be read between the edit and endKeyOf. Windows close in the reverse order of
 * opening before a function returns, except the panel of showValidKeys, which stays open for its
 * caller to close.
 */
#include "forms/prompts.h"

#include <algorithm>
#include <span>
#include <vector>

#include "basics/name_case.h"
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

using basics::upperCase;

void trim(std::string& text) {
  text = basics::withoutBlanksAround(text);
}

// The characters a field holds; a negative width holds none.
std::size_t widthOf(const FieldPlace& place) {
  return static_cast<std::size_t>(std::max(place.width, 0));
}

// The field editor as both prompts call it: in place, the first key replacing
// the old value, edited in word 1 of the menu colours.
void editInPlace(ScreenContext& ctx, const FieldPlace& place, int row, int col, std::string& text) {
  // The value starts one column right of the place, the same offset showValue uses; the two must
  // agree or the repainted value would stand beside the edited one.
  editWithCalculator(ctx, row, col + 1, " ", text,
                     ctx.menus.menuColours[textwin::menuColour::barHighlight], 0, place.helpTopic);
}

// Shows a field's value after editing, in word 0 of the menu colours.
void showValue(ScreenContext& ctx, int row, int col, const std::string& text) {
  textwin::putText(ctx.tk.pc.screen, row, col + 1, ctx.menus.menuColours[textwin::menuColour::bar],
                   text);
}

// The key that ended the pass just done: the field's, or none on a display pass.
int endKeyOf(const ScreenContext& ctx, Pass pass) {
  // On a display pass lastKey still holds the key of some earlier widget, so it must not be
  // reported as this field's.
  return pass == Pass::edit ? ctx.tk.lastKey : textwin::endKey::enter;
}

}  // namespace

int dialogAttr(const ScreenContext& ctx) {
  return textwin::makeAttr(ctx.state.dialogFg, ctx.state.dialogBg);
}

int mainAttr(const ScreenContext& ctx) {
  return textwin::makeAttr(ctx.state.mainFg, ctx.state.mainBg);
}

void errorTone(ScreenContext& ctx) {
  // The sound mode is forced for this one call and then put back, so the user's setting survives.
  const int kept = ctx.tk.soundMode;
  ctx.tk.soundMode = 3;
  ctx.tk.windows.closingSound();
  ctx.tk.soundMode = kept;
}

platform::Key pressAnyKey(ScreenContext& ctx) {
  // Keys typed ahead are dropped first; otherwise one of them would close the window before it
  // could be read.
  ctx.tk.pc.keyboard.discardKeys();
  auto& w = ctx.tk.windows;
  w.openWindow(21, 31, 3, 20, dialogAttr(ctx), 2, 1, 1);
  w.printCentred(1, "Press any key");
  const platform::Key key = textwin::waitKey(ctx.tk);
  w.closeWindow();
  return key;
}

int messageBoxColumn(int length) {
  // A length of 20 gives 28; 21 gives 27.5, rounded to 28; 23 gives 26.5, rounded to 26.
  return basics::roundHalfEven(38.0 - length / 2.0);
}

namespace {

platform::Key messageLines(ScreenContext& ctx, std::span<const std::string_view> lines) {
  // The widest box that the screen holds with its frame and shadow.
  constexpr std::size_t widest = 74;
  std::size_t length = 0;
  for (const std::string_view line : lines)
    length = std::max(length, std::min(line.size(), widest));
  errorTone(ctx);
  auto& state = ctx.state;
  // Equal colours would make the message invisible. The replacement goes into the shared state, so
  // later dialogs use it too.
  if (state.dialogFg == state.dialogBg) {
    state.dialogFg = 15;
    state.dialogBg = 0;
  }
  auto& w = ctx.tk.windows;
  const int width = static_cast<int>(length);
  // The window is four columns wider than the longest line: 74 characters give column 1 and a
  // width of 78.
  w.openWindow(10, messageBoxColumn(width), static_cast<int>(lines.size()) + 2, width + 4,
               dialogAttr(ctx), 2, 1, 1);
  int row = 1;
  for (const std::string_view line : lines) w.printCentred(row++, line.substr(0, widest));
  // The key prompt opens its own window on top and closes it again, so the closeWindow below
  // closes the message's box.
  const platform::Key key = pressAnyKey(ctx);
  w.closeWindow();
  return key;
}

}  // namespace

platform::Key messageBox(ScreenContext& ctx, std::string_view text) {
  // The braces choose the initializer_list overload; without them the function would call itself.
  return messageBox(ctx, {text});
}

platform::Key messageBox(ScreenContext& ctx, std::initializer_list<std::string_view> lines) {
  return messageLines(ctx, std::span(lines.begin(), lines.size()));
}

platform::Key messageBox(ScreenContext& ctx, std::span<const std::string> lines) {
  // The views point into the caller's strings, which outlive the call.
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  return messageLines(ctx, views);
}

std::string askYesNo(ScreenContext& ctx, std::string_view question, std::string preset,
                     int helpTopic, EscAtQuestion esc) {
  auto& w = ctx.tk.windows;
  const int length = static_cast<int>(question.size());
  const int width = length + 8;
  const int col = (platform::screenCols - width) / 2;
  w.openWindow(22, col, 3, width, mainAttr(ctx), 10, 0, 1);
  w.printInWindow(1, 3, std::string(question) + " : :");
  // What was typed is offered again after a wrong answer.
  std::string answer = std::move(preset);
  for (;;) {
    // Row 23 is row 1 of the window opened at 22. The column is that of the first colon, so the
    // one character typed lands between the two colons.
    const Entry entry = textField(
        ctx, {.row = 23, .col = col + 3 + length + 1, .width = 1, .helpTopic = helpTopic}, answer);
    // Under keepsAnswer, Esc only brings back the answer offered, which must still be Y or N: with
    // an empty preset the question is asked again.
    if (esc == EscAtQuestion::leaves && entry.endKey == textwin::endKey::esc) {
      answer.clear();
      break;
    }
    answer = entry.text;
    // A lower-case y or n passes as well, since textField raises a single letter.
    if (answer == "Y" || answer == "N") break;
    errorTone(ctx);
  }
  w.closeWindow();
  return answer;
}

std::string askIsCorrect(ScreenContext& ctx, std::string preset, int helpTopic, EscAtQuestion esc) {
  return askYesNo(ctx, "Is this correct (Y/N)?", std::move(preset), helpTopic, esc);
}

Spelling rosterSpelling(const ScreenContext& ctx) {
  return ctx.state.rosterFromFile ? Spelling::keptUnlessChanged : Spelling::nameCase;
}

Entry textField(ScreenContext& ctx, const FieldPlace& place, std::string value, Pass pass,
                Spelling spelling) {
  ctx.tk.pc.screen.setCursor(place.row, place.col);
  value = basics::fittedLeft(value, widthOf(place));
  if (pass == Pass::edit) {
    // Taken after the fitting, so that blanks added or characters cut there do not count as a
    // change of the name.
    const std::string shown = value;
    editInPlace(ctx, place, place.row, place.col, value);
    if (spelling == Spelling::nameCase || value != shown) {
      value = capitaliseName(std::move(value), ctx.league.nameCase, ctx.tk.lastKey);
    }
    // A comma would split the text in the league file.
    std::ranges::replace(value, ',', '-');
  }
  // This holds on a display pass too, but there only in a field one character wide: a stored "y"
  // shows as "Y", while in a width of 5 it is "y" and four blanks and stays.
  if (value.size() == 1) value[0] = upperCase(value[0]);
  // Fitted again because the edit may have shortened the text; the blanks wipe what stood in the
  // rest of the field. Trimming has to wait until after this.
  showValue(ctx, place.row, place.col, basics::fittedLeft(value, widthOf(place)));
  trim(value);
  return {std::move(value), endKeyOf(ctx, pass)};
}

// Follows textField's path but leaves a single letter in the case it was typed.
Entry plainTextField(ScreenContext& ctx, const FieldPlace& place, std::string value, Pass pass) {
  ctx.tk.pc.screen.setCursor(place.row, place.col);
  value = basics::fittedLeft(value, widthOf(place));
  if (pass == Pass::edit) editInPlace(ctx, place, place.row, place.col, value);
  showValue(ctx, place.row, place.col, basics::fittedLeft(value, widthOf(place)));
  trim(value);
  return {std::move(value), endKeyOf(ctx, pass)};
}

Entry numberField(ScreenContext& ctx, const FieldPlace& place, std::string value,
                  std::string_view allowedChars, Pass pass) {
  ctx.tk.pc.screen.setCursor(place.row, place.col);
  // What was stored is never refused, only what is typed: a field holding a
  // value its characters exclude (a 0 where 1 or 2 belong) can still be
  // left, and Esc always leaves it as it was.
  const std::string stored = basics::withoutBlanksAround(value);
  while (pass == Pass::edit) {
    value = basics::fittedRight(value, widthOf(place));
    editInPlace(ctx, place, place.row, place.col, value);
    trim(value);
    // After a refusal the edit began from "0", and Esc gives back only that; the value from before
    // the first edit is restored here.
    if (ctx.tk.lastKey == textwin::endKey::esc) value = stored;
    // An emptied field passes, having no character to refuse. With "12" allowed and "0" stored,
    // "3" is refused, yet the "0" then offered is accepted because it equals the stored value.
    if (value == stored || value.find_first_not_of(allowedChars) == std::string::npos) break;
    errorTone(ctx);
    value = "0";
  }
  value = basics::fittedRight(value, widthOf(place));
  showValue(ctx, place.row, place.col, value);
  return {std::move(value), endKeyOf(ctx, pass)};
}

void editWithCalculator(ScreenContext& ctx, int row, int col, std::string_view title,
                        std::string& text, int colour, int borderStyle, int helpTopic) {
  const std::string starting = text;
  // Both live outside the loop so that the editor finds its own state again after the calculator.
  int editFlag = 0;
  int cursor = 0;
  for (;;) {
    ctx.tk.toolkitHelpTopic = helpTopic;
    const int boxed = borderStyle != 0 ? 1 : 0;
    textwin::editField(ctx.tk, row, col, title, text, editFlag, colour, borderStyle, boxed, boxed,
                       cursor);
    if (ctx.tk.lastKey == textwin::endKey::esc) {
      // This is the text from before the first edit, so Esc also drops what was typed before an
      // F2.
      text = starting;
      // The text is at least as long as the title: under the fields' title of one blank, an empty
      // text comes back as one blank.
      text = basics::padded(text, title.size());
      return;
    }
    if (ctx.tk.lastKey != textwin::endKey::f2) return;
    textwin::runCalculator(ctx.tk, ctx.calculator, dialogAttr(ctx), mainAttr(ctx));
  }
}

std::string capitaliseName(std::string text, std::string_view nameCase, int endKey) {
  // Any key but Enter skips the name case, even for text that was changed: "ann " left with a
  // navigation key gives "ann".
  if (endKey != 0) return basics::withoutTrailingBlanks(text);
  return basics::capitalisedName(text, nameCase);
}

void showFigure(ScreenContext& ctx, int relRow, int relCol, int width, float value) {
  const std::string text = basics::rightAligned(basics::trimmedDecimal(value),
                                                static_cast<std::size_t>(std::max(width, 0)));
  // The start moves left for a long figure: with relCol 10 and width 4, "123" is padded and starts
  // at 10, "123456" starts at 8, and both end at column 13.
  ctx.tk.windows.printInWindow(relRow, relCol + width - static_cast<int>(text.size()), text);
}

void showValidKeys(ScreenContext& ctx) {
  auto& w = ctx.tk.windows;
  w.openWindow(21, 10, 4, 60, dialogAttr(ctx), 2, 0, 1);
  w.windowTitle(2, "[ Valid Keys ]");
  w.printCentred(1, "\x18\x19 PG UP - PG DN Scrolls. <INS> <DEL> <Backspace> Edits.");
  w.printCentred(2, "^Y ^U Del/Restore line. <Enter> Accepts. <Esc> Aborts.");
}

}  // namespace tallix::forms
