#pragma once
// The temporary files of a safe write that a killed program leaves behind.
// A write that is cut short leaves ".NAME.PID-N.tmp" next to NAME; once
// process PID is gone no one will rename it, and it is removed.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace tallix::platform {

struct TemporaryName {
  std::string target;  // the name of the file the write was to replace
  long pid = 0;        // the process that was writing it
};

// What a name in a directory is when it is the temporary of a safe write.
std::optional<TemporaryName> temporaryNamed(std::string_view name);

// Removes from directory each temporary whose target isOwn accepts (the
// program's own files, never another program's) and whose process is gone:
// the files of safe writes, or with kind directory the directories a site is
// written into, each with all it holds (a link of such a name is left,
// wherever it leads). Meant for a time when this process writes nothing, so
// a temporary under this process's own number is stale too. Returns the
// names removed; a directory that cannot be read or an entry that cannot be
// removed is left as it is.
std::vector<std::string> removeStaleTemporaries(
    FileSystem& files, const std::string& directory,
    const std::function<bool(std::string_view target)>& isOwn, FileKind kind = FileKind::regular);

}  // namespace tallix::platform
