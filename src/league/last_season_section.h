#pragma once
// The side file's [last season]: for each week of a new season kept, the
// final average of last season and its games of everyone still to bowl the
// games the league keeps the entering average for, by name. Week 0 is the
// new season's set-up, the week before its first night.
//
//   week 0 "8 Sep 2027" "Ann Lee" = 171 average, 63 games
//
// A week and name given twice is refused.

#include "league/side_sections.h"

namespace tallix::league {

SideSection lastSeasonSection();

}  // namespace tallix::league
