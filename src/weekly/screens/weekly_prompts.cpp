/*
 * Small shared helpers for the weekly screens: a boxed question that comes back after the
 * calculator, the unsaved mark, and right-aligned figures. showFigure takes its text from
 * figureText, so both give a number the same form.
 */
#include "weekly/screens/weekly_prompts.h"

#include <utility>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "textwin/calculator.h"
#include "textwin/field_editor.h"

namespace tallix::weekly {

std::string askInBox(forms::ScreenContext& ctx, int row, int col, std::string_view title,
                     std::string text, int helpTopic) {
  auto& league = ctx.league;
  league.helpTopic = helpTopic;
  for (;;) {
    ctx.tk.toolkitHelpTopic = helpTopic;
    int editFlag = 0;
    textwin::editField(ctx.tk, row, col, title, text, editFlag, forms::dialogAttr(league), 10, 1,
                       1);
    if (league.lastKey != textwin::endKey::f2) break;
    textwin::runCalculator(ctx.tk, ctx.calculator, forms::dialogAttr(league),
                           forms::mainAttr(league));
  }
  return basics::withoutTrailingBlanks(text);
}

void markDataChanged(league::League& league) {
  league.dataChanged.assign(1, 'T');  // not = "T": g++ 12 warns falsely there
}

std::string figureText(float value) {
  return basics::withoutBlanksAround(basics::signedDecimal(value));
}

void showFigure(forms::ScreenContext& ctx, int relRow, int relCol, int width, float value) {
  std::string text = figureText(value);
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  // The start moves left when the text is wider than the field: seven characters in a width of 5
  // at column 10 start at 10 + 5 - 7 = 8 and still end at column 14.
  ctx.tk.windows.printInWindow(relRow, relCol + width - static_cast<int>(text.size()), text);
}

}  // namespace tallix::weekly
