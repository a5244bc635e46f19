/*
 * Reads all the week files once, then alternates between a list of views and the text viewer until
 * Esc in the list. Each choice goes to viewOf, which asks for a team, bowler or sub where one is
 * needed and returns a title with its lines, or nothing when that was given up. The asking runs
 * through SeasonPicks, which points the editors' pickers at the latest week of the season and puts
 * the shared current team, slot and sub back afterwards.
 */
#include "screens/printing/season_view.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/prompts.h"
#include "screens/editors/record_pickers.h"
#include "season/honours.h"
#include "season/season.h"
#include "season/season_text.h"
#include "textwin/pick_list.h"
#include "textwin/text_viewer.h"

namespace tallix::screens {
namespace {

using season::honoursLines;
using season::PersonKind;
using season::placeLines;
using season::readSeason;
using season::Season;
using season::seasonHonours;
using season::seasonNoteLines;
using season::teamLines;

// The values are places in kChoices, whose element 0 is the list's title, so the two must stay in
// the same order. Starting at 1 also keeps 0 free to mean Esc.
enum Choice { bowler = 1, sub, team, honours, weeks };

const std::array<std::string, 6> kChoices = {"Season",        "A bowler's weeks",
                                             "A sub's weeks", "A team's weeks",
                                             "The honours",   "The weeks read"};

// What to show next; 0 after Esc.
int chooseView(forms::ScreenContext& ctx, int last) {
  // The title is not a choice: six texts give a count of 5.
  int count = static_cast<int>(kChoices.size()) - 1;
  int selection = last;
  ctx.tk.toolkitHelpTopic = seasonHelp::choice;
  textwin::pickList(ctx.tk, 5, 25, count + 2, 27, 1, selection, kChoices, count,
                    ctx.tk.listColours);
  return ctx.tk.lastKey == textwin::endKey::esc ? 0 : selection;
}

struct View {
  std::string title;
  std::vector<std::string> lines;
  int helpTopic = seasonHelp::weeks;
};

// The pickers over the latest week's rosters; the records chosen in the
// editors' lists stay as they were.
class SeasonPicks {
 public:
  // The context is built round latest_ in place of the loaded league, so the pickers show the
  // season's rosters. The three current numbers are saved here for the destructor to restore.
  SeasonPicks(forms::ScreenContext& ctx, const Season& season)
      : latest_(season.latest()),
        ctx_{ctx.tk, latest_, ctx.state, ctx.menus, ctx.calculator},
        saved_{ctx.state.currentTeam, ctx.state.currentSlot, ctx.state.currentSub} {}
  ~SeasonPicks() {
    ctx_.state.currentTeam = saved_[0];
    ctx_.state.currentSlot = saved_[1];
    ctx_.state.currentSub = saved_[2];
  }
  // A copy would restore the saved numbers a second time, perhaps over a newer choice.
  SeasonPicks(const SeasonPicks&) = delete;
  SeasonPicks& operator=(const SeasonPicks&) = delete;

  int team() {
    pickTeam(ctx_);
    return ctx_.state.currentTeam;
  }
  int slot() {
    pickBowler(ctx_);
    return ctx_.state.currentSlot;
  }
  int sub() {
    if (latest_.subCount == 0) {
      forms::messageBox(ctx_, "No subs in the season");
      return 0;
    }
    // Cleared first, so that a sub chosen earlier in an editor cannot come back as the answer when
    // none is picked.
    ctx_.state.currentSub = 0;
    pickSub(ctx_, SubList::rosterOnly);
    return ctx_.tk.lastKey == textwin::endKey::esc ? 0 : ctx_.state.currentSub;
  }
  const league::League& league() const { return latest_; }

 private:
  // Must stay declared before ctx_, which is initialised from it; members are built in the order
  // of declaration.
  league::League latest_;
  forms::ScreenContext ctx_;
  std::array<int, 3> saved_;
};

// The view of the choice, or none when a list was left with Esc.
std::optional<View> viewOf(forms::ScreenContext& ctx, const Season& season, int choice) {
  // Lives until viewOf returns, so the editors' current records are restored on each way out, Esc
  // included.
  SeasonPicks picks(ctx, season);
  const league::League& latest = picks.league();
  switch (choice) {
    case bowler: {
      const int t = picks.team();
      if (t == 0) return std::nullopt;
      const int slot = picks.slot();
      if (slot == 0) return std::nullopt;
      return View{"Season - " + latest.teamNames[t] + ", bowler " + std::to_string(slot),
                  placeLines(season, PersonKind::bowler, t, slot)};
    }
    case sub: {
      const int s = picks.sub();
      if (s == 0) return std::nullopt;
      return View{"Season - sub " + std::to_string(s), placeLines(season, PersonKind::sub, 0, s)};
    }
    case team: {
      const int t = picks.team();
      if (t == 0) return std::nullopt;
      return View{"Season - " + latest.teamNames[t], teamLines(season, t)};
    }
    case honours:
      return View{"Season - Honours", honoursLines(season, seasonHonours(season, {})),
                  seasonHelp::honours};
    case weeks:
      return View{"Season - The weeks read", seasonNoteLines(season)};
    default:
      return std::nullopt;
  }
}

}  // namespace

void viewSeason(forms::ScreenContext& ctx) {
  auto& w = ctx.tk.windows;
  w.openWindow(12, 25, 3, 30, forms::dialogAttr(ctx), 2, 1, 1);
  w.printCentred(1, "Reading the week files");
  // A directory that cannot be read goes to the error recovery, which
  // closes this window with the rest.
  const Season season = readSeason(".", ctx.tk.pc.files);
  w.closeWindow();
  // Nothing may be chosen without a week, since viewOf starts from the latest one.
  if (season.weeks.empty()) {
    forms::messageBox(ctx, "No league files in this directory");
    return;
  }
  int choice = bowler;
  // The last choice goes back in as the selection, so the list reopens where the user left it. A
  // view given up with Esc also returns here and does not end the command.
  while ((choice = chooseView(ctx, choice)) != 0) {
    const std::optional<View> view = viewOf(ctx, season, choice);
    if (!view) continue;
    textwin::viewText(ctx.tk,
                      {view->title, view->lines, forms::mainAttr(ctx), {}, view->helpTopic});
  }
}

}  // namespace tallix::screens
