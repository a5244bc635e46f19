#include "reports/batch_report.h"

#include <new>
#include <string_view>

#include "league/league.h"
#include "league/league_file.h"
#include "platform/errors.h"
#include "platform/print_job.h"
#include "reports/recap_sheet.h"
#include "reports/standings_report.h"

namespace tallix::reports {
namespace {

constexpr std::string_view kUsage = "usage: tallix report standings|recap FILE.TLX";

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

void reportFailure(std::ostream& err, const std::string& path,
                   const platform::RunTimeError& failure) {
  err << "tallix: " << path << ": ";
  const std::string_view problem = problemText(failure.number());
  if (problem.empty()) {
    err << "error " << failure.number();
  } else {
    err << problem;
  }
  const std::string detail = detailOf(failure, path);
  if (!detail.empty()) err << " (" << detail << ")";
  err << '\n';
}

}  // namespace

int runBatchReport(std::span<const std::string> args, platform::FileSystem& files,
                   std::ostream& out, std::ostream& err) {
  if (args.size() != 2 || (args[0] != "standings" && args[0] != "recap")) {
    err << kUsage << '\n';
    return 2;
  }
  const std::string& path = args[1];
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
  platform::PrintJob page(platform::PrinterEncoding::utf8);
  if (args[0] == "standings") {
    prepareStandings(league);
    standingsPage(league).printTo(page);
  } else {
    recapPage(league).printTo(page);
  }
  out << page.bytes();
  out.flush();
  if (!out) {
    err << "tallix: the report could not be written\n";
    return 1;
  }
  return 0;
}

}  // namespace tallix::reports
