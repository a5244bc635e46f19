#pragma once
// Which file stands under a name, as it was last written: its device and
// number, its size and the time of its last write. A safe write puts a new
// file under the name each time, so a file written since by anyone else (a
// second copy of the program, an editor) shows as another identity.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/file_system.h"

namespace tallix::platform {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t number = 0;
  std::int64_t size = 0;
  std::int64_t written = 0;  // nanoseconds since the epoch

  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at path, following links; nothing when there is
// none (or it cannot be looked at).
std::optional<FileIdentity> fileIdentity(FileSystem& files, const std::string& path);

}  // namespace tallix::platform
