#pragma once
// A digest of a file's bytes, to tell later whether the file is still the
// one that was read: FNV-1a of 64 bits, written as 16 hexadecimal digits.
// It notices any change a lane system or an editor makes to a file; it is no
// seal against someone who means to forge one.

#include <cstdint>
#include <string>
#include <string_view>

namespace tallix::basics {

std::uint64_t fnv1a64(std::string_view bytes);

// The digest as it is written down: 16 digits 0-9 and a-f.
std::string digestText(std::string_view bytes);

}  // namespace tallix::basics
