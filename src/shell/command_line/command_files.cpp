/*
 * Guards both ends of a command's file work. Input passes through readForCommand, which looks at
 * the path, runs the caller's read and turns its failure into a message and false. Output is first
 * tested by refusedOutput, a separate call that writeCommandOutput does not make itself, so a
 * caller must ask before it writes.
 */
#include "shell/command_line/command_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "basics/plain_text.h"
#include "league/league_file.h"
#include "platform/atomic_file.h"
#include "shell/command_line/problem_report.h"
#include "shell/command_line/subcommands.h"

namespace tallix::shell {
namespace {

// What stands at path that is no file to read a `kind` from ("a directory,
// not a league file"; "not a regular file" for a pipe or a device), or ""
// for a file or nothing at all.
std::string notAFileToRead(const std::string& path, std::string_view kind) {
  // With an error code the call does not throw; a status that cannot be had counts as neither
  // directory nor existing, so the answer is "" and read() meets the failure.
  std::error_code unknown;
  const auto status = std::filesystem::status(path, unknown);
  if (std::filesystem::is_directory(status)) return "a directory, not a " + std::string(kind);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return "not a regular file";
  }
  return {};
}

// Compares device and inode, so another spelling of the path or a link to the file still matches.
// False when either path cannot be examined, as with an output not yet created.
bool sameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

bool readForCommand(const std::string& path, std::string_view kind,
                    const std::function<void()>& read, std::ostream& err) {
  // Tested before opening, since opening a pipe can wait for a writer.
  if (const std::string what = notAFileToRead(path, kind); !what.empty()) {
    reportProblem(err, path, what);
    return false;
  }
  try {
    read();
  } catch (const platform::RunTimeError& failure) {
    reportFailure(err, path, failure);
    return false;
  } catch (const std::bad_alloc&) {
    // bad_alloc carries no path or error number, so it is recast to go through the same report.
    reportFailure(err, path, platform::RunTimeError(platform::error::outOfMemory, path));
    return false;
  }
  return true;
}

bool readLeagueForCommand(const std::string& path, league::League& league,
                          platform::FileSystem& files, std::ostream& err) {
  return readForCommand(
      path, "league file", [&] { league::loadLeagueFile(path, league, files); }, err);
}

std::string refusedOutput(const std::string& output, const std::string& leagueFile,
                          std::string_view what) {
  // The name test also catches a league file that does not exist yet, where sameFile is false.
  if (league::isLeagueFileName(output) || sameFile(output, leagueFile)) {
    return "a league file is not replaced by a " + std::string(what);
  }
  std::error_code unknown;
  if (std::filesystem::is_directory(output, unknown)) return "a directory, not a file";
  return {};
}

void sayBuildFailure(std::ostream& err, const std::exception& failure) {
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) {
    err << "tallix: out of memory\n";
    return;
  }
  err << basics::controlsEscaped("tallix: " + std::string(failure.what())) << '\n';
}

int writeCommandOutput(const std::string& bytes, const std::optional<std::string>& output,
                       std::string_view what, platform::FileSystem& files, std::ostream& out,
                       std::ostream& err) {
  if (output) {
    try {
      platform::writeFileAtomically(files, *output, bytes);
    } catch (const platform::RunTimeError& failure) {
      reportFailure(err, *output, failure);
      return exitStatus::failed;
    }
    return exitStatus::done;
  }
  out << bytes;
  // Buffered bytes may fail only when flushed, so the stream is tested afterwards.
  out.flush();
  if (!out) {
    err << "tallix: the " << what << " could not be written\n";
    return exitStatus::failed;
  }
  return exitStatus::done;
}

}  // namespace tallix::shell
