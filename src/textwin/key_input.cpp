#include "textwin/key_input.h"

namespace tallix::textwin {
namespace {

constexpr bool plainText(std::string_view text, std::uint8_t code) {
  return text.size() == 1 && text[0] == static_cast<char>(code);
}
constexpr bool extendedText(std::string_view text, std::uint8_t scan) {
  return text.size() == 2 && text[0] == ' ' && text[1] == static_cast<char>(scan);
}

namespace keys = platform::keys;
namespace scan = platform::scan;
// Each key text spells the code or scan code it stands for.
static_assert(plainText(keyTexts::enter, keys::enter) && plainText(keyTexts::esc, keys::esc) &&
              plainText(keyTexts::space, ' '));
static_assert(extendedText(keyTexts::f1, scan::f1) && extendedText(keyTexts::f3, scan::f3) &&
              extendedText(keyTexts::f4, scan::f4) && extendedText(keyTexts::f5, scan::f5) &&
              extendedText(keyTexts::f6, scan::f6));
static_assert(extendedText(keyTexts::home, scan::home) && extendedText(keyTexts::up, scan::up) &&
              extendedText(keyTexts::left, scan::left) &&
              extendedText(keyTexts::right, scan::right) &&
              extendedText(keyTexts::end, scan::end) && extendedText(keyTexts::down, scan::down));

}  // namespace

platform::Key waitKey(Toolkit& tk) {
  return tk.pc.keyboard.waitKey();
}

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
