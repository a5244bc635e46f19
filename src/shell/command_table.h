#pragma once
// The command table of the main menu: one row per choice (menu x 100 +
// item). A row says everything about its command: the item the menu file
// holds for it, the help topics it shows, what it needs before it runs, how
// its item shows while no league is loaded, what it runs and where the main
// loop goes on. A choice runs exactly one command to its end. The shipped
// menu (resources/menu.txt) is checked against the rows when the program is
// built, the menu file of an earlier version gains the rows added since, and
// the hooks of the tests replace the screens the rows name.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "textwin/menu.h"
#include "textwin/menu_file.h"

namespace tallix::shell {

struct App;

enum class AfterCommand {
  mainLoop,       // end-of-command resets, then the top of the main loop
  menuFile,       // end-of-command resets, then the menu file is loaded again
  withoutResets,  // straight back to the top of the main loop
};

// What a command needs before it runs; without it the loop goes straight
// back to the menu, without the end-of-command resets.
enum class Needs {
  nothing,
  league,  // a league in memory
  // With unsaved data in memory, Yes to "Continue anyway?".
  leaveUnsaved,
  // The same, but no question while a night cut short can go on: going on
  // loses nothing.
  leaveUnsavedUnlessNightGoesOn,
};

// How the item shows while no league is loaded (set each time the menu file
// is loaded); once a league is, every item set here is a normal item again.
enum class WithoutLeague {
  asItIs,
  noHotLetter,  // reached only with the cursor keys
  inactive,     // skipped by the cursor
  normal,
};

// The line the menu file holds for a row. The choices 0 (Esc on the bar)
// and 100 (a bar title without items) have none. A menu added to the bar
// since the first version has a row for its title (its choice menu x 100,
// item 0), so that a menu file written before it gains the menu.
enum class MenuLine { none, command, separator, barTitle };

// The help topics of a command: the one F1 shows on its item first, then
// those of its own screens' fields and questions. Each must have its text
// in resources/help.
class HelpTopics {
 public:
  static constexpr std::size_t capacity = 20;
  constexpr HelpTopics() = default;
  constexpr HelpTopics(std::initializer_list<int> topics) {
    if (topics.size() > capacity) throw std::length_error("more help topics than a row holds");
    for (const int topic : topics) topics_[count_++] = topic;
  }
  constexpr int item() const { return count_ == 0 ? 0 : topics_[0]; }
  constexpr std::span<const int> all() const { return std::span(topics_).first(count_); }

 private:
  std::array<int, capacity> topics_{};
  std::size_t count_ = 0;
};

struct MenuCommand {
  int choice = 0;
  MenuLine line = MenuLine::command;
  std::string_view label{};  // the item's text (code page 437), its hot letter in it
  char hotLetter = ' ';
  HelpTopics helpTopics{};
  Needs needs = Needs::nothing;
  WithoutLeague withoutLeague = WithoutLeague::asItIs;
  // Runs the command to its end: true, or false when it stopped early in the
  // way that skips the end-of-command resets (the sub swap's early exits,
  // Esc in the menu colours). A separator or a bar title has none.
  bool (*run)(App&) = nullptr;
  AfterCommand after = AfterCommand::mainLoop;
  // Not in the menu file of the first version: a file written by it gains
  // the line.
  bool added = false;

  constexpr int menu() const { return choice / 100; }
  constexpr int item() const { return choice % 100; }
};

// Every row, in the order of the choices.
std::span<const MenuCommand> menuCommands();

AfterCommand runCommand(App& app, int choice);

// The end-of-program question; returns when the user declines, otherwise the
// desktop is closed and the program ends (platform::ProgramEnd, `end`).
void confirmExit(App& app, const platform::ProgramEnd& end = {});

// Ends the program in its start directory, as a confirmed exit does.
[[noreturn]] void endInStartDirectory(App& app, const platform::ProgramEnd& end = {});

// Whether the menus hold the item of every row with a command, each a
// normal, marked or inactive item of a menu on the bar: a menu file cut
// short or damaged leaves some of them out.
bool menusHoldEveryCommand(const textwin::MenuTables& menus);

// The lines of the rows added since the first version, for the upgrade of a
// menu file written by an earlier version.
std::vector<textwin::AddedMenuItem> menuItemsAddedSinceFirstVersion();

// The items as they show while no league is loaded, and again once one is.
void disableLeagueMenus(textwin::MenuTables& menus);
void enableLeagueMenus(textwin::MenuTables& menus);

// The league file's base name as the program keeps it: the name up to its
// first "." with only its last five characters ("05MAR02.TLX" gives "MAR02").
std::string leagueBaseName(std::string_view fileName);

}  // namespace tallix::shell
