/*
 * Hashes bytes one at a time and spells the 64-bit result as fixed-width hexadecimal text.
 */
#include "basics/digest.h"

namespace tallix::basics {

std::uint64_t fnv1a64(std::string_view bytes) {
  constexpr std::uint64_t offsetBasis = 0xcbf29ce484222325ULL;
  constexpr std::uint64_t prime = 0x100000001b3ULL;
  std::uint64_t hash = offsetBasis;
  for (const char byte : bytes) {
    // Without the cast, a signed char of 0x80 or more would sign-extend into the upper bits.
    hash ^= static_cast<unsigned char>(byte);
    hash *= prime;
  }
  return hash;
}

std::string digestText(std::string_view bytes) {
  constexpr std::string_view hex = "0123456789abcdef";
  std::uint64_t hash = fnv1a64(bytes);
  std::string text(16, '0');
  for (std::size_t i = text.size(); i-- > 0; hash >>= 4) text[i] = hex[hash & 0xF];
  return text;
}

}  // namespace tallix::basics
