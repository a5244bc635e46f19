/*
 * Reads the command's words into a request, loads the league file, works out the final averages
 * and writes them in the format asked for. Each stage runs only when the one before it succeeded,
 * and a failure ends the command with its exit status: usage for the command line, failed for
 * files and building. The output is built whole in memory before a byte of it is written.
 */
#include "shell/command_line/averages_command.h"

#include <optional>
#include <vector>

#include "basics/number_forms.h"
#include "league/league.h"
#include "season/final_averages.h"
#include "shell/command_line/argument_scanner.h"
#include "shell/command_line/command_files.h"
#include "shell/command_line/document_options.h"
#include "shell/command_line/problem_report.h"

namespace tallix::shell {
namespace {

using season::AveragesFormat;

// More games than a season of 99 weeks holds.
constexpr int mostGames = 999;

struct Request {
  std::string path;
  int leastGames = 0;
  AveragesFormat format = AveragesFormat::text;
  DocumentOptions document;
};

using ParsedRequest = ParsedWords<Request>;

ParsedRequest parseRequest(std::span<const std::string> args) {
  Request request;
  std::vector<std::string> words;
  ArgumentScanner scan(args);
  // The command's own options are tried first, because takeDocumentWord calls a dashed word it
  // does not know an error. Each pass takes a word or returns, so the loop ends.
  while (!scan.done()) {
    if (scan.option("--min-games")) {
      // 0 and 999 are taken and 1000 is refused; a missing value ends here like a wrong one.
      const std::optional<int> games =
          scan.value() ? basics::digitsValue(*scan.value(), 9) : std::nullopt;
      if (!games || *games > mostGames) {
        return {std::nullopt,
                "--min-games must be a number of games from 0 to " + std::to_string(mostGames)};
      }
      request.leastGames = *games;
    } else if (scan.option("--format")) {
      const auto format = scan.value() ? formatNamed<AveragesFormat>(*scan.value()) : std::nullopt;
      if (!format) return {std::nullopt, "--format must be text, csv, pdf or html"};
      request.format = *format;
    } else if (const std::string problem =
                   takeDocumentWord(scan, request.document, words, "averages");
               !problem.empty()) {
      return {std::nullopt, problem};
    }
  }
  // No file or two files: the empty problem leaves just the usage line.
  if (words.size() != 1) return {};
  request.path = words[0];
  return {request, {}};
}

}  // namespace

int runAveragesCommand(std::span<const std::string> args, platform::FileSystem& files,
                       std::ostream& out, std::ostream& err, const CommandSettings& settings) {
  const ParsedRequest parsed = parseRequest(args);
  if (!parsed.request) return usageFailure(err, parsed.problem, averagesUsage);
  const Request& request = *parsed.request;
  // Asked before the league file is read, so this refusal does not depend on the file.
  if (pdfToTerminal(request.format == AveragesFormat::pdf, request.document, settings, err)) {
    return exitStatus::usage;
  }
  league::League league;
  if (!readLeagueForCommand(request.path, league, files, err)) return exitStatus::failed;
  // Asked before the averages are built, so no work goes into a refused output.
  if (outputRefused(request.document, request.path, "averages", files, err)) {
    return exitStatus::failed;
  }
  const std::optional<std::string> bytes = commandBytes(
      [&] {
        return season::finalAveragesOutput(
            season::finalAverages(league, request.leastGames), request.format,
            request.document.paper.value_or(settings.paper), csvMarkOf(request.document, settings));
      },
      err);
  if (!bytes) return exitStatus::failed;
  return writeCommandOutput(*bytes, request.document.output, files, out, err);
}

}  // namespace tallix::shell
