/*
 * Does the file handling of the commands without a screen: loading their input, judging where
 * output may go and writing it. Run-time errors raised by the loaders and the writer are caught
 * here, said on err and handed back as false or a failed status. A command has to ask
 * refusedOutput itself, since writeCommandOutput does not check its target before it writes.
 */
#include "shell/command_line/command_files.h"

#include <filesystem>

#include "basics/plain_text.h"
#include "league/league_file.h"
#include "league/side_file.h"
#include "platform/atomic_file.h"
#include "shell/command_line/problem_report.h"
#include "shell/command_line/subcommands.h"

namespace tallix::shell {
namespace {

// What stands at path that is no file to read a `kind` from ("a directory,
// not a league file"; "not a regular file" for a pipe or a device), or ""
// for a file or nothing at all.
std::string notAFileToRead(platform::FileSystem& files, const std::string& path,
                           std::string_view kind) {
  // Missing and unknown kinds bring no complaint here, so that read() runs and its own error tells
  // what is wrong.
  switch (platform::fileKind(files, path)) {
    case platform::FileKind::directory:
      return "a directory, not a " + std::string(kind);
    case platform::FileKind::regular:
    case platform::FileKind::missing:
    case platform::FileKind::unknown:
      return {};
    default:
      return "not a regular file";
  }
}

}  // namespace

bool readForCommand(platform::FileSystem& files, const std::string& path, std::string_view kind,
                    const std::function<void()>& read, std::ostream& err) {
  if (const std::string what = notAFileToRead(files, path, kind); !what.empty()) {
    reportProblem(err, path, what);
    return false;
  }
  try {
    read();
  } catch (const platform::RunTimeError& failure) {
    reportFailure(err, path, failure);
    return false;
  } catch (const std::bad_alloc&) {
    // Turned into a run-time error so that it is reported with the path, like the other read
    // failures.
    reportFailure(err, path, platform::RunTimeError(platform::error::outOfMemory, path));
    return false;
  }
  return true;
}

bool readLeagueForCommand(const std::string& path, league::League& league,
                          platform::FileSystem& files, std::ostream& err) {
  if (!readForCommand(
          files, path, "league file", [&] { league::loadLeagueFile(path, league, files); }, err)) {
    return false;
  }
  // The week works by the rules of the directory it is in.
  const std::string side =
      (std::filesystem::path(path).parent_path() / league::sideFileName).string();
  // For weeks/A.TLX the side file is looked for in weeks, for a bare A.TLX in the current
  // directory. The league is already filled when this step fails, so a caller must not work on it
  // after false.
  return readForCommand(
      files, side, "side file", [&] { league.side = league::loadSideFile(files, side); }, err);
}

std::string refusedOutput(platform::FileSystem& files, const std::string& output,
                          const std::string& leagueFile, std::string_view what) {
  // The name alone is enough, so a new file named like a league file is refused too; sameFile
  // catches the file just read under another path.
  if (league::isLeagueFileName(output) || platform::sameFile(files, output, leagueFile)) {
    return "a league file is not replaced by a " + std::string(what);
  }
  // Holds in whatever directory the output goes to, as only the last part of the path is compared.
  if (std::filesystem::path(output).filename() == league::sideFileName) {
    return "the league's side file is not replaced by a " + std::string(what);
  }
  if (platform::fileKind(files, output) == platform::FileKind::directory) {
    return "a directory, not a file";
  }
  return {};
}

void sayBuildFailure(std::ostream& err, const std::exception& failure) {
  // The text of bad_alloc varies with the library, so a fixed line is written, which also builds
  // no string while memory is short.
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) {
    err << "tallix: out of memory\n";
    return;
  }
  err << basics::controlsEscaped("tallix: " + std::string(failure.what())) << '\n';
}

int writeCommandOutput(const std::string& bytes, const std::optional<std::string>& output,
                       platform::FileSystem& files, std::ostream& out, std::ostream& err) {
  if (output) {
    try {
      platform::writeFileAtomically(files, *output, bytes);
    } catch (const platform::RunTimeError& failure) {
      reportFailure(err, *output, failure);
      return exitStatus::failed;
    }
    return exitStatus::done;
  }
  // Standard output is checked once the command is done (runSubcommand).
  out << bytes;
  return exitStatus::done;
}

}  // namespace tallix::shell
