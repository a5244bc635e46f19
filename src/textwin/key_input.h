#pragma once
// Key reading shared by the widgets: the keyboard is polled until a key is
// there; widgets that compare keys as text see a plain key as its one
// character and an extended key as a blank followed by its scan-code character.

#include <string>
#include <string_view>

#include "platform/key.h"
#include "textwin/toolkit.h"

namespace tallix::textwin {

// Polls the keyboard until a key arrives and takes it.
platform::Key waitKey(Toolkit& tk);
// The key as text: one character, or a blank and the scan-code character.
std::string keyText(platform::Key key);
// waitKey, as text, with letters turned to upper case when `upper` is set.
std::string readKeyText(Toolkit& tk, bool upper);

// The texts of the keys the widgets name, as keyText gives them.
namespace keyTexts {
inline constexpr std::string_view enter = "\r";
inline constexpr std::string_view esc = "\x1b";
inline constexpr std::string_view space = " ";
inline constexpr std::string_view f1 = " ;";
inline constexpr std::string_view f3 = " =";
inline constexpr std::string_view f4 = " >";
inline constexpr std::string_view f5 = " ?";
inline constexpr std::string_view f6 = " @";
inline constexpr std::string_view home = " G";
inline constexpr std::string_view up = " H";
inline constexpr std::string_view left = " K";
inline constexpr std::string_view right = " M";
inline constexpr std::string_view end = " O";
inline constexpr std::string_view down = " P";
}  // namespace keyTexts

}  // namespace tallix::textwin
