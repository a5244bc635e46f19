#include "screens/league/team_names.h"

#include <algorithm>
#include <string>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "screens/editors/team_editor.h"
#include "screens/weekly/week_date.h"
#include "textwin/toolkit.h"

namespace tallix::screens {
namespace {

constexpr int midSeasonHelpTopic = 29;
constexpr int teamNamesHelpTopic = 36;
constexpr int teamsPerColumn = 18;

// False when the question was left with Esc.
bool askMidSeason(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  auto& w = ctx.tk.windows;
  league.helpTopic = midSeasonHelpTopic;
  w.openWindow(12, 25, 3, 30, forms::mainAttr(league), 10, 1, 1);
  w.printInWindow(1, 1, "Start in mid season (Y/N)?: :");
  league.fieldRow = 13;
  league.fieldCol = 52;
  league.fieldWidth = 1;
  league.displayPass = 0;
  league.editBuffer = "N";  // the previous answer is not offered
  forms::textField(ctx);
  w.closeWindow();
  if (league.lastKey == textwin::endKey::esc) return false;
  if (league.editBuffer.size() == 1 && basics::upperCase(league.editBuffer[0]) == 'Y') {
    league.midSeasonAnswer = "Y";
  }
  return true;
}

// The week date offers the week after the stored one: lowered first, the
// week of the set-up is offered again. Put back when the entry is escaped,
// so that a second try does not lower it again.
bool askWeekDate(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  const bool lowered = league.weekNumber > 0;
  if (lowered) --league.weekNumber;
  enterWeekDate(ctx);
  if (league.lastKey != textwin::endKey::esc) return true;
  if (lowered) ++league.weekNumber;
  return false;
}

// One team's line: its number and dots, then its name from one column
// further right than the field's place.
void teamField(forms::ScreenContext& ctx, int team) {
  auto& league = ctx.league;
  const bool first = team <= teamsPerColumn;
  const int windowRow = first ? team : team - teamsPerColumn;
  const int windowCol = first ? 5 : 40;
  ctx.tk.windows.printInWindow(windowRow, windowCol, basics::signedDecimal(team) + "...");
  league.fieldRow = windowRow + 3;
  league.fieldCol = windowCol + 7;
  league.fieldWidth = 20;
  league.editBuffer = league.teamNames[team];
  forms::textField(ctx);
  league.teamNames[team] = league.editBuffer;
}

// Both passes over the teams; false when left with Esc. PgDn ends the step.
void teamNamePasses(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  league.lastKey = 0;
  league.displayPass = 1;
  league.helpTopic = teamNamesHelpTopic;
  for (;;) {
    int team = 1;
    while (team <= league.teamCount) {
      teamField(ctx, team);
      if (league.displayPass == 1) {
        ++team;
        continue;
      }
      switch (league.lastKey) {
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
          league.currentTeam = team;
          if (league.midSeasonAnswer == "Y") {
            editTeam(ctx);
            league.lastKey = 0;  // the editor's own way out ends only the editor
            league.helpTopic = teamNamesHelpTopic;
          }
          ++team;
          break;
      }
    }
    if (league.displayPass == 0) return;
    league.displayPass = 0;
  }
}

}  // namespace

void enterTeamNames(forms::ScreenContext& ctx) {
  if (!askMidSeason(ctx) || !askWeekDate(ctx)) return;
  auto& league = ctx.league;
  auto& w = ctx.tk.windows;
  w.openWindow(3, 4, std::min(league.teamCount + 2, 20), 74, forms::mainAttr(league), 2, 1, 1);
  w.windowTitle(2, "Enter Team Names");
  teamNamePasses(ctx);
  w.closeWindow();
}

}  // namespace tallix::screens
