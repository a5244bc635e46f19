/*
 * Picks a roster sub and runs the shared person form on it. SubRecord keeps no copy of the sub: it
 * looks up name and figures through currentSub at each call, so changing that number is all a move
 * to another sub takes. References it gave out earlier still belong to the sub before the move.
 */
#include "screens/editors/sub_editor.h"

#include "basics/number_forms.h"
#include "forms/prompts.h"
#include "screens/editors/person_form.h"
#include "screens/editors/record_pickers.h"
#include "textwin/toolkit.h"

namespace tallix::screens {
namespace {

using league::League;

constexpr int subHelpTopic = 34;

class SubRecord : public PersonRecord {
 public:
  SubRecord(League& league, forms::ScreenState& state)
      : PersonRecord(league), league_(league), state_(state) {}
  std::string& name() override { return league_.subNames[state_.currentSub]; }
  league::Figures& figures() override { return league_.subFigures[state_.currentSub]; }
  bool move(int step) override { return stepWithin(state_.currentSub, step, league_.subCount); }
  std::optional<league::NumberedPlace> place() override {
    // Team 0 marks the place as a sub's; the second number is then the roster number.
    return league::NumberedPlace{0, state_.currentSub};
  }
  std::string title() override {
    // With no title here, openForm can show the sub's bowler number instead.
    if (state_.midSeasonAnswer != "Y") return {};
    return "[ Sub Number " + basics::signedDecimal(state_.currentSub) + " ]";
  }
  // Refused whatever key left the field.
  bool refused(int item, int /*key*/) override { return tooManyGames(item); }

 private:
  League& league_;
  forms::ScreenState& state_;
};

void noSubToEdit(forms::ScreenContext& ctx) {
  auto& w = ctx.tk.windows;
  w.openWindow(10, 30, 3, 20, forms::dialogAttr(ctx), 2, 1, 1);
  w.printInWindow(1, 3, "No Sub to edit");
  forms::pressAnyKey(ctx);
  w.closeWindow();
}

}  // namespace

void editSub(forms::ScreenContext& ctx) {
  auto& state = ctx.state;
  if (ctx.league.subCount == 0) {
    noSubToEdit(ctx);
    return;
  }
  if (state.midSeasonAnswer != "Y") {
    state.currentSub = 0;
    pickSub(ctx, SubList::rosterOnly);
    if (ctx.tk.lastKey == textwin::endKey::esc) return;
  }
  // currentSub indexes the roster tables, and in mid season it comes from the caller without a
  // pick, so it is checked on both paths.
  if (state.currentSub < 1 || state.currentSub > league::maxSubs) return;
  // Built after the pick, because pickSub clears the pickItems entries that hold the labels.
  const FormLayout layout = personLayout(state, ctx.league, "Sub's Name", subHelpTopic);
  beginEditing(ctx);
  SubRecord record(ctx.league, state);
  runRecordForm(ctx, layout, record, true);
  ctx.tk.windows.closeWindow();
}

}  // namespace tallix::screens
