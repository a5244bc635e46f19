/*
 * Runs the site command: parses the words into a Request, reads the list of hidden people if one
 * is named, and has season::writeSite build the site. The list is read and found free of problems
 * before writeSite is called, so a person who should be hidden is not published because of a line
 * that could not be understood. Failures become lines on err and the status failed; success gives
 * notes on err and one line on out.
 */
#include "shell/command_line/site_command.h"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "basics/plain_text.h"
#include "platform/atomic_file.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "reports/report_data.h"
#include "season/site.h"
#include "shell/command_line/argument_scanner.h"
#include "shell/command_line/command_files.h"
#include "shell/command_line/problem_report.h"

namespace tallix::shell {
namespace {

// hideFile stays empty when --hide is not given; the parser refuses an empty name, so empty has
// that one meaning.
struct Request {
  std::string dataDir;
  std::string outDir;
  std::string hideFile;
  season::SiteSettings settings;
};

// A language tag as a page's lang names it: "en", "de-CH", "nl".
bool isLanguageTag(std::string_view tag) {
  // Tests the form alone, not whether the language exists: "de-CH" passes, while "-de", "de_CH"
  // and the empty text fail.
  if (tag.empty() || tag.size() > 35 || tag.front() == '-' || tag.back() == '-') return false;
  return std::all_of(tag.begin(), tag.end(),
                     [](char c) { return basics::isLetter(c) || basics::isDigit(c) || c == '-'; });
}

using ParsedRequest = ParsedWords<Request>;

ParsedRequest parseRequest(std::span<const std::string> args) {
  Request request;
  // Kept optional so that a missing -o can be told apart after the loop; the words may come in any
  // order.
  std::optional<std::string> output;
  std::vector<std::string> words;
  ArgumentScanner scan(args);
  while (!scan.done()) {
    if (scan.option("-o") || scan.option("--output")) {
      if (!scan.value() || scan.value()->empty()) return {std::nullopt, "-o needs a directory"};
      output = *scan.value();
    } else if (scan.flag("--no-bom")) {
      request.settings.csvMark = reports::CsvMark::none;
    } else if (scan.option("--title")) {
      if (!scan.value()) return {std::nullopt, "--title needs a text"};
      request.settings.title = *scan.value();
    } else if (scan.option("--lang")) {
      if (!scan.value() || !isLanguageTag(*scan.value())) {
        return {std::nullopt, "--lang needs a language tag such as en or de-CH"};
      }
      request.settings.lang = *scan.value();
    } else if (scan.option("--names")) {
      const auto shown = scan.value() ? season::namesShownOf(*scan.value()) : std::nullopt;
      if (!shown) return {std::nullopt, "--names is full, first-initial or initials"};
      request.settings.names = *shown;
    } else if (scan.option("--hide")) {
      if (!scan.value() || scan.value()->empty()) return {std::nullopt, "--hide needs a file"};
      request.hideFile = *scan.value();
    } else if (scan.option("--honours")) {
      if (!scan.value()) return {std::nullopt, "--honours needs its thresholds"};
      // Fills the thresholds in place; a problem ends the parse, so thresholds changed halfway are
      // not used.
      const std::string problem =
          season::parseHonourThresholds(*scan.value(), request.settings.thresholds);
      if (!problem.empty()) return {std::nullopt, problem};
    } else if (scan.word().starts_with("-") && scan.word() != "-") {
      // A lone "-" is not taken for an option and goes on as an ordinary word.
      return {std::nullopt, "unknown site option '" + scan.word() + "'"};
    } else {
      words.push_back(scan.take());
    }
  }
  if (words.size() != 1) return {};
  // Checked after the count of words: without a directory DIR the usage line appears alone, and
  // this message needs DIR to be there.
  if (!output) return {std::nullopt, "site needs -o OUTDIR, the directory of the site"};
  request.dataDir = words[0];
  request.outDir = *output;
  return {request, {}};
}

}  // namespace

int runSiteCommand(std::span<const std::string> args, platform::FileSystem& files,
                   std::ostream& out, std::ostream& err, const CommandSettings& commandSettings) {
  const ParsedRequest parsed = parseRequest(args);
  if (!parsed.request) return usageFailure(err, parsed.problem, siteUsage);
  // A copy, because the mark setting and the hidden people are still added to it.
  Request request = *parsed.request;
  // --no-bom counts both before the command and among its words; neither place can switch the mark
  // on again.
  if (commandSettings.csvMark == reports::CsvMark::none) {
    request.settings.csvMark = reports::CsvMark::none;
  }
  if (!request.hideFile.empty()) {
    std::string text;
    if (!readForCommand(
            files, request.hideFile, "list of people not to publish",
            [&] { text = platform::readWholeFile(files, request.hideFile); }, err)) {
      return exitStatus::failed;
    }
    std::vector<std::string> problems;
    request.settings.hidden = season::readHiddenPeople(text, problems);
    // One bad line is enough to stop, but all problems are listed first so that the file can be
    // mended in one go.
    if (!problems.empty()) {
      for (const std::string& problem : problems) reportProblem(err, request.hideFile, problem);
      err << "tallix: the site is not written, so that nobody is published by mistake\n";
      return exitStatus::failed;
    }
  }
  season::SiteWritten written;
  try {
    written = season::writeSite(request.dataDir, request.outDir, request.settings, files);
  } catch (const season::HiddenPeopleProblem& problem) {
    // These problems show up only once the list is held against the season, yet they belong to the
    // list, so the lines name that file.
    for (const std::string& line : problem.lines()) reportProblem(err, request.hideFile, line);
    err << "tallix: the site is not written, so that nobody is published by mistake\n";
    return exitStatus::failed;
  } catch (const season::SiteProblem& problem) {
    err << "tallix: " << problem.what() << '\n';
    return exitStatus::failed;
  } catch (const platform::RunTimeError& failure) {
    // A failure that names no file is put down to the data directory, so the line still has a
    // path.
    reportFailure(err, failure.file().empty() ? request.dataDir : failure.file(), failure);
    return exitStatus::failed;
  } catch (const std::bad_alloc&) {
    err << "tallix: out of memory\n";
    return exitStatus::failed;
  }
  for (const std::string& note : written.notes) {
    // Notes come in code page 437 and are turned into UTF-8 first; escaping then works on the text
    // that is shown.
    err << basics::controlsEscaped("tallix: note: " + platform::cp437ToUtf8(note)) << '\n';
  }
  out << basics::controlsEscaped("tallix: the site of " +
                                 reports::weekSpan(written.firstWeek, written.lastWeek) + " (" +
                                 std::to_string(written.files) + " files) is in " + request.outDir)
      << '\n';
  return exitStatus::done;
}

}  // namespace tallix::shell
