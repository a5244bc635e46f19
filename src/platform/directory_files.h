#pragma once
// The files of a directory as the program's lists and readers take them:
// every entry with what it leads to, and the regular files among them. An
// entry that is a symbolic link is said as one, beside the file it leads
// to, so that a caller can tell a link from the file itself, and a pipe, a
// device or a directory from a file to read.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace tallix::platform {

struct ListedFile {
  std::string name;
  FileKind entryKind = FileKind::unknown;  // the entry itself: a link is symbolicLink
  FileStatus status;                       // what it leads to, a link followed

  bool isRegular() const { return status.kind == FileKind::regular; }
  bool throughLink() const { return entryKind == FileKind::symbolicLink; }
};

// Which names of a directory a caller asks about; an empty one takes all.
using NameFilter = std::function<bool(std::string_view name)>;

// The path of a name in dir: one "/" between them; the name alone in "".
std::string pathInDirectory(const std::string& dir, const std::string& name);

// The entries of dir whose names wanted takes, in the system's order, each
// with the status of what it leads to (missing for a link that leads
// nowhere, unknown where the system would not say). 0, or the errno of a
// directory that cannot be listed, found then left empty.
int listFiles(FileSystem& files, const std::string& dir, std::vector<ListedFile>& found,
              const NameFilter& wanted = {});

// The same, keeping only the regular files (a link to one among them).
int regularFiles(FileSystem& files, const std::string& dir, std::vector<ListedFile>& found,
                 const NameFilter& wanted = {});

// True when the entry of dir is a link whose end, every link followed,
// lies outside dir (or cannot be found: then it is not known to be inside).
bool leadsOutside(FileSystem& files, const std::string& dir, const ListedFile& file);

}  // namespace tallix::platform
