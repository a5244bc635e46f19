#include "forms/boxed_question.h"

#include "basics/plain_text.h"
#include "textwin/calculator.h"
#include "textwin/field_editor.h"

namespace tallix::forms {

Entry askInBox(ScreenContext& ctx, int row, int col, std::string_view title, std::string offered,
               int helpTopic) {
  for (;;) {
    ctx.tk.toolkitHelpTopic = helpTopic;
    int editFlag = 0;
    textwin::editField(ctx.tk, row, col, title, offered, editFlag, dialogAttr(ctx), 10, 1, 1);
    if (ctx.tk.lastKey != textwin::endKey::f2) break;
    textwin::runCalculator(ctx.tk, ctx.calculator, dialogAttr(ctx), mainAttr(ctx));
  }
  return {basics::withoutTrailingBlanks(offered), ctx.tk.lastKey};
}

Entry askInBoxUntil(ScreenContext& ctx, int row, int col, std::string_view title,
                    std::string offered, int helpTopic,
                    const std::function<bool(const std::string& entry)>& accepted) {
  for (;;) {
    Entry entry = askInBox(ctx, row, col, title, offered, helpTopic);
    if (accepted(entry.text)) return entry;
    errorTone(ctx);
    offered = entry.text;
  }
}

}  // namespace tallix::forms
