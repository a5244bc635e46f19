#pragma once
// The system calls behind the files the program keeps: the safe save, the
// whole-file reader, the toolkit's DOS file services, the printer file, and
// what a name in a directory is and which names a directory holds.
// The program runs on the system's own calls; a test hands in a file system
// that fails a chosen call, so that a full disk, a refused write or a
// directory that cannot be read is tried whoever runs the test.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tallix::platform {

// What a name stands for. A symbolic link is said as a link only where the
// name itself is asked about (a listing, linkStatus); elsewhere it is followed.
enum class FileKind {
  regular,
  directory,
  symbolicLink,
  fifo,
  device,  // a character or block device
  socket,
  other,
  missing,  // nothing has the name (a link that leads nowhere, too)
  unknown,  // what it is could not be asked (no permission on the way, ...)
};

struct FileStatus {
  FileKind kind = FileKind::unknown;
  std::uint64_t size = 0;
  std::int64_t modifiedSeconds = 0;  // since 1970, in the system's time
  long modifiedNanoseconds = 0;      // 0 .. 999 999 999 past that second
  unsigned permissions = 0;          // the mode's permission bits, 07777
  // Two names of one file have the same device and inode.
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
};

// A name in a directory and what the entry itself is (a link is a link).
struct DirectoryEntry {
  std::string name;
  FileKind kind = FileKind::unknown;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Each answers as the system call does: -1 with errno set on failure.
  virtual int open(const std::string& path, int flags, int mode) = 0;
  virtual ssize_t read(int fd, void* buffer, std::size_t size) = 0;
  virtual ssize_t write(int fd, const void* bytes, std::size_t size) = 0;
  virtual int fsync(int fd) = 0;
  virtual int close(int fd) = 0;
  virtual int rename(const std::string& from, const std::string& to) = 0;
  virtual int unlink(const std::string& path) = 0;
  // The file a name leads to, symbolic links followed (stat), and that of
  // an open file (fstat).
  virtual int status(const std::string& path, FileStatus& status) = 0;
  virtual int openFileStatus(int fd, FileStatus& status) = 0;
  // The name itself: a symbolic link is told as one (lstat).
  virtual int linkStatus(const std::string& path, FileStatus& status) = 0;
  // Every entry of the directory but "." and "..", in the system's order.
  // Nothing is kept from a listing that fails part way.
  virtual int listDirectory(const std::string& dir, std::vector<DirectoryEntry>& entries) = 0;
  // The absolute path of what path leads to, every link followed (realpath).
  virtual int resolvedPath(const std::string& path, std::string& resolved) = 0;
  // An advisory lock on the whole file, taken at once or not at all
  // (flock with LOCK_EX | LOCK_NB): EWOULDBLOCK while another holds it.
  virtual int lockExclusive(int fd) = 0;
};

// The real calls; it holds no state of its own.
class SystemFileSystem : public FileSystem {
 public:
  int open(const std::string& path, int flags, int mode) override;
  ssize_t read(int fd, void* buffer, std::size_t size) override;
  ssize_t write(int fd, const void* bytes, std::size_t size) override;
  int fsync(int fd) override;
  int close(int fd) override;
  int rename(const std::string& from, const std::string& to) override;
  int unlink(const std::string& path) override;
  int status(const std::string& path, FileStatus& status) override;
  int openFileStatus(int fd, FileStatus& status) override;
  int linkStatus(const std::string& path, FileStatus& status) override;
  int listDirectory(const std::string& dir, std::vector<DirectoryEntry>& entries) override;
  int resolvedPath(const std::string& path, std::string& resolved) override;
  int lockExclusive(int fd) override;
};

// What stands at path, links followed: missing when nothing does, unknown
// when the system would not say.
FileKind fileKind(FileSystem& files, const std::string& path);

// True when both names lead to one file (a link and its target, a path
// given twice in other words); false when either cannot be asked about.
bool sameFile(FileSystem& files, const std::string& a, const std::string& b);

}  // namespace tallix::platform
