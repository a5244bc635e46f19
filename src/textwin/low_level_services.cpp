#include "textwin/low_level_services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "basics/plain_text.h"
#include "platform/directory_files.h"
#include "platform/errors.h"

namespace tallix::textwin {

namespace {

using platform::dosError::accessDenied;
using platform::dosError::fileNotFound;
using platform::dosError::invalidAccessCode;
using platform::dosError::invalidDrive;
using platform::dosError::invalidFunction;
using platform::dosError::invalidHandle;
using platform::dosError::noMoreFiles;
using platform::dosError::pathNotFound;
using platform::dosError::tooManyOpenFiles;

constexpr int drivesPresent = 3;  // A and B as DOS counts them, and C
constexpr int nameWidth = 12;

constexpr int scrollLockBit = 0x10;
constexpr int numLockBit = 0x20;
constexpr int capsLockBit = 0x40;

// DOS names are NUL-terminated texts: anything after a NUL is not part of them.
std::string untilNul(std::string_view text) {
  // Without a NUL, find gives npos and substr keeps the whole text.
  return std::string(text.substr(0, text.find('\0')));
}

// The DOS code for a failed open or create of name: a missing directory on
// the way is "path not found", where POSIX says only that something is missing.
int openFailure(platform::FileSystem& files, const std::string& name, int errnoValue) {
  if (errnoValue == ENOENT) {
    const std::string parent = std::filesystem::path(name).parent_path().string();
    if (!parent.empty() && platform::fileKind(files, parent) != platform::FileKind::directory) {
      return pathNotFound;
    }
  }
  return platform::dosErrorForErrno(errnoValue);
}

bool globMatch(std::string_view pattern, std::string_view name) {
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t starAt = std::string_view::npos;
  std::size_t resumeAt = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      resumeAt = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || basics::upperCase(pattern[p]) == basics::upperCase(name[n]))) {
      ++p;
      ++n;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::uint16_t dosDate(const std::tm& t) {
  // tm_year counts from 1900 and tm_mon from 0, hence the 80 and the 1. For 15 March 2024 this is
  // 44 << 9 | 3 << 5 | 15 = 22639.
  return static_cast<std::uint16_t>(((t.tm_year - 80) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
}

std::uint16_t dosTime(const std::tm& t) {
  // Seconds lose their lowest bit to fit five bits: 13:45:30 gives 13 << 11 | 45 << 5 | 15 =
  // 28079, and so does 13:45:31.
  return static_cast<std::uint16_t>((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
}

SearchRecord recordFor(const std::string& name, const platform::FileStatus& info) {
  SearchRecord record;
  record.name = basics::padded(name, nameWidth);
  std::tm local{};
  const auto modified = static_cast<std::time_t>(info.modifiedSeconds);
  if (localtime_r(&modified, &local) != nullptr && local.tm_year >= 80) {
    record.date = dosDate(local);
    record.time = dosTime(local);
  } else {
    record.date = (1 << 5) | 1;  // 1 January 1980, the first date DOS can hold
  }
  record.size = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(info.size, std::numeric_limits<std::uint32_t>::max()));
  record.attribute = fileAttribute::archive;
  if ((info.permissions & S_IWUSR) == 0) record.attribute |= fileAttribute::readOnly;
  if (name.starts_with('.')) record.attribute |= fileAttribute::hidden;
  return record;
}

// Names in order of their upper-case form; names that differ only in case
// in order of their bytes.
bool nameOrder(const std::string& a, const std::string& b) {
  const auto byUpper = [](char x, char y) { return basics::upperCase(x) < basics::upperCase(y); };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), byUpper)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), byUpper)) return false;
  return a < b;
}

}  // namespace

void unpackHelpWord(int word, int& border, int& shadow, int& opening, int& mode, int& keyLine) {
  border = word & 0xF;
  shadow = (word >> 4) & 0x3;
  opening = (word >> 6) & 0xF;
  mode = (word >> 10) & 0x3;
  keyLine = (word >> 12) & 0x3;
}

void keyboardFlags(const platform::Platform& pc, int& scrollLock, int& numLock, int& capsLock,
                   int& insert) {
  const int flags = pc.bios.peek(0, platform::BiosDataArea::keyboardFlagsAddress);
  scrollLock = flags & scrollLockBit;
  numLock = flags & numLockBit;
  capsLock = flags & capsLockBit;
  insert = flags & platform::BiosDataArea::insertBit;
}

void speakerClick(platform::Platform& pc) {
  pc.speaker.click();
}

int peekByte(const platform::Platform& pc, int segment, int offset) {
  return pc.bios.peek(segment, offset);
}

void pokeByte(platform::Platform& pc, int segment, int offset, int value) {
  pc.bios.poke(segment, offset, value);
}

void getDate(const platform::Platform& pc, int& day, int& month, int& year, int& weekday) {
  const platform::Date date = pc.clock.today();
  day = date.day;
  month = date.month;
  year = date.year;
  weekday = date.weekday;
}

int printerStatus(platform::Platform& pc, int port) {
  // Only the first printer exists; any other reports nothing attached.
  return port == 0 ? pc.printer.status() : 0;
}

std::array<std::uint8_t, searchRecordSize> SearchRecord::bytes() const {
  std::array<std::uint8_t, searchRecordSize> out{};
  for (int i = 0; i < nameWidth; ++i) {
    out[i] = i < static_cast<int>(name.size()) ? static_cast<std::uint8_t>(name[i]) : ' ';
  }
  const auto putLittleEndian = [&out](int at, std::uint32_t value, int length) {
    // The low byte goes first: date 22639 is 0x586F, so byte 12 becomes 0x6F and byte 13 becomes
    // 0x58.
    for (int i = 0; i < length; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  putLittleEndian(12, date, 2);
  putLittleEndian(14, time, 2);
  putLittleEndian(16, size, 4);
  putLittleEndian(20, attribute, 2);
  return out;
}

bool matchesWildcard(std::string_view pattern, std::string_view name) {
  if (globMatch(pattern, name)) return true;
  // "*.*" and "NAME.*" also take names that have no extension, as on DOS.
  return pattern.ends_with(".*") && name.find('.') == std::string_view::npos &&
         globMatch(pattern.substr(0, pattern.size() - 2), name);
}

int DosServices::selectDrive(int /*drive*/) {
  return drivesPresent;
}

int DosServices::changeDir(std::string_view path) {
  const std::string target = untilNul(path);
  if (target.empty()) return -pathNotFound;
  if (::chdir(target.c_str()) == 0) return 0;
  // Changing the directory knows only "path not found" for a missing one.
  return errno == ENOENT ? -pathNotFound : -platform::dosErrorForErrno(errno);
}

int DosServices::currentDir(int drive, std::string& path) {
  // Drives count from 1 here with 0 as the default, while driveC counts from 0, hence the + 1.
  if (drive != 0 && drive != driveC + 1) return -invalidDrive;
  std::error_code failure;
  const std::string cwd = std::filesystem::current_path(failure).string();
  if (failure) return -platform::dosErrorForErrno(failure.value());
  // "/home/x" becomes "home/x", and the root directory becomes an empty text. On failure path is
  // left untouched.
  path = cwd.starts_with('/') ? cwd.substr(1) : cwd;
  return 0;
}

// Serves the calls whose good results are zero or positive, so that a negative result can carry
// the code. Seek, read and write set lastError_ themselves because they return -1 or a byte count.
int DosServices::fail(int dosCode) {
  lastError_ = dosCode;
  return -dosCode;
}

platform::FileDescriptor* DosServices::fileFor(int handle) {
  // Handle 5 is slot 0 and handle 19 is slot 14. A handle whose slot is closed gives nullptr, but
  // once the slot is filled again the same number refers to the new file.
  const int slot = handle - firstHandle;
  if (slot < 0 || slot >= maxOpenFiles || !open_[slot].isOpen()) return nullptr;
  return &open_[slot];
}

platform::FileDescriptor* DosServices::freeSlot() {
  for (platform::FileDescriptor& file : open_) {
    if (!file.isOpen()) return &file;
  }
  return nullptr;
}

int DosServices::createFile(std::string_view name, int attribute) {
  platform::FileDescriptor* slot = freeSlot();
  if (slot == nullptr) return fail(tooManyOpenFiles);
  const mode_t mode = (attribute & fileAttribute::readOnly) != 0 ? 0444 : 0666;
  const std::string path = untilNul(name);
  platform::FileDescriptor file(
      files_, files_.open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<int>(mode)));
  if (!file.isOpen()) return fail(openFailure(files_, path, errno));
  *slot = std::move(file);
  lastError_ = 0;
  return firstHandle + static_cast<int>(slot - open_.data());
}

int DosServices::openFile(std::string_view name, int accessMode) {
  int flags = 0;
  switch (accessMode & 0x7) {
    case 0:
      flags = O_RDONLY;
      break;
    case 1:
      flags = O_WRONLY;
      break;
    case 2:
      flags = O_RDWR;
      break;
    default:
      return fail(invalidAccessCode);
  }
  platform::FileDescriptor* slot = freeSlot();
  if (slot == nullptr) return fail(tooManyOpenFiles);
  const std::string path = untilNul(name);
  platform::FileDescriptor file(files_, files_.open(path, flags | O_CLOEXEC, 0));
  if (!file.isOpen()) return fail(openFailure(files_, path, errno));
  // A directory opens for reading here; DOS refuses it.
  platform::FileStatus info;
  if (files_.openFileStatus(file.get(), info) != 0) return fail(platform::dosErrorForErrno(errno));
  if (info.kind == platform::FileKind::directory) return fail(accessDenied);
  *slot = std::move(file);
  lastError_ = 0;
  return firstHandle + static_cast<int>(slot - open_.data());
}

long DosServices::seekFile(int handle, long position, int method) {
  platform::FileDescriptor* file = fileFor(handle);
  if (file == nullptr) {
    lastError_ = invalidHandle;
    return -1;
  }
  int whence = SEEK_SET;
  switch (method) {
    case 0:
      whence = SEEK_SET;
      break;
    case 1:
      whence = SEEK_CUR;
      break;
    case 2:
      whence = SEEK_END;
      break;
    default:
      lastError_ = invalidFunction;
      return -1;
  }
  // A position beyond the end of the file is accepted, as lseek allows it; a position before the
  // start fails.
  const off_t result = ::lseek(file->get(), position, whence);
  if (result < 0) {
    lastError_ = platform::dosErrorForErrno(errno);
    return -1;
  }
  lastError_ = 0;
  return static_cast<long>(result);
}

int DosServices::readFile(int handle, std::span<char> buffer) {
  platform::FileDescriptor* file = fileFor(handle);
  if (file == nullptr) {
    lastError_ = invalidHandle;
    return 0;
  }
  const platform::Transfer done = platform::readAll(files_, file->get(), buffer);
  // A real failure takes priority over a short count. Asking for 100 bytes with 40 left returns 40
  // and sets lastError_ to 99. Since 0 is also returned for a bad handle, callers need lastError_
  // to tell the cases apart.
  lastError_ = done.failure != 0            ? platform::dosErrorForErrno(done.failure)
               : done.moved < buffer.size() ? shortTransfer
                                            : 0;
  return static_cast<int>(done.moved);
}

int DosServices::writeFile(int handle, std::span<const char> buffer) {
  platform::FileDescriptor* file = fileFor(handle);
  if (file == nullptr) {
    lastError_ = invalidHandle;
    return 0;
  }
  const platform::Transfer done =
      platform::writeAll(files_, file->get(), std::string_view(buffer.data(), buffer.size()));
  // A full disk is a short write on DOS, not an error.
  const bool full = done.failure == ENOSPC || done.failure == EDQUOT || done.failure == EFBIG;
  lastError_ = done.failure != 0 && !full   ? platform::dosErrorForErrno(done.failure)
               : done.moved < buffer.size() ? shortTransfer
                                            : 0;
  return static_cast<int>(done.moved);
}

int DosServices::closeFile(int handle) {
  platform::FileDescriptor* file = fileFor(handle);
  if (file == nullptr) return fail(invalidHandle);
  const int failure = file->close();
  if (failure != 0) return fail(platform::dosErrorForErrno(failure));
  lastError_ = 0;
  return 0;
}

void DosServices::closeAllFiles() {
  // lastError_ keeps its value here, unlike in closeFile.
  for (platform::FileDescriptor& file : open_) file.close();
}

int DosServices::openFileCount() const {
  return static_cast<int>(std::count_if(
      open_.begin(), open_.end(), [](const platform::FileDescriptor& f) { return f.isOpen(); }));
}

int DosServices::findFirst(std::string_view pattern, int attribute, SearchRecord& record) {
  found_.clear();
  nextFound_ = 0;
  const std::string wanted = untilNul(pattern);
  const bool hidden = (attribute & fileAttribute::hidden) != 0;
  std::vector<platform::ListedFile> files;
  const int failure = platform::regularFiles(files_, ".", files, [&](std::string_view name) {
    return (hidden || !name.starts_with('.')) && matchesWildcard(wanted, name);
  });
  if (failure != 0) return platform::dosErrorForErrno(failure);
  std::sort(files.begin(), files.end(),
            [](const platform::ListedFile& a, const platform::ListedFile& b) {
              return nameOrder(a.name, b.name);
            });
  for (const platform::ListedFile& file : files)
    found_.push_back(recordFor(file.name, file.status));
  if (found_.empty()) return fileNotFound;
  return findNext(record);
}

int DosServices::findNext(SearchRecord& record) {
  // At the end of the list the caller's record is left unchanged.
  if (nextFound_ >= found_.size()) return noMoreFiles;
  record = found_[nextFound_++];
  return 0;
}

}  // namespace tallix::textwin
