#pragma once
// The lists that choose a team, a bowler or a sub before it is edited or
// used. Each fills the screens' shared pickItems with its entries and sets
// currentTeam, currentSlot or currentSub from the choice.

#include <span>

#include "forms/screen_context.h"

namespace tallix::screens {

// The instruction window shown under every pick list; the caller closes it
// once its list has ended.
void showPickPrompt(forms::ScreenContext& ctx);

// currentTeam from a list of all the teams; 0 after Esc.
void pickTeam(forms::ScreenContext& ctx);
// The same list of some of the teams (team numbers, in the order given).
void pickTeamFrom(forms::ScreenContext& ctx, std::span<const int> teams);

// currentSlot from a list of the regular bowlers of currentTeam, with the
// team's name above the list; 0 after Esc.
void pickBowler(forms::ScreenContext& ctx);

// What the sub list offers: the roster only, or first of all a new sub.
enum class SubList { rosterOnly, withNewSub };

// The sub list in a grid. With a new sub its first item is
// "New Sub         ", chosen as currentSub 0. currentSub is the chosen roster
// number, and is left as it was after Esc (lastKey 27). Callers set
// currentSub to 0 first.
void pickSub(forms::ScreenContext& ctx, SubList list);

}  // namespace tallix::screens
