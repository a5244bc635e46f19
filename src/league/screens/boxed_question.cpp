/*
 * Repeats one field edit until the caller's test passes, feeding each refused entry back in as the
 * next text offered.
 */
#include "league/screens/boxed_question.h"

#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "textwin/field_editor.h"

namespace tallix::league {

std::string askInBox(forms::ScreenContext& ctx, int row, int col, std::string_view title,
                     std::string offered,
                     const std::function<bool(const std::string& entry)>& accepted) {
  ctx.tk.toolkitHelpTopic = ctx.league.helpTopic;
  for (;;) {
    // Starts from 0 each round, so nothing from the previous edit carries over.
    int editFlag = 0;
    textwin::editField(ctx.tk, row, col, title, offered, editFlag, forms::dialogAttr(ctx.league),
                       10, 1, 1);
    // Trimmed before the test, so accepted() judges exactly the text that is returned.
    std::string entry = basics::withoutTrailingBlanks(offered);
    if (accepted(entry)) return entry;
    forms::errorTone(ctx);
    offered = entry;
  }
}

}  // namespace tallix::league
