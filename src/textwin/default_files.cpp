/*
 * Supplies a default file only where none is found, reporting the outcome as a value so that a
 * failed write need not stop the caller.
 */
#include "textwin/default_files.h"

#include "platform/atomic_file.h"
#include "platform/file_system.h"

namespace tallix::textwin {

DefaultFile writeFileIfMissing(platform::FileSystem& files, const std::string& directory,
                               const std::string& name, std::span<const std::uint8_t> bytes) {
  const std::string path = directory + name;
  const platform::FileKind there = platform::fileKind(files, path);
  // An unknown kind counts as missing, so the write is tried; anything else there, even a
  // directory, is kept.
  if (there != platform::FileKind::missing && there != platform::FileKind::unknown) {
    return DefaultFile::present;
  }
  try {
    platform::writeFileAtomically(
        files, path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return DefaultFile::written;
  } catch (const std::exception&) {
    return DefaultFile::failed;
  }
}

}  // namespace tallix::textwin
