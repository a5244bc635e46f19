#pragma once
// The one owner of an open file descriptor, and the loops that move a whole
// buffer through one. Every file the program opens is held by a
// FileDescriptor, so that every way out of a command closes it.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tallix::platform {

class FileDescriptor {
 public:
  FileDescriptor() = default;
  // Takes fd (which may be -1: nothing is open then), closed through files.
  FileDescriptor(FileSystem& files, int fd) : files_(&files), fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { close(); }

  bool isOpen() const { return fd_ >= 0; }
  int get() const { return fd_; }
  // Closes now, so that a late write error (some file systems report one
  // only here) is seen; 0, or the errno of the failed close.
  int close();

 private:
  FileSystem* files_ = nullptr;
  int fd_ = -1;
};

struct Transfer {
  std::size_t moved = 0;
  int failure = 0;  // errno of the call that failed, 0 when none did
};

// Writes all of bytes, or up to the first failing call.
Transfer writeAll(FileSystem& files, int fd, std::string_view bytes);
// Reads until the buffer is full, the file ends or a call fails.
Transfer readAll(FileSystem& files, int fd, std::span<char> buffer);

// Writes all of bytes, flushes them to the disk and closes the file: 0, or
// the errno of the first step that failed (ENOSPC for a write that moved
// less and said nothing).
int writeFlushedAndClose(FileSystem& files, FileDescriptor& file, std::string_view bytes);
// Flushes a directory's names (a rename, a new file) to the disk; a failure
// loses nothing, and is not reported.
void syncDirectory(FileSystem& files, const std::string& dir);

}  // namespace tallix::platform
