#pragma once
// A small model of the two printed pages, the standings report and the recap
// sheet, written from the printing rules on its own and sharing no code with
// the program's pages: items at their columns (an item that finds its line
// already past its column starts a new line there), figures in their masks,
// CR LF line ends and the page's closing form feed or empty line. With the
// league-night model it gives the season's expected pages.

#include <string>

#include "league/league.h"

namespace tallix::testing {

// The pages as the printer receives them (the league's texts are ASCII here).
std::string standingsPageModel(const league::League& league);
std::string recapPageModel(const league::League& league);

}  // namespace tallix::testing
