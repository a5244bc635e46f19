/*
 * Handles the options that commands share for the documents they write: paper, byte-order mark and
 * output file. Words go from the scanner into DocumentOptions, and the later functions weigh those
 * against the run's settings or refuse an output before it is written.
 */
#include "shell/command_line/document_options.h"

#include "shell/command_line/command_files.h"
#include "shell/command_line/problem_report.h"

namespace tallix::shell {

// True means that the word was taken, not that it was good: a bad value sets problem as well, so a
// caller must look at both.
bool takeDocumentOption(ArgumentScanner& scan, DocumentOptions& options, std::string& problem) {
  if (scan.option("--paper")) {
    options.paper = scan.value() ? platform::paperNamed(*scan.value()) : std::nullopt;
    if (!options.paper) problem = "--paper must be a4 or letter";
    return true;
  }
  if (scan.flag("--no-bom")) {
    options.noByteOrderMark = true;
    return true;
  }
  if (scan.option("-o") || scan.option("--output")) {
    // An empty value, as in --output=, is refused like a missing one.
    if (!scan.value() || scan.value()->empty()) {
      problem = "-o needs a file name";
    } else {
      options.output = *scan.value();
    }
    return true;
  }
  return false;
}

std::string takeDocumentWord(ArgumentScanner& scan, DocumentOptions& options,
                             std::vector<std::string>& words, std::string_view command) {
  if (std::string problem; takeDocumentOption(scan, options, problem)) return problem;
  // A lone dash passes as a plain word.
  if (scan.word().starts_with("-") && scan.word() != "-") {
    return "unknown " + std::string(command) + " option '" + scan.word() + "'";
  }
  words.push_back(scan.take());
  return {};
}

reports::CsvMark csvMarkOf(const DocumentOptions& options, const CommandSettings& settings) {
  return options.noByteOrderMark ? reports::CsvMark::none : settings.csvMark;
}

bool pdfToTerminal(bool pdf, const DocumentOptions& options, const CommandSettings& settings,
                   std::ostream& err) {
  // With -o the PDF goes to a file, so it does not matter whether standard output is a terminal.
  if (!pdf || options.output || !settings.outputIsTerminal) return false;
  err << "tallix: a PDF is not written to a terminal: give -o FILE or redirect the output\n";
  return true;
}

bool outputRefused(const DocumentOptions& options, const std::string& leagueFile,
                   std::string_view what, platform::FileSystem& files, std::ostream& err) {
  if (!options.output) return false;
  const std::string refused = refusedOutput(files, *options.output, leagueFile, what);
  if (refused.empty()) return false;
  reportProblem(err, *options.output, refused);
  return true;
}

}  // namespace tallix::shell
