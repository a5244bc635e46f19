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
  explicit BowlerRecord(League& league) : PersonRecord(league), league_(league) {}
  std::string& name() override {
    return league_.bowlerNames[league_.currentTeam][league_.currentSlot];
  }
  league::Figures& figures() override {
    return league_.figures[league_.currentTeam][league_.currentSlot];
  }
  bool move(int step) override {
    return stepWithin(league_.currentSlot, step, league_.bowlersPerTeam);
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
};

}  // namespace

void editBowler(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  if (league.currentSlot == 0) return;
  if (league.currentTeam < 1 || league.currentTeam > league::maxTeams || league.currentSlot < 1 ||
      league.currentSlot > league::maxSlot) {
    return;
  }
  const FormLayout layout = personLayout(league, "Bowler", bowlerHelpTopic);
  beginEditing(ctx);
  BowlerRecord record(league);
  runRecordForm(ctx, layout, record, league.midSeasonAnswer != "Y");
  ctx.tk.windows.closeWindow();
}

}  // namespace tallix::screens
