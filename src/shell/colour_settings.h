#pragma once
// The colour settings: the menu system's six colours, chosen on live samples
// and kept in the menu file, and the dialog colours for the rest of the run.

#include <cstdint>
#include <span>
#include <string>

#include "forms/screen_context.h"

namespace tallix::shell {

// Walks the six menu colours; only when all six are chosen are they stored
// and written to menuFile. lastKey is 27 after Esc, and nothing has changed.
// A menu file that cannot be written is a run-time error. builtInMenus are
// the bytes of the menus in use where there was no menu file to load (empty
// otherwise): the colours then go into a new menu file made from them, and
// where that cannot be written a message says why and nothing changes.
void setMenuColours(forms::ScreenContext& ctx, const std::string& menuFile,
                    std::span<const std::uint8_t> builtInMenus = {});
void setDialogColours(forms::ScreenContext& ctx);

}  // namespace tallix::shell
