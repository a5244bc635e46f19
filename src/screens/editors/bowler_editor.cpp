/*
 * Lets the user edit one bowler of the current team on the shared person form. The record hands
 * out references into the league itself, chosen by the state's team and slot at each call, so
 * changes land directly in the league and stepping to another bowler only changes the slot.
 */
#include "screens/editors/bowler_editor.h"

#include "forms/prompts.h"
#include "screens/editors/person_form.h"
#include "textwin/toolkit.h"

namespace tallix::screens {
namespace {

using league::League;

constexpr int bowlerHelpTopic = 35;

class BowlerRecord : public PersonRecord {
 public:
  BowlerRecord(League& league, forms::ScreenState& state)
      : PersonRecord(league), league_(league), state_(state) {}
  std::string& name() override {
    return league_.bowlerNames[state_.currentTeam][state_.currentSlot];
  }
  league::Figures& figures() override {
    return league_.figures[state_.currentTeam][state_.currentSlot];
  }
  // Steps are bounded by the league's bowlersPerTeam, while editBowler accepts a first slot up to
  // maxSlot.
  bool move(int step) override {
    return stepWithin(state_.currentSlot, step, league_.bowlersPerTeam);
  }
  std::optional<league::NumberedPlace> place() override {
    return league::NumberedPlace{state_.currentTeam, state_.currentSlot};
  }
  // Leaving with Esc, PgUp or PgDn keeps the games as typed.
  bool refused(int item, int key) override {
    if (key == textwin::endKey::esc || key == textwin::endKey::pgUp ||
        key == textwin::endKey::pgDn) {
      return false;
    }
    return tooManyGames(item);
  }

 private:
  League& league_;
  forms::ScreenState& state_;
};

}  // namespace

void editBowler(forms::ScreenContext& ctx) {
  auto& state = ctx.state;
  if (state.currentSlot == 0) return;
  // Team and slot index the league's arrays, so both are checked before the form starts.
  if (state.currentTeam < 1 || state.currentTeam > league::maxTeams || state.currentSlot < 1 ||
      state.currentSlot > league::maxSlot) {
    return;
  }
  const FormLayout layout = personLayout(state, ctx.league, "Bowler", bowlerHelpTopic);
  beginEditing(ctx);
  BowlerRecord record(ctx.league, state);
  runRecordForm(ctx, layout, record, state.midSeasonAnswer != "Y");
  ctx.tk.windows.closeWindow();
}

}  // namespace tallix::screens
