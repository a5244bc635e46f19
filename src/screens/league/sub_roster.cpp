/*
 * Asks for the number of subs, stores it in the league and walks the sub editor through records 1
 * to that number. The editor is told which record to edit through currentSub in the shared state.
 */
#include "screens/league/sub_roster.h"

#include "basics/number_forms.h"
#include "basics/rounding.h"
#include "forms/boxed_question.h"
#include "screens/editors/sub_editor.h"
#include "textwin/toolkit.h"

namespace tallix::screens {
namespace {

constexpr int subRosterHelpTopic = 38;

// Shared by the check and the store, so both see the same number. Halves round to the even
// neighbour: 2.5 gives 2, and 10.5 gives 10, which still passes.
int subCountOf(const std::string& entry) {
  return basics::roundHalfEven(basics::typedValue(entry));
}

}  // namespace

void enterSubRoster(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  if (ctx.state.midSeasonAnswer != "Y") return;
  const forms::Entry entry = forms::askInBoxUntil(ctx, 10, 10, "Enter Number of Subs",
                                                  basics::signedDecimal(league.subCount),
                                                  subRosterHelpTopic, [](const std::string& typed) {
                                                    const int count = subCountOf(typed);
                                                    return count >= 0 && count <= league::maxSubs;
                                                  });
  // Esc keeps the count there was, not an entry refused before it.
  if (entry.endKey == textwin::endKey::esc) return;
  league.subCount = subCountOf(entry.text);
  // A count of 0 skips the loop and leaves currentSub as it was.
  for (int sub = 1; sub <= league.subCount; ++sub) {
    ctx.state.currentSub = sub;
    editSub(ctx);
    ctx.tk.lastKey = 0;  // the editor's own way out ends only the editor
  }
}

}  // namespace tallix::screens
