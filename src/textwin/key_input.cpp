#include "textwin/key_input.h"

#include <cctype>

namespace tallix::textwin {

platform::Key waitKey(Toolkit& tk) { return tk.pc.keyboard.waitKey(); }

std::string keyText(platform::Key key) {
  if (key.extended()) return std::string{' ', static_cast<char>(key.scan)};
  return std::string(1, static_cast<char>(key.code));
}

std::string readKeyText(Toolkit& tk, bool upper) {
  std::string text = keyText(waitKey(tk));
  if (upper && text.size() == 1 && text[0] >= 'a' && text[0] <= 'z') {
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  }
  return text;
}

}  // namespace tallix::textwin
