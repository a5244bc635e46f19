#include "screens/league/import_roster.h"

#include "forms/league_side_file.h"
#include "screens/weekly/import_file_choice.h"
#include "textwin/text_viewer.h"
#include "weekly/roster_import.h"

namespace tallix::screens {
namespace {

constexpr int importHelpTopic = 84;
constexpr int reportHelpTopic = 85;

}  // namespace

void offerRosterImport(forms::ScreenContext& ctx) {
  const auto file = chooseImportFile(ctx, "Import the roster from a file (Y/N)?", importHelpTopic);
  if (!file) return;
  const weekly::RosterImport roster = weekly::readRoster(ctx.league, file->table);
  showImportReport(ctx, "How " + file->name + " fits the set-up",
                   roster.report(textwin::viewerCols), reportHelpTopic);
  // A roster that does not fit is not taken at all: its report says why.
  // One that fits is offered: Enter takes it.
  if (roster.status() != 0) return;
  if (!askImportQuestion(ctx, "Use this roster (Y/N)?", reportHelpTopic, "Y")) return;
  const auto numbers = ctx.league.side.numbers;
  weekly::fillRoster(ctx.league, roster);
  // Kept at once: the roster steps may yet be cut short.
  forms::keepBowlerNumbers(ctx, numbers);
  ctx.state.rosterFromFile = true;
}

}  // namespace tallix::screens
