/*
 * Parses the command words into a Request, loads the league, then the CSV table, and hands both to
 * the roster or the score matcher. The matcher's report is printed and its status becomes the exit
 * status. Each step runs only when the one before succeeded, so a bad command line is told before
 * a file is opened.
 */
#include "shell/command_line/import_command.h"

#include <optional>
#include <vector>

#include "basics/cp437.h"
#include "basics/plain_text.h"
#include "league/league.h"
#include "shell/command_line/argument_scanner.h"
#include "shell/command_line/command_files.h"
#include "shell/command_line/problem_report.h"
#include "weekly/import_file.h"
#include "weekly/roster_import.h"
#include "weekly/score_import.h"

namespace tallix::shell {
namespace {

struct Request {
  bool roster = false;
  std::string leaguePath;
  std::string csvPath;
};

using ParsedRequest = ParsedWords<Request>;

// Ends in one of three ways: a filled request, no request with a reason, or no request and no
// reason when the number of paths is wrong.
ParsedRequest parseRequest(std::span<const std::string> args) {
  Request request;
  bool check = false;
  std::vector<std::string> words;
  ArgumentScanner scan(args);
  while (!scan.done()) {
    if (scan.flag("--roster")) {
      request.roster = true;
    } else if (scan.flag("--check")) {
      check = true;
    } else if (scan.word().starts_with("-") && scan.word() != "-") {
      // A lone "-" passes this test and is kept as one of the two paths.
      return {std::nullopt, "unknown import option '" + scan.word() + "'"};
    } else {
      words.push_back(scan.take());
    }
  }
  // The count is tested before --check, so "import A.TLX" gets no reason of its own, while two
  // paths without --check get the message below.
  if (words.size() != 2) return {};
  if (!check) {
    return {std::nullopt,
            "import --check only checks a file; the import itself is done inside the program"};
  }
  request.leaguePath = words[0];
  request.csvPath = words[1];
  return {request, {}};
}

// The report as the terminal shows it: UTF-8, no control character.
void printReport(std::ostream& out, const std::vector<std::string>& lines) {
  // The escaping comes last, so it also sees whatever the conversion to UTF-8 yields.
  for (const auto& line : lines) out << basics::controlsEscaped(basics::cp437ToUtf8(line)) << '\n';
}

}  // namespace

int runImportCommand(std::span<const std::string> args, platform::FileSystem& files,
                     std::ostream& out, std::ostream& err, const CommandSettings&) {
  const ParsedRequest parsed = parseRequest(args);
  if (!parsed.request) return usageFailure(err, parsed.problem, importUsage);
  const Request& request = *parsed.request;
  league::League league;
  if (!readLeagueForCommand(request.leaguePath, league, files, err)) return exitStatus::failed;
  const std::string& csv = request.csvPath;
  basics::CsvTable table;
  // The lambda fills `table` by reference, so the table may be used only after readForCommand has
  // returned true.
  if (!readForCommand(
          files, csv, "CSV file", [&] { table = weekly::readImportFile(files, csv); }, err)) {
    return exitStatus::failed;
  }
  int status = 0;
  if (request.roster) {
    const weekly::RosterImport roster = weekly::readRoster(league, table);
    printReport(out, roster.report());
    status = roster.status();
  } else {
    const weekly::ScoreImport scores = weekly::matchScores(league, table);
    printReport(out, scores.report());
    status = scores.status();
  }
  return status;
}

}  // namespace tallix::shell
