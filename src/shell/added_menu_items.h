#pragma once
// The items this program's menus gained after the first version: a menu
// file written by an earlier version lacks them and is brought up to date
// with them, keeping its colours. Each version that adds items adds their
// rows, the same as in resources/menu.txt.

#include <span>

#include "textwin/menu_file.h"

namespace tallix::shell {

std::span<const textwin::AddedMenuItem> menuItemsAddedSinceFirstVersion();

}  // namespace tallix::shell
