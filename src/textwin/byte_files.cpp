/*
 * Reads byte ranges from memory or from a file on disk, and writes a whole file by way of a
 * temporary one. Failed opens come back as DOS error codes mapped from errno, while the read
 * functions report trouble only through a smaller count. ReadOnlyFile yields no bytes until open
 * has succeeded. In writeWholeFile, failures after the temporary file is created throw instead of
 * returning a code.
 */
#include "textwin/byte_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/errors.h"

namespace tallix::textwin {

int dosErrorCode(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      return dosError::fileNotFound;
    case ENOTDIR:
      return dosError::pathNotFound;
    case EMFILE:
    case ENFILE:
      return dosError::tooManyOpenFiles;
    default:
      return dosError::accessDenied;
  }
}

int dosErrorCode(int errnoValue, const std::string& path) {
  // DOS tells a missing directory on the way from a missing file.
  if (errnoValue == ENOENT) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    // A bare file name has an empty parent, so it stays "file not found".
    if (!parent.empty() && !std::filesystem::is_directory(parent, ignored)) {
      return dosError::pathNotFound;
    }
  }
  return dosErrorCode(errnoValue);
}

std::size_t MemorySource::readAt(std::uint64_t offset, std::span<std::uint8_t> out) {
  if (offset >= bytes_.size()) return 0;
  // The check above keeps this subtraction from wrapping. With 10 bytes, offset 8 and room for 4,
  // the count is 2.
  const std::size_t count = std::min<std::size_t>(out.size(), bytes_.size() - offset);
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), count, out.begin());
  return count;
}

int ReadOnlyFile::open(const std::string& path) {
  errno = 0;
  // A directory opens for reading on some systems; DOS refuses it.
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) return dosError::accessDenied;
  file_.reset(std::fopen(path.c_str(), "rb"));
  if (!file_) return dosErrorCode(errno, path);
  return 0;
}

std::size_t ReadOnlyFile::readAt(std::uint64_t offset, std::span<std::uint8_t> out) {
  if (!file_ || out.empty()) return 0;
  // fseek takes a long, so an offset that does not fit counts as past the end instead of being
  // changed by the cast.
  if (offset > static_cast<std::uint64_t>(std::numeric_limits<long>::max())) return 0;
  if (std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) != 0) return 0;
  return std::fread(out.data(), 1, out.size(), file_.get());
}

int writeWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string temporary = path + ".tmp";
  errno = 0;
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return dosErrorCode(errno, temporary);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Kept before fclose, which may set errno itself; when the write left 0 here, the value after
  // fclose is used.
  const int writeErrno = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    const int failure = writeErrno != 0 ? writeErrno : errno;
    std::remove(temporary.c_str());
    throw platform::RunTimeError(platform::errorNumberForErrno(failure),
                                 "writing " + path + ": " + std::strerror(failure));
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    // Saved before std::remove, which can overwrite errno.
    const int failure = errno;
    std::remove(temporary.c_str());
    throw platform::RunTimeError(platform::errorNumberForErrno(failure),
                                 "replacing " + path + ": " + std::strerror(failure));
  }
  return 0;
}

}  // namespace tallix::textwin
