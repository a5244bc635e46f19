/*
 * Hands each file operation to the matching POSIX call and leaves errno as that call set it, so
 * the cause can be read right after a -1. The status lookups share one conversion from struct
 * stat, which touches the caller's status only on success. The free functions at namespace level
 * go through the interface, so they work with a substituted file system too.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace tallix::platform {
namespace {

FileKind kindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::regular;
  if (S_ISDIR(mode)) return FileKind::directory;
  if (S_ISLNK(mode)) return FileKind::symbolicLink;
  if (S_ISFIFO(mode)) return FileKind::fifo;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::device;
  if (S_ISSOCK(mode)) return FileKind::socket;
  return FileKind::other;
}

// info is a reference, so the system call made in the first argument has filled it by the time the
// body reads it, whatever order the arguments are evaluated in.
int filled(int result, const struct stat& info, FileStatus& status) {
  if (result != 0) return result;
  status.kind = kindOfMode(info.st_mode);
  status.size = static_cast<std::uint64_t>(info.st_size);
  status.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
  status.modifiedNanoseconds = info.st_mtim.tv_nsec;
  status.permissions = static_cast<unsigned>(info.st_mode & 07777);
  status.device = static_cast<std::uint64_t>(info.st_dev);
  status.inode = static_cast<std::uint64_t>(info.st_ino);
  return 0;
}

// The kind the directory gives with the name; where it gives none, the
// entry itself is asked. Nothing when the entry went away meanwhile.
bool entryKind(DIR* dir, const dirent& entry, FileKind& kind) {
  if (entry.d_type != DT_UNKNOWN) {
    // DTTOIF moves the entry type to the file-type bits of a mode, so one mapping serves both
    // sources.
    kind = kindOfMode(DTTOIF(entry.d_type));
    return true;
  }
  struct stat info {};
  // Looked up relative to the open directory, so the name needs no path in front. Without the flag
  // a link would be listed as its target.
  if (::fstatat(::dirfd(dir), entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
    kind = kindOfMode(info.st_mode);
    return true;
  }
  if (errno == ENOENT) return false;
  kind = FileKind::unknown;
  return true;
}

}  // namespace

int SystemFileSystem::open(const std::string& path, int flags, int mode) {
  return ::open(path.c_str(), flags, static_cast<mode_t>(mode));
}

ssize_t SystemFileSystem::read(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}

ssize_t SystemFileSystem::write(int fd, const void* bytes, std::size_t size) {
  return ::write(fd, bytes, size);
}

int SystemFileSystem::fsync(int fd) {
  return ::fsync(fd);
}

int SystemFileSystem::close(int fd) {
  return ::close(fd);
}

int SystemFileSystem::rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str());
}

int SystemFileSystem::unlink(const std::string& path) {
  return ::unlink(path.c_str());
}

int SystemFileSystem::status(const std::string& path, FileStatus& status) {
  struct stat info {};
  return filled(::stat(path.c_str(), &info), info, status);
}

int SystemFileSystem::openFileStatus(int fd, FileStatus& status) {
  struct stat info {};
  return filled(::fstat(fd, &info), info, status);
}

int SystemFileSystem::linkStatus(const std::string& path, FileStatus& status) {
  struct stat info {};
  return filled(::lstat(path.c_str(), &info), info, status);
}

int SystemFileSystem::listDirectory(const std::string& dir, std::vector<DirectoryEntry>& entries) {
  DIR* stream = ::opendir(dir.c_str());
  if (stream == nullptr) return -1;
  std::vector<DirectoryEntry> found;
  int failure = 0;
  for (;;) {
    // readdir returns null both at the end and on failure, and only errno tells them apart. It is
    // cleared on each turn because entryKind may have left an error behind.
    errno = 0;
    const dirent* entry = ::readdir(stream);
    if (entry == nullptr) {
      failure = errno;
      break;
    }
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    FileKind kind = FileKind::unknown;
    if (entryKind(stream, *entry, kind)) found.push_back({std::string(name), kind});
  }
  ::closedir(stream);
  // closedir can overwrite errno, so the saved cause is put back for the caller.
  if (failure != 0) {
    errno = failure;
    return -1;
  }
  entries = std::move(found);
  return 0;
}

int SystemFileSystem::resolvedPath(const std::string& path, std::string& resolved) {
  char* found = ::realpath(path.c_str(), nullptr);
  if (found == nullptr) return -1;
  resolved = found;
  // With a null buffer realpath allocates the result with malloc, so it goes back through free.
  std::free(found);
  return 0;
}

FileKind fileKind(FileSystem& files, const std::string& path) {
  FileStatus status;
  if (files.status(path, status) == 0) return status.kind;
  // ENOTDIR means a file stands where the path needs a directory, so nothing can have the name.
  return errno == ENOENT || errno == ENOTDIR ? FileKind::missing : FileKind::unknown;
}

bool sameFile(FileSystem& files, const std::string& a, const std::string& b) {
  FileStatus first;
  FileStatus second;
  // Inode numbers are unique only within one device, so both must match.
  return files.status(a, first) == 0 && files.status(b, second) == 0 &&
         first.device == second.device && first.inode == second.inode;
}

int SystemFileSystem::lockExclusive(int fd) {
  return ::flock(fd, LOCK_EX | LOCK_NB);
}

}  // namespace tallix::platform
