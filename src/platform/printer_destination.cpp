#include "platform/printer_destination.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "basics/plain_text.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/file_descriptor.h"
#include "platform/program_run.h"

namespace tallix::platform {
namespace {

constexpr std::string_view filePrefix = "file:";
constexpr std::string_view spoolerName = "lp";
constexpr std::string_view spoolerPrefix = "lp:";
constexpr std::string_view documentFormats[] = {"pdf", "html", "csv"};

// A path of the destination: absolute, or placed in the start directory.
std::string placed(std::string_view path, std::string_view startDir, std::string_view destination,
                   std::string_view what) {
  if (path.empty()) {
    throw std::invalid_argument("no " + std::string(what) + " in '" + std::string(destination) +
                                "'");
  }
  if (path.find('\0') != std::string_view::npos) throw std::invalid_argument("bad file name");
  return path.front() == '/' ? std::string(path) : std::string(startDir) + std::string(path);
}

// A queue name reaches lp as the one argument after -d; CUPS names hold no
// blanks, "/" or "#", and one starting with "-" could pass for an option.
bool goodQueueName(std::string_view queue) {
  if (queue.empty() || queue.front() == '-') return false;
  return std::ranges::none_of(queue, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7F || c == '/' || c == '#';
  });
}

bool diskFull(int errnoValue) {
  return errnoValue == ENOSPC || errnoValue == EDQUOT;
}
bool denied(int errnoValue) {
  return errnoValue == EACCES || errnoValue == EPERM || errnoValue == EROFS;
}

// The error of a destination that cannot be opened.
RunTimeError openFailure(const std::string& what, int errnoValue) {
  const int number = denied(errnoValue)     ? error::permissionDenied
                     : diskFull(errnoValue) ? error::diskFull
                                            : error::deviceUnavailable;
  return RunTimeError(number, what + ": " + std::strerror(errnoValue));
}

// The error of a write that failed part way.
RunTimeError writeFailure(const std::string& what, int errnoValue) {
  const int number = diskFull(errnoValue) ? error::diskFull
                     : denied(errnoValue) ? error::permissionDenied
                                          : error::deviceIoError;
  return RunTimeError(number, what + ": " + std::strerror(errnoValue));
}

// lp as it is run: the first executable regular file named lp on PATH.
std::optional<std::string> findSpooler() {
  int failure = 0;
  return findProgram(std::string(spoolerName), failure);
}

// A job's title as lp gets it: one argument, whatever it holds, but without
// control characters, which a queue would show as they are.
std::string queueTitle(std::string_view title) {
  std::string named;
  for (const char c : title) {
    const auto byte = static_cast<unsigned char>(c);
    named += byte < 0x20 || byte == 0x7F ? ' ' : c;
  }
  return named;
}

// The last part of a path, as the line that says what is wrong names it.
std::string shortName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// A system error as that line says it: "is a directory".
std::string reasonOf(int errnoValue) {
  std::string reason = std::strerror(errnoValue);
  if (!reason.empty()) reason[0] = basics::lowerCase(reason[0]);
  return reason;
}

// Why files cannot be written in the directory, or "" when they can.
std::string directoryProblem(const std::string& dir) {
  struct stat info {};
  if (::stat(dir.c_str(), &info) != 0) {
    return shortName(dir) + (errno == ENOENT ? ": no such directory" : ": cannot be reached");
  }
  if (!S_ISDIR(info.st_mode)) return shortName(dir) + ": not a directory";
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    return shortName(dir) + (errno == EROFS ? ": a read-only disk" : ": may not be written in");
  }
  return {};
}

RunTimeError timedOut(std::chrono::milliseconds limit) {
  return RunTimeError(error::deviceTimeout,
                      "lp did not take the job within " + std::to_string(limit.count()) + " ms");
}

// The most of lp's own words that are kept: its first line, from the
// first bytes it wrote.
constexpr std::size_t spoolerWordsKept = 512;

// lp's first line of standard error, as one line of text: control
// characters as blanks, blanks at its ends dropped.
std::string spoolerWords(std::string line) {
  line.resize(std::min(line.size(), spoolerWordsKept));
  for (char& c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return basics::withoutBlanksAround(line);
}

// Runs lp with `arguments`, the job on its standard input. A run past the
// time limit is ended and raises the time-out; a job lp did not take whole
// is a failure of the printer, whatever its exit status says.
ProgramRun runSpooler(FileSystem& files, const std::vector<std::string>& arguments,
                      std::string_view job, std::chrono::milliseconds limit) {
  ProgramRun run = runProgram(files, arguments, job, limit);
  if (!run.started) throw openFailure("lp", run.failure);
  if (run.timedOut) throw timedOut(limit);
  if (run.failure != 0) throw RunTimeError(error::printerError, run.problem);
  if (run.inputFailure != 0 && run.inputFailure != EPIPE) {
    throw writeFailure("lp", run.inputFailure);
  }
  if (run.inputFailure == EPIPE && run.exitStatus == 0) {
    throw RunTimeError(error::printerError, "lp did not take the whole job");
  }
  return run;
}

// The paper as CUPS names it in its media option.
std::string_view mediaName(Paper paper) {
  return paper == Paper::letter ? "Letter" : "A4";
}

}  // namespace

PrinterDestination parsePrinterDestination(std::string_view destination,
                                           std::string_view startDir) {
  PrinterDestination parsed;
  if (destination.empty()) {
    parsed.path = std::string(startDir) + std::string(defaultPrinterFile);
    return parsed;
  }
  if (destination == spoolerName || destination.starts_with(spoolerPrefix)) {
    parsed.kind = PrinterDestination::Kind::spooler;
    if (destination != spoolerName) {
      parsed.queue = std::string(destination.substr(spoolerPrefix.size()));
      if (!goodQueueName(parsed.queue)) {
        throw std::invalid_argument("bad print queue name in '" + std::string(destination) + "'");
      }
    }
    return parsed;
  }
  if (destination.starts_with(filePrefix)) {
    parsed.path = placed(destination.substr(filePrefix.size()), startDir, destination, "file name");
    return parsed;
  }
  for (const std::string_view format : documentFormats) {
    if (destination.starts_with(format) && destination.substr(format.size()).starts_with(":")) {
      parsed.kind = PrinterDestination::Kind::documents;
      parsed.format = std::string(format);
      std::string dir =
          placed(destination.substr(format.size() + 1), startDir, destination, "directory");
      while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
      parsed.path = std::move(dir);
      return parsed;
    }
  }
  throw std::invalid_argument("unknown printer destination '" + std::string(destination) +
                              "' (use file:PATH, lp, lp:QUEUE, pdf:DIR, html:DIR or csv:DIR)");
}

FilePrinter::FilePrinter(std::string path, PrinterEncoding encoding, FileSystem& files)
    : path_(std::move(path)), encoding_(encoding), files_(files) {}

int FilePrinter::status() {
  // Asking must not create the file: an existing one must open for
  // appending, a new one needs a directory it can be made in.
  problem_.clear();
  const FileDescriptor probe(
      files_, files_.open(path_, O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0));
  if (probe.isOpen()) return printerReady;
  if (errno != ENOENT) {
    problem_ = shortName(path_) + ": " + reasonOf(errno);
    return printerUnavailable;
  }
  problem_ = directoryProblem(directoryOf(path_));
  return problem_.empty() ? printerReady : printerUnavailable;
}

void FilePrinter::printJob(std::string_view bytes, std::string_view) {
  if (bytes.empty()) return;
  FileDescriptor job(
      files_, files_.open(path_, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666));
  if (!job.isOpen()) throw openFailure(path_, errno);
  const Transfer written = writeAll(files_, job.get(), bytes);
  if (written.failure != 0) throw writeFailure(path_, written.failure);
  if (written.moved < bytes.size()) throw writeFailure(path_, ENOSPC);
  const int failure = job.close();
  if (failure != 0 && failure != EINTR) throw writeFailure(path_, failure);
}

SpoolerPrinter::SpoolerPrinter(std::string queue, PrinterEncoding encoding, FileSystem& files,
                               std::chrono::milliseconds timeLimit, Paper paper)
    : queue_(std::move(queue)),
      encoding_(encoding),
      files_(files),
      timeLimit_(timeLimit),
      paper_(paper) {}

std::optional<Paper> SpoolerPrinter::pdfPaper() const {
  // A raw printer wants its code page's bytes, not a document.
  if (encoding_ == PrinterEncoding::cp437) return std::nullopt;
  return paper_;
}

int SpoolerPrinter::status() {
  if (!findSpooler()) {
    problem_ = "lp: the print spooler is not installed";
    return printerUnavailable;
  }
  // The job lp refused is said once more before the next one: Retry or
  // Ignore hand it to lp again.
  problem_ = std::exchange(refusal_, {});
  return problem_.empty() ? printerReady : printerUnavailable;
}

void SpoolerPrinter::printJob(std::string_view bytes, std::string_view title) {
  // lp refuses an empty job; there is nothing to print.
  if (bytes.empty()) return;
  if (!findSpooler()) throw RunTimeError(error::deviceUnavailable, "lp: not found on PATH");
  std::vector<std::string> arguments = {std::string(spoolerName)};
  if (!queue_.empty()) {
    arguments.emplace_back("-d");
    arguments.push_back(queue_);
  }
  // Without a title the queue names the job after its input, "stdin".
  if (const std::string named = queueTitle(title); !named.empty()) {
    arguments.emplace_back("-t");
    arguments.push_back(named);
  }
  // The queue's own paper would otherwise be used, whatever the document's.
  if (const auto paper = pdfPaper()) {
    arguments.emplace_back("-o");
    arguments.push_back("media=" + std::string(mediaName(*paper)));
  }
  refusal_.clear();
  const ProgramRun run = runSpooler(files_, arguments, bytes, timeLimit_);
  if (run.exitStatus != 0) {
    const std::string how = run.signal == 0 ? "exit status " + std::to_string(run.exitStatus)
                                            : "signal " + std::to_string(run.signal);
    const std::string said = spoolerWords(run.errorLine);
    const std::string words = said.empty() || said.starts_with("lp") ? said : "lp: " + said;
    refusal_ = words.empty() ? "lp refused the job (" + how + ")" : words;
    throw RunTimeError(error::printerError, refusal_ + " (" + how + ")").saying(words);
  }
}

int DocumentPrinter::status() {
  problem_ = directoryProblem(documents_.directory);
  return problem_.empty() ? printerReady : printerUnavailable;
}

void DocumentPrinter::printJob(std::string_view, std::string_view) {
  throw RunTimeError(error::deviceUnavailable,
                     documents_.directory + ": keeps reports as " + documents_.format + " files");
}

std::unique_ptr<Printer> makePrinter(std::string_view destination, PrinterEncoding encoding,
                                     std::string_view startDir, FileSystem& files, Paper paper) {
  PrinterDestination parsed = parsePrinterDestination(destination, startDir);
  if (parsed.kind == PrinterDestination::Kind::spooler) {
    return std::make_unique<SpoolerPrinter>(std::move(parsed.queue), encoding, files,
                                            spoolerTimeLimit, paper);
  }
  if (parsed.kind == PrinterDestination::Kind::documents) {
    return std::make_unique<DocumentPrinter>(
        DocumentFiles{std::move(parsed.format), std::move(parsed.path), paper});
  }
  return std::make_unique<FilePrinter>(std::move(parsed.path), encoding, files);
}

}  // namespace tallix::platform
