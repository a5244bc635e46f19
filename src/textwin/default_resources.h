#pragma once
// The shipped menu and help files, compiled from resources/ at build time and
// built into the program (library tallix_resources), so that they can be
// written into the start directory when they are missing there.

#include <cstdint>
#include <span>

namespace tallix::textwin {

std::span<const std::uint8_t> defaultMenuFile();
std::span<const std::uint8_t> defaultHelpFile();

}  // namespace tallix::textwin
