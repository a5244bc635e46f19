#pragma once
// The keyboard flags, speaker, memory, printer and disk services as the PC's
// BIOS and DOS gave them, over the platform and POSIX files. There are no
// drive letters: the current drive is always C. The file services keep their
// state in a DosServices object: the last-error word (0 after success, the DOS
// error code after a failure, 99 after a short read or write), the open files
// behind their handles, and the position of the file search.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/platform.h"

namespace tallix::textwin {

// The last-error word after a read or write that moved fewer bytes than asked.
inline constexpr int shortTransfer = 99;
inline constexpr int driveC = 2;

// Splits the packed help word: bits 0-3 border, 4-5 shadow, 6-9 opening,
// 10-11 display mode, 12-13 key-line flag.
void unpackHelpWord(int word, int& border, int& shadow, int& opening, int& mode, int& keyLine);
// Each result is its bit of the BIOS keyboard flags (0 when off).
void keyboardFlags(const platform::Platform& pc, int& scrollLock, int& numLock, int& capsLock,
                   int& insert);
void speakerClick(platform::Platform& pc);
int peekByte(const platform::Platform& pc, int segment, int offset);
void pokeByte(platform::Platform& pc, int segment, int offset, int value);
void getDate(const platform::Platform& pc, int& day, int& month, int& year, int& weekday);
// The status byte of a parallel printer (0 = first); 144 when it can print.
int printerStatus(platform::Platform& pc, int port);

// File attributes of the search record.
namespace fileAttribute {
inline constexpr int readOnly = 0x01;
inline constexpr int hidden = 0x02;
inline constexpr int archive = 0x20;
}  // namespace fileAttribute

inline constexpr int searchRecordSize = 22;

// One file found by the search. The 22-byte form holds the name cut or
// filled with blanks to 12 characters, then date, time, size and attribute,
// little-endian; `name` itself is the whole name, filled out to 12.
struct SearchRecord {
  std::string name;
  std::uint16_t date = 0;  // (year - 1980) << 9 | month << 5 | day
  std::uint16_t time = 0;  // hours << 11 | minutes << 5 | seconds / 2
  std::uint32_t size = 0;
  std::uint16_t attribute = 0;

  std::array<std::uint8_t, searchRecordSize> bytes() const;
};

class DosServices {
 public:
  explicit DosServices(platform::FileSystem& files) : files_(files) {}

  // Handles are the small numbers firstHandle .. firstHandle + maxOpenFiles - 1.
  static constexpr int firstHandle = 5;
  static constexpr int maxOpenFiles = 15;

  // Drives: 0 = A. Selecting a drive changes nothing; returns the number of drives.
  int selectDrive(int drive);
  int currentDrive() const { return driveC; }
  // 0, or minus the DOS error code. The path is cut at a NUL.
  int changeDir(std::string_view path);
  // Drive 0 = default, 3 = C. The current directory without its leading "/"
  // goes into path; returns 0 or minus the DOS error code.
  int currentDir(int drive, std::string& path);

  // Handle, or minus the DOS error code. A readOnly attribute makes a read-only file.
  int createFile(std::string_view name, int attribute);
  // Access mode 0 read, 1 write, 2 read and write.
  int openFile(std::string_view name, int accessMode);
  // Method 0 from the start, 1 from the current position, 2 from the end;
  // the new position, or -1.
  long seekFile(int handle, long position, int method);
  // Bytes moved, as many as the buffer holds when nothing goes wrong.
  int readFile(int handle, std::span<char> buffer);
  int writeFile(int handle, std::span<const char> buffer);
  // 0, or minus the DOS error code.
  int closeFile(int handle);
  // Closes every open file (the error recovery).
  void closeAllFiles();
  int openFileCount() const;

  // The regular files of the current directory that match the DOS wildcard
  // pattern (* and ?, any case), in name order; names beginning with "." are
  // hidden files. 0 when a file was found, else the DOS error code.
  int findFirst(std::string_view pattern, int attribute, SearchRecord& record);
  int findNext(SearchRecord& record);

  int lastError() const { return lastError_; }

 private:
  platform::FileDescriptor* fileFor(int handle);
  platform::FileDescriptor* freeSlot();
  int fail(int dosCode);

  platform::FileSystem& files_;
  int lastError_ = 0;
  std::array<platform::FileDescriptor, maxOpenFiles> open_;
  std::vector<SearchRecord> found_;
  std::size_t nextFound_ = 0;
};

// True when the name matches the DOS wildcard pattern, ignoring case. A
// pattern ending in ".*" also matches a name without an extension.
bool matchesWildcard(std::string_view pattern, std::string_view name);

}  // namespace tallix::textwin
