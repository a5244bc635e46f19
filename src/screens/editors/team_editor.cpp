#include "screens/editors/team_editor.h"

#include <array>
#include <string>

#include "basics/number_forms.h"
#include "forms/prompts.h"
#include "screens/editors/record_form.h"
#include "screens/editors/record_pickers.h"

namespace tallix::screens {
namespace {

using league::League;
namespace teamItem = league::teamItem;

constexpr int teamHelpTopic = 32;
constexpr int firstLabelEntry = 4;
// The width of row n's field is kept in pickItems entry n + widthEntries.
constexpr int widthEntries = 9;

struct TeamRow {
  const char* label;
  int item;
  const char* width;
};

constexpr std::array<TeamRow, 6> teamRows{{
    {"Name", nameItem, "20"},
    {"Total Pins + Hdcp if any", teamItem::totalPins, "6"},
    {"Games/Points Won", teamItem::gamesWon, "5"},
    {"Games Bowled", teamItem::gamesBowled, "4"},
    {"High Team Game", teamItem::highGame, "4"},
    {"High Team Series", teamItem::highSeries, "4"},
}};

class TeamRecord : public FormRecord {
 public:
  TeamRecord(League& league, forms::ScreenState& state) : league_(league), state_(state) {}
  std::string& name() override { return league_.teamNames[state_.currentTeam]; }
  league::Figures& figures() override { return league_.figures[state_.currentTeam][0]; }
  bool move(int step) override { return stepWithin(state_.currentTeam, step, league_.teamCount); }

 private:
  League& league_;
  forms::ScreenState& state_;
};

// Puts the labels into pickItems 4 to 9 and the widths into 10 to 15, and
// gives the rows with the widths read back from there.
FormLayout teamLayout(forms::ScreenState& state) {
  FormLayout layout{8, 35, 32, teamHelpTopic, {}};
  for (std::size_t i = 0; i < teamRows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    state.pickItems[firstLabelEntry + i] = teamRows[i].label;
    state.pickItems[row + widthEntries] = teamRows[i].width;
  }
  for (std::size_t i = 0; i < teamRows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    const int width = static_cast<int>(basics::typedValue(state.pickItems[row + widthEntries]));
    // A point is allowed so that half points can be entered.
    layout.rows.push_back({firstLabelEntry + row - 1, teamRows[i].item, width, "1234567890."});
  }
  return layout;
}

}  // namespace

void editTeam(forms::ScreenContext& ctx) {
  auto& state = ctx.state;
  const bool midSeason = state.midSeasonAnswer == "Y";
  if (!midSeason) pickTeam(ctx);
  if (state.currentTeam < 1 || state.currentTeam > league::maxTeams) return;
  const FormLayout layout = teamLayout(state);
  beginEditing(ctx);
  TeamRecord record(ctx.league, state);
  runRecordForm(ctx, layout, record, !midSeason);
  ctx.tk.windows.closeWindow();
}

}  // namespace tallix::screens
