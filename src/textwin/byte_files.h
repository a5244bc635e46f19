#pragma once
// Byte files read by offset, as the menu and help files are read, and the
// DOS error codes by which the toolkit's file readers report a failed open
// (lastKey = minus the code).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tallix::textwin {

namespace dosError {
inline constexpr int fileNotFound = 2;
inline constexpr int pathNotFound = 3;
inline constexpr int tooManyOpenFiles = 4;
inline constexpr int accessDenied = 5;
}  // namespace dosError

// The DOS error code for a failed file call's errno; with the path, a
// missing directory on it gives "path not found".
int dosErrorCode(int errnoValue);
int dosErrorCode(int errnoValue, const std::string& path);

// Something to read bytes from by offset.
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

// A file opened for reading; closed when the object goes.
class ReadOnlyFile : public ByteSource {
 public:
  // Opens the file; returns 0, or the DOS error code when it cannot be opened.
  int open(const std::string& path);
  std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) override;

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
};

// Writes the whole file through a temporary file in the same directory that
// replaces the old one only when every byte was written. Returns 0, or the
// DOS error code when the file cannot be created; a failure while writing
// throws platform::RunTimeError.
int writeWholeFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Little-endian words and double words.
inline int wordAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
}
inline std::uint16_t unsignedWordAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}
inline std::uint32_t doubleWordAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
         (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}
inline void appendWord(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}
inline void appendDoubleWord(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
  }
}

}  // namespace tallix::textwin
