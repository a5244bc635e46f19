#include "shell/added_menu_items.h"

#include <array>

namespace tallix::shell {
namespace {

using textwin::AddedMenuItem;
namespace kind = textwin::itemKinds;

constexpr std::array addedItems{
    // League: correct a team of tonight's night.
    AddedMenuItem{2, 4, kind::normal, "Correct a team", 'C', 70},
    // League: the season's schedule.
    AddedMenuItem{2, 5, kind::normal, "Schedule", 'S', 72},
    // Print: the standings and the recap on the screen.
    AddedMenuItem{4, 4, kind::separator, "", ' ', 0},
    AddedMenuItem{4, 5, kind::normal, "View standings", 'V', 68},
    AddedMenuItem{4, 6, kind::normal, "View recap sheet", 'c', 69},
    // Print: the season over the week files.
    AddedMenuItem{4, 7, kind::normal, "Season", 'a', 76},
};

}  // namespace

std::span<const AddedMenuItem> menuItemsAddedSinceFirstVersion() {
  return addedItems;
}

}  // namespace tallix::shell
