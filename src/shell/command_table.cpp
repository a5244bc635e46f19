/*
 * Ties each menu choice to its text, help, conditions and function through one table, which the
 * menu set-up and the main loop both read. runCommand finds the row, asks hasWhatItNeeds, runs the
 * function and returns what the main loop should do next. The same rows switch items off and on as
 * a league is absent or present, and list those to add to an older menu file. Commands share state
 * through App: the league, the toolkit's last key and the pickers' choices. rowsAreSound checks
 * the table while compiling.
 */
#include "shell/command_table.h"

#include <algorithm>
#include <array>

#include "forms/league_side_file.h"
#include "forms/prompts.h"
#include "league/league.h"
#include "screens/editors/bowler_editor.h"
#include "screens/editors/record_pickers.h"
#include "screens/editors/sub_editor.h"
#include "screens/editors/team_editor.h"
#include "screens/league/bowler_names.h"
#include "screens/league/data_directory.h"
#include "screens/league/league_rules.h"
#include "screens/league/league_setup.h"
#include "screens/league/load_league.h"
#include "screens/league/new_season.h"
#include "screens/league/save_league.h"
#include "screens/league/sub_roster.h"
#include "screens/league/team_names.h"
#include "screens/printing/mail_standings.h"
#include "screens/printing/print_final_averages.h"
#include "screens/printing/print_invoice_file.h"
#include "screens/printing/print_recap.h"
#include "screens/printing/print_standings.h"
#include "screens/printing/season_view.h"
#include "screens/printing/view_report.h"
#include "screens/treasurer/fee_settings_form.h"
#include "screens/treasurer/money_entry.h"
#include "screens/treasurer/night_payments.h"
#include "screens/treasurer/reverse_entry.h"
#include "screens/treasurer/treasurer_help.h"
#include "screens/treasurer/treasurer_views.h"
#include "screens/weekly/high_score_editor.h"
#include "screens/weekly/make_schedule.h"
#include "screens/weekly/sub_swap.h"
#include "screens/weekly/team_correction.h"
#include "screens/weekly/weekly_processing.h"
#include "shell/app.h"
#include "shell/colour_settings.h"
#include "shell/recovery_copy_keeper.h"
#include "shell/run_program.h"
#include "shell/start_files.h"
#include "textwin/choice_field.h"
#include "textwin/default_resources.h"
#include "textwin/help_viewer.h"

namespace tallix::shell {
namespace {

namespace treasurer = screens::treasurerHelp;

// Used by both the Help item's row and choiceHelpCommand, so the two cannot drift apart.
constexpr int choiceHelpTopic = 49;
// Shared by the Subs row and editSubCommand, which sets it for the toolkit before the form opens.
constexpr int editSubHelpTopic = 34;

// The No/Yes question of the main loop, in the pull-down colours; true for Yes.
bool askNoYes(App& app, int col, std::string_view prompt) {
  const auto& colours = app.menus.menuColours;
  int choice = 0;  // No is offered
  textwin::choiceField(app.tk, 15, col, 0, prompt, choice, colours[textwin::menuColour::pullDown],
                       colours[textwin::menuColour::itemHighlight], 1, 1);
  // Only 1 is Yes; whatever else the field leaves behind counts as No, the answer that changes
  // nothing.
  return choice == 1;
}

// Load, weekly processing and the like first ask when the league in memory
// is unsaved.
bool continueAnyway(App& app) {
  // Flags like this one are texts: "T" alone means unsaved, and any other value lets the command
  // go on without a question.
  if (app.league.dataChanged != "T") return true;
  return askNoYes(app, 10, "Data has not been saved, Continue anyway?");
}

// Asking is part of the test: for the two "leave unsaved" needs a question may appear on the
// screen, so call this once per command.
bool hasWhatItNeeds(App& app, Needs needs) {
  switch (needs) {
    case Needs::nothing:
      return true;
    case Needs::league:
      return app.league.present();
    case Needs::leaveUnsaved:
      return continueAnyway(app);
    case Needs::leaveUnsavedUnlessNightGoesOn:
      // The order matters: a night that can go on keeps the league in memory, so the question is
      // skipped and comes only when the night cannot go on.
      return screens::nightCanGoOn(app.league) || continueAnyway(app);
  }
  // Reached only by a value outside the enumeration; the command is then refused.
  return false;
}

void changeToHomeDir(App& app) {
  // Works on a copy, since homeDir itself must keep its closing slash: menuColoursCommand joins a
  // file name straight onto it.
  std::string dir = app.league.homeDir;
  // "/data/league/" becomes "/data/league", while the root "/" has one character and stays. An
  // empty directory leaves the current one in place.
  if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (!dir.empty()) app.tk.dos.changeDir(dir);
}

bool endedWithEsc(const App& app) {
  // Tells only of the last key the toolkit saw, so ask directly after the screen in question,
  // before another screen or question takes a key.
  return app.tk.lastKey == textwin::endKey::esc;
}

template <typename Result>
Result run(CommandHooks::Screen<Result> screen, App& app) {
  // The screen is handed to the hooks, not called here, so commands started this way all pass
  // through one place.
  return app.hooks.run(screen, app.screen);
}

// A command that is one screen, run as it is.
template <void (*screen)(forms::ScreenContext&)>
bool runs(App& app) {
  run(screen, app);
  // True makes runCommand return the row's own after value; false would give withoutResets.
  return true;
}

bool exitCommand(App& app) {
  // Returns here when the answer is No, and the program goes on as after any other command.
  confirmExit(app);
  return true;
}

bool errorToneCommand(App& app) {
  forms::errorTone(app.screen);
  return true;
}

bool loadCommand(App& app) {
  auto& league = app.league;
  const std::string fileName = run(screens::loadLeague, app);
  // The key tells three endings apart: 0 means a file was loaded, Esc leaves quietly with the
  // league as it was, and any other key means there was no file to choose.
  if (app.tk.lastKey == 0) {
    league.leagueFileName = leagueBaseName(fileName);
    league.leagueLoaded = "T";
    // The state of a night belongs to the league that was in memory before, so the loaded one
    // starts without it.
    league.night = {};
  } else if (app.tk.lastKey != textwin::endKey::esc) {
    forms::messageBox(app.screen, "No data files found, Change directory or select Input startup");
  }
  return true;
}

// A night cut short is not saved as a week: its points are not awarded and
// its new subs not on the roster yet, and a week file cannot say where it
// stopped.
bool saveCommand(App& app) {
  if (app.league.night.open) {
    forms::messageBox(app.screen, "Finish the night first: League, Weekly processing goes on");
    return true;
  }
  // Remembered before the screen runs, as the screen may set it. Payments are offered only when
  // this save turned it from false to true: not after a save given up, and not again when the same
  // night is saved a second time.
  const bool nightSavedBefore = app.league.night.saved;
  run(screens::saveLeagueCommand, app);
  // The night's week is in its file: the money of the night comes next.
  if (!nightSavedBefore && app.league.night.saved) run(screens::offerTonightsPayments, app);
  return true;
}

// A new league typed over one in memory: left with Esc in its set-up form
// (a New league chosen by mistake), the league comes back as it was; once
// the form is done, last season's figures are cleared so that none of them
// counts in the new season.
bool newLeagueCommand(App& app) {
  auto& league = app.league;
  // A new league works by the data directory's rules.
  auto side = forms::readSideFile(app.screen, "No new league is set up.");
  // Nothing has been changed yet, so giving up here needs no restoring.
  if (!side) return true;
  const bool replacing = league.present();
  // Taken before the form, which writes into the league directly. dataChanged is copied apart
  // because the copy of the saved part does not bring it back.
  const league::SavedLeague before = league;
  const std::string changedBefore = league.dataChanged;
  run(screens::editLeagueSetup, app);
  if (endedWithEsc(app)) {
    // With no league there before, there is nothing to bring back.
    if (replacing) {
      // Assigns through the base class so that only the saved part is replaced, not the running
      // program's other state in the league object.
      static_cast<league::SavedLeague&>(league) = before;
      league.dataChanged = changedBefore;
    }
    return true;
  }
  // From here on the old league is gone. Clearing waits until the form has ended without Esc, as
  // the copy is not used after this point.
  league::clearSeasonFigures(league);
  league.night = {};
  // The rules read at the start go in only now, so an Esc in the form does not put them into the
  // league that stays.
  league.side = std::move(*side);
  // The numbers a roster's file gave and the names typed anew after it.
  const auto numbersBefore = league.side.numbers;
  // Each roster step only while none before it ended with Esc; what each
  // step entered is kept in the recovery copy before the next one.
  for (const auto step :
       {screens::enterTeamNames, screens::enterBowlerNames, screens::enterSubRoster}) {
    // Runs before each step, so the first copy holds the set-up form's entries and the later ones
    // the roster so far.
    keepRecoveryCopy(app, false);
    run(step, app);
    if (endedWithEsc(app)) {
      // Names entered before the Esc stay, so their numbers are settled here as on the full way
      // through. The high scores and the loaded mark below are skipped.
      forms::keepBowlerNumbers(app.screen, numbersBefore);
      return true;
    }
  }
  // Comes after the roster steps, and only for a league that starts in mid season.
  if (app.state.midSeasonAnswer == "Y") run(screens::editHighScores, app);
  forms::keepBowlerNumbers(app.screen, numbersBefore);
  league.leagueLoaded = "T";
  return true;
}

bool choiceHelpCommand(App& app) {
  int topic = choiceHelpTopic;
  auto& settings = app.tk.helpSettings;
  settings.helpMode = 1;
  textwin::showHelp(app.tk, topic, settings);
  return true;
}

bool editBowlerCommand(App& app) {
  // A reference, not a copy: the pickers write their choice into app.state and the tests below
  // must see it.
  const auto& chosen = app.state;
  run(screens::pickTeam, app);
  // 0 means that no team was picked; going on would ask for a bowler of no team.
  if (chosen.currentTeam == 0) return true;
  run(screens::pickBowler, app);
  if (chosen.currentSlot == 0) return true;
  // A name typed anew takes the bowler's number with it.
  const auto numbers = app.league.side.numbers;
  // The numbers are copied before this form and compared after it, since the form alone changes
  // the names.
  run(screens::editBowler, app);
  forms::keepBowlerNumbers(app.screen, numbers);
  return true;
}

bool editSubCommand(App& app) {
  // Set before the form opens, so that help asked for inside it shows the sub's topic.
  app.tk.toolkitHelpTopic = editSubHelpTopic;
  const auto numbers = app.league.side.numbers;
  run(screens::editSub, app);
  forms::keepBowlerNumbers(app.screen, numbers);
  return true;
}

bool leagueSettingsCommand(App& app) {
  run(screens::editLeagueSetup, app);
  // An Esc leaves the mark as it was: a league loaded before stays loaded, and none is claimed
  // where there was none.
  if (!endedWithEsc(app)) app.league.leagueLoaded = "T";
  return true;
}

// The sub and the bowler take their numbers with them.
bool subSwapCommand(App& app) {
  const auto numbers = app.league.side.numbers;
  // The answer is kept while the numbers are put right, so this happens whether the swap went
  // through or not; the answer then decides how the main loop goes on.
  const bool goOn = run(screens::swapSubAndBowler, app);
  forms::keepBowlerNumbers(app.screen, numbers);
  return goOn;
}

bool menuColoursCommand(App& app) {
  // The built-in menu bytes are passed only when the program runs on them; otherwise the span is
  // empty.
  setMenuColours(app.screen, app.league.homeDir + menuFileName,
                 app.builtInMenus ? textwin::defaultMenuFile() : std::span<const std::uint8_t>());
  // After Esc the main loop goes on without its resets.
  return !endedWithEsc(app);
}

bool dialogColoursCommand(App& app) {
  setDialogColours(app.screen);
  return true;
}

bool toggleSnowCheck(App& app) {
  // Any value but 1 counts as off, so the first choice of this item then switches it on.
  app.league.snowCheck = app.league.snowCheck == 1 ? 0 : 1;
  return true;
}

bool toggleRecapFormFeed(App& app) {
  // Only "N" is off. Any other value, a blank one too, counts as on and becomes "N".
  app.league.recapFormFeed = app.league.recapFormFeed == "N" ? "Y" : "N";
  return true;
}

bool properCaseNames(App& app) {
  // This and the two commands below write the same field, so choosing one way of writing names
  // replaces the other two.
  app.league.nameCase = "P";
  return true;
}

bool upperCaseNames(App& app) {
  app.league.nameCase = "U";
  return true;
}

bool namesAsTyped(App& app) {
  app.league.nameCase = "N";
  return true;
}

bool toggleSound(App& app) {
  // Here 0 alone is off, unlike snowCheck: a value such as 2 goes to 0, not to 1.
  app.league.soundMode = app.league.soundMode == 0 ? 1 : 0;
  return true;
}

bool toggleHelpPanel(App& app) {
  app.league.helpPanelOn = app.league.helpPanelOn == 0 ? 1 : 0;
  return true;
}

using After = AfterCommand;

// Every other choice (104 and 404 are separators; 200, 300, ...) does nothing.
constexpr auto commandTable = std::to_array<MenuCommand>({
    {.choice = 0, .line = MenuLine::none, .run = exitCommand},
    {.choice = 100, .line = MenuLine::none, .run = errorToneCommand},

    {.choice = 101,
     .label = "Load a league",
     .hotLetter = 'L',
     .helpTopics = {1},
     .needs = Needs::leaveUnsaved,
     .run = loadCommand,
     .after = After::menuFile},
    {.choice = 102,
     .label = "Save the week",
     .hotLetter = 'S',
     .helpTopics = {2},
     .needs = Needs::league,
     .withoutLeague = WithoutLeague::noHotLetter,
     .run = saveCommand,
     .after = After::menuFile},
    {.choice = 103,
     .label = "Data directory",
     .hotLetter = 'D',
     .helpTopics = {3},
     .run = runs<screens::chooseDataDirectory>},
    {.choice = 104, .line = MenuLine::separator},
    {.choice = 105,
     .label = "End program",
     .hotLetter = 'E',
     .helpTopics = {55},
     .run = exitCommand},

    {.choice = 201,
     .label = "Weekly processing",
     .hotLetter = 'W',
     // The week, the lanes, the subs and the sheets, the scores from a file,
     // the standings at the end.
     .helpTopics = {56, 23, 48, 24, 25, 75, 26, 27, 45, 80, 81, 82, 83, 130, 68},
     .needs = Needs::leaveUnsavedUnlessNightGoesOn,
     .withoutLeague = WithoutLeague::noHotLetter,
     .run = runs<screens::runWeeklyProcessing>},
    {.choice = 202,
     .label = "New league",
     .hotLetter = 'N',
     // The set-up form, the team names (and the roster from a file), the
     // bowlers, the subs, in mid season the high scores.
     .helpTopics = {57, 28, 39, 40, 41, 42, 45, 44, 48, 29, 36, 84, 81, 85, 37, 38, 33},
     .run = newLeagueCommand},
    {.choice = 203,
     .label = "Help",
     .hotLetter = 'H',
     .helpTopics = {choiceHelpTopic},
     .run = choiceHelpCommand},
    {.choice = 204,
     .label = "Correct a team",
     .hotLetter = 'C',
     .helpTopics = {70, 26, 27, 45},
     .needs = Needs::league,
     .withoutLeague = WithoutLeague::noHotLetter,
     .run = runs<screens::correctTeam>,
     .added = true},
    {.choice = 205,
     .label = "Schedule",
     .hotLetter = 'S',
     .helpTopics = {72, 73, 74},
     .needs = Needs::league,
     .run = runs<screens::makeScheduleCommand>,
     .added = true},
    {.choice = 206,
     .label = "Rules",
     .hotLetter = 'R',
     .helpTopics = {screens::rulesHelp::item, screens::rulesHelp::absenteeScore,
                    screens::rulesHelp::absenteePins, screens::rulesHelp::absenteePercent,
                    screens::rulesHelp::absenteeHandicap, screens::rulesHelp::vacancyScore,
                    screens::rulesHelp::vacancyScoreWomen, screens::rulesHelp::vacancyHandicap,
                    screens::rulesHelp::handicapCap, screens::rulesHelp::negativeHandicap,
                    screens::rulesHelp::byeTeam, screens::rulesHelp::earningRule,
                    screens::rulesHelp::halves, screens::rulesHelp::lastWeek,
                    screens::rulesHelp::positionRounds, screens::rulesHelp::positionWeeks},
     .run = runs<screens::editLeagueRules>,
     .added = true},
    {.choice = 207,
     .label = "New season",
     .hotLetter = 'e',
     // The questions, the week, the files' name, then the roster steps.
     .helpTopics = {screens::newSeasonHelp::item, screens::newSeasonHelp::leastGames,
                    screens::newSeasonHelp::fewerGames, 23, 48, screens::newSeasonHelp::fileName,
                    36, 37},
     .needs = Needs::league,
     .run = runs<screens::makeNewSeason>,
     .added = true},

    {.choice = 301,
     .label = "Teams",
     .hotLetter = 'T',
     .helpTopics = {32},
     .needs = Needs::league,
     .withoutLeague = WithoutLeague::inactive,
     .run = runs<screens::editTeam>},
    {.choice = 302,
     .label = "Bowlers",
     .hotLetter = 'B',
     .helpTopics = {35},
     .needs = Needs::league,
     .withoutLeague = WithoutLeague::inactive,
     .run = editBowlerCommand},
    {.choice = 303,
     .label = "Subs",
     .hotLetter = 'S',
     .helpTopics = {editSubHelpTopic},
     .needs = Needs::league,
     .withoutLeague = WithoutLeague::inactive,
     .run = editSubCommand},
    {.choice = 304,
     .label = "High scores",
     .hotLetter = 'H',
     .helpTopics = {33},
     .needs = Needs::league,
     .withoutLeague = WithoutLeague::inactive,
     .run = runs<screens::editHighScores>},
    {.choice = 305,
     .label = "League settings",
     .hotLetter = 'L',
     .helpTopics = {28, 39, 40, 41, 42, 45, 44, 48},
     .withoutLeague = WithoutLeague::inactive,
     .run = leagueSettingsCommand},
    {.choice = 306,
     .label = "Swap a sub in",
     .hotLetter = 'w',
     .helpTopics = {12},
     .needs = Needs::league,
     .withoutLeague = WithoutLeague::inactive,
     .run = subSwapCommand},

    {.choice = 401,
     .label = "Standings",
     .hotLetter = 'S',
     .helpTopics = {58, 43},
     .needs = Needs::league,
     .withoutLeague = WithoutLeague::noHotLetter,
     .run = runs<screens::printStandings>},
    {.choice = 402,
     .label = "Recap sheet",
     .hotLetter = 'R',
     .helpTopics = {59, 43},
     .needs = Needs::league,
     .withoutLeague = WithoutLeague::noHotLetter,
     .run = runs<screens::printRecap>},
    {.choice = 403,
     .label = "Invoice",
     .hotLetter = 'I',
     .helpTopics = {60, 43},
     .withoutLeague = WithoutLeague::normal,
     .run = runs<screens::printInvoiceFile>},
    {.choice = 404, .line = MenuLine::separator, .added = true},
    {.choice = 405,
     .label = "View standings",
     .hotLetter = 'V',
     .helpTopics = {68, 71, 43},
     .needs = Needs::league,
     .withoutLeague = WithoutLeague::noHotLetter,
     .run = runs<screens::viewStandings>,
     .added = true},
    {.choice = 406,
     .label = "View recap sheet",
     .hotLetter = 'c',
     .helpTopics = {69, 71, 43},
     .needs = Needs::league,
     .withoutLeague = WithoutLeague::noHotLetter,
     .run = runs<screens::viewRecap>,
     .added = true},
    {.choice = 407,
     .label = "Season",
     .hotLetter = 'a',
     .helpTopics = {screens::seasonHelp::item, screens::seasonHelp::choice,
                    screens::seasonHelp::weeks, screens::seasonHelp::honours},
     .run = runs<screens::viewSeason>,
     .added = true},
    {.choice = 408,
     .label = "Mail standings",
     .hotLetter = 'M',
     .helpTopics = {screens::mailHelp::item, screens::mailHelp::question},
     .run = runs<screens::mailStandings>,
     .added = true},
    {.choice = 409,
     .label = "Final averages",
     .hotLetter = 'F',
     .helpTopics = {screens::finalAveragesHelp::item, screens::finalAveragesHelp::leastGames, 43},
     .needs = Needs::league,
     .withoutLeague = WithoutLeague::noHotLetter,
     .run = runs<screens::printFinalAverages>,
     .added = true},

    // Option texts start with a blank: the check mark of a marked item is
    // printed on the first character of its text.
    {.choice = 501,
     .label = " Menu colors",
     .hotLetter = 'M',
     .helpTopics = {61},
     .run = menuColoursCommand},
    {.choice = 502,
     .label = " Dialog colors",
     .hotLetter = 'D',
     .helpTopics = {62},
     .run = dialogColoursCommand},
    {.choice = 503,
     .label = " Retrace wait",
     .hotLetter = 'R',
     .helpTopics = {63},
     .run = toggleSnowCheck},
    {.choice = 504,
     .label = " Form feed after recap",
     .hotLetter = 'F',
     .helpTopics = {64},
     .run = toggleRecapFormFeed},
    {.choice = 505,
     .label = " Proper case names",
     .hotLetter = 'P',
     .helpTopics = {65},
     .run = properCaseNames},
    {.choice = 506,
     .label = " Upper case names",
     .hotLetter = 'U',
     .helpTopics = {65},
     .run = upperCaseNames},
    {.choice = 507,
     .label = " Names as typed",
     .hotLetter = 'N',
     .helpTopics = {65},
     .run = namesAsTyped},
    {.choice = 508,
     .label = " Window sound",
     .hotLetter = 'W',
     .helpTopics = {66},
     .run = toggleSound},
    {.choice = 509,
     .label = " Help panel",
     .hotLetter = 'H',
     .helpTopics = {67},
     .run = toggleHelpPanel},
    // The treasurer's book of the data directory: no league need be loaded.
    {.choice = 600,
     .line = MenuLine::barTitle,
     .label = "Treasurer",
     .hotLetter = 'T',
     .helpTopics = {treasurer::menu},
     .added = true},
    {.choice = 601,
     .label = "Fee settings",
     .hotLetter = 'F',
     .helpTopics = {treasurer::feeSettings, treasurer::seasonName, treasurer::seasonWeeks,
                    treasurer::absentPays, treasurer::partName, treasurer::partAmount,
                    treasurer::prizeFund},
     .run = runs<screens::editFeeSettings>,
     .added = true},
    {.choice = 602,
     .label = "Tonight's payments",
     .hotLetter = 'T',
     .helpTopics = {treasurer::tonightsPayments, treasurer::nightAmount},
     .run = runs<screens::recordTonightsPayments>,
     .added = true},
    {.choice = 603,
     .label = "Payment",
     .hotLetter = 'P',
     .helpTopics = {treasurer::payment, treasurer::whoPaid, treasurer::entryDate,
                    treasurer::entryWeek, treasurer::entryAmount, treasurer::howPaid,
                    treasurer::entryNote},
     .run = runs<screens::enterPayment>,
     .added = true},
    {.choice = 604,
     .label = "Expense or payout",
     .hotLetter = 'E',
     .helpTopics = {treasurer::moneyOut, treasurer::whoPaid, treasurer::paidFrom,
                    treasurer::entryDate, treasurer::entryWeek, treasurer::entryAmount,
                    treasurer::prizeShare, treasurer::howPaid, treasurer::entryNote},
     .run = runs<screens::enterMoneyOut>,
     .added = true},
    {.choice = 605,
     .label = "Reverse an entry",
     .hotLetter = 'R',
     .helpTopics = {treasurer::reversal, treasurer::reversalReason},
     .run = runs<screens::reverseEntry>,
     .added = true},
    {.choice = 606, .line = MenuLine::separator, .added = true},
    {.choice = 607,
     .label = "Arrears and balances",
     .hotLetter = 'A',
     .helpTopics = {treasurer::arrears, 71, 43},
     .run = runs<screens::viewTreasurersReport>,
     .added = true},
    {.choice = 608,
     .label = "Prize fund statement",
     .hotLetter = 's',
     .helpTopics = {treasurer::prizeStatement, 71, 43},
     .run = runs<screens::viewPrizeStatement>,
     .added = true},
});

// What the rows promise the menu file and the main loop. (That each row
// but a separator runs a command is checked with the menu file: a
// sanitizing build cannot compare function addresses at compile time.)
constexpr bool rowsAreSound() {
  // Runs while compiling, so it may use only what a constant expression allows. The first row that
  // breaks a rule ends it with false.
  for (std::size_t k = 0; k < commandTable.size(); ++k) {
    const MenuCommand& row = commandTable[k];
    // Strictly rising numbers rule out doubles as well: 205 after 205 fails just as 204 after 205
    // does.
    if (k > 0 && row.choice <= commandTable[k - 1].choice) return false;  // in order, once each
    const bool item = row.line == MenuLine::command || row.line == MenuLine::barTitle;
    // Text and help topic go together with being an item: an item needs both, while separators and
    // rows outside the menus must have neither.
    if (item != !row.label.empty() || item != (row.helpTopics.item() != 0)) return false;
    // The search minds upper and lower case: "New season" has 'e' and "Swap a sub in" has 'w',
    // each written as it stands in the text.
    if (item && row.label.find(row.hotLetter) == std::string_view::npos) return false;
    const bool line = row.line != MenuLine::none;
    const bool title = row.line == MenuLine::barTitle;
    // The bounds keep the menu and item numbers within what the menu tables can hold; a bar title
    // is left out of the item test because its item is 0.
    if (line && (row.menu() < 1 || row.menu() > textwin::maxBarMenus)) return false;
    if (line && !title && (row.item() < 1 || row.item() > textwin::maxItemNumber)) return false;
    // A bar title is chosen by its first letter, and is new since the first version.
    if (title && (row.item() != 0 || row.label.front() != row.hotLetter || !row.added)) {
      return false;
    }
    // The functions that switch items and the one that lists added items do not ask whether a row
    // is in a menu, so a row outside the menus must give them nothing to do.
    if (!line && (row.withoutLeague != WithoutLeague::asItIs || row.added)) return false;
  }
  return true;
}
// A new or changed row that breaks a rule stops the build here and does not surface as a wrong
// menu at run time.
static_assert(rowsAreSound(),
              "each choice once and in order; an item has a text with its hot letter and a "
              "help topic, within the menus");

void setItem(textwin::MenuTables& menus, const MenuCommand& row, int code) {
  textwin::setMenuItem(menus, row.menu(), row.item(), code, "");
}

}  // namespace

std::span<const MenuCommand> menuCommands() {
  // The span points at the constant table, so it stays valid as long as the program runs.
  return commandTable;
}

std::string leagueBaseName(std::string_view fileName) {
  // Cuts at the first dot; without one, find gives npos and the whole name is kept.
  const auto stem = fileName.substr(0, fileName.find('.'));
  // Keeps the last five characters of a longer name: "LEAGUE12.TLX" gives "GUE12", while
  // "MON07.TLX" gives "MON07".
  return std::string(stem.size() > 5 ? stem.substr(stem.size() - 5) : stem);
}

AfterCommand runCommand(App& app, int choice) {
  const auto found = std::ranges::find(commandTable, choice, &MenuCommand::choice);
  // A number without a row and a row without a function, such as a separator, are treated alike:
  // nothing runs and the main loop goes on.
  if (found == commandTable.end() || found->run == nullptr) return AfterCommand::mainLoop;
  // Tested before the command is called, so a command whose need is not met has changed nothing. A
  // No to the unsaved question ends here too.
  if (!hasWhatItNeeds(app, found->needs)) return AfterCommand::withoutResets;
  // The row's after value counts only when the command returns true, so a command can hold back
  // the resets by returning false.
  return found->run(app) ? found->after : AfterCommand::withoutResets;
}

void confirmExit(App& app, const platform::ProgramEnd& end) {
  // Read once, before any question; unsaved data changes the wording, so the user answers one
  // question and not two.
  const bool unsaved = app.league.dataChanged == "T";
  const bool yes = unsaved ? askNoYes(app, 20, "Data has not been saved, End anyway?")
                           : askNoYes(app, 27, "End program?");
  // The caller gets control back only on this way out or if ending the program returns.
  if (!yes) return;
  endInStartDirectory(app, end);
}

void endInStartDirectory(App& app, const platform::ProgramEnd& end) {
  // Goes first, as nothing after endProgram can be counted on to run.
  changeToHomeDir(app);
  endProgram(app, end);
}

bool menusHoldEveryCommand(const textwin::MenuTables& menus) {
  return std::ranges::all_of(commandTable, [&](const MenuCommand& row) {
    // Separators and rows outside the menus hold no command, so a menu file may differ there.
    if (row.line != MenuLine::command && row.line != MenuLine::barTitle) return true;
    const int menu = row.menu();
    const int item = row.item();
    // This test and the next one must come before the lookup below, which uses both numbers as
    // indexes. A menu file with fewer menus or items thus gives false and is not read past its
    // end.
    if (menu > menus.barMenuCount) return false;
    if (item > menus.menuShape[menu].lastItem) return false;
    // The place must also be of a kind that can hold a command: a separator standing where a
    // command belongs makes the whole check fail.
    return textwin::holdsCommand(menus.menuItemInfo[menu][item].itemKind);
  });
}

std::vector<textwin::AddedMenuItem> menuItemsAddedSinceFirstVersion() {
  std::vector<textwin::AddedMenuItem> added;
  for (const MenuCommand& row : commandTable) {
    // Walks the table in order, so the list comes out by rising choice number and a menu's added
    // items follow one another as they should appear.
    if (!row.added) continue;
    if (row.line == MenuLine::separator) {
      // A separator has no text, hot letter or help topic, so these fields get empty values.
      added.push_back({row.menu(), row.item(), textwin::itemKinds::separator, "", ' ', 0});
    } else {
      // A bar title is an item 0 of the normal kind.
      added.push_back({row.menu(), row.item(), textwin::itemKinds::normal, row.label, row.hotLetter,
                       row.helpTopics.item()});
    }
  }
  return added;
}

void disableLeagueMenus(textwin::MenuTables& menus) {
  for (const MenuCommand& row : commandTable) {
    // Handles each kind by name, so each row is set without regard to its state before; calling
    // this twice gives the same menus.
    switch (row.withoutLeague) {
      case WithoutLeague::asItIs:
        break;
      case WithoutLeague::noHotLetter:
        // The item is only shown differently; whether the command may run is still decided by the
        // row's needs in runCommand.
        setItem(menus, row, 5);
        break;
      case WithoutLeague::inactive:
        setItem(menus, row, 0);
        break;
      case WithoutLeague::normal:
        // Gets the same code as enableLeagueMenus gives, so such an item, Invoice for one, is the
        // same with and without a league.
        setItem(menus, row, 1);
        break;
    }
  }
}

void enableLeagueMenus(textwin::MenuTables& menus) {
  for (const MenuCommand& row : commandTable) {
    // Touches the same rows as disableLeagueMenus and sets them all to the normal code, which
    // undoes it. Rows marked asItIs are left alone by both.
    if (row.withoutLeague != WithoutLeague::asItIs) setItem(menus, row, 1);
  }
}

}  // namespace tallix::shell
