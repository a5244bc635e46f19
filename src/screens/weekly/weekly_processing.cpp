#include "screens/weekly/weekly_processing.h"

#include <optional>
#include <string>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "forms/league_side_file.h"
#include "forms/prompts.h"
#include "league/unearned_points.h"
#include "league/week_entries.h"
#include "screens/printing/view_report.h"
#include "screens/weekly/import_scores.h"
#include "screens/weekly/lane_assignment.h"
#include "screens/weekly/scheduled_lanes.h"
#include "screens/weekly/score_entry.h"
#include "textwin/choice_field.h"
#include "weekly/league_night.h"
#include "weekly/weekly_update.h"

namespace tallix::screens {
namespace {

constexpr int viewHelpTopic = 68;

// What the night cut short holds, and whether to go on with it; the
// answer offered is Yes.
bool askToGoOn(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  const auto& night = league.night;
  auto& windows = ctx.tk.windows;
  windows.openWindow(9, 12, 4, 56, forms::dialogAttr(ctx), 2, 1, 1);
  const std::string week = "The night of week " + basics::trimmedDecimal(league.weekNumber);
  if (night.teamsConfirmed < league.teamCount) {
    windows.printCentred(1, week + " was stopped after " +
                                basics::trimmedDecimal(night.teamsConfirmed) + " of " +
                                basics::trimmedDecimal(league.teamCount) + " teams.");
    const int next = league.laneOrder[night.teamsConfirmed + 1];
    windows.printCentred(2, "The next team is " + league.teamNames[next] + ".");
  } else {
    windows.printCentred(1, week + " was stopped after its last team;");
    windows.printCentred(2, "its points and high scores are still to come.");
  }
  const auto& colours = ctx.menus.menuColours;
  int choice = 1;
  textwin::choiceField(ctx.tk, 14, 27, 0, "Go on with the night?", choice,
                       colours[textwin::menuColour::pullDown],
                       colours[textwin::menuColour::itemHighlight], 1, 1);
  windows.closeWindow();
  return choice == 1;
}

}  // namespace

bool nightCanGoOn(const league::League& league) {
  const auto& night = league.night;
  if (!night.open || !league.present() || night.teamsConfirmed > league.teamCount) return false;
  for (int lane = 1; lane <= league.teamCount; ++lane) {
    const int team = league.laneOrder[lane];
    if (team < 1 || team > league.teamCount) return false;
  }
  return true;
}

void runWeeklyProcessing(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  if (!league.present()) return;
  if (nightCanGoOn(league)) {
    if (!askToGoOn(ctx)) return;
    if (!league.night.entered) goOnWithWeekScores(ctx);
  } else {
    weekly::prepareNight(league);
    // Clearing changes the league: a load or the end of the program asks
    // even when the night stops at the date.
    weekly::clearWeekScores(league);
    std::optional<ScoresFromFile> fromFile;
    // Once the week is known: the night's scores from a file when the
    // secretary takes one, and the lanes from its Lane column, else from
    // the schedule or, in a position round, the standings before the week.
    const league::WeekKey weekBefore = league::weekKeyOf(league);
    assignLanes(ctx, [&fromFile, &weekBefore](forms::ScreenContext& c, int week) {
      LaneProposal scheduled = proposedLanes(c, week, weekBefore);
      fromFile = offerScoreImport(c, week, scheduled);
      if (fromFile && fromFile->scores.startingLane != 0) return lanesFromFile(c, fromFile->scores);
      return scheduled;
    });
    if (ctx.tk.lastKey == textwin::endKey::esc) return;
    if (fromFile) {
      enterWeekScores(ctx, &fromFile->scores, &fromFile->file);
    } else {
      enterWeekScores(ctx);
    }
  }
  weekly::finishNight(league);
  if (league::keepsWeekEntries(league.side)) {
    forms::keepWeekEntries(ctx, "The night's standings are kept when the week is saved.");
  }
  // The week at a glance before it is printed and saved; Y is offered.
  if (forms::askYesNo(ctx, "View the standings (Y/N)?", "Y", viewHelpTopic) == "Y") {
    viewStandings(ctx);
  }
}

}  // namespace tallix::screens
