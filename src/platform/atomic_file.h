#pragma once
// Whole-file reading and writing for the files users keep (league files, the
// menu file). A write never leaves a half-written file under the target's
// name: the bytes go to a temporary file in the same directory, which is
// flushed to the disk and then renamed over the target. Every failure raises
// RunTimeError with the program's error number for it.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tallix::platform {

// The directory a path names its file in: "." for a bare name.
std::string directoryOf(const std::string& path);

// The temporary file a safe write of path goes through in process pid, the
// attempt-th one tried: ".NAME.PID-N.tmp" next to it.
std::string temporaryPath(const std::string& path, long pid, int attempt);

// The program's error number for a failed call on path: as errorNumberForErrno,
// except that a missing directory on the way to path is "path not found".
int errorNumberForPath(int errnoValue, const std::string& path);
// Raises the RunTimeError of a failed call on path: errorNumberForPath's
// number, about that file.
[[noreturn]] void raiseForPath(int errnoValue, const std::string& path);

// The most a league file or the invoice can hold: a league of 36 teams of six
// is under 30 KB.
inline constexpr std::size_t userFileLimit = std::size_t{1} << 20;

// The whole file as bytes. A missing file raises error 53, a missing directory
// 76. Anything but a regular file (a pipe that may never end, a device that
// never does, a directory) raises error 52 without a byte read, and a file
// above limit bytes raises fileTooLarge; each says which in its detail.
std::string readWholeFile(FileSystem& files, const std::string& path,
                          std::size_t limit = userFileLimit);

// Replaces (or creates) path with bytes. An existing file that is read-only
// (no write bit, for every user) or that the user may not write raises error
// 70 and is left alone; anything there but a regular file (a directory, a
// device, a pipe) raises error 52. On failure the temporary file is removed and
// whatever was at path before is still there, unchanged.
void writeFileAtomically(FileSystem& files, const std::string& path, std::string_view bytes);

}  // namespace tallix::platform
