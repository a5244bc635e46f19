#pragma once
// What the screens share from one prompt, list or command to the next that
// is neither the league nor the toolkit's: the colours of forms and dialogs,
// the records last chosen in a list, the new league's mid-season answer and
// whether its roster came from a file, and the list of texts every pick
// list, file list and grid menu shows.

#include <array>
#include <string>

#include "platform/paper.h"

namespace tallix::forms {

inline constexpr int maxPickItem = 150;

struct ScreenState {
  // Forms, the main screen and the status line; set from the menu colours at
  // every pass of the main loop.
  int mainFg = 0;
  int mainBg = 0;
  // Dialog and message windows (black on cyan until the colour settings say
  // otherwise).
  int dialogFg = 0;
  int dialogBg = 3;
  // The last team, bowler slot and sub chosen in a list; 0 = nothing chosen.
  int currentTeam = 0;
  int currentSlot = 0;
  int currentSub = 0;
  // "Y" while a new league is set up in mid season; emptied after every
  // main-menu command.
  std::string midSeasonAnswer;
  // True while a new league's roster filled from a file is checked; cleared
  // after every main-menu command.
  bool rosterFromFile = false;
  // The CSV files the screens write (a schedule, reports printed to a CSV
  // directory) begin with the UTF-8 byte-order mark; the program's --no-bom
  // option clears it.
  bool csvByteOrderMark = true;
  // The paper of the PDF documents the screens make themselves (the standings
  // mailed): the program's --paper option, else the locale's.
  platform::Paper paper = platform::Paper::a4;
  // The entries of a pick list, file list or grid menu, and the labels of the
  // editors' forms: entries 0..150.
  std::array<std::string, maxPickItem + 1> pickItems;
};

}  // namespace tallix::forms
