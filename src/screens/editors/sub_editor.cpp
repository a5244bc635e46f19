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
  explicit SubRecord(League& league) : PersonRecord(league), league_(league) {}
  std::string& name() override { return league_.subNames[league_.currentSub]; }
  league::Figures& figures() override { return league_.subFigures[league_.currentSub]; }
  bool move(int step) override { return stepWithin(league_.currentSub, step, league_.subCount); }
  std::string title() override {
    if (league_.midSeasonAnswer != "Y") return {};
    return "[ Sub Number " + basics::signedDecimal(league_.currentSub) + " ]";
  }
  // Refused whatever key left the field.
  bool refused(int item, int /*key*/) override { return tooManyGames(item); }

 private:
  League& league_;
};

void noSubToEdit(forms::ScreenContext& ctx) {
  auto& w = ctx.tk.windows;
  w.openWindow(10, 30, 3, 20, forms::dialogAttr(ctx.league), 2, 1, 1);
  w.printInWindow(1, 3, "No Sub to edit");
  forms::pressAnyKey(ctx);
  w.closeWindow();
}

}  // namespace

void editSub(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  if (league.subCount == 0) {
    noSubToEdit(ctx);
    return;
  }
  league.fieldWidth = 0;  // the list without New Sub
  if (league.midSeasonAnswer != "Y") {
    league.currentSub = 0;
    pickSub(ctx);
    if (league.lastKey == textwin::endKey::esc) return;
  }
  if (league.currentSub < 1 || league.currentSub > league::maxSubs) return;
  const FormLayout layout = personLayout(league, "Sub's Name", subHelpTopic);
  beginEditing(ctx);
  SubRecord record(league);
  runRecordForm(ctx, layout, record, true);
  ctx.tk.windows.closeWindow();
}

}  // namespace tallix::screens
