#pragma once
// What the commands that write a document share on their command line: the
// paper (--paper a4|letter), the output file (-o OUT, --output OUT) and a CSV
// without its byte-order mark (--no-bom), a PDF kept off the terminal and an
// output file that must not be written.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/paper.h"
#include "shell/command_line/argument_scanner.h"
#include "shell/command_line/subcommands.h"

namespace tallix::shell {

struct DocumentOptions {
  std::optional<platform::Paper> paper;
  std::optional<std::string> output;
  bool noByteOrderMark = false;
};

// The form of the document that --format names: text, csv, pdf or html,
// which every command that writes a document has.
template <typename Format>
std::optional<Format> formatNamed(std::string_view name) {
  if (name == "text") return Format::text;
  if (name == "csv") return Format::csv;
  if (name == "pdf") return Format::pdf;
  if (name == "html") return Format::html;
  return std::nullopt;
}

// Takes --paper, -o or --no-bom at the scanner; false when the word at hand
// is none of them. A value that will not do leaves its reason in `problem`.
bool takeDocumentOption(ArgumentScanner& scan, DocumentOptions& options, std::string& problem);

// Takes the word at hand after a document command's own options: one of
// the document's options, else an unknown option refused, else a plain word
// kept in `words`. Returns why the word will not do; "" when it is taken.
std::string takeDocumentWord(ArgumentScanner& scan, DocumentOptions& options,
                             std::vector<std::string>& words, std::string_view command);

// The mark of a CSV document: none when the command or the program's
// options say --no-bom.
reports::CsvMark csvMarkOf(const DocumentOptions& options, const CommandSettings& settings);

// True, with the reason said, when a PDF would go to a terminal.
bool pdfToTerminal(bool pdf, const DocumentOptions& options, const CommandSettings& settings,
                   std::ostream& err);

// True, with the reason said, when the output file must not be written:
// a league file (one named .TLX, or leagueFile) or a directory.
bool outputRefused(const DocumentOptions& options, const std::string& leagueFile,
                   std::string_view what, platform::FileSystem& files, std::ostream& err);

}  // namespace tallix::shell
