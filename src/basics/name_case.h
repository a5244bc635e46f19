#pragma once
// How a name typed or read from a file is written, by the league's name
// case setting: "U" upper case, "N" as given, anything else ("P") proper
// case: each word's first letter up, the rest down, and the letter after a
// leading Mac (when the name goes on) or Mc up too (MACDONALD: MacDonald,
// j.r. mcneil: J.R. McNeil). Only a to z have a case.

#include <string>
#include <string_view>

namespace tallix::basics {

// The name by nameCase, without its trailing blanks.
std::string capitalisedName(std::string_view name, std::string_view nameCase);

// A name from a file: by nameCase when it is written in one case (no
// letter, or a to z all capitals or all small), as the file spells it when
// it mixes them ("Ann O'Brien", "USBC Stars"); without its trailing blanks.
std::string nameFromFile(std::string_view name, std::string_view nameCase);

}  // namespace tallix::basics
