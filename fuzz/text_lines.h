#pragma once
// What the fuzz targets of text readers share.

#include <algorithm>
#include <string_view>

namespace tallix::fuzz {

// The most lines a text can have, whichever of CR, LF and CR LF end them:
// a reader that names a line names one from 1 to this.
inline int mostLines(std::string_view bytes) {
  return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n') +
                          std::count(bytes.begin(), bytes.end(), '\r') + 1);
}

}  // namespace tallix::fuzz
