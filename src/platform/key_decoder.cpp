#include "platform/key_decoder.h"

#include <array>
#include <cstdint>

#include "basics/plain_text.h"
#include "platform/cp437.h"

namespace tallix::platform {
namespace {

constexpr char escByte = 0x1B;
constexpr std::uint8_t shiftTabScan = 15;
// Longest sequence worth waiting for; anything longer is noise.
constexpr std::size_t longestSequence = 32;

// One decoding step: `consumed` bytes taken (0: more bytes are needed), giving
// a key or nothing, or the terminal's answer to the keyboard question.
struct Step {
  std::size_t consumed = 0;
  std::optional<Key> key;
  bool keyboardAnswer = false;
};

Step take(std::size_t consumed, std::optional<Key> key = std::nullopt) {
  return {consumed, key};
}

// The keypad's keys of the unambiguous encoding, from 0 on, as the PC keypad
// gave them with Num Lock on and off.
constexpr std::uint32_t firstKeypadKey = 57399;
constexpr std::array<Key, 28> kKeypadKeys = {plainKey('0'),           plainKey('1'),
                                             plainKey('2'),           plainKey('3'),
                                             plainKey('4'),           plainKey('5'),
                                             plainKey('6'),           plainKey('7'),
                                             plainKey('8'),           plainKey('9'),
                                             plainKey('.'),           plainKey('/'),
                                             plainKey('*'),           plainKey('-'),
                                             plainKey('+'),           plainKey(keys::enter),
                                             plainKey('='),           plainKey(','),
                                             extendedKey(scan::left), extendedKey(scan::right),
                                             extendedKey(scan::up),   extendedKey(scan::down),
                                             extendedKey(scan::pgUp), extendedKey(scan::pgDn),
                                             extendedKey(scan::home), extendedKey(scan::end),
                                             extendedKey(scan::ins),  extendedKey(scan::del)};

// The decimal number at the front of text, and what follows it.
std::uint32_t leadingNumber(std::string_view& text) {
  std::uint32_t value = 0;
  while (!text.empty() && basics::isDigit(text.front())) {
    if (value < 1'000'000) value = value * 10 + static_cast<std::uint32_t>(text.front() - '0');
    text.remove_prefix(1);
  }
  return value;
}

// The key of "CSI code[:alternates][;modifiers[:event][;text]] u", the
// unambiguous encoding a terminal uses once it is asked to: Esc, the keys
// with Ctrl, and the keypad. Keys with Alt or another modifier, and releases,
// have no PC key.
std::optional<Key> unambiguousKey(std::string_view params) {
  const std::uint32_t code = leadingNumber(params);
  if (params.starts_with(':')) {
    const std::size_t modifiersAt = params.find(';');
    params =
        modifiersAt == std::string_view::npos ? std::string_view() : params.substr(modifiersAt);
  }
  std::uint32_t modifiers = 1;
  if (params.starts_with(';')) {
    params.remove_prefix(1);
    if (!params.empty() && params.front() != ':' && params.front() != ';') {
      modifiers = leadingNumber(params);
    }
    if (params.starts_with(':')) {
      params.remove_prefix(1);
      if (leadingNumber(params) == 3) return std::nullopt;  // a release
    }
  }
  if (modifiers == 0) return std::nullopt;
  // Caps Lock and Num Lock (64, 128) change nothing here.
  const std::uint32_t held = (modifiers - 1) & ~std::uint32_t{64 | 128};
  constexpr std::uint32_t shift = 1, ctrl = 4;
  if ((held & ~(shift | ctrl)) != 0) return std::nullopt;
  switch (code) {
    case keys::esc:
      return plainKey(keys::esc);
    case keys::enter:
      return plainKey(keys::enter);
    case keys::tab:
      return (held & shift) != 0 ? extendedKey(shiftTabScan) : plainKey(keys::tab);
    case 127:
    case keys::backspace:
      return plainKey(keys::backspace);
    default:
      break;
  }
  if ((held & ctrl) != 0) {
    if (code >= 'a' && code <= 'z') return plainKey(static_cast<std::uint8_t>(code - 'a' + 1));
    return std::nullopt;
  }
  if (code >= firstKeypadKey && code < firstKeypadKey + kKeypadKeys.size()) {
    return kKeypadKeys[code - firstKeypadKey];
  }
  if (code >= 0x20 && code < 0x7F) return plainKey(static_cast<std::uint8_t>(code));
  return std::nullopt;
}

constexpr std::array<std::uint8_t, 4> kArrowScans = {scan::up, scan::down, scan::right, scan::left};

// The key of a CSI or SS3 sequence ending in a letter (cursor keys, Home, End, F1..F4).
std::optional<Key> letterKey(char final) {
  if (final >= 'A' && final <= 'D') return extendedKey(kArrowScans[final - 'A']);
  if (final == 'H') return extendedKey(scan::home);
  if (final == 'F') return extendedKey(scan::end);
  if (final >= 'P' && final <= 'S')
    return extendedKey(static_cast<std::uint8_t>(scan::f1 + final - 'P'));
  return std::nullopt;
}

// The key of "ESC [ n ~" (VT220 editing keys and function keys, rxvt Home/End).
std::optional<Key> tildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return extendedKey(scan::home);
    case 2:
      return extendedKey(scan::ins);
    case 3:
      return extendedKey(scan::del);
    case 4:
    case 8:
      return extendedKey(scan::end);
    case 5:
      return extendedKey(scan::pgUp);
    case 6:
      return extendedKey(scan::pgDn);
    default:
      break;
  }
  if (number >= 11 && number <= 15)
    return extendedKey(static_cast<std::uint8_t>(scan::f1 + number - 11));
  if (number >= 17 && number <= 21)
    return extendedKey(static_cast<std::uint8_t>(scan::f6 + number - 17));
  return std::nullopt;
}

// Parameters "", "n" or "n;1" (no modifier): the number n, or -1 when a
// modifier key was held or the parameters are not of that form.
int plainParameter(std::string_view params) {
  if (params.ends_with(";1")) params.remove_suffix(2);
  if (params.empty()) return 0;
  int value = 0;
  for (char c : params) {
    if (c < '0' || c > '9' || value > 1000) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// "ESC [ parameters final"; `bytes` starts with the ESC.
Step decodeCsi(std::string_view bytes) {
  if (bytes.size() < 3) return take(0);
  if (bytes[2] == '[') {
    // The Linux console's F1..F5: ESC [ [ A..E.
    if (bytes.size() < 4) return take(0);
    const char letter = bytes[3];
    if (letter >= 'A' && letter <= 'E') {
      return take(4, extendedKey(static_cast<std::uint8_t>(scan::f1 + letter - 'A')));
    }
    return take(4);
  }
  std::size_t i = 2;
  while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x3F) ++i;
  if (i == bytes.size()) return take(i >= longestSequence ? i : 0);
  const char final = bytes[i];
  if (final < 0x40 || final > 0x7E) {
    // Not a sequence after all: the Esc stands alone.
    return take(1, plainKey(keys::esc));
  }
  const std::string_view params = bytes.substr(2, i - 2);
  if (final == 'u') {
    // "CSI ? flags u" answers the question whether the terminal has the
    // unambiguous encoding; any other is a key in it.
    if (params.starts_with('?')) return {i + 1, std::nullopt, true};
    return take(i + 1, unambiguousKey(params));
  }
  const int number = plainParameter(params);
  std::optional<Key> key;
  if (final == '~' && number > 0) {
    key = tildeKey(number);
  } else if (final == 'Z' && params.empty()) {
    key = extendedKey(shiftTabScan);
  } else if (number == 0 || number == 1) {
    key = letterKey(final);
  }
  return take(i + 1, key);
}

// "ESC O letter": cursor keys in application mode, F1..F4, keypad Enter.
Step decodeSs3(std::string_view bytes) {
  if (bytes.size() < 3) return take(0);
  if (bytes[2] == 'M') return take(3, plainKey(keys::enter));
  return take(3, letterKey(bytes[2]));
}

Step decodeEscape(std::string_view bytes) {
  if (bytes.size() < 2) return take(0);
  if (bytes[1] == '[') return decodeCsi(bytes);
  if (bytes[1] == 'O') return decodeSs3(bytes);
  // Esc followed by anything else (Alt held, or Esc typed before a key):
  // the Esc, then the key on its own.
  return take(1, plainKey(keys::esc));
}

Step decodeUtf8(std::string_view bytes) {
  const Utf8Char next = firstUtf8Char(bytes);
  if (next.length == 0 || !next.character) return take(next.length);
  // Only characters of the upper half: the control-code glyphs (♪ is 13)
  // would otherwise type as Enter, Esc or Ctrl keys.
  const auto code = unicodeToCp437(*next.character);
  if (code && *code >= 0x80) return take(next.length, plainKey(*code));
  return take(next.length);
}

Step decodeOne(std::string_view bytes) {
  const auto byte = static_cast<std::uint8_t>(bytes[0]);
  if (bytes[0] == escByte) return decodeEscape(bytes);
  if (byte >= 0x80) return decodeUtf8(bytes);
  // Terminals send 127 or 8 for Backspace; the PC sent 8.
  if (byte == 0x7F) return take(1, plainKey(keys::backspace));
  // A line feed is a pasted line end: Enter.
  if (byte == '\n') return take(1, plainKey(keys::enter));
  // Ctrl-Space and Ctrl-@ send 0, which would read as an extended key.
  if (byte == 0) return take(1);
  return take(1, plainKey(byte));
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes) {
  held_ += bytes;
  decodeHeld(false);
}

void KeyDecoder::expire() {
  decodeHeld(true);
}

void KeyDecoder::decodeHeld(bool final) {
  std::size_t at = 0;
  while (at < held_.size()) {
    Step step = decodeOne(std::string_view(held_).substr(at));
    if (step.consumed == 0) {
      if (!final) break;
      // Out of time: a held Esc is the key itself, a cut character is lost.
      step = held_[at] == escByte ? take(1, plainKey(keys::esc)) : take(1);
    }
    if (step.key) keys_.push_back(*step.key);
    if (step.keyboardAnswer) keyboardAnswered_ = true;
    at += step.consumed;
  }
  held_.erase(0, at);
}

std::optional<Key> KeyDecoder::next() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

bool KeyDecoder::takeKeyboardAnswer() {
  const bool answered = keyboardAnswered_;
  keyboardAnswered_ = false;
  return answered;
}

void KeyDecoder::clear() {
  held_.clear();
  keys_.clear();
}

}  // namespace tallix::platform
