#pragma once
// The league's side file, LEAGUE.TXT in the data directory: what the league
// files have no room for (league/league_side.h), for every week file of the
// directory. UTF-8 text with LF line ends (CR LF and a byte-order mark are
// read too), a line naming the file and its version, then sections:
//
//   TALLIX league side file 1
//
//   [rules]
//   absentee score = average - 10
//   handicap cap = 51
//
//   [unearned points]
//   week 3 "14 Jan 2027" team 5 = 3
//
// A section is a line "[name]" and its "key = value" lines; blank lines
// may stand anywhere after the first. A file that is damaged in any way (another
// version, an unknown section or key, a section or key given twice, a value
// that cannot be read, a line out of place) is refused whole, with its line
// number and the reason, never taken in part. A missing file is today's
// program: LeagueSide{}. The file is written whole, as the league files are.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "league/league_side.h"
#include "platform/file_system.h"

namespace tallix::league {

inline constexpr std::string_view sideFileName = "LEAGUE.TXT";
inline constexpr int sideFileVersion = 1;

// True for the files of a data directory that the program writes whole
// (the temporaries a save cut short leaves are its own): its league files
// and its side file.
bool isLeagueDataFile(std::string_view name);

// Far above what decades of weeks write, low enough to read at once.
inline constexpr std::size_t sideFileLimit = std::size_t{16} << 20;

// The file's bytes, always a file that parseSideFile reads back as side.
// Raises RunTimeError illegalFunctionCall for a value no file can hold.
std::string formatSideFile(const LeagueSide& side);

// The side that the bytes hold. Raises RunTimeError badLeagueFile, "line N:
// reason", for a file that is damaged.
LeagueSide parseSideFile(std::string_view bytes);

// Reads the side file at path: LeagueSide{} when there is none. Raises
// RunTimeError for a file that cannot be read (the number of its reason) or
// that is damaged (badLeagueFile, "PATH: line N: reason"), about path.
LeagueSide loadSideFile(platform::FileSystem& files, const std::string& path);

// Replaces (or creates) the side file at path, never leaving part of one.
void saveSideFile(platform::FileSystem& files, const std::string& path, const LeagueSide& side);

// Makes a change to the side file at path as it stands now (none is
// LeagueSide{}), so that what else the file holds (a rule mended by hand
// meanwhile) is kept: the file is written only when the change changes it.
// A file that cannot be read, or is damaged, raises as loadSideFile does and
// is never written over. Returns the file as it is after the change.
LeagueSide changeSideFile(platform::FileSystem& files, const std::string& path,
                          const std::function<void(LeagueSide&)>& change);
// The same from the file as it was just read, `before`: only the writing
// can fail, as saveSideFile does.
LeagueSide changeSideFile(platform::FileSystem& files, const std::string& path,
                          const LeagueSide& before, const std::function<void(LeagueSide&)>& change);

}  // namespace tallix::league
