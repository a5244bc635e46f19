/*
 * Runs the schedule command: parses the words, reads the league, and lays out the weeks that
 * follow the league's current one. Checks that need no league are made while parsing; those that
 * depend on the number of teams or the position rounds wait until the file is read. The output is
 * built whole in memory and then written to standard output or the -o file.
 */
#include "shell/command_line/schedule_command.h"

#include <optional>
#include <vector>

#include "basics/number_forms.h"
#include "league/league.h"
#include "reports/schedule_documents.h"
#include "shell/command_line/argument_scanner.h"
#include "shell/command_line/command_files.h"
#include "shell/command_line/document_options.h"
#include "shell/command_line/problem_report.h"
#include "weekly/schedule.h"
#include "weekly/season_halves.h"

namespace tallix::shell {
namespace {

using reports::ScheduleFormat;

struct Request {
  std::string path;
  // Unset until --weeks is given; the default of one round depends on the league and is worked out
  // after the file is read.
  std::optional<int> weeks;
  int firstLane = 1;
  ScheduleFormat format = ScheduleFormat::text;
  DocumentOptions document;
};

using ParsedRequest = ParsedWords<Request>;

// A whole number written in digits alone, as a count or a lane is.
std::optional<int> wholeNumber(const std::optional<std::string>& text) {
  // No value at all and a text that is no number both come back as nullopt, so callers have one
  // case to test.
  return text ? basics::digitsValue(*text, 9) : std::nullopt;
}

ParsedRequest parseRequest(std::span<const std::string> args) {
  Request request;
  std::vector<std::string> words;
  ArgumentScanner scan(args);
  while (!scan.done()) {
    if (scan.option("--weeks")) {
      request.weeks = wholeNumber(scan.value());
      // The test for a missing number stands first, as the comparisons read the value. 0 is
      // refused like a number over the limit.
      if (!request.weeks || *request.weeks < 1 || *request.weeks > weekly::maxScheduleWeeks) {
        return {std::nullopt, "--weeks must be 1 to " + std::to_string(weekly::maxScheduleWeeks)};
      }
    } else if (scan.option("--first-lane")) {
      const std::optional<int> lane = wholeNumber(scan.value());
      if (!lane || *lane < 1 || *lane > weekly::maxScheduleLane) {
        return {std::nullopt,
                "--first-lane must be a lane from 1 to " + std::to_string(weekly::maxScheduleLane)};
      }
      request.firstLane = *lane;
    } else if (scan.option("--format")) {
      const auto format = scan.value() ? formatNamed<ScheduleFormat>(*scan.value()) : std::nullopt;
      if (!format) return {std::nullopt, "--format must be csv, text, pdf or html"};
      request.format = *format;
    } else if (const std::string problem =
                   takeDocumentWord(scan, request.document, words, "schedule");
               !problem.empty()) {
      return {std::nullopt, problem};
    }
  }
  // Just the league file may remain; with none or two the usage line is printed without a problem.
  if (words.size() != 1) return {};
  request.path = words[0];
  return {request, {}};
}

}  // namespace

int runScheduleCommand(std::span<const std::string> args, platform::FileSystem& files,
                       std::ostream& out, std::ostream& err, const CommandSettings& settings) {
  const ParsedRequest parsed = parseRequest(args);
  if (!parsed.request) return usageFailure(err, parsed.problem, scheduleUsage);
  const Request& request = *parsed.request;
  if (pdfToTerminal(request.format == ScheduleFormat::pdf, request.document, settings, err)) {
    return exitStatus::usage;
  }
  league::League league;
  if (!readLeagueForCommand(request.path, league, files, err)) return exitStatus::failed;
  // A fault of the file, not of the command line, hence the status failed where the weeks and
  // lanes below give usage.
  if (const std::string problem = weekly::teamCountProblem(league.teamCount); !problem.empty()) {
    reportProblem(err, request.path, problem);
    return exitStatus::failed;
  }
  // The league's position rounds have no games of the schedule.
  const std::vector<int> positionRounds = weekly::positionRoundWeeks(league.side.halves.rules);
  // The first week is the one after the file's: with week 5 in the file the schedule starts at
  // week 6. The default length is counted from that same week and the same position rounds, so
  // these must agree with what makeSchedule is given.
  const weekly::ScheduleRequest schedule{
      league.teamCount, league.weekNumber + 1,
      request.weeks.value_or(
          weekly::roundWeeks(league.teamCount, league.weekNumber + 1, positionRounds)),
      request.firstLane, positionRounds};
  // Both checks are worked out before the loop starts, but just the first problem is said. They
  // must pass before makeSchedule runs below.
  for (const std::string& problem :
       {weekly::weeksProblem(schedule), weekly::lanesProblem(schedule)}) {
    if (!problem.empty()) {
      reportProblem(err, request.path, problem);
      return exitStatus::usage;
    }
  }
  if (outputRefused(request.document, request.path, "schedule", files, err))
    return exitStatus::failed;
  // Making the schedule and its document both happen inside the callback, so a failure in either
  // is reported by commandBytes and leaves the output untouched.
  const std::optional<std::string> bytes = commandBytes(
      [&] {
        return reports::scheduleOutput(
            reports::scheduleReport(league, weekly::makeSchedule(schedule)), request.format,
            request.document.paper.value_or(settings.paper), csvMarkOf(request.document, settings));
      },
      err);
  if (!bytes) return exitStatus::failed;
  return writeCommandOutput(*bytes, request.document.output, files, out, err);
}

}  // namespace tallix::shell
