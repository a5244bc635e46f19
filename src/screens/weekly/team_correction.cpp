/*
 * Mends one confirmed sheet by entering it again over a copy of the league as it stood before that
 * team's lane, then working the real night again with the result. The league itself is not changed
 * until the new sheet is complete and correctNight accepts it. Only then are the checkpoint and,
 * for a finished night, the week's entries written.
 */
#include "screens/weekly/team_correction.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "forms/league_side_file.h"
#include "forms/prompts.h"
#include "league/unearned_points.h"
#include "league/week_entries.h"
#include "screens/editors/record_pickers.h"
#include "screens/weekly/score_entry.h"
#include "weekly/night_correction.h"

namespace tallix::screens {
namespace {

constexpr int correctHelpTopic = 70;

// The reason shown when the night cannot be corrected. The ready state has none and gives an empty
// text, so correctTeam asks for it only in the other states.
std::string_view refusal(weekly::NightCorrection state) {
  switch (state) {
    case weekly::NightCorrection::noNight:
      return "No league night to correct";
    case weekly::NightCorrection::saved:
      return "The week is saved: edit the records instead";
    case weekly::NightCorrection::editedSince:
      return "Records were edited after the night: edit them instead";
    case weekly::NightCorrection::ready:
      break;
  }
  return "";
}

// The lane of a team confirmed tonight.
int laneOf(const league::League& league, int team) {
  for (int lane = 1; lane <= league.night.teamsConfirmed; ++lane) {
    if (league.laneOrder[lane] == team) return lane;
  }
  // Lanes count from 1, so 0 is free to mean that the team is not among those confirmed.
  return 0;
}

void tellCorrected(forms::ScreenContext& ctx, const std::string& team) {
  auto& windows = ctx.tk.windows;
  windows.openWindow(9, 16, 4, 48, forms::dialogAttr(ctx), 2, 1, 1);
  windows.printCentred(1, team + " is corrected:");
  windows.printCentred(2, "the night is worked again with its new sheet.");
  forms::pressAnyKey(ctx);
  windows.closeWindow();
}

}  // namespace

void correctTeam(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  ctx.tk.toolkitHelpTopic = correctHelpTopic;
  if (const auto state = weekly::nightCorrection(league); state != weekly::NightCorrection::ready) {
    forms::messageBox(ctx, refusal(state));
    return;
  }
  std::vector<int> teams;
  for (int lane = 1; lane <= league.night.teamsConfirmed; ++lane) {
    teams.push_back(league.laneOrder[lane]);
  }
  // Gathered in lane order, offered in order of team number. The lane is therefore looked up again
  // from the chosen team.
  std::ranges::sort(teams);
  pickTeamFrom(ctx, teams);
  const int lane = laneOf(league, ctx.state.currentTeam);
  if (lane == 0) return;

  // The sheet is entered again over the league as it stood for that team.
  const auto before = std::make_unique<league::League>(weekly::nightBeforeLane(league, lane));
  // The toolkit, choices, menus and calculator are the caller's own; only the league is replaced
  // by the earlier one.
  forms::ScreenContext sheetCtx{ctx.tk, *before, ctx.state, ctx.menus, ctx.calculator};
  // The highest sub number the new sheet may reach: 12 subs at the start, 1 new sub before this
  // lane and room for 2 more give 15.
  const int lastNewSub =
      before->night.subsAtStart + before->night.newSubs + weekly::newSubRoom(league, lane);
  // Lanes count from 1 and the stored sheets from 0, so lane 3 is sheets[2].
  const auto sheet = enterSheetAgain(
      sheetCtx, league.night.sheets[static_cast<std::size_t>(lane - 1)], lastNewSub);
  if (!sheet) {
    ctx.tk.lastKey = textwin::endKey::esc;
    return;
  }
  if (!weekly::correctNight(league, lane, *sheet)) {
    forms::messageBox(ctx, "A later team has a new sub of this team: keep as many new subs");
    return;
  }
  // Reached only when the night has been worked again, so a refused correction leaves the kept
  // checkpoint alone.
  forms::keepCheckpoint(ctx);
  if (league.night.finished && league::keepsWeekEntries(league.side)) {
    forms::keepWeekEntries(ctx, "The night's standings are kept when the week is saved.");
  }
  tellCorrected(ctx, league.teamNames[sheet->team]);
}

}  // namespace tallix::screens
