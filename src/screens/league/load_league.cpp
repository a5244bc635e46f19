#include "screens/league/load_league.h"

#include <memory>

#include "basics/plain_text.h"
#include "forms/league_side_file.h"
#include "forms/prompts.h"
#include "league/league_file.h"
#include "screens/league/progress_line.h"
#include "textwin/grid_menu.h"

namespace tallix::screens {
namespace {

constexpr int chooseFileHelpTopic = 1;

// The file list: the chosen entry, or 0 with lastKey telling why.
int chooseLeagueFile(forms::ScreenContext& ctx) {
  ctx.tk.toolkitHelpTopic = chooseFileHelpTopic;
  return textwin::fileList(ctx.tk, 7, 9, "*.TLX", ctx.state.pickItems);
}

}  // namespace

std::string loadLeague(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  auto& w = ctx.tk.windows;
  const int colour = forms::dialogAttr(ctx);
  w.openWindow(2, 20, 3, 40, colour, 2, 1, 1);
  w.printCentred(1, "Choose Last Weeks Data");
  const int chosen = chooseLeagueFile(ctx);
  w.closeWindow();
  if (ctx.tk.lastKey != 0 || chosen == 0) return "";

  const std::string name = basics::withoutTrailingBlanks(ctx.state.pickItems[chosen]);
  w.openWindow(12, 28, 5, 25, colour, 2, 1, 1);
  // A long name is cut to the window, outside which nothing would be put back.
  const auto inside = static_cast<std::size_t>(w.top().width - 2);
  w.printCentred(1, ("Loading " + name).substr(0, inside));
  w.printCentred(2, "Please stand by");
  // The week and the directory's rules are taken together, or neither.
  const auto loaded = std::make_unique<league::League>(league);
  league::loadLeagueFile(name, *loaded, ctx.tk.pc.files, progressLine(ctx));
  w.closeWindow();
  auto side = forms::readSideFile(ctx, "The week is not loaded.");
  if (!side) {
    ctx.tk.lastKey = textwin::endKey::esc;
    return "";
  }
  league = std::move(*loaded);
  league.side = std::move(*side);
  return name;
}

}  // namespace tallix::screens
