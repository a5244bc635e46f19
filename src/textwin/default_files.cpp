/*
 * Writes a file's built-in bytes only when nothing exists at its path, and reports the outcome as
 * a value.
 */
#include "textwin/default_files.h"

#include <filesystem>

#include "platform/atomic_file.h"

namespace tallix::textwin {

DefaultFile writeFileIfMissing(platform::FileSystem& files, const std::string& directory,
                               const std::string& name, std::span<const std::uint8_t> bytes) {
  const std::string path = directory + name;
  std::error_code error;
  // With an error code passed, a failing check gives false instead of throwing, and the write is
  // tried.
  if (std::filesystem::exists(path, error)) return DefaultFile::present;
  try {
    platform::writeFileAtomically(
        files, path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return DefaultFile::written;
  } catch (const std::exception&) {
    return DefaultFile::failed;
  }
}

}  // namespace tallix::textwin
