#include "screens/league/new_season.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "forms/boxed_question.h"
#include "forms/league_side_file.h"
#include "forms/prompts.h"
#include "league/league_file.h"
#include "league/unearned_points.h"
#include "platform/directory_files.h"
#include "screens/league/bowler_names.h"
#include "screens/league/save_league.h"
#include "screens/league/team_names.h"
#include "screens/weekly/week_date.h"
#include "textwin/toolkit.h"
#include "weekly/new_season.h"

namespace tallix::screens {
namespace {

constexpr int mostGames = 999;

std::optional<int> gamesOf(const std::string& entry) {
  const auto games = basics::digitsValue(basics::withoutBlanksAround(entry), 3);
  if (!games || *games > mostGames) return std::nullopt;
  return games;
}

// What last season's figures give: false when the secretary left with Esc.
bool askChoices(forms::ScreenContext& ctx, weekly::NewSeasonChoices& choices) {
  const auto& league = ctx.league;
  auto& w = ctx.tk.windows;
  w.openWindow(4, 12, 6, 58, forms::dialogAttr(ctx), 2, 1, 1);
  w.windowTitle(2, "[ New Season ]");
  w.printCentred(1, "From " + league.leagueName + ", week " +
                        basics::trimmedDecimal(league.weekNumber) + ", " + league.weekDate);
  w.printCentred(2, "Entering averages: last season's pins / games,");
  w.printCentred(3, "kept for the league's games to keep averages.");
  const forms::Entry least = forms::askInBoxUntil(
      ctx, 11, 12, " Least games last season for pins / games ", std::to_string(choices.leastGames),
      newSeasonHelp::leastGames, [](const std::string& e) { return gamesOf(e).has_value(); });
  if (least.endKey == textwin::endKey::esc) {
    w.closeWindow();
    return false;
  }
  choices.leastGames = gamesOf(least.text).value_or(choices.leastGames);
  const forms::Entry fewer = forms::askInBoxUntil(
      ctx, 14, 12, " Fewer: 1 = last season's entered average  2 = none ", "1",
      newSeasonHelp::fewerGames, [](const std::string& e) { return e == "1" || e == "2"; });
  w.closeWindow();
  if (fewer.endKey == textwin::endKey::esc) return false;
  choices.keepEnteringAverage = fewer.text == "1";
  return true;
}

// The first week of the new season and its date, week 1 offered; false for
// Esc, with the league's week as it was.
bool askFirstWeek(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  const int week = league.weekNumber;
  const std::string date = league.weekDate;
  league.weekNumber = 0;
  enterWeekDate(ctx);
  if (ctx.tk.lastKey == textwin::endKey::esc) {
    league.weekNumber = week;
    league.weekDate = date;
    return false;
  }
  // The week typed is the first night's: the set-up keeps the week before
  // it, as a new league's does, and the first night offers the week typed.
  if (league.weekNumber > 0) --league.weekNumber;
  return true;
}

// A week file of the data directory that has the name, or "".
std::string weekFileNamed(forms::ScreenContext& ctx, const std::string& name) {
  std::vector<platform::ListedFile> found;
  platform::listFiles(ctx.tk.pc.files, ".", found,
                      [&](std::string_view file) { return league::isWeekFileOf(file, name); });
  return found.empty() ? std::string() : found.front().name;
}

// The name of the new season's files, one that no week file of the data
// directory has; "" for Esc.
std::string askFileName(forms::ScreenContext& ctx) {
  auto& w = ctx.tk.windows;
  const int colour = forms::dialogAttr(ctx);
  std::string offered;
  for (;;) {
    w.openWindow(2, 22, 3, 38, colour, 2, 1, 1);
    w.printCentred(1, "A name for the new season's files");
    w.openWindow(20, 22, 3, 38, colour, 2, 1, 1);
    w.printCentred(1, "Filename:     .TLX");
    const forms::Entry entry = forms::textField(ctx, {21, 40, 5, newSeasonHelp::fileName}, offered);
    w.closeWindow();
    w.closeWindow();
    if (entry.endKey == textwin::endKey::esc) return {};
    const std::string name = league::sanitiseBaseName(entry.text);
    offered = name;
    if (name.empty() || name.size() == 4) {
      forms::messageBox(ctx, "Bad Filename: 1 to 5 letters or digits, not 4");
      continue;
    }
    if (const std::string taken = weekFileNamed(ctx, name); !taken.empty()) {
      forms::messageBox(ctx, {"Last season's files have that name (" + taken + "):",
                              "choose a name that no week file here has."});
      continue;
    }
    return name;
  }
}

// Last season's averages, kept in the side file for the new season's set-up
// week, on the file as it stands; false, said, where it cannot be used.
bool keepLastSeason(forms::ScreenContext& ctx, const league::SavedLeague& last) {
  const league::WeekKey week = league::weekKeyOf(ctx.league);
  const league::LastSeasonWeek averages = weekly::lastSeasonAverages(last, week);
  return forms::changeSideFile(
      ctx,
      [&](league::LeagueSide& side) {
        std::erase_if(side.lastSeason,
                      [&](const league::LastSeasonWeek& w) { return w.week == week; });
        if (!averages.people.empty()) side.lastSeason.push_back(averages);
      },
      "No new season is made.");
}

}  // namespace

void makeNewSeason(forms::ScreenContext& ctx) {
  auto& league = ctx.league;
  if (league.night.open) {
    forms::messageBox(ctx, "Finish the night first: League, Weekly processing goes on");
    return;
  }
  if (league.dataChanged == "T") {
    forms::messageBox(ctx, {"Save the week first (File, Save the week):",
                            "the new season is made from a saved week."});
    return;
  }
  weekly::NewSeasonChoices choices;
  const league::SavedLeague last = league;
  if (!askChoices(ctx, choices) || !askFirstWeek(ctx)) {
    ctx.tk.lastKey = textwin::endKey::esc;
    return;
  }
  const std::string name = askFileName(ctx);
  if (name.empty()) {
    static_cast<league::SavedLeague&>(league) = last;
    ctx.tk.lastKey = textwin::endKey::esc;
    return;
  }
  // The side file first: one that cannot be used stops the command before
  // the season's figures are changed.
  if (!keepLastSeason(ctx, last)) {
    static_cast<league::SavedLeague&>(league) = last;
    ctx.tk.lastKey = textwin::endKey::esc;
    return;
  }

  weekly::startNewSeason(league, choices);
  league.night = {};
  league.leagueFileName = name;
  league.leagueLoaded = "T";
  saveLeague(ctx, name);

  // The roster as a new league's steps show it; Esc ends them, and what was
  // changed is saved all the same.
  ctx.state.midSeasonAnswer.clear();
  editTeamNames(ctx);
  if (ctx.tk.lastKey != textwin::endKey::esc) enterBowlerNames(ctx);
  saveLeague(ctx, name);
  ctx.tk.lastKey = textwin::endKey::enter;
}

}  // namespace tallix::screens
