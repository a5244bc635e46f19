#pragma once
// Loading last week: the league files of the current directory in a list,
// and the chosen one read into the league with the directory's side file
// (its rules and unearned points).

#include <string>

#include "forms/screen_context.h"

namespace tallix::screens {

// "Choose Last Weeks Data" over the list of "*.TLX" files; the chosen file is
// read into the league and its name returned. lastKey is 0 after a load, 27
// after Esc in the list, and the search's error code when no file was found
// (the name is then empty). A file that cannot be read raises RunTimeError
// and leaves the league as it was; so does a side file that cannot be used,
// which is said, with lastKey 27 and no name.
std::string loadLeague(forms::ScreenContext& ctx);

}  // namespace tallix::screens
