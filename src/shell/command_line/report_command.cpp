/*
 * Runs the report command: parseRequest turns the words into a Request, and runReportCommand takes
 * it through the checks, the reading of the league, the making of the output and its writing. The
 * output is held whole in memory before the first byte of it is written. Each step that fails has
 * said so on err through its helper, so the caller just returns the status.
 */
#include "shell/command_line/report_command.h"

#include <optional>
#include <string_view>
#include <vector>

#include "league/league.h"
#include "reports/report_output.h"
#include "shell/command_line/argument_scanner.h"
#include "shell/command_line/command_files.h"
#include "shell/command_line/document_options.h"
#include "shell/command_line/problem_report.h"

namespace tallix::shell {
namespace {

using reports::ReportFormat;
using reports::ReportKind;

constexpr std::string_view asPrintedFlag = "--as-printed";

struct Request {
  reports::ReportRequest report;
  std::string path;
  DocumentOptions document;
};

using ParsedRequest = ParsedWords<Request>;

// --as-printed first, then the report's name and the league file in that
// order, the other flags anywhere.
ParsedRequest parseRequest(std::span<const std::string> args) {
  Request request;
  auto& report = request.report;
  std::vector<std::string> words;
  ArgumentScanner scan(args);
  while (!scan.done()) {
    // Taken before the flag test, because a flag that matches is used up and the scan moves on.
    const bool first = scan.position() == 0;
    if (scan.flag(asPrintedFlag)) {
      // It stands before the report's name, as a way of printing it.
      if (!first) return {};
      report.asPrinted = true;
    } else if (scan.flag("--teams")) {
      report.teams = true;
    } else if (scan.option("--format")) {
      // A missing value and an unknown name both end as nullopt and share one message.
      const auto format = scan.value() ? formatNamed<ReportFormat>(*scan.value()) : std::nullopt;
      if (!format) return {std::nullopt, "--format must be text, pdf, html or csv"};
      report.format = *format;
    } else if (const std::string problem =
                   takeDocumentWord(scan, request.document, words, "report");
               !problem.empty()) {
      return {std::nullopt, problem};
    }
  }
  // Returns neither request nor problem, which makes usageFailure print the usage line alone.
  if (words.size() != 2 || (words[0] != "standings" && words[0] != "recap")) return {};
  report.kind = words[0] == "standings" ? ReportKind::standings : ReportKind::recap;
  request.path = words[1];
  // Tested after the loop, since --format may follow --as-printed or --teams and the format is not
  // settled until the last word.
  if (report.asPrinted && report.format != ReportFormat::text) {
    return {std::nullopt, "--as-printed is for the text report only"};
  }
  if (report.teams && report.format != ReportFormat::csv) {
    return {std::nullopt, "--teams is for --format csv only"};
  }
  return {request, {}};
}

}  // namespace

int runReportCommand(std::span<const std::string> args, platform::FileSystem& files,
                     std::ostream& out, std::ostream& err, const CommandSettings& settings) {
  const ParsedRequest parsed = parseRequest(args);
  if (!parsed.request) return usageFailure(err, parsed.problem, reportUsage);
  const Request& request = *parsed.request;
  // Comes before the file is read: a PDF meant for the terminal is a bad command line, whatever
  // the league file holds.
  if (pdfToTerminal(request.report.format == ReportFormat::pdf, request.document, settings, err)) {
    return exitStatus::usage;
  }
  league::League league;
  if (!readLeagueForCommand(request.path, league, files, err)) return exitStatus::failed;
  // Asked before the report is made, so a refused output file costs no work and is left alone.
  if (outputRefused(request.document, request.path, "report", files, err))
    return exitStatus::failed;

  // The report is made inside the callback so that commandBytes can report a failure on err; it
  // then gives no bytes and nothing is written.
  const std::optional<std::string> bytes = commandBytes(
      [&] {
        return reports::reportOutput(league, request.report, settings.encoding,
                                     request.document.paper.value_or(settings.paper),
                                     csvMarkOf(request.document, settings));
      },
      err);
  if (!bytes) return exitStatus::failed;
  return writeCommandOutput(*bytes, request.document.output, files, out, err);
}

}  // namespace tallix::shell
