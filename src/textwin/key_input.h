#pragma once
// Key reading shared by the widgets: the keyboard is polled until a key is
// there; widgets that compare keys as text see a plain key as its one
// character and an extended key as a blank followed by its scan-code character.

#include <string>

#include "platform/key.h"
#include "textwin/toolkit.h"

namespace tallix::textwin {

// Polls the keyboard until a key arrives and takes it.
platform::Key waitKey(Toolkit& tk);
// The key as text: one character, or a blank and the scan-code character.
std::string keyText(platform::Key key);
// waitKey, as text, with letters turned to upper case when `upper` is set.
std::string readKeyText(Toolkit& tk, bool upper);

}  // namespace tallix::textwin
