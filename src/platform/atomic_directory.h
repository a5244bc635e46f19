#pragma once
// A directory of files written whole, as a web site is published: the files
// go into a new directory beside the target, each flushed to the disk, and
// that directory then takes the target's place in one step; the old one is
// removed after. A failure on the way removes the new directory and leaves
// whatever was at the target as it was.

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace tallix::platform {

struct NamedFile {
  std::string name;  // a plain file name, no directories
  std::string bytes;
};

// Puts at dir a directory that holds exactly these files. The caller makes
// sure that whatever is at dir may be replaced. Failures raise RunTimeError
// with the program's error number, as writeFileAtomically does.
void writeDirectoryAtomically(FileSystem& files, const std::string& dir,
                              const std::vector<NamedFile>& content);

}  // namespace tallix::platform
