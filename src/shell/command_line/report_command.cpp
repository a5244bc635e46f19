#include "shell/command_line/report_command.h"

#include <sys/stat.h>

#include <filesystem>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "basics/plain_text.h"
#include "league/league.h"
#include "league/league_file.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "reports/report_output.h"
#include "shell/command_line/argument_scanner.h"
#include "shell/command_line/problem_report.h"

namespace tallix::shell {
namespace {

using reports::ReportFormat;
using reports::ReportKind;

constexpr std::string_view asPrintedFlag = "--as-printed";

struct Request {
  reports::ReportRequest report;
  std::string path;
  std::optional<platform::Paper> paper;
  std::optional<std::string> output;
};

struct ParsedRequest {
  std::optional<Request> request;
  std::string problem;  // said before the usage line; empty for a plain usage error
};

std::optional<ReportFormat> formatNamed(std::string_view name) {
  if (name == "text") return ReportFormat::text;
  if (name == "pdf") return ReportFormat::pdf;
  if (name == "html") return ReportFormat::html;
  if (name == "csv") return ReportFormat::csv;
  return std::nullopt;
}

// --as-printed first, then the report's name and the league file in that
// order, the other flags anywhere.
ParsedRequest parseRequest(std::span<const std::string> args) {
  Request request;
  auto& report = request.report;
  std::vector<std::string> words;
  ArgumentScanner scan(args);
  while (!scan.done()) {
    const bool first = scan.position() == 0;
    if (scan.flag(asPrintedFlag)) {
      // It stands before the report's name, as a way of printing it.
      if (!first) return {};
      report.asPrinted = true;
    } else if (scan.flag("--teams")) {
      report.teams = true;
    } else if (scan.option("--format")) {
      const auto format = scan.value() ? formatNamed(*scan.value()) : std::nullopt;
      if (!format) return {std::nullopt, "--format must be text, pdf, html or csv"};
      report.format = *format;
    } else if (scan.option("--paper")) {
      request.paper = scan.value() ? platform::paperNamed(*scan.value()) : std::nullopt;
      if (!request.paper) return {std::nullopt, "--paper must be a4 or letter"};
    } else if (scan.option("-o") || scan.option("--output")) {
      if (!scan.value() || scan.value()->empty()) return {std::nullopt, "-o needs a file name"};
      request.output = *scan.value();
    } else if (scan.word().starts_with("-") && scan.word() != "-") {
      return {std::nullopt, "unknown report option '" + scan.word() + "'"};
    } else {
      words.push_back(scan.take());
    }
  }
  if (words.size() != 2 || (words[0] != "standings" && words[0] != "recap")) return {};
  report.kind = words[0] == "standings" ? ReportKind::standings : ReportKind::recap;
  request.path = words[1];
  if (report.asPrinted && report.format != ReportFormat::text) {
    return {std::nullopt, "--as-printed is for the text report only"};
  }
  if (report.teams && report.format != ReportFormat::csv) {
    return {std::nullopt, "--teams is for --format csv only"};
  }
  return {request, {}};
}

// What stands at path that is no file to read a league from (a directory,
// a pipe, a device), or "" for a file or nothing at all.
std::string notAFileToRead(const std::string& path) {
  std::error_code unknown;
  const auto status = std::filesystem::status(path, unknown);
  if (std::filesystem::is_directory(status)) return "a directory, not a league file";
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return "not a regular file";
  }
  return {};
}

bool sameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Why a report must not be written to `output`, or "": a report never
// takes the place of a week's league file.
std::string refusedOutput(const std::string& output, const std::string& leagueFile) {
  std::string extension = std::filesystem::path(output).extension().string();
  for (char& c : extension) c = basics::upperCase(c);
  if (extension == ".TLX" || sameFile(output, leagueFile)) {
    return "a league file is not replaced by a report";
  }
  std::error_code unknown;
  if (std::filesystem::is_directory(output, unknown)) return "a directory, not a file";
  return {};
}

}  // namespace

int runReportCommand(std::span<const std::string> args, platform::FileSystem& files,
                     std::ostream& out, std::ostream& err, const CommandSettings& settings) {
  const ParsedRequest parsed = parseRequest(args);
  if (!parsed.request) {
    if (!parsed.problem.empty())
      err << basics::controlsEscaped("tallix: " + parsed.problem) << '\n';
    err << reportUsage << '\n';
    return exitStatus::usage;
  }
  const Request& request = *parsed.request;
  if (request.report.format == ReportFormat::pdf && !request.output && settings.outputIsTerminal) {
    err << "tallix: a PDF is not written to a terminal: give -o FILE or redirect the output\n";
    return exitStatus::usage;
  }
  const std::string& path = request.path;
  if (const std::string what = notAFileToRead(path); !what.empty()) {
    reportProblem(err, path, what);
    return exitStatus::failed;
  }
  if (request.output) {
    if (const std::string refused = refusedOutput(*request.output, path); !refused.empty()) {
      reportProblem(err, *request.output, refused);
      return exitStatus::failed;
    }
  }
  league::League league;
  try {
    league::loadLeagueFile(path, league, files);
  } catch (const platform::RunTimeError& failure) {
    reportFailure(err, path, failure);
    return exitStatus::failed;
  } catch (const std::bad_alloc&) {
    reportFailure(err, path, platform::RunTimeError(platform::error::outOfMemory, path));
    return exitStatus::failed;
  }

  std::string bytes;
  try {
    bytes = reports::reportOutput(league, request.report, settings.encoding,
                                  request.paper.value_or(settings.paper));
  } catch (const platform::RunTimeError& failure) {
    err << basics::controlsEscaped("tallix: " + std::string(failure.what())) << '\n';
    return exitStatus::failed;
  } catch (const std::bad_alloc&) {
    err << "tallix: out of memory\n";
    return exitStatus::failed;
  }
  if (request.output) {
    try {
      platform::writeFileAtomically(files, *request.output, bytes);
    } catch (const platform::RunTimeError& failure) {
      reportFailure(err, *request.output, failure);
      return exitStatus::failed;
    }
    return exitStatus::done;
  }
  out << bytes;
  out.flush();
  if (!out) {
    err << "tallix: the report could not be written\n";
    return exitStatus::failed;
  }
  return exitStatus::done;
}

}  // namespace tallix::shell
