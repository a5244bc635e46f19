#pragma once
// The file a secretary names for an import, read whole and once: what
// it held when it was read is what the night or the roster takes, however
// the file changes afterwards.

#include <cstddef>
#include <string>
#include <string_view>

#include "basics/csv_reader.h"
#include "platform/file_system.h"

namespace tallix::weekly {

// A night of 36 teams of six with subs is some 20 KB; a file of more than
// this is no night's or roster's file.
inline constexpr std::size_t importFileLimit = std::size_t{4} << 20;

// The records of a file's bytes: a lane system's league export read as its
// tab-separated lines (its cells are never quoted), any other as CSV.
basics::CsvTable importTable(std::string_view bytes);

// The file's records. A file that cannot be read raises the run-time error
// that says why (not found, not a regular file, larger than importFileLimit).
basics::CsvTable readImportFile(platform::FileSystem& files, const std::string& path);

}  // namespace tallix::weekly
