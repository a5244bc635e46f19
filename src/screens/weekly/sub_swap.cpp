/*
 * Trades a roster sub for a team's bowler after three lists and one question. The lists leave
 * their choices in ctx.state, where 0 stands for nothing chosen, and the pair window and the swap
 * both read them from there. Each list must give a choice before the next one opens, and the
 * league changes only after the answer.
 */
#include "screens/weekly/sub_swap.h"

#include <string>

#include "forms/prompts.h"
#include "screens/editors/record_pickers.h"
#include "textwin/field_editor.h"

namespace tallix::screens {
namespace {

constexpr int swapHelpTopic = 12;

// A window in the dialog colours, its title in the bottom frame line, the
// bowler's name on line 1 and the sub's on line 2.
void openPairWindow(forms::ScreenContext& ctx, std::string_view title) {
  // Reads the names afresh at each call, so the sub, team and slot must be chosen by then. The
  // window stays open for the caller to close.
  const auto& league = ctx.league;
  const auto& chosen = ctx.state;
  auto& windows = ctx.tk.windows;
  windows.openWindow(15, 20, 4, 40, forms::dialogAttr(ctx), 2, 1, 1);
  windows.windowTitle(5, title);
  windows.printCentred(1, league.bowlerNames[chosen.currentTeam][chosen.currentSlot]);
  windows.printCentred(2, league.subNames[chosen.currentSub]);
}

}  // namespace

bool swapSubAndBowler(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  auto& chosen = ctx.state;
  auto& windows = ctx.tk.windows;
  if (league.subCount == 0) {
    forms::errorTone(ctx);
    windows.openWindow(10, 30, 3, 20, forms::dialogAttr(ctx), 2, 1, 1);
    windows.printInWindow(1, 3, "No Subs to swap");
    forms::pressAnyKey(ctx);
    windows.closeWindow();
    return false;
  }
  ctx.tk.lastKey = 0;
  windows.openWindow(12, 20, 3, 40, forms::dialogAttr(ctx), 2, 1, 1);
  windows.printCentred(1, "[ Choose Sub, Team and Bowler ]");
  forms::pressAnyKey(ctx);
  windows.closeWindow();

  ctx.tk.toolkitHelpTopic = swapHelpTopic;
  // Cleared first, so that a 0 after the list can only mean that no sub was taken, not that an
  // earlier choice was left standing.
  chosen.currentSub = 0;
  pickSub(ctx, SubList::rosterOnly);
  if (chosen.currentSub == 0) return false;
  pickTeam(ctx);
  if (chosen.currentTeam == 0) return false;
  pickBowler(ctx);
  if (chosen.currentSlot == 0) return false;

  openPairWindow(ctx, "[ Swap these Two (Y/N)? : : ]");
  std::string answer = "Y";
  ctx.tk.toolkitHelpTopic = swapHelpTopic;
  int editFlag = 0;
  textwin::editField(ctx.tk, 18, 51, "", answer, editFlag, forms::dialogAttr(ctx), 0, 0, 1);
  ctx.tk.pc.screen.setCursor(19, 51);
  ctx.tk.pc.screen.setCursorShape(platform::CursorShape::hidden);
  // Only a capital Y swaps; Enter and Esc leave the offered one.
  if (answer == "Y") {
    league::swapSubAndBowler(league, chosen.currentSub, chosen.currentTeam, chosen.currentSlot);
    // Opened after the swap, so the same two places now show the names exchanged. It lies over the
    // question's window, hence a close here and another below.
    openPairWindow(ctx, "[ Sub and bowler Swaped ]");
    forms::pressAnyKey(ctx);
    windows.closeWindow();
  }
  windows.closeWindow();
  return true;
}

}  // namespace tallix::screens
