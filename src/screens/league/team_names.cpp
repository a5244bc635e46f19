#include "screens/league/team_names.h"

#include <algorithm>
#include <string>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "screens/editors/team_editor.h"
#include "screens/league/import_roster.h"
#include "screens/weekly/week_date.h"
#include "textwin/toolkit.h"

namespace tallix::screens {
namespace {

constexpr int midSeasonHelpTopic = 29;
constexpr int teamNamesHelpTopic = 36;
constexpr int teamsPerColumn = 18;

// False when the question was left with Esc.
bool askMidSeason(forms::ScreenContext& ctx) {
  auto& w = ctx.tk.windows;
  w.openWindow(12, 25, 3, 30, forms::mainAttr(ctx), 10, 1, 1);
  w.printInWindow(1, 1, "Start in mid season (Y/N)?: :");
  // The previous answer is not offered.
  const forms::Entry answer = forms::textField(ctx, {13, 52, 1, midSeasonHelpTopic}, "N");
  w.closeWindow();
  if (answer.endKey == textwin::endKey::esc) return false;
  if (answer.text.size() == 1 && basics::upperCase(answer.text[0]) == 'Y') {
    ctx.state.midSeasonAnswer = "Y";
  }
  return true;
}

// The week date offers the week after the stored one: lowered first, the
// week of the set-up is offered again. Put back when the entry is escaped,
// so that a second try does not lower it again. In mid season the week typed
// is the last one bowled; in a new season it is the first night to come, so
// the week before it is stored: the first league night then offers the week
// typed, and the set-up's own file is not the first night's.
bool askWeekDate(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  const bool lowered = league.weekNumber > 0;
  if (lowered) --league.weekNumber;
  enterWeekDate(ctx);
  if (ctx.tk.lastKey == textwin::endKey::esc) {
    if (lowered) ++league.weekNumber;
    return false;
  }
  if (ctx.state.midSeasonAnswer != "Y" && league.weekNumber > 0) --league.weekNumber;
  return true;
}

// One team's line: its number and dots, then its name from one column
// further right than the field's place. Returns the key that left it.
int teamField(forms::ScreenContext& ctx, int team, forms::Pass pass) {
  auto& league = ctx.league;
  const bool first = team <= teamsPerColumn;
  const int windowRow = first ? team : team - teamsPerColumn;
  const int windowCol = first ? 5 : 40;
  ctx.tk.windows.printInWindow(windowRow, windowCol, basics::signedDecimal(team) + "...");
  const forms::FieldPlace place{windowRow + 3, windowCol + 7, 20, teamNamesHelpTopic};
  const forms::Entry name =
      forms::textField(ctx, place, league.teamNames[team], pass, forms::rosterSpelling(ctx));
  league.teamNames[team] = name.text;
  return name.endKey;
}

// Both passes over the teams, until Esc or PgDn or the last team is left.
void teamNamePasses(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  ctx.tk.lastKey = 0;
  forms::Pass pass = forms::Pass::display;
  for (;;) {
    int team = 1;
    while (team <= league.teamCount) {
      const int key = teamField(ctx, team, pass);
      if (pass == forms::Pass::display) {
        ++team;
        continue;
      }
      switch (key) {
        case textwin::endKey::up:
          team = team == 1 ? league.teamCount : team - 1;
          break;
        case textwin::endKey::down:
          ++team;
          break;
        case textwin::endKey::pgDn:
        case textwin::endKey::esc:
          return;
        default:
          ctx.state.currentTeam = team;
          if (ctx.state.midSeasonAnswer == "Y") {
            editTeam(ctx);
            ctx.tk.lastKey = 0;  // the editor's own way out ends only the editor
          }
          ++team;
          break;
      }
    }
    if (pass == forms::Pass::edit) return;
    pass = forms::Pass::edit;
  }
}

}  // namespace

void enterTeamNames(forms::ScreenContext& ctx) {
  if (!askMidSeason(ctx) || !askWeekDate(ctx)) return;
  offerRosterImport(ctx);
  editTeamNames(ctx);
}

void editTeamNames(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  auto& w = ctx.tk.windows;
  w.openWindow(3, 4, std::min(league.teamCount + 2, 20), 74, forms::mainAttr(ctx), 2, 1, 1);
  w.windowTitle(2, "Enter Team Names");
  teamNamePasses(ctx);
  w.closeWindow();
}

}  // namespace tallix::screens
