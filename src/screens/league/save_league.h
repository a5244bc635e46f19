#pragma once
// Saving the week: the save command asks for the base name beside a
// calendar of this month, and saveLeague writes the week's league file.

#include <string>

#include "forms/screen_context.h"

namespace tallix::screens {

// The calendar, the example and the "Filename:" field; the name typed (blanks
// and points made "0") becomes leagueFileName, and unless the field was left
// with Esc the week is saved under it.
void saveLeagueCommand(forms::ScreenContext& ctx);

// Writes week number + name + ".TLX" in the current directory, showing the
// team and slot of each bowler as it goes. A name of four characters or none
// gets "Bad Filename" and nothing is written. A file there that is not the
// week file loaded or last saved, as it was then, is replaced only on Y at
// "... is there already: replace it (Y/N)?" (or "... changed since it was
// loaded"); N or Esc writes nothing. A failure raises RunTimeError
// with the file untouched and dataChanged as it was.
void saveLeague(forms::ScreenContext& ctx, const std::string& name);

}  // namespace tallix::screens
