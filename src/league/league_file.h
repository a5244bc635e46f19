#pragma once
// The league file: the one persistent form of a league, one file per week,
// named by the week number in two digits, a base name and ".TLX". Code page 437
// text with CR LF line ends; texts are separated by "," on a line, numbers are
// in the file forms of basics/number_forms.h.
//
// Reading never leaves a half-read league behind: the file is read into a copy
// and the persistent fields and tables are replaced only when the whole file
// was read and its counts fit the tables. Entries beyond the counts read keep
// their previous contents; of the working state only dataChanged changes.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "league/league.h"
#include "platform/errors.h"
#include "platform/file_system.h"

namespace tallix::league {

// The longest text a league file holds: far above any field of the program
// (names and titles are at most a few dozen characters), low enough that a
// damaged file cannot push the reports' columns out.
inline constexpr std::size_t maxTextLength = 255;

// Called with the team and slot numbers before each bowler is written or read.
using LeagueProgress = std::function<void(int team, int slot)>;

// A text as the file keeps it and its reader gives it back: a "," becomes
// "-", a line end a blank, and leading blanks are left out.
std::string storedText(std::string_view text);

// The base name as it is stored: every blank, ".", "/" and "\" becomes "0".
std::string sanitiseBaseName(std::string_view typed);

// Week in two digits + base name + ".TLX": 5 and "MAR02" give "05MAR02.TLX".
// A "/" or "\" in the base name becomes "0", so the name is always a file of
// the current directory.
std::string leagueFileName(int weekNumber, std::string_view baseName);
// True for the name of a league file: one ending in ".TLX", in any case.
bool isLeagueFileName(std::string_view name);
// True for the name of a week's file of the base name: two digits, the
// base name and ".TLX", in any case ("05MAR02.TLX" for "MAR02").
bool isWeekFileOf(std::string_view name, std::string_view baseName);

// The file's bytes for the persistent part of league, always a file that
// parseLeagueFile reads back as written: in a text a "," becomes "-", a line
// end a blank, and leading blanks are left out. Counts that do not fit the
// tables, whole numbers outside -32768..32767 and figures that are not finite
// raise RunTimeError illegalFunctionCall instead.
std::string formatLeagueFile(const League& league, const LeagueProgress& progress = {});

// Why the bytes are not a league file. The detail quotes the bytes where
// reading stopped, for the secretary at the keyboard; reason() says the line
// and what was wrong there without them, for pages that others read.
class LeagueFileRefused : public platform::RunTimeError {
 public:
  LeagueFileRefused(int number, const std::string& detail, std::string reason)
      : RunTimeError(number, detail), reason_(std::move(reason)) {}
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

// What the file keeps of a league, as a league read from it into a new one
// has it: its texts as storedText gives them back, and entries beyond its
// counts and the items the file does not hold as a new league has them
// (every figure 0, every name empty).
SavedLeague storedPart(const SavedLeague& league);

// Reads a league file's bytes into league. A file that ends early raises
// LeagueFileRefused inputPastEnd; counts that do not fit the tables and
// numbers that are not numbers raise it badLeagueFile. On any failure league
// is unchanged; on success dataChanged is "F".
void parseLeagueFile(std::string_view bytes, League& league, const LeagueProgress& progress = {});

// Writes the league file at path without ever destroying the file already
// there; dataChanged becomes "F" only when the file is safely written, and
// a finished night is then saved: its start and sheets are let go. The file
// is the league's week file from then on (weekFile), as it is after a load.
void saveLeagueFile(League& league, const std::string& path, platform::FileSystem& files,
                    const LeagueProgress& progress = {});

// What stands at the path a save is about to replace, against the week file
// the league was loaded from or last saved to.
enum class WeekFileCheck {
  free,     // no file there
  seen,     // the file loaded or last saved, as it was
  changed,  // that file, written since by someone else
  another,  // another file
};
WeekFileCheck checkWeekFile(const League& league, const std::string& path,
                            platform::FileSystem& files);

// Reads the league file at path (a missing file raises error 53, a missing
// directory 76), then as parseLeagueFile.
void loadLeagueFile(const std::string& path, League& league, platform::FileSystem& files,
                    const LeagueProgress& progress = {});

}  // namespace tallix::league
