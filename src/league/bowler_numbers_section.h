#pragma once
// The side file's [bowler numbers]: each bowler's and sub's number with the
// place it was given for and his name then.
//
//   team 3 place 2 "Ann Lee" = 8142-12345
//   sub 4 "Sue Ray" = 555
//
// A place given twice, or a number given twice, is refused.

#include "league/side_sections.h"

namespace tallix::league {

SideSection bowlerNumbersSection();

}  // namespace tallix::league
