#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/errors.h"

namespace tallix::platform {
namespace {

// Owns one open file descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now so that a late write error (some file systems report one here) is seen.
  bool close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string directoryOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

[[noreturn]] void fail(int errnoValue, const std::string& path) {
  throw RunTimeError(errorNumberForPath(errnoValue, path), path);
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Creates a temporary file next to path that no one else is using.
Descriptor createTemporary(const std::string& path, std::string& temporary) {
  const std::string stem = directoryOf(path) + "/." + path.substr(path.rfind('/') + 1) + "." +
                           std::to_string(::getpid()) + "-";
  for (int attempt = 0;; ++attempt) {
    temporary = stem + std::to_string(attempt) + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST || attempt == 99) return Descriptor(fd);
  }
}

}  // namespace

int errorNumberForPath(int errnoValue, const std::string& path) {
  if (errnoValue == ENOENT) {
    struct stat info {};
    if (::stat(directoryOf(path).c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
      return error::pathNotFound;
    }
  }
  return errorNumberForErrno(errnoValue);
}

std::string readWholeFile(const std::string& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.valid()) fail(errno, path);
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      fail(errno, path);
    }
    if (got == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

void writeFileAtomically(const std::string& path, std::string_view bytes) {
  std::string temporary;
  Descriptor file = createTemporary(path, temporary);
  if (!file.valid()) fail(errno, path);

  // The first failing step's errno is the one reported.
  int failure = 0;
  auto step = [&failure](bool done) {
    if (!done && failure == 0) failure = errno != 0 ? errno : EIO;
  };
  // The new week keeps the old file's permissions where the file system has them.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    (void)::fchmod(file.get(), old.st_mode & 07777);
  }
  step(writeAll(file.get(), bytes));
  if (failure == 0) step(::fsync(file.get()) == 0);
  step(file.close());
  if (failure == 0) step(::rename(temporary.c_str(), path.c_str()) == 0);
  if (failure != 0) {
    ::unlink(temporary.c_str());
    fail(failure, path);
  }
  // The rename itself reaches the disk with the directory; a failure here loses nothing.
  Descriptor directory(::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.valid()) ::fsync(directory.get());
}

}  // namespace tallix::platform
