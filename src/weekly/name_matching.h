#pragma once
// Names compared as a secretary reads them: "JOSÉ  MUÑOZ", "jose munoz" and
// "Jose Munoz" are one name, and "Smith, Bob" is the "Smith- Bob" a field
// stores. A name from a file that is one or two letters off a roster name
// is that name's close match.

#include <string>
#include <string_view>

namespace tallix::weekly {

// The name as names are compared: accented letters as their plain letters,
// a to z in lower case, "-" for ",", each run of blanks one blank and none
// around the name.
std::string foldedName(std::string_view name);

// How many letters must be added, dropped or changed to turn one folded name
// into the other; any figure above `most` is given as most + 1.
int nameDistance(std::string_view a, std::string_view b, int most);

}  // namespace tallix::weekly
