#include "screens/editors/record_pickers.h"

#include <algorithm>
#include <string>

#include "basics/number_forms.h"
#include "forms/prompts.h"
#include "league/league.h"
#include "textwin/grid_menu.h"
#include "textwin/pick_list.h"

namespace tallix::screens {
namespace {

using league::League;

constexpr std::size_t entryWidth = 26;
constexpr std::size_t subEntryWidth = 17;
constexpr int subsHelpTopic = 26;

// Filled out with blanks or cut to width.
std::string fitted(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// " 9...Name" and "10...Name": the number right-aligned in two places.
std::string teamEntry(int team, const std::string& name) {
  std::string number = std::to_string(team);
  if (number.size() < 2) number.insert(0, 2 - number.size(), ' ');
  return fitted(number + "..." + name, entryWidth);
}

std::string bowlerEntry(int slot, const std::string& name) {
  return fitted(basics::signedDecimal(slot) + "..." + name, entryWidth);
}

void clearPickItems(League& league) {
  std::fill(league.pickItems.begin() + 1, league.pickItems.end(), std::string());
}

// The number of teams or bowlers a list can show: the count, within the tables.
int listCount(int count, int capacity) {
  return std::clamp(count, 0, capacity);
}

}  // namespace

void showPickPrompt(forms::ScreenContext& ctx) {
  auto& w = ctx.tk.windows;
  w.openWindow(21, 25, 4, 30, forms::dialogAttr(ctx.league), 2, 0, 1);
  w.printCentred(1, "Select Sub With Arrow Keys");
  w.printCentred(2, "<ENTER> Accepts");
}

void pickTeam(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  int count = listCount(league.teamCount, league::maxTeams);
  clearPickItems(league);
  for (int t = 1; t <= count; ++t) league.pickItems[t] = teamEntry(t, league.teamNames[t]);
  showPickPrompt(ctx);
  const int height = count > 10 ? 12 : count + 2;
  int selection = 0;
  textwin::pickList(ctx.tk, 5, 25, height, 27, 1, selection, league.pickItems, count,
                    ctx.tk.listColours);
  league.currentTeam = selection;
  ctx.tk.windows.closeWindow();
}

void pickBowler(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  const int team = league.currentTeam;
  if (team < 1 || team > league::maxTeams) {
    league.currentSlot = 0;
    return;
  }
  int count = listCount(league.bowlersPerTeam, league::maxBowlersPerTeam);
  clearPickItems(league);
  for (int b = 1; b <= count; ++b)
    league.pickItems[b] = bowlerEntry(b, league.bowlerNames[team][b]);
  auto& w = ctx.tk.windows;
  w.openWindow(2, 25, 3, 30, forms::mainAttr(league), 2, 1, 1);
  w.printCentred(1, league.teamNames[team]);
  showPickPrompt(ctx);
  int selection = 0;
  textwin::pickList(ctx.tk, 7, 25, count + 2, 26, 1, selection, league.pickItems, count,
                    ctx.tk.listColours);
  league.currentSlot = selection;
  w.closeWindow();
  w.closeWindow();
}

void pickSub(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  league.helpTopic = subsHelpTopic;
  // Only a width of 1 asks for the new-sub entry; any other leaves the roster alone.
  const int first = league.fieldWidth == 1 ? 1 : 0;
  const int subs = listCount(league.subCount, league::maxSubs);
  clearPickItems(league);
  if (first == 1) league.pickItems[1] = "New Sub         ";
  for (int i = 1; i <= subs; ++i)
    league.pickItems[first + i] = fitted(league.subNames[i], subEntryWidth);
  showPickPrompt(ctx);
  ctx.tk.pc.keyboard.discardKeys();
  int count = first + subs;
  int selection = 0;
  textwin::gridMenu(ctx.tk, 5, 4, 14, 4, 18, selection, league.pickItems, count,
                    ctx.tk.listColours);
  ctx.tk.windows.closeWindow();
  if (league.lastKey != textwin::endKey::esc) league.currentSub = selection - first;
}

}  // namespace tallix::screens
