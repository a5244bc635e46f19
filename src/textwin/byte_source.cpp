/*
 * Fetches bytes by offset, either from a span in memory or through a file handle of the DOS
 * services. A DosFileSource yields nothing until open succeeds, and its destructor closes the
 * handle.
 */
#include "textwin/byte_source.h"

#include <algorithm>
#include <limits>

namespace tallix::textwin {

std::size_t MemorySource::readAt(std::uint64_t offset, std::span<std::uint8_t> out) {
  if (offset >= bytes_.size()) return 0;
  const std::size_t count = std::min<std::size_t>(out.size(), bytes_.size() - offset);
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), count, out.begin());
  return count;
}

DosFileSource::~DosFileSource() {
  if (handle_ >= 0) dos_.closeFile(handle_);
}

int DosFileSource::open(const std::string& path) {
  const int handle = dos_.openFile(path, 0);
  // A negative result carries the error code, so -2 is returned as 2, and handle_ keeps its old
  // value.
  if (handle < 0) return -handle;
  handle_ = handle;
  return 0;
}

std::size_t DosFileSource::readAt(std::uint64_t offset, std::span<std::uint8_t> out) {
  if (handle_ < 0 || out.empty()) return 0;
  if (offset > static_cast<std::uint64_t>(std::numeric_limits<long>::max())) return 0;
  if (dos_.seekFile(handle_, static_cast<long>(offset), 0) < 0) return 0;
  const int moved =
      dos_.readFile(handle_, std::span(reinterpret_cast<char*>(out.data()), out.size()));
  // Errors are folded into 0, so callers see only a byte count.
  return moved > 0 ? static_cast<std::size_t>(moved) : 0;
}

}  // namespace tallix::textwin
