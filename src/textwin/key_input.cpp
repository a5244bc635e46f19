/*
 * Turns key presses into short texts that can be compared, and checks at compile time that the
 * named key texts agree with the platform's codes. readKeyText waits through waitKey, converts
 * through keyText and then adjusts the case if asked.
 */
#include "textwin/key_input.h"

#include "basics/plain_text.h"

namespace tallix::textwin {
namespace {

constexpr bool isPlainKeyText(std::string_view text, std::uint8_t code) {
  return text.size() == 1 && text[0] == static_cast<char>(code);
}
constexpr bool isExtendedKeyText(std::string_view text, std::uint8_t scan) {
  return text.size() == 2 && text[0] == ' ' && text[1] == static_cast<char>(scan);
}

namespace keys = platform::keys;
namespace scan = platform::scan;
// Each key text spells the code or scan code it stands for.
static_assert(isPlainKeyText(keyTexts::enter, keys::enter) &&
              isPlainKeyText(keyTexts::esc, keys::esc) && isPlainKeyText(keyTexts::space, ' '));
static_assert(isExtendedKeyText(keyTexts::f1, scan::f1) &&
              isExtendedKeyText(keyTexts::f3, scan::f3) &&
              isExtendedKeyText(keyTexts::f4, scan::f4) &&
              isExtendedKeyText(keyTexts::f5, scan::f5) &&
              isExtendedKeyText(keyTexts::f6, scan::f6));
static_assert(isExtendedKeyText(keyTexts::home, scan::home) &&
              isExtendedKeyText(keyTexts::up, scan::up) &&
              isExtendedKeyText(keyTexts::left, scan::left) &&
              isExtendedKeyText(keyTexts::right, scan::right) &&
              isExtendedKeyText(keyTexts::end, scan::end) &&
              isExtendedKeyText(keyTexts::down, scan::down));

}  // namespace

platform::Key waitKey(Toolkit& tk) {
  return tk.pc.keyboard.waitKey();
}

std::string keyText(platform::Key key) {
  // The leading blank makes the text two characters long, so an extended key never equals a plain
  // one, not even the space key.
  if (key.extended()) return std::string{' ', static_cast<char>(key.scan)};
  return std::string(1, static_cast<char>(key.code));
}

std::string readKeyText(Toolkit& tk, bool upper) {
  std::string text = keyText(waitKey(tk));
  // Only one-character texts change case. The scan-code character of an extended key must stay as
  // it is, or it could stop matching its entry in keyTexts.
  if (upper && text.size() == 1) text[0] = basics::upperCase(text[0]);
  return text;
}

}  // namespace tallix::textwin
