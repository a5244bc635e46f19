#include "forms/boxed_question.h"

#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "textwin/calculator.h"
#include "textwin/field_editor.h"

namespace tallix::forms {

std::string askInBox(ScreenContext& ctx, int row, int col, std::string_view title,
                     std::string offered, int helpTopic) {
  auto& league = ctx.league;
  league.helpTopic = helpTopic;
  for (;;) {
    ctx.tk.toolkitHelpTopic = helpTopic;
    int editFlag = 0;
    textwin::editField(ctx.tk, row, col, title, offered, editFlag, dialogAttr(league), 10, 1, 1);
    if (league.lastKey != textwin::endKey::f2) break;
    textwin::runCalculator(ctx.tk, ctx.calculator, dialogAttr(league), mainAttr(league));
  }
  return basics::withoutTrailingBlanks(offered);
}

std::string askInBoxUntil(ScreenContext& ctx, int row, int col, std::string_view title,
                          std::string offered, int helpTopic,
                          const std::function<bool(const std::string& entry)>& accepted) {
  for (;;) {
    std::string entry = askInBox(ctx, row, col, title, offered, helpTopic);
    if (accepted(entry)) return entry;
    errorTone(ctx);
    offered = entry;
  }
}

}  // namespace tallix::forms
