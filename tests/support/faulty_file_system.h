#pragma once
// A file system that fails on purpose: the chosen call (the n-th open, write,
// fsync, close, rename, unlink, status, link status, directory listing,
// resolved path or lock) fails with the chosen errno, writes can be limited
// to a number of bytes, after which the disk is full, and each write can be
// made to move at most one block, as a disk takes them. Everything else goes
// to the system's own calls, so that a test forces a refused write, a full
// disk, an I/O error or a directory that cannot be read whoever runs it.

#include <fcntl.h>

#include <cerrno>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace tallix::testing {

// status counts the status of a name and of an open file alike.
enum class FileCall {
  open,
  read,
  write,
  fsync,
  close,
  rename,
  unlink,
  status,
  linkStatus,
  list,
  resolve,
  lock,
};

class FaultyFileSystem : public platform::FileSystem {
 public:
  // The nth call (from 1) of that kind fails with errnoValue; 0 clears it.
  void failCall(FileCall call, int nth, int errnoValue) { faults_[call] = {nth, errnoValue}; }
  // Every call of that kind fails from now on.
  void failEvery(FileCall call, int errnoValue) { faults_[call] = {-1, errnoValue}; }
  // Writes past this many bytes in all find the disk full.
  void limitWrites(std::size_t bytes) { room_ = bytes; }
  // Each write moves at most this many bytes (0: as many as asked).
  void splitWrites(std::size_t block) { block_ = block; }
  // Every open that could write or make a file fails as on a read-only disk;
  // reading goes on as before.
  void makeReadOnly() { readOnly_ = true; }
  void heal() {
    faults_.clear();
    room_ = unlimited;
    readOnly_ = false;
  }
  int calls(FileCall call) const {
    const auto found = counts_.find(call);
    return found == counts_.end() ? 0 : found->second;
  }

  int open(const std::string& path, int flags, int mode) override {
    if (fails(FileCall::open)) return -1;
    if (readOnly_ && ((flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT) != 0)) {
      errno = EROFS;
      return -1;
    }
    return system_.open(path, flags, mode);
  }
  ssize_t read(int fd, void* buffer, std::size_t size) override {
    if (fails(FileCall::read)) return -1;
    return system_.read(fd, buffer, size);
  }
  ssize_t write(int fd, const void* bytes, std::size_t size) override {
    if (fails(FileCall::write)) return -1;
    if (block_ != 0 && size > block_) size = block_;
    if (room_ != unlimited) {
      if (room_ == 0) {
        errno = ENOSPC;
        return -1;
      }
      if (size > room_) size = room_;
    }
    const ssize_t written = system_.write(fd, bytes, size);
    if (written > 0 && room_ != unlimited) room_ -= static_cast<std::size_t>(written);
    return written;
  }
  int fsync(int fd) override { return fails(FileCall::fsync) ? -1 : system_.fsync(fd); }
  int close(int fd) override {
    // The descriptor is closed even when the close reports a failure.
    const int result = system_.close(fd);
    return fails(FileCall::close) ? -1 : result;
  }
  int rename(const std::string& from, const std::string& to) override {
    return fails(FileCall::rename) ? -1 : system_.rename(from, to);
  }
  int unlink(const std::string& path) override {
    return fails(FileCall::unlink) ? -1 : system_.unlink(path);
  }
  int status(const std::string& path, platform::FileStatus& status) override {
    return fails(FileCall::status) ? -1 : system_.status(path, status);
  }
  int openFileStatus(int fd, platform::FileStatus& status) override {
    return fails(FileCall::status) ? -1 : system_.openFileStatus(fd, status);
  }
  int linkStatus(const std::string& path, platform::FileStatus& status) override {
    return fails(FileCall::linkStatus) ? -1 : system_.linkStatus(path, status);
  }
  int listDirectory(const std::string& dir,
                    std::vector<platform::DirectoryEntry>& entries) override {
    return fails(FileCall::list) ? -1 : system_.listDirectory(dir, entries);
  }
  int resolvedPath(const std::string& path, std::string& resolved) override {
    return fails(FileCall::resolve) ? -1 : system_.resolvedPath(path, resolved);
  }
  int lockExclusive(int fd) override {
    return fails(FileCall::lock) ? -1 : system_.lockExclusive(fd);
  }

 private:
  struct Fault {
    int nth = 0;  // -1: every call
    int errnoValue = 0;
  };
  static constexpr std::size_t unlimited = static_cast<std::size_t>(-1);

  bool fails(FileCall call) {
    const int count = ++counts_[call];
    const auto found = faults_.find(call);
    if (found == faults_.end()) return false;
    const Fault& fault = found->second;
    if (fault.nth != -1 && fault.nth != count) return false;
    errno = fault.errnoValue;
    return true;
  }

  platform::SystemFileSystem system_;
  std::map<FileCall, Fault> faults_;
  std::map<FileCall, int> counts_;
  std::size_t room_ = unlimited;
  std::size_t block_ = 0;
  bool readOnly_ = false;
};

}  // namespace tallix::testing
