#pragma once
// The system calls behind the files the program keeps: the safe save, the
// whole-file reader, the toolkit's DOS file services and the printer file.
// The program runs on the system's own calls; a test hands in a file system
// that fails a chosen call, so that a full disk or a refused write is tried
// whoever runs the test.

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace tallix::platform {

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
};

}  // namespace tallix::platform
