#pragma once
// The data directory's side file, LEAGUE.TXT (league/side_file.h), as the
// screens read and change it. A file that cannot be read, or is damaged, is
// never taken in part and never written over: the screen that meets it says
// which line is wrong and why, and does not go on, so that no night is
// worked by other rules than the league's own until the file is mended (or
// removed, for the program's own rules).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/screen_context.h"
#include "league/league_side.h"
#include "platform/errors.h"

namespace tallix::forms {

// What the secretary is told about a side file that cannot be used: what
// is wrong (its line and reason), what mends it, and `outcome`, what the
// program does not do because of it.
std::vector<std::string> sideFileRefusal(const platform::RunTimeError& failure,
                                         std::string_view outcome);

// The side file of the data directory (none there: the program's own
// rules); nothing, with the refusal shown, when it cannot be used.
std::optional<league::LeagueSide> readSideFile(ScreenContext& ctx, std::string_view outcome);

// Makes the change to the data directory's side file as it stands and then
// to the league's side; false, with the refusal shown and nothing changed,
// when the file cannot be used or written.
bool changeSideFile(ScreenContext& ctx, const std::function<void(league::LeagueSide&)>& change,
                    std::string_view outcome);

// The league's bowler numbers as they are now kept in the side file too,
// where they are no longer `before` (a roster's, a name typed anew, the sub
// swap); false as changeSideFile.
bool keepBowlerNumbers(ScreenContext& ctx, const std::vector<league::BowlerNumber>& before);

// What the league keeps for its week (the season's unearned points up to
// it, its half, last season's averages still in sight), kept in the side
// file too; false as changeSideFile.
bool keepWeekEntries(ScreenContext& ctx, std::string_view outcome);

}  // namespace tallix::forms
