#pragma once
// The lists that choose a team, a bowler or a sub before it is edited or
// used. Each fills the league's shared pickItems with its entries and sets
// currentTeam, currentSlot or currentSub from the choice.

#include "forms/screen_context.h"

namespace tallix::screens {

// The instruction window shown under every pick list; the caller closes it
// once its list has ended.
void showPickPrompt(forms::ScreenContext& ctx);

// currentTeam from a list of all the teams; 0 after Esc.
void pickTeam(forms::ScreenContext& ctx);

// currentSlot from a list of the regular bowlers of currentTeam, with the
// team's name above the list; 0 after Esc.
void pickBowler(forms::ScreenContext& ctx);

// The sub list in a grid. When fieldWidth is 1 its first item is
// "New Sub         ", chosen as currentSub 0; otherwise only the roster.
// currentSub is the chosen roster number, and is left as it was after Esc
// (lastKey 27). Callers set currentSub to 0 first.
void pickSub(forms::ScreenContext& ctx);

}  // namespace tallix::screens
