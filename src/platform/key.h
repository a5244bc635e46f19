#pragma once
// A key stroke as the PC keyboard gave it: a plain key is its code page 437
// code; an extended key is code 0 with the scan code beside it.

#include <cstdint>

namespace tallix::platform {

struct Key {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;

  bool extended() const { return code == 0; }
  friend bool operator==(const Key&, const Key&) = default;
};

constexpr Key plainKey(std::uint8_t code) {
  return Key{code, 0};
}
constexpr Key extendedKey(std::uint8_t scan) {
  return Key{0, scan};
}

// Codes of the keys the program names.
namespace keys {
inline constexpr std::uint8_t backspace = 8;
inline constexpr std::uint8_t tab = 9;
inline constexpr std::uint8_t enter = 13;
inline constexpr std::uint8_t esc = 27;
inline constexpr std::uint8_t ctrlU = 21;
inline constexpr std::uint8_t ctrlY = 25;
}  // namespace keys

// Scan codes of the extended keys.
namespace scan {
inline constexpr std::uint8_t f1 = 59;
inline constexpr std::uint8_t f2 = 60;
inline constexpr std::uint8_t f3 = 61;
inline constexpr std::uint8_t f4 = 62;
inline constexpr std::uint8_t f5 = 63;
inline constexpr std::uint8_t f6 = 64;
inline constexpr std::uint8_t f7 = 65;
inline constexpr std::uint8_t f8 = 66;
inline constexpr std::uint8_t f9 = 67;
inline constexpr std::uint8_t f10 = 68;
inline constexpr std::uint8_t home = 71;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t pgUp = 73;
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
inline constexpr std::uint8_t end = 79;
inline constexpr std::uint8_t down = 80;
inline constexpr std::uint8_t pgDn = 81;
inline constexpr std::uint8_t ins = 82;
inline constexpr std::uint8_t del = 83;
}  // namespace scan

}  // namespace tallix::platform
