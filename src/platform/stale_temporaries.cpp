/*
 * Deletes temporaries whose writing process has gone. removeStaleTemporaries lists one directory,
 * and temporaryNamed splits each name into a target and a process number; an entry goes only if
 * its name parses, isOwn accepts the target, the process is gone and the entry is of the kind
 * asked for.
 */
#include "platform/stale_temporaries.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "basics/plain_text.h"
#include "platform/directory_files.h"
#include "platform/processes.h"

namespace tallix::platform {
namespace {

bool allDigits(std::string_view text) {
  // The test for empty text is needed because all_of holds for an empty range.
  return !text.empty() && std::all_of(text.begin(), text.end(), basics::isDigit);
}

bool processGone(long pid) {
  return pid == ::getpid() || !processRunning(pid);
}

}  // namespace

std::optional<TemporaryName> temporaryNamed(std::string_view name) {
  constexpr std::string_view suffix = ".tmp";
  if (!name.starts_with('.') || !name.ends_with(suffix)) return std::nullopt;
  name.remove_prefix(1);
  name.remove_suffix(suffix.size());
  // The last dot divides the name, so targets may hold dots: ".a.txt.12-3.tmp" gives target
  // "a.txt" and process 12.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  const std::string_view number = name.substr(dot + 1);
  const std::size_t dash = number.find('-');
  if (dash == std::string_view::npos || !allDigits(number.substr(0, dash)) ||
      !allDigits(number.substr(dash + 1))) {
    return std::nullopt;
  }
  TemporaryName found{std::string(name.substr(0, dot)), 0};
  const auto parsed = std::from_chars(number.data(), number.data() + dash, found.pid);
  // Digits alone can still be 0 or too large for a long; both are refused.
  if (parsed.ec != std::errc() || found.pid <= 0) return std::nullopt;
  return found;
}

std::vector<std::string> removeStaleTemporaries(
    FileSystem& files, const std::string& directory,
    const std::function<bool(std::string_view target)>& isOwn, FileKind kind) {
  std::vector<std::string> removed;
  std::vector<DirectoryEntry> entries;
  if (files.listDirectory(directory, entries) != 0) return removed;
  for (const DirectoryEntry& entry : entries) {
    const std::string& name = entry.name;
    const auto temporary = temporaryNamed(name);
    if (!temporary || !isOwn(temporary->target) || !processGone(temporary->pid)) continue;
    // Only an entry of its own goes: a link of that name is left, wherever it leads.
    FileStatus info;
    const std::string path = pathInDirectory(directory, name);
    if (files.linkStatus(path, info) != 0 || info.kind != kind) continue;
    if (kind == FileKind::directory) {
      // The error code keeps a failure from throwing; a directory only partly removed is not
      // reported.
      std::error_code failed;
      std::filesystem::remove_all(path, failed);
      if (!failed) removed.push_back(name);
    } else if (files.unlink(path) == 0) {
      removed.push_back(name);
    }
  }
  // Sorted so that the result does not depend on the order of the listing.
  std::sort(removed.begin(), removed.end());
  return removed;
}

}  // namespace tallix::platform
