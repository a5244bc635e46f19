/*
 * Runs the lists from which a team, a bowler or a sub is chosen. Each picker clears the shared
 * pickItems, fills them from entry 1, shows the instruction window, runs the list and turns the
 * selection back into a number in the shared state. A form's labels live in the same entries, so
 * an editor must pick first and lay out its form afterwards.
 */
#include "screens/editors/record_pickers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "league/league.h"
#include "textwin/grid_menu.h"
#include "textwin/pick_list.h"

namespace tallix::screens {
namespace {

constexpr std::size_t entryWidth = 26;
constexpr std::size_t subEntryWidth = 17;

// " 9...Name" and "10...Name": the number right-aligned in two places.
std::string teamEntry(int team, const std::string& name) {
  return basics::fittedLeft(basics::rightAligned(std::to_string(team), 2) + "..." + name,
                            entryWidth);
}

std::string bowlerEntry(int slot, const std::string& name) {
  return basics::fittedLeft(basics::signedDecimal(slot) + "..." + name, entryWidth);
}

void clearPickItems(forms::ScreenState& state) {
  // Entry 0 is left alone, since the lists count their entries from 1.
  std::fill(state.pickItems.begin() + 1, state.pickItems.end(), std::string());
}

// The number of teams or bowlers a list can show: the count, within the tables.
int listCount(int count, int capacity) {
  // The result bounds the loops that index the league's tables: a count of -1 gives 0, and one
  // above capacity gives capacity.
  return std::clamp(count, 0, capacity);
}

}  // namespace

void showPickPrompt(forms::ScreenContext& ctx) {
  auto& w = ctx.tk.windows;
  w.openWindow(21, 25, 4, 30, forms::dialogAttr(ctx), 2, 0, 1);
  w.printCentred(1, "Select Sub With Arrow Keys");
  w.printCentred(2, "<ENTER> Accepts");
}

void pickTeam(forms::ScreenContext& ctx) {
  std::vector<int> teams;
  for (int t = 1; t <= listCount(ctx.league.teamCount, league::maxTeams); ++t) teams.push_back(t);
  pickTeamFrom(ctx, teams);
}

void pickTeamFrom(forms::ScreenContext& ctx, std::span<const int> teams) {
  auto& league = ctx.league;
  auto& state = ctx.state;
  int count = listCount(static_cast<int>(teams.size()), league::maxTeams);
  clearPickItems(state);
  for (int k = 1; k <= count; ++k) {
    const int t = teams[static_cast<std::size_t>(k - 1)];
    // The clamp bounds only the name lookup; the entry shows the team number as it was given.
    state.pickItems[k] = teamEntry(t, league.teamNames[std::clamp(t, 0, league::maxTeams)]);
  }
  showPickPrompt(ctx);
  // Two rows more than the entries, up to a limit: 4 teams give 6 rows, 10 teams give 12, and 25
  // teams still give 12.
  const int height = count > 10 ? 12 : count + 2;
  int selection = 0;
  textwin::pickList(ctx.tk, 5, 25, height, 27, 1, selection, state.pickItems, count,
                    ctx.tk.listColours);
  // The selection is a position in the list, not a team number: with teams 3, 7 and 9, selection 2
  // makes currentTeam 7. A selection outside the list gives 0.
  state.currentTeam =
      selection >= 1 && selection <= count ? teams[static_cast<std::size_t>(selection - 1)] : 0;
  ctx.tk.windows.closeWindow();
}

void pickBowler(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  auto& state = ctx.state;
  const int team = state.currentTeam;
  // The team indexes the name tables below. After an escaped team list it is 0, and the slot
  // becomes 0 too, on which editBowler returns at once.
  if (team < 1 || team > league::maxTeams) {
    state.currentSlot = 0;
    return;
  }
  int count = listCount(league.bowlersPerTeam, league::maxBowlersPerTeam);
  clearPickItems(state);
  for (int b = 1; b <= count; ++b) state.pickItems[b] = bowlerEntry(b, league.bowlerNames[team][b]);
  auto& w = ctx.tk.windows;
  w.openWindow(2, 25, 3, 30, forms::mainAttr(ctx), 2, 1, 1);
  w.printCentred(1, league.teamNames[team]);
  showPickPrompt(ctx);
  int selection = 0;
  textwin::pickList(ctx.tk, 7, 25, count + 2, 26, 1, selection, state.pickItems, count,
                    ctx.tk.listColours);
  state.currentSlot = selection;
  // The instruction window closes first, then the one with the team's name, the reverse of their
  // opening.
  w.closeWindow();
  w.closeWindow();
}

void pickSub(forms::ScreenContext& ctx, SubList list) {
  auto& league = ctx.league;
  auto& state = ctx.state;
  // Shift between roster number and list entry. With New Sub first, sub 3 stands at entry 4 and
  // selection 4 - 1 gives 3 again, while New Sub itself gives 1 - 1 = 0.
  const int first = list == SubList::withNewSub ? 1 : 0;
  const int subs = listCount(league.subCount, league::maxSubs);
  clearPickItems(state);
  if (first == 1) state.pickItems[1] = "New Sub         ";
  for (int i = 1; i <= subs; ++i)
    state.pickItems[first + i] = basics::fittedLeft(league.subNames[i], subEntryWidth);
  showPickPrompt(ctx);
  // Keys typed ahead are dropped so that they cannot act on the grid.
  ctx.tk.pc.keyboard.discardKeys();
  int count = first + subs;
  int selection = 0;
  textwin::gridMenu(ctx.tk, 5, 4, 14, 4, 18, selection, state.pickItems, count, ctx.tk.listColours);
  ctx.tk.windows.closeWindow();
  if (ctx.tk.lastKey != textwin::endKey::esc) state.currentSub = selection - first;
}

}  // namespace tallix::screens
