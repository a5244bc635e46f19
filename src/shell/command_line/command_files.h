#pragma once
// What the commands that run without the screen share about files: reading
// the league file a command names, building the output, and writing it to
// standard output or, for -o, whole to a file (never over a league file: a
// week is never lost to a command's output). Problems are said as
// problem_report says them.

#include <exception>
#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "league/league.h"
#include "platform/errors.h"
#include "platform/file_system.h"

namespace tallix::shell {

// Reads the file at path, a `kind` ("CSV file"), by read(); false, with the
// problem said, when it is no file to read (a directory, a pipe or a
// device) or read() fails or runs out of memory.
bool readForCommand(platform::FileSystem& files, const std::string& path, std::string_view kind,
                    const std::function<void()>& read, std::ostream& err);

// Reads the league file as readForCommand does, and the side file of its
// directory (its rules) with it.
bool readLeagueForCommand(const std::string& path, league::League& league,
                          platform::FileSystem& files, std::ostream& err);

// Why the output (a `what`: "report", "schedule") must not be written to the
// file `output`, or "": it never takes the place of a league file (one named
// .TLX, or the file the command read), of a side file nor of a directory.
std::string refusedOutput(platform::FileSystem& files, const std::string& output,
                          const std::string& leagueFile, std::string_view what);

// The bytes make() builds, or nothing with the failure said on err: a
// document that cannot be made (a PDF without its font) or memory run out.
void sayBuildFailure(std::ostream& err, const std::exception& failure);
template <typename Make>
std::optional<std::string> commandBytes(Make make, std::ostream& err) {
  try {
    return make();
  } catch (const platform::RunTimeError& failure) {
    sayBuildFailure(err, failure);
  } catch (const std::bad_alloc& failure) {
    sayBuildFailure(err, failure);
  }
  return std::nullopt;
}

// Writes the bytes whole to the file `output`, or else to out (which
// runSubcommand checks once the command is done). Returns the exit status,
// a failure said on err.
int writeCommandOutput(const std::string& bytes, const std::optional<std::string>& output,
                       platform::FileSystem& files, std::ostream& out, std::ostream& err);

}  // namespace tallix::shell
