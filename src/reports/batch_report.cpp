#include "reports/batch_report.h"

#include <filesystem>
#include <new>
#include <string_view>
#include <system_error>

#include "basics/plain_text.h"
#include "league/league.h"
#include "league/league_file.h"
#include "platform/errors.h"
#include "platform/print_job.h"
#include "reports/recap_sheet.h"
#include "reports/standings_report.h"

namespace tallix::reports {
namespace {

constexpr std::string_view asPrintedFlag = "--as-printed";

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

// One line naming the file and the problem; nothing of the file or its name
// reaches the terminal as a control character.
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

// The printed page in UTF-8 as scripts take it: LF line ends, and no form
// feed at its end (the page's line ends and closing form feed are its only
// control characters).
std::string scriptText(const std::string& page) {
  std::string text;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i] == '\r' && i + 1 < page.size() && page[i + 1] == '\n') continue;
    if (page[i] == '\f' && page.compare(i + 1, std::string::npos, "\r\n") == 0) continue;
    text += page[i];
  }
  return text;
}

}  // namespace

int runBatchReport(std::span<const std::string> args, platform::FileSystem& files,
                   std::ostream& out, std::ostream& err, platform::PrinterEncoding encoding) {
  const bool asPrinted = !args.empty() && args[0] == asPrintedFlag;
  if (asPrinted) args = args.subspan(1);
  if (args.size() != 2 || (args[0] != "standings" && args[0] != "recap")) {
    err << batchReportUsage << '\n';
    return 2;
  }
  const std::string& path = args[1];
  std::error_code unknown;
  if (std::filesystem::is_directory(path, unknown)) {
    reportProblem(err, path, "a directory, not a league file");
    return 1;
  }
  league::League league;
  try {
    league::loadLeagueFile(path, league, files);
  } catch (const platform::RunTimeError& failure) {
    reportFailure(err, path, failure);
    return 1;
  } catch (const std::bad_alloc&) {
    reportFailure(err, path, platform::RunTimeError(platform::error::outOfMemory, path));
    return 1;
  }
  platform::PrintJob page(asPrinted ? encoding : platform::PrinterEncoding::utf8);
  if (args[0] == "standings") {
    prepareStandings(league);
    standingsPage(league).printTo(page);
  } else {
    recapPage(league).printTo(page);
  }
  out << (asPrinted ? page.bytes() : scriptText(page.bytes()));
  out.flush();
  if (!out) {
    err << "tallix: the report could not be written\n";
    return 1;
  }
  return 0;
}

}  // namespace tallix::reports
