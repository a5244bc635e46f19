/*
 * Asks one-line questions by running the shared field editor in a box, once or in a loop until the
 * caller's test accepts the entry.
 */
#include "forms/boxed_question.h"

#include "basics/plain_text.h"

namespace tallix::forms {

Entry askInBox(ScreenContext& ctx, int row, int col, std::string_view title, std::string offered,
               int helpTopic) {
  editWithCalculator(ctx, row, col, title, offered, dialogAttr(ctx), 10, helpTopic);
  return {basics::withoutTrailingBlanks(offered), ctx.tk.lastKey};
}

Entry askInBoxUntil(ScreenContext& ctx, int row, int col, std::string_view title,
                    std::string offered, int helpTopic,
                    const std::function<bool(const std::string& entry)>& accepted) {
  for (;;) {
    Entry entry = askInBox(ctx, row, col, title, offered, helpTopic);
    // Esc is tested first, so accepted is not called for an entry that is being abandoned.
    if (entry.endKey == textwin::endKey::esc || accepted(entry.text)) return entry;
    errorTone(ctx);
    // From now on Esc gives back this refused entry, not the first answer offered, so the caller
    // must look at endKey before it uses the text.
    offered = entry.text;
  }
}

}  // namespace tallix::forms
