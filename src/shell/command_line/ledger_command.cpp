/*
 * Turns the command words into a Request, refuses outputs that must not be written, then reads the
 * book and the season, builds the report in memory, renders it to bytes and writes those. The
 * refusals come before the book is opened. Writing starts only once all the bytes exist, so a
 * failure while reading or rendering leaves an earlier output file as it was.
 */
#include "shell/command_line/ledger_command.h"

#include <new>
#include <optional>
#include <vector>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "ledger/book.h"
#include "ledger/ledger_report.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "season/season.h"
#include "shell/command_line/argument_scanner.h"
#include "shell/command_line/command_files.h"
#include "shell/command_line/document_options.h"
#include "shell/command_line/problem_report.h"

namespace tallix::shell {
namespace {

using ledger::LedgerFormat;

struct Request {
  std::string dataDir;
  std::optional<int> week;
  LedgerFormat format = LedgerFormat::text;
  DocumentOptions document;
};

using ParsedRequest = ParsedWords<Request>;

// The command's own options are tried first and the shared document options after them. An option
// given twice keeps its last value, and a wrong number of directories gives no request and no
// reason.
ParsedRequest parseRequest(std::span<const std::string> args) {
  Request request;
  std::vector<std::string> words;
  ArgumentScanner scan(args);
  while (!scan.done()) {
    if (scan.option("--week")) {
      // A missing value and one that digitsValue refuses both end as nullopt, so one test covers
      // them. Only the lower bound is tested here: "--week 0" is refused and "--week 12" gives 12.
      request.week = scan.value() ? basics::digitsValue(*scan.value(), 2) : std::nullopt;
      if (!request.week || *request.week < 1) return {std::nullopt, "--week must be 1 to 99"};
    } else if (scan.option("--format")) {
      const auto format = scan.value() ? formatNamed<LedgerFormat>(*scan.value()) : std::nullopt;
      if (!format) return {std::nullopt, "--format must be text, csv, pdf or html"};
      request.format = *format;
    } else if (const std::string problem =
                   takeDocumentWord(scan, request.document, words, "ledger");
               !problem.empty()) {
      // takeDocumentWord runs inside the condition, so a word it accepts is already consumed when
      // this branch is skipped, and that is what moves the loop on.
      return {std::nullopt, problem};
    }
  }
  if (words.size() != 1) return {};
  request.dataDir = words[0];
  return {request, {}};
}

}  // namespace

int runLedgerCommand(std::span<const std::string> args, platform::FileSystem& files,
                     std::ostream& out, std::ostream& err, const CommandSettings& settings) {
  const ParsedRequest parsed = parseRequest(args);
  if (!parsed.request) return usageFailure(err, parsed.problem, ledgerUsage);
  const Request& request = *parsed.request;
  // Counted as a bad command line, hence the usage status, and settled before any file is looked
  // at.
  if (pdfToTerminal(request.format == LedgerFormat::pdf, request.document, settings, err)) {
    return exitStatus::usage;
  }
  const std::string bookPath = ledger::bookPath(request.dataDir);
  // The report is never written over the book it is made from.
  if (request.document.output && platform::sameFile(files, *request.document.output, bookPath)) {
    reportProblem(err, *request.document.output,
                  "the treasurer's book is not replaced by a report");
    return exitStatus::failed;
  }
  if (outputRefused(request.document, "", "ledger report", files, err)) return exitStatus::failed;

  // Declared outside the try so that it outlives the book, which is destroyed at the end of that
  // block, before rendering and writing begin.
  std::optional<ledger::LedgerReport> report;
  // The book is opened with this clock, so the clock is declared first and destroyed after it.
  const platform::SystemClock clock;
  try {
    ledger::Book book = ledger::Book::open(bookPath, ledger::BookAccess::read, files, clock);
    const std::optional<ledger::BookSeason> season = book.season();
    const std::optional<ledger::FeeSettings> fees = book.feeSettings();
    // Both are dereferenced for the report below, so a book that lacks either one stops here.
    if (!season || !fees) {
      reportProblem(err, bookPath, "the book has no season yet: set the fees in TALLIX first");
      return exitStatus::failed;
    }
    const std::vector<ledger::Entry> entries = book.entries();
    // request.week stays empty without --week, and the report then runs to the latest week.
    report = ledger::ledgerReport(season::readSeason(request.dataDir, files), *season, *fees,
                                  entries, request.week);
  } catch (const ledger::BookProblem& problem) {
    reportProblem(err, problem.path(), problem.problem());
    return exitStatus::failed;
  } catch (const platform::RunTimeError& failure) {
    // A failure that names no file is reported against the data directory, so the message still
    // points somewhere.
    reportFailure(err, failure.file().empty() ? request.dataDir : failure.file(), failure);
    return exitStatus::failed;
  } catch (const std::bad_alloc&) {
    err << "tallix: out of memory\n";
    return exitStatus::failed;
  }
  // The paper in the settings counts only when the command had no --paper of its own: with a4 in
  // the settings and "--paper letter" here, the report is laid out for letter.
  const std::optional<std::string> bytes = commandBytes(
      [&] {
        return ledger::ledgerOutput(*report, request.format,
                                    request.document.paper.value_or(settings.paper),
                                    csvMarkOf(request.document, settings));
      },
      err);
  if (!bytes) return exitStatus::failed;
  return writeCommandOutput(*bytes, request.document.output, files, out, err);
}

}  // namespace tallix::shell
