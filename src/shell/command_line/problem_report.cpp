/*
 * Turns failures of the commands that run without a screen into text on standard error.
 * reportFailure words a platform::RunTimeError, adds its detail in brackets and hands the result
 * to reportProblem, which writes the line; usageFailure serves the bad command line. Control
 * characters are escaped before the closing line feed is added, so that line feed still ends the
 * line.
 */
#include "shell/command_line/problem_report.h"

#include <filesystem>

#include "basics/plain_text.h"
#include "league/side_file.h"
#include "shell/command_line/subcommands.h"

namespace tallix::shell {
namespace {

// The failure's own detail, without the path it usually starts with.
std::string detailOf(const platform::RunTimeError& failure, const std::string& path) {
  std::string detail = failure.what();
  // For path "a.tlx" the text "a.tlx" gives no detail and "a.tlx: too short" gives "too short", so
  // the path is not said twice.
  if (detail == path) return {};
  const std::string prefix = path + ": ";
  if (detail.compare(0, prefix.size(), prefix) == 0) detail.erase(0, prefix.size());
  return detail;
}

}  // namespace

void reportProblem(std::ostream& err, const std::string& path, std::string_view problem) {
  err << basics::controlsEscaped("tallix: " + path + ": " + std::string(problem)) << '\n';
}

void reportFailure(std::ostream& err, const std::string& path,
                   const platform::RunTimeError& failure) {
  // The side file is no league file: its damage is its own.
  const bool sideFile = failure.number() == platform::error::badLeagueFile &&
                        std::filesystem::path(path).filename() == league::sideFileName;
  std::string problem =
      sideFile ? "the league's rules cannot be used" : platform::problemText(failure.number());
  const std::string detail = detailOf(failure, path);
  if (!detail.empty()) problem += " (" + detail + ")";
  reportProblem(err, path, problem);
}

int usageFailure(std::ostream& err, std::string_view problem, std::string_view usage) {
  // Parsers leave the problem empty when words are missing or too many; then the usage line stands
  // alone.
  if (!problem.empty()) err << basics::controlsEscaped("tallix: " + std::string(problem)) << '\n';
  err << usage << '\n';
  return exitStatus::usage;
}

}  // namespace tallix::shell
