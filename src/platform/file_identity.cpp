/*
 * Folds one status lookup into a comparable value. The write time becomes one count of
 * nanoseconds: 2 s and 5 ns give 2'000'000'005. Any failed lookup gives nothing.
 */
#include "platform/file_identity.h"

namespace tallix::platform {

std::optional<FileIdentity> fileIdentity(FileSystem& files, const std::string& path) {
  FileStatus status;
  if (files.status(path, status) != 0) return std::nullopt;
  constexpr std::int64_t billion = 1'000'000'000;
  return FileIdentity{
      .device = status.device,
      .number = status.inode,
      .size = static_cast<std::int64_t>(status.size),
      .written = status.modifiedSeconds * billion + status.modifiedNanoseconds,
  };
}

}  // namespace tallix::platform
