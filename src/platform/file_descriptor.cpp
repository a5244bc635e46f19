#include "platform/file_descriptor.h"

#include <fcntl.h>

#include <cerrno>
#include <utility>

namespace tallix::platform {
namespace {

// Moves size bytes by calls of move(bytes moved so far), each a read or a
// write of the rest, until all are moved, the file ends or a call fails.
template <typename Move>
Transfer transferAll(std::size_t size, Move move) {
  Transfer done;
  while (done.moved < size) {
    const ssize_t result = move(done.moved);
    if (result < 0 && errno == EINTR) continue;
    if (result < 0) {
      done.failure = errno != 0 ? errno : EIO;
      break;
    }
    if (result == 0) break;
    done.moved += static_cast<std::size_t>(result);
  }
  return done;
}

}  // namespace

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : files_(other.files_), fd_(std::exchange(other.fd_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    close();
    files_ = other.files_;
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

int FileDescriptor::close() {
  if (fd_ < 0) return 0;
  const int fd = std::exchange(fd_, -1);
  return files_->close(fd) == 0 ? 0 : errno;
}

Transfer writeAll(FileSystem& files, int fd, std::string_view bytes) {
  return transferAll(bytes.size(), [&](std::size_t moved) {
    return files.write(fd, bytes.data() + moved, bytes.size() - moved);
  });
}

Transfer readAll(FileSystem& files, int fd, std::span<char> buffer) {
  return transferAll(buffer.size(), [&](std::size_t moved) {
    return files.read(fd, buffer.data() + moved, buffer.size() - moved);
  });
}

int writeFlushedAndClose(FileSystem& files, FileDescriptor& file, std::string_view bytes) {
  const Transfer written = writeAll(files, file.get(), bytes);
  // A write that moves nothing and reports nothing has run out of room.
  int failure = written.failure != 0 ? written.failure : written.moved < bytes.size() ? ENOSPC : 0;
  if (failure == 0 && files.fsync(file.get()) != 0) failure = errno;
  const int closed = file.close();
  return failure != 0 ? failure : closed;
}

void syncDirectory(FileSystem& files, const std::string& dir) {
  FileDescriptor directory(files, files.open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  if (directory.isOpen()) files.fsync(directory.get());
}

}  // namespace tallix::platform
