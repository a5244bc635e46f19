#pragma once
// Putting a default file in place of a missing one.

#include <cstdint>
#include <span>
#include <string>

#include "platform/file_system.h"

namespace tallix::textwin {

enum class DefaultFile { present, written, failed };

// Writes bytes as directory + name unless a file of that name is there
// (directory ends in "/" or is empty). Never throws.
DefaultFile writeFileIfMissing(platform::FileSystem& files, const std::string& directory,
                               const std::string& name, std::span<const std::uint8_t> bytes);

}  // namespace tallix::textwin
