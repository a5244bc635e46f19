#pragma once
// What the commands that write a document share on their command line: the
// paper (--paper a4|letter) and the output file (-o OUT, --output OUT), the
// problem said before the usage line, a PDF kept off the terminal and an
// output file that must not be written.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/paper.h"
#include "shell/command_line/argument_scanner.h"
#include "shell/command_line/subcommands.h"

namespace tallix::shell {

struct DocumentOptions {
  std::optional<platform::Paper> paper;
  std::optional<std::string> output;
};

// A command's words read: its request, or else the problem to say before
// the usage line (empty for a plain usage error).
template <typename Request>
struct ParsedWords {
  std::optional<Request> request;
  std::string problem;
};

// Takes --paper or -o at the scanner; false when the word at hand is
// neither. A value that will not do leaves its reason in `problem`.
bool takeDocumentOption(ArgumentScanner& scan, DocumentOptions& options, std::string& problem);

// Says the problem, if there is one, and the usage line; returns
// exitStatus::usage.
int usageFailure(std::ostream& err, std::string_view problem, std::string_view usage);

// True, with the reason said, when a PDF would go to a terminal.
bool pdfToTerminal(bool pdf, const DocumentOptions& options, const CommandSettings& settings,
                   std::ostream& err);

// True, with the reason said, when the output file must not be written:
// a league file (one named .TLX, or leagueFile) or a directory.
bool outputRefused(const DocumentOptions& options, const std::string& leagueFile,
                   std::string_view what, std::ostream& err);

}  // namespace tallix::shell
