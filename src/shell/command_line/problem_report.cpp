#include "shell/command_line/problem_report.h"

#include "basics/plain_text.h"

namespace tallix::shell {
namespace {

std::string_view problemText(int number) {
  namespace error = platform::error;
  switch (number) {
    case error::fileNotFound:
      return "file not found";
    case error::pathNotFound:
      return "directory not found";
    case error::inputPastEnd:
      return "the file is cut short";
    case error::permissionDenied:
      return "permission denied";
    case error::badLeagueFile:
      return "not a valid league file";
    case error::badFileName:
      return "bad file name";
    case error::deviceIoError:
      return "input/output error";
    case error::diskFull:
      return "the disk is full";
    case error::diskNotReady:
      return "no medium or device";
    case error::diskMediaError:
      return "disk media error";
    case error::outOfMemory:
      return "out of memory";
    default:
      return {};
  }
}

// The failure's own detail, without the path it usually starts with.
std::string detailOf(const platform::RunTimeError& failure, const std::string& path) {
  std::string detail = failure.what();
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
  const std::string_view known = problemText(failure.number());
  std::string problem =
      known.empty() ? "error " + std::to_string(failure.number()) : std::string(known);
  const std::string detail = detailOf(failure, path);
  if (!detail.empty()) problem += " (" + detail + ")";
  reportProblem(err, path, problem);
}

}  // namespace tallix::shell
