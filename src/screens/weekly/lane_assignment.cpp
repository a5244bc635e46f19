/*
 * Fills laneOrder so that laneOrder[n] is the team on lane startingLane + n - 1, with n counting
 * from 1. assignLanes takes the date, asks the proposer if there is one, then asks the starting
 * lane. A usable proposal is filled in and shown for confirmation; without one, or after a
 * refusal, the teams are typed lane by lane until the pairs are confirmed. The outcome is left in
 * lastKey: Esc when the user gave up, Enter when the lanes stand.
 */
#include "screens/weekly/lane_assignment.h"

#include <algorithm>
#include <string>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "basics/rounding.h"
#include "forms/boxed_question.h"
#include "forms/prompts.h"
#include "screens/weekly/week_date.h"
#include "textwin/key_input.h"
#include "textwin/screen_primitives.h"

namespace tallix::screens {
namespace {

constexpr int startHelpTopic = 24;
constexpr int laneHelpTopic = 25;
constexpr int proposedHelpTopic = 75;
constexpr char checkMark = '\xFB';
// Lane numbers are shown in two figures.
constexpr int lastLane = 99;

// Rows of the team list and of the pairs: half the teams (a team count that
// is not even still shows its last team).
int listRows(const league::League& league) {
  // With 7 teams this gives 4 rows: teams 1 to 4 on the left and 5 to 7 on the right.
  return (league.teamCount + 1) / 2;
}

int askStartingLane(forms::ScreenContext& ctx, int offered) {
  auto& league = ctx.league;
  for (;;) {
    // The key that ended the box does not matter: its text is the answer.
    const double start = basics::typedValue(
        forms::askInBox(ctx, 15, 10, "Starting lane", std::to_string(offered), startHelpTopic)
            .text);
    // The range is tested before rounding so that a huge number never reaches the conversion to
    // int. The lane is tested again afterwards, since 0.4 passes here but rounds to 0.
    if (start > -1 && start < lastLane + 1) {
      const int lane = basics::roundHalfEven(start);
      // The last team must still fit on a two-figure lane: with 12 teams the highest starting lane
      // is 88, because 88 + 11 is 99.
      if (lane >= 1 && lane + league.teamCount - 1 <= lastLane) return lane;
    }
    forms::errorTone(ctx);
  }
}

void openLaneWindows(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  auto& windows = ctx.tk.windows;
  const int rows = listRows(league);
  // The prompt is opened first and the team list above it, so closing takes the list away before
  // the prompt. Callers have to close both.
  windows.openWindow(21, 20, 3, 36, forms::mainAttr(ctx), 2, 1, 1);
  windows.printInWindow(1, 2, "What team bowled on lane     :  :");
  windows.openWindow(1, 10, rows + 2, 60, forms::mainAttr(ctx), 2, 0, 1);
  for (int team = 1; team <= league.teamCount; ++team) {
    const bool left = team <= rows;
    windows.printInWindow(
        left ? team : team - rows, left ? 2 : 30,
        basics::fittedRight(std::to_string(team), 2) + "..." + league.teamNames[team]);
  }
}

void tick(forms::ScreenContext& ctx, int team) {
  const int rows = listRows(ctx.league);
  const bool left = team <= rows;
  ctx.tk.windows.printAt(left ? team : team - rows, left ? 1 : 29, forms::dialogAttr(ctx),
                         std::string(1, checkMark));
}

// The lane's number in the prompt line.
void showLane(forms::ScreenContext& ctx, int lane) {
  // Written straight to the screen because the team list, not the prompt, is the top window. This
  // position and the entry field's 22, 51 are tied to the blanks in the prompt's text, so moving
  // the window or rewording the prompt means changing them too.
  textwin::putText(ctx.tk.pc.screen, 22, 48, forms::mainAttr(ctx),
                   basics::fittedRight(std::to_string(lane), 2));
}

void sayAlreadyAssigned(forms::ScreenContext& ctx) {
  auto& windows = ctx.tk.windows;
  forms::errorTone(ctx);
  // Covers the prompt exactly, and stays until a key is pressed.
  windows.openWindow(21, 20, 3, 36, forms::mainAttr(ctx), 1, 1, 1);
  windows.printCentred(1, "Team Already assigned");
  windows.windowTitle(5, "[ Press any key ]");
  textwin::waitKey(ctx.tk);
  windows.closeWindow();
}

// Asks the team of every lane; false when the secretary left with Esc.
bool enterLanes(forms::ScreenContext& ctx, int startingLane) {
  auto& league = ctx.league;
  // The loop has no step of its own: n moves on only when a team is accepted, so a refused entry
  // asks for the same lane again.
  for (int n = 1; n <= league.teamCount;) {
    showLane(ctx, startingLane + n - 1);
    const forms::Entry entry = forms::textField(ctx, {22, 51, 2, laneHelpTopic}, "");
    // The teams typed so far stay in laneOrder when Esc is pressed.
    if (entry.endKey == textwin::endKey::esc) return false;

    const int team = basics::roundHalfEven(basics::typedValue(entry.text));
    if (team < 1 || team > league.teamCount) {
      forms::errorTone(ctx);
      continue;
    }
    const auto earlier = league.laneOrder.begin();
    // Searches only entries 1 to n - 1, the lanes filled in this round; later entries may still
    // hold older teams. For n = 1 the range is empty and no team counts as assigned.
    if (std::find(earlier + 1, earlier + n, team) != earlier + n) {
      sayAlreadyAssigned(ctx);
      continue;
    }
    league.laneOrder[n] = team;
    tick(ctx, team);
    ++n;
  }
  return true;
}

// Every team of the league once.
bool everyTeamOnce(const league::League& league, const std::vector<int>& teams) {
  // With the size equal to the team count, ruling out repeats and numbers out of range is enough
  // to prove that no team is missing. It also keeps seen[team] within bounds. For 4 teams, the
  // list 1, 2, 2, 4 fails at the second 2.
  if (static_cast<int>(teams.size()) != league.teamCount) return false;
  std::vector<bool> seen(teams.size() + 1, false);
  for (const int team : teams) {
    if (team < 1 || team > league.teamCount || seen[team]) return false;
    seen[team] = true;
  }
  return true;
}

void showPairs(forms::ScreenContext& ctx, const std::string& title) {
  auto& league = ctx.league;
  auto& windows = ctx.tk.windows;
  const int rows = listRows(league);
  windows.openWindow(1, 10, rows + 2, 60, forms::mainAttr(ctx), 2, 0, 1);
  if (!title.empty()) windows.windowTitle(2, title);
  for (int k = 1; k <= rows; ++k) {
    // Row k holds positions 2k - 1 and 2k, so row 3 shows the fifth and sixth teams. With 7 teams,
    // row 4 shows the seventh alone.
    windows.printInWindow(k, 2, league.teamNames[league.laneOrder[2 * k - 1]]);
    if (2 * k <= league.teamCount) {
      windows.printInWindow(k, 30, league.teamNames[league.laneOrder[2 * k]]);
    }
  }
}

// The pairs of laneOrder and "Is this correct (Y/N)?": true for Y.
bool pairsConfirmed(forms::ScreenContext& ctx, int helpTopic, const std::string& title = {}) {
  showPairs(ctx, title);
  // No answer is offered: the pairs are confirmed with a typed Y.
  const std::string answer = forms::askIsCorrect(ctx, "", helpTopic);
  ctx.tk.windows.closeWindow();
  return answer == "Y";
}

}  // namespace

bool takeProposedLanes(forms::ScreenContext& ctx, int startingLane, const std::vector<int>& teams,
                       const std::string& title) {
  auto& league = ctx.league;
  // Returns before anything is drawn or stored. The caller treats this like an N at the pairs and
  // goes on to typed entry, which overwrites whatever laneOrder holds.
  if (!everyTeamOnce(league, teams)) return false;
  openLaneWindows(ctx);
  for (int n = 1; n <= league.teamCount; ++n) {
    const int team = teams[static_cast<std::size_t>(n - 1)];
    showLane(ctx, startingLane + n - 1);
    // The display pass waits for no key, so the lanes fill in one after another and the pairs
    // follow at once.
    forms::textField(ctx, {22, 51, 2, laneHelpTopic}, std::to_string(team), forms::Pass::display);
    league.laneOrder[n] = team;
    tick(ctx, team);
  }
  ctx.tk.windows.closeWindow();  // the team list
  ctx.tk.windows.closeWindow();  // the prompt
  return pairsConfirmed(ctx, proposedHelpTopic, title);
}

void assignLanes(forms::ScreenContext& ctx, const LaneProposer& propose) {
  auto& league = ctx.league;
  enterWeekDate(ctx);
  if (ctx.tk.lastKey == textwin::endKey::esc) return;
  league.markChanged();  // the date and week are taken
  // Asked after the date was entered, because the proposal depends on the week number taken there.
  const LaneProposal proposal = propose ? propose(ctx, league.weekNumber) : LaneProposal{};
  if (!proposal.unused.empty()) {
    forms::messageBox(ctx, {proposal.unused + ":", proposal.why, "Type the team of every lane."});
  }
  const bool proposed = !proposal.teams.empty();
  // The proposed lane is only an offer. If the proposal starts at lane 5 and 7 is typed, the teams
  // keep their order and the first one moves to lane 7.
  const int startingLane = askStartingLane(ctx, proposed ? proposal.firstLane : 1);
  if (proposed && takeProposedLanes(ctx, startingLane, proposal.teams, proposal.title)) {
    ctx.tk.lastKey = textwin::endKey::enter;
    return;
  }

  // Refusing the pairs starts the typing again from the first lane, but the starting lane is kept
  // and not asked again.
  for (;;) {
    openLaneWindows(ctx);
    const bool entered = enterLanes(ctx, startingLane);
    ctx.tk.windows.closeWindow();  // the team list
    ctx.tk.windows.closeWindow();  // the prompt
    if (!entered) {
      ctx.tk.lastKey = textwin::endKey::esc;
      return;
    }
    if (pairsConfirmed(ctx, laneHelpTopic)) break;
  }
  ctx.tk.lastKey = textwin::endKey::enter;
}

}  // namespace tallix::screens
