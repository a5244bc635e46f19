/*
 * Lists a directory by reading its names first, then the status each leads to; the regular-file
 * list filters that result, and the link check compares fully resolved paths.
 */
#include "platform/directory_files.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace tallix::platform {

std::string pathInDirectory(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

int listFiles(FileSystem& files, const std::string& dir, std::vector<ListedFile>& found,
              const NameFilter& wanted) {
  found.clear();
  std::vector<DirectoryEntry> entries;
  // EIO stands in for an errno of 0, which the caller would take as success.
  if (files.listDirectory(dir, entries) != 0) return errno != 0 ? errno : EIO;
  for (DirectoryEntry& entry : entries) {
    if (wanted && !wanted(entry.name)) continue;
    ListedFile file{std::move(entry.name), entry.kind, {}};
    if (files.status(pathInDirectory(dir, file.name), file.status) != 0) {
      // An entry removed since the listing also ends up missing; one failed status does not fail
      // the list.
      file.status.kind = errno == ENOENT ? FileKind::missing : FileKind::unknown;
    }
    found.push_back(std::move(file));
  }
  return 0;
}

int regularFiles(FileSystem& files, const std::string& dir, std::vector<ListedFile>& found,
                 const NameFilter& wanted) {
  const int failure = listFiles(files, dir, found, wanted);
  std::erase_if(found, [](const ListedFile& file) { return !file.isRegular(); });
  return failure;
}

bool leadsOutside(FileSystem& files, const std::string& dir, const ListedFile& file) {
  if (!file.throughLink()) return false;
  std::string home;
  std::string end;
  if (files.resolvedPath(dir.empty() ? "." : dir, home) != 0 ||
      files.resolvedPath(pathInDirectory(dir, file.name), end) != 0) {
    return true;
  }
  // The closing slash keeps /data2/x from passing as inside /data.
  if (home.back() != '/') home += '/';
  // A link to dir itself counts as outside; the size test catches this for the root, where both
  // paths are "/".
  return !end.starts_with(home) || end.size() == home.size();
}

}  // namespace tallix::platform
