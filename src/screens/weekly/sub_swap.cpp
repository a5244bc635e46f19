#include "screens/weekly/sub_swap.h"

#include <string>
#include <utility>

#include "forms/prompts.h"
#include "screens/editors/record_pickers.h"
#include "textwin/field_editor.h"

namespace tallix::screens {
namespace {

constexpr int swapHelpTopic = 12;

// A window in the dialog colours, its title in the bottom frame line, the
// bowler's name on line 1 and the sub's on line 2.
void openPairWindow(forms::ScreenContext& ctx, std::string_view title) {
  auto& league = ctx.league;
  auto& windows = ctx.tk.windows;
  windows.openWindow(15, 20, 4, 40, forms::dialogAttr(league), 2, 1, 1);
  windows.windowTitle(5, title);
  windows.printCentred(1, league.bowlerNames[league.currentTeam][league.currentSlot]);
  windows.printCentred(2, league.subNames[league.currentSub]);
}

void swapRecords(league::League& league) {
  auto& sub = league.subFigures[league.currentSub];
  auto& bowler = league.figures[league.currentTeam][league.currentSlot];
  std::swap(league.subNames[league.currentSub],
            league.bowlerNames[league.currentTeam][league.currentSlot]);
  for (int i = 1; i <= league::maxItem; ++i) std::swap(sub[i], bowler[i]);
}

}  // namespace

bool swapSubAndBowler(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  auto& windows = ctx.tk.windows;
  if (league.subCount == 0) {
    forms::errorTone(ctx);
    windows.openWindow(10, 30, 3, 20, forms::dialogAttr(league), 2, 1, 1);
    windows.printInWindow(1, 3, "No Subs to swap");
    forms::pressAnyKey(ctx);
    windows.closeWindow();
    return false;
  }
  league.lastKey = 0;
  windows.openWindow(12, 20, 3, 40, forms::dialogAttr(league), 2, 1, 1);
  windows.printCentred(1, "[ Choose Sub, Team and Bowler ]");
  forms::pressAnyKey(ctx);
  windows.closeWindow();

  league.fieldWidth = 0;  // the sub list without "New Sub"
  ctx.tk.toolkitHelpTopic = swapHelpTopic;
  league.currentSub = 0;
  pickSub(ctx);
  if (league.currentSub == 0) return false;
  pickTeam(ctx);
  if (league.currentTeam == 0) return false;
  pickBowler(ctx);
  if (league.currentSlot == 0) return false;

  openPairWindow(ctx, "[ Swap these Two (Y/N)? : : ]");
  league.editBuffer = "Y";
  ctx.tk.toolkitHelpTopic = swapHelpTopic;
  int editFlag = 0;
  textwin::editField(ctx.tk, 18, 51, "", league.editBuffer, editFlag, forms::dialogAttr(league), 0,
                     0, 1);
  ctx.tk.pc.screen.setCursor(19, 51);
  ctx.tk.pc.screen.setCursorShape(platform::CursorShape::hidden);
  // Only a capital Y swaps; Enter and Esc leave the offered one.
  if (league.editBuffer == "Y") {
    swapRecords(league);
    openPairWindow(ctx, "[ Sub and bowler Swaped ]");
    forms::pressAnyKey(ctx);
    windows.closeWindow();
    league.dataChanged = "T";
  }
  windows.closeWindow();
  return true;
}

}  // namespace tallix::screens
