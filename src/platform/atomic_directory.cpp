#include "platform/atomic_directory.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/file_descriptor.h"
#include "platform/stale_temporaries.h"

namespace tallix::platform {
namespace {

void removeAll(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

// Writes one file of the new directory and flushes it; the errno of the
// first failing step, or 0.
int writeOne(FileSystem& files, const std::string& path, const std::string& bytes) {
  FileDescriptor file(files, files.open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!file.isOpen()) return errno;
  return writeFlushedAndClose(files, file, bytes);
}

// A directory of its own next to dir, named as a safe write's temporary
// (".NAME.PID-N.tmp") so that once this process is gone a later run knows it
// for one left behind. "" when none can be made; errno says why.
std::string freshDirectoryBeside(const std::string& dir, mode_t mode) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string fresh = temporaryPath(dir, ::getpid(), attempt);
    if (::mkdir(fresh.c_str(), mode) == 0) return fresh;
    if (errno != EEXIST) return "";
  }
  return "";
}

// The new directory takes the old one's place: in one step where the file
// system can exchange two names, else by moving the old one aside first
// and back again should the second move fail.
void takePlace(FileSystem& files, const std::string& fresh, const std::string& dir) {
  struct stat info {};
  if (::lstat(dir.c_str(), &info) != 0) {
    if (files.rename(fresh, dir) != 0) raiseForPath(errno, dir);
    return;
  }
  if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, dir.c_str(), RENAME_EXCHANGE) == 0) {
    removeAll(fresh);  // now the old directory
    return;
  }
  if (errno != EINVAL && errno != ENOSYS) raiseForPath(errno, dir);
  // An empty directory of that name would be taken over by the move.
  const std::string aside = freshDirectoryBeside(dir, 0700);
  if (aside.empty() || ::rmdir(aside.c_str()) != 0 || files.rename(dir, aside) != 0)
    raiseForPath(errno, dir);
  if (files.rename(fresh, dir) != 0) {
    const int failure = errno;
    files.rename(aside, dir);
    raiseForPath(failure, dir);
  }
  removeAll(aside);
}

}  // namespace

void writeDirectoryAtomically(FileSystem& files, const std::string& path,
                              const std::vector<NamedFile>& content) {
  std::string dir = path;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  // What a run of this that was killed left beside the target goes first.
  const std::string name = std::filesystem::path(dir).filename().string();
  removeStaleTemporaries(
      files, directoryOf(dir), [&](std::string_view target) { return target == name; },
      FileKind::directory);
  const std::string fresh = freshDirectoryBeside(dir, 0700);
  if (fresh.empty()) raiseForPath(errno, dir);
  // Readable by everyone, as a site's files must be for a web server.
  ::chmod(fresh.c_str(), 0755);
  for (const NamedFile& file : content) {
    const int failure = writeOne(files, fresh + "/" + file.name, file.bytes);
    if (failure != 0) {
      removeAll(fresh);
      raiseForPath(failure, dir);
    }
  }
  syncDirectory(files, fresh);
  try {
    takePlace(files, fresh, dir);
  } catch (...) {
    removeAll(fresh);
    throw;
  }
  syncDirectory(files, directoryOf(dir));
}

}  // namespace tallix::platform
