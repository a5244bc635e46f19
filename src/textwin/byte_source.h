#pragma once
// Reading a byte file by offset, as the menu and help files are read: from a
// file open in the DOS services, or from bytes in memory (the shipped files,
// the resource compilers' checks, the fuzz targets). Words are little-endian.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "textwin/low_level_services.h"

namespace tallix::textwin {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Copies up to out.size() bytes from offset; returns how many there were.
  virtual std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) = 0;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override;

 private:
  std::span<const std::uint8_t> bytes_;
};

// A file opened for reading through the DOS services, closed again when the
// object goes.
class DosFileSource : public ByteSource {
 public:
  explicit DosFileSource(DosServices& dos) : dos_(dos) {}
  DosFileSource(const DosFileSource&) = delete;
  DosFileSource& operator=(const DosFileSource&) = delete;
  ~DosFileSource() override;
  // Returns 0, or the DOS error code when the file cannot be opened.
  int open(const std::string& path);
  std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override;

 private:
  DosServices& dos_;
  int handle_ = -1;
};

inline std::uint16_t unsignedWordAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}
inline std::uint32_t doubleWordAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(unsignedWordAt(bytes, at)) |
         (static_cast<std::uint32_t>(unsignedWordAt(bytes, at + 2)) << 16);
}
inline void appendWord(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}
inline void appendDoubleWord(std::vector<std::uint8_t>& out, std::uint32_t value) {
  appendWord(out, static_cast<int>(value & 0xFFFF));
  appendWord(out, static_cast<int>(value >> 16));
}

}  // namespace tallix::textwin
