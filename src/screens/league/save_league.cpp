#include "screens/league/save_league.h"

#include "basics/plain_text.h"
#include "forms/league_side_file.h"
#include "forms/prompts.h"
#include "forms/todays_calendar.h"
#include "league/league_file.h"
#include "league/unearned_points.h"
#include "league/week_entries.h"
#include "screens/league/progress_line.h"
#include "textwin/toolkit.h"

namespace tallix::screens {
namespace {

constexpr int saveNameHelpTopic = 2;

void showBadFilename(forms::ScreenContext& ctx) {
  forms::errorTone(ctx);
  auto& w = ctx.tk.windows;
  w.openWindow(12, 30, 3, 20, forms::dialogAttr(ctx), 2, 1, 1);
  w.printCentred(1, "Bad Filename");
  forms::pressAnyKey(ctx);
  w.closeWindow();
}

// A week file there that is not the one loaded or last saved, as it was:
// another copy of the program or someone else wrote it. Y replaces it.
bool replaceAllowed(forms::ScreenContext& ctx, const std::string& file) {
  const auto& league = ctx.league;
  std::string question;
  switch (league::checkWeekFile(league, file, ctx.tk.pc.files)) {
    case league::WeekFileCheck::free:
    case league::WeekFileCheck::seen:
      return true;
    case league::WeekFileCheck::changed:
      question = file + " changed since it was " +
                 (league.weekFile && league.weekFile->saved ? "saved" : "loaded");
      break;
    case league::WeekFileCheck::another:
      question = file + " is there already";
      break;
  }
  return forms::askYesNo(ctx, question + ": replace it (Y/N)?", "", saveNameHelpTopic,
                         forms::EscAtQuestion::leaves) == "Y";
}

}  // namespace

void saveLeagueCommand(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  auto& w = ctx.tk.windows;
  // The calendar only helps to choose a name.
  forms::showTodaysCalendar(ctx);
  const int colour = forms::dialogAttr(ctx);
  w.openWindow(2, 22, 3, 38, colour, 2, 1, 1);
  w.printCentred(1, "Example, Enter MAR02 for March  2");
  w.openWindow(20, 22, 3, 38, colour, 2, 1, 1);
  w.printCentred(1, "Filename:     .TLX");

  const forms::Entry name =
      forms::textField(ctx, {21, 40, 5, saveNameHelpTopic}, league.leagueFileName);
  // Stored before the Esc test, so Esc skips only the save; the field's text still goes through
  // the cleaning into the league.
  league.leagueFileName = league::sanitiseBaseName(name.text);

  // Two windows were opened here; the third close is for the calendar's. It must run before the
  // Esc return, or the windows would stay up.
  for (int k = 0; k < 3; ++k) w.closeWindow();
  if (name.endKey == textwin::endKey::esc) return;
  saveLeague(ctx, league.leagueFileName);
}

void saveLeague(forms::ScreenContext& ctx, const std::string& name) {
  // Four characters would pass for a week prefix and a name of two; none
  // would leave the week number alone before ".TLX".
  if (name.size() == 4 || name.empty()) {
    showBadFilename(ctx);
    return;
  }
  auto& league = ctx.league;
  const std::string file = league::leagueFileName(league.weekNumber, name);
  if (!replaceAllowed(ctx, file)) return;
  // What the side file keeps for the week goes with it: a night whose
  // entries could not be kept when it finished has them kept now.
  if (league::keepsWeekEntries(league.side) &&
      !forms::keepWeekEntries(ctx, "The week is not saved.")) {
    return;
  }
  auto& w = ctx.tk.windows;
  w.openWindow(12, 30, 5, 20, forms::dialogAttr(ctx), 2, 1, 1);
  w.printCentred(1, "Saving " + basics::withoutBlanksAround(name) + ".TLX");
  w.printCentred(2, "Please stand by");
  league::saveLeagueFile(league, file, ctx.tk.pc.files, progressLine(ctx));
  w.closeWindow();
}

}  // namespace tallix::screens
