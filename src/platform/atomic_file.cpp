#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/errors.h"
#include "platform/file_descriptor.h"

namespace tallix::platform {
namespace {

std::string fileNameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// Creates a temporary file next to path that no one else is using.
FileDescriptor createTemporary(FileSystem& files, const std::string& path, std::string& temporary) {
  for (int attempt = 0;; ++attempt) {
    temporary = temporaryPath(path, ::getpid(), attempt);
    const int fd = files.open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST || attempt == 99) return FileDescriptor(files, fd);
  }
}

// A limit as a message names it: "1 MiB", "64 KiB", "1000 bytes".
std::string sizeText(std::size_t bytes) {
  constexpr std::size_t kib = 1024;
  if (bytes != 0 && bytes % (kib * kib) == 0) return std::to_string(bytes / (kib * kib)) + " MiB";
  if (bytes != 0 && bytes % kib == 0) return std::to_string(bytes / kib) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string directoryOf(const std::string& path) {
  const std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

std::string temporaryPath(const std::string& path, long pid, int attempt) {
  return directoryOf(path) + "/." + fileNameOf(path) + "." + std::to_string(pid) + "-" +
         std::to_string(attempt) + ".tmp";
}

int errorNumberForPath(int errnoValue, const std::string& path) {
  if (errnoValue == ENOENT) {
    struct stat info {};
    if (::stat(directoryOf(path).c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
      return error::pathNotFound;
    }
  }
  return errorNumberForErrno(errnoValue);
}

void raiseForPath(int errnoValue, const std::string& path) {
  throw RunTimeError(errorNumberForPath(errnoValue, path), path, path);
}

std::string readWholeFile(FileSystem& files, const std::string& path, std::size_t limit) {
  // Without O_NONBLOCK a pipe with no writer would hold the open for ever;
  // it is refused below before anything is read.
  FileDescriptor file(files, files.open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0));
  if (!file.isOpen()) raiseForPath(errno, path);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) raiseForPath(errno, path);
  if (!S_ISREG(info.st_mode)) {
    throw RunTimeError(error::badFileName, path + ": not a regular file", path);
  }
  const auto tooLarge = [&] {
    return RunTimeError(error::fileTooLarge, path + ": larger than " + sizeText(limit), path);
  };
  if (static_cast<std::uintmax_t>(info.st_size) > limit) throw tooLarge();
  std::string bytes;
  std::array<char, 65536> buffer{};
  // A file that grows while it is read is held to the limit all the same.
  while (bytes.size() <= limit) {
    const Transfer got = readAll(files, file.get(), buffer);
    if (got.failure != 0) raiseForPath(got.failure, path);
    bytes.append(buffer.data(), got.moved);
    if (got.moved < buffer.size()) break;
  }
  if (bytes.size() > limit) throw tooLarge();
  return bytes;
}

void writeFileAtomically(FileSystem& files, const std::string& path, std::string_view bytes) {
  // A rename replaces a file whatever its mode: a file the user made
  // read-only (no write bit, which holds for root too) or may not write is
  // refused as the write itself would be.
  struct stat target {};
  const bool exists = ::stat(path.c_str(), &target) == 0;
  // A rename would put the file in the place of a device or a pipe too.
  if (exists && !S_ISREG(target.st_mode)) {
    throw RunTimeError(error::badFileName, path + ": not a regular file", path);
  }
  if (exists) {
    if ((target.st_mode & 0222) == 0) raiseForPath(EACCES, path);
    if (::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
      raiseForPath(errno, path);
  }
  std::string temporary;
  FileDescriptor file = createTemporary(files, path, temporary);
  if (!file.isOpen()) raiseForPath(errno, path);

  // The new week keeps the old file's permissions where the file system has them.
  if (exists) (void)::fchmod(file.get(), target.st_mode & 07777);
  // The first failing step's errno is the one reported.
  int failure = writeFlushedAndClose(files, file, bytes);
  if (failure == 0 && files.rename(temporary, path) != 0) failure = errno;
  if (failure != 0) {
    files.unlink(temporary);
    raiseForPath(failure, path);
  }
  // The rename itself reaches the disk with the directory.
  syncDirectory(files, directoryOf(path));
}

}  // namespace tallix::platform
