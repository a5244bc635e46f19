/*
 * Runs one report from the command line to its exit code. The arguments become a Request, what can
 * be refused is refused before the league is read, and the whole report is then built in memory
 * and only after that written to a file or to the output stream. A request that cannot be carried
 * out as worded gives 2, a failure with files, memory or output gives 1. Since nothing is written
 * until the bytes are complete, a report that fails halfway leaves no partial output.
 */
#include "reports/batch_report.h"

#include <sys/stat.h>

#include <filesystem>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>

#include "basics/plain_text.h"
#include "league/league.h"
#include "league/league_file.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/print_job.h"
#include "reports/recap_sheet.h"
#include "reports/report_export.h"
#include "reports/standings_report.h"

namespace tallix::reports {
namespace {

constexpr std::string_view asPrintedFlag = "--as-printed";

enum class Format { text, pdf, html, csv };

// What the arguments asked for. An empty paper means the one in the settings, and an empty output
// means the output stream.
struct Request {
  ReportKind kind = ReportKind::standings;
  std::string path;
  Format format = Format::text;
  bool asPrinted = false;
  bool teams = false;
  std::optional<Paper> paper;
  std::optional<std::string> output;
};

// Without a request the parse failed, and runBatchReport prints the problem, if there is one, and
// then the usage line.
struct ParsedRequest {
  std::optional<Request> request;
  std::string problem;  // said before the usage line; empty for a plain usage error
};

std::optional<Format> formatNamed(std::string_view name) {
  if (name == "text") return Format::text;
  if (name == "pdf") return Format::pdf;
  if (name == "html") return Format::html;
  if (name == "csv") return Format::csv;
  return std::nullopt;
}

// --as-printed first, then the report's name and the league file in that
// order, the other flags anywhere; "--name value" and "--name=value" alike.
ParsedRequest parseRequest(std::span<const std::string> args) {
  Request request;
  std::vector<std::string> words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::optional<std::string> value;
    // True when arg is this option, in either spelling. It also moves i past a separate value, so
    // that "--format pdf" does not leave "pdf" to be read as a word. An option that comes last
    // without a value still returns true with value empty, and the branch that called it reports
    // that.
    auto takes = [&](std::string_view name) {
      if (arg == name) {
        if (i + 1 < args.size()) value = args[++i];
        return true;
      }
      // The length test comes first so that the character after the name exists. "--format=pdf"
      // gives "pdf", while "--formats" has an 's' where the '=' should be and does not match.
      if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
        return true;
      }
      return false;
    };
    if (arg == asPrintedFlag) {
      // It stands before the report's name, as a way of printing it.
      if (i > 0) return {};
      request.asPrinted = true;
    } else if (arg == "--teams") {
      request.teams = true;
    } else if (takes("--format")) {
      const auto format = value ? formatNamed(*value) : std::nullopt;
      if (!format) return {std::nullopt, "--format must be text, pdf, html or csv"};
      // An option given twice keeps its last value.
      request.format = *format;
    } else if (takes("--paper")) {
      request.paper = value ? platform::paperNamed(*value) : std::nullopt;
      if (!request.paper) return {std::nullopt, "--paper must be a4 or letter"};
    } else if (takes("-o") || takes("--output")) {
      if (!value || value->empty()) return {std::nullopt, "-o needs a file name"};
      request.output = *value;
    } else if (arg.starts_with("-") && arg != "-") {
      return {std::nullopt, "unknown report option '" + arg + "'"};
    } else {
      // A lone "-" counts as a word, not as an option.
      words.push_back(arg);
    }
  }
  // A wrong number of words or an unknown report gets the usage line alone, with no problem text.
  if (words.size() != 2 || (words[0] != "standings" && words[0] != "recap")) return {};
  request.kind = words[0] == "standings" ? ReportKind::standings : ReportKind::recap;
  request.path = words[1];
  // Combinations are checked only now, because --format may stand after the flags it has to agree
  // with.
  if (request.asPrinted && request.format != Format::text) {
    return {std::nullopt, "--as-printed is for the text report only"};
  }
  if (request.teams && request.format != Format::csv) {
    return {std::nullopt, "--teams is for --format csv only"};
  }
  return {request, {}};
}

// An empty result means the number has no wording here; reportFailure then prints it as "error"
// and the number.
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
    case error::diskFull:
      return "the disk is full";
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
  // A failure that says only the path adds nothing, and "a.tlx: bad header" leaves "bad header",
  // so the path is not printed twice on the line.
  if (detail == path) return {};
  const std::string prefix = path + ": ";
  if (detail.compare(0, prefix.size(), prefix) == 0) detail.erase(0, prefix.size());
  return detail;
}

// One line naming the file and the problem; nothing of the file or its name
// reaches the terminal as a control character.
void reportProblem(std::ostream& err, const std::string& path, std::string_view problem) {
  err << basics::controlsEscaped("tallix: " + path + ": " + std::string(problem)) << '\n';
}

void reportFailure(std::ostream& err, const std::string& path,
                   const platform::RunTimeError& failure) {
  const std::string_view known = problemText(failure.number());
  std::string problem =
      known.empty() ? "error " + std::to_string(failure.number()) : std::string(known);
  // The detail goes in brackets after the general wording, as in "file not found (detail)".
  const std::string detail = detailOf(failure, path);
  if (!detail.empty()) problem += " (" + detail + ")";
  reportProblem(err, path, problem);
}

// The printed page in UTF-8 as scripts take it: LF line ends, and no form
// feed at its end (the page's line ends and closing form feed are its only
// control characters).
std::string scriptText(const std::string& page) {
  std::string text;
  for (std::size_t i = 0; i < page.size(); ++i) {
    // A CR is dropped only in front of an LF. A form feed goes only when exactly one CR LF follows
    // it to the end of the page, so "A\r\n\f\r\n" becomes "A\n\n" and form feeds between pages
    // stay.
    if (page[i] == '\r' && i + 1 < page.size() && page[i + 1] == '\n') continue;
    if (page[i] == '\f' && page.compare(i + 1, std::string::npos, "\r\n") == 0) continue;
    text += page[i];
  }
  return text;
}

// The report as the request asks for it.
std::string reportBytes(const league::League& league, const Request& request,
                        const BatchSettings& settings) {
  if (request.format == Format::text) {
    // The printer encoding applies only to the page as printed; a script gets UTF-8 whatever the
    // settings say.
    platform::PrintJob page(request.asPrinted ? settings.encoding
                                              : platform::PrinterEncoding::utf8);
    if (request.kind == ReportKind::standings) {
      standingsPage(league).printTo(page);
    } else {
      recapPage(league).printTo(page);
    }
    return request.asPrinted ? page.bytes() : scriptText(page.bytes());
  }
  // Text has returned above, so what is neither PDF nor HTML is CSV here. parseRequest lets teams
  // through with CSV only.
  const DocumentForm form = request.format == Format::pdf    ? DocumentForm::pdf
                            : request.format == Format::html ? DocumentForm::html
                            : request.teams                  ? DocumentForm::csvTeams
                                                             : DocumentForm::csvBowlers;
  return reportDocument(league, request.kind, form, request.paper.value_or(settings.paper));
}

// Comparing device and inode finds the same file behind another spelling, a symbolic link or a
// hard link. If either path cannot be looked up, as with an output that does not exist yet, they
// count as different.
bool sameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Why a report must not be written to `output`, or "": a report never
// takes the place of a week's league file.
std::string refusedOutput(const std::string& output, const std::string& leagueFile) {
  // The extension is compared in capitals, so "week3.tlx" is refused like "WEEK3.TLX", even when
  // no such file exists yet.
  std::string extension = std::filesystem::path(output).extension().string();
  for (char& c : extension) c = basics::upperCase(c);
  if (extension == ".TLX" || sameFile(output, leagueFile)) {
    return "a league file is not replaced by a report";
  }
  // With an error code to fill, is_directory returns false for a missing path instead of throwing.
  std::error_code unknown;
  if (std::filesystem::is_directory(output, unknown)) return "a directory, not a file";
  return {};
}

}  // namespace

int runBatchReport(std::span<const std::string> args, platform::FileSystem& files,
                   std::ostream& out, std::ostream& err, const BatchSettings& settings) {
  const ParsedRequest parsed = parseRequest(args);
  if (!parsed.request) {
    if (!parsed.problem.empty())
      err << basics::controlsEscaped("tallix: " + parsed.problem) << '\n';
    err << batchReportUsage << '\n';
    return 2;
  }
  const Request& request = *parsed.request;
  // Checked before any file is touched; it is a matter of how the command was given, hence 2.
  if (request.format == Format::pdf && !request.output && settings.outputIsTerminal) {
    err << "tallix: a PDF is not written to a terminal: give -o FILE or redirect the output\n";
    return 2;
  }
  const std::string& path = request.path;
  std::error_code unknown;
  if (std::filesystem::is_directory(path, unknown)) {
    reportProblem(err, path, "a directory, not a league file");
    return 1;
  }
  // The output is checked before the league is loaded, so a refused name costs no reading and the
  // message names the output.
  if (request.output) {
    if (const std::string refused = refusedOutput(*request.output, path); !refused.empty()) {
      reportProblem(err, *request.output, refused);
      return 1;
    }
  }
  league::League league;
  try {
    league::loadLeagueFile(path, league, files);
  } catch (const platform::RunTimeError& failure) {
    reportFailure(err, path, failure);
    return 1;
  } catch (const std::bad_alloc&) {
    // Running out of memory is turned into a numbered failure so that its line names the file like
    // the others.
    reportFailure(err, path, platform::RunTimeError(platform::error::outOfMemory, path));
    return 1;
  }
  // The standings have to be prepared before reportBytes reads the league; a recap is made from
  // the league as loaded.
  if (request.kind == ReportKind::standings) prepareStandings(league);

  std::string bytes;
  try {
    bytes = reportBytes(league, request, settings);
  } catch (const platform::RunTimeError& failure) {
    // The league file has been read by now, so this message does not blame its path.
    err << basics::controlsEscaped("tallix: " + std::string(failure.what())) << '\n';
    return 1;
  } catch (const std::bad_alloc&) {
    err << "tallix: out of memory\n";
    return 1;
  }
  if (request.output) {
    try {
      // A failure from here on concerns the output, and it is the output's name that is reported.
      platform::writeFileAtomically(files, *request.output, bytes);
    } catch (const platform::RunTimeError& failure) {
      reportFailure(err, *request.output, failure);
      return 1;
    }
    return 0;
  }
  out << bytes;
  // Flushing before the test brings out errors that buffering would hide, such as a full disk or a
  // closed pipe; otherwise a lost report could still return 0.
  out.flush();
  if (!out) {
    err << "tallix: the report could not be written\n";
    return 1;
  }
  return 0;
}

}  // namespace tallix::reports
