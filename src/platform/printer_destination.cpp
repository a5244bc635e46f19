#include "platform/printer_destination.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "basics/plain_text.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/file_descriptor.h"

extern char** environ;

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

// The lp program as posix_spawn will run it: the first executable regular
// file named lp on PATH.
std::optional<std::string> findSpooler() {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const auto colon = dirs.find(':');
    std::string dir(dirs.substr(0, colon));
    if (dir.empty()) dir = ".";
    const std::string candidate = dir + "/" + std::string(spoolerName);
    struct stat info {};
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    if (colon == std::string_view::npos) return std::nullopt;
    dirs.remove_prefix(colon + 1);
  }
}

// Blocks SIGPIPE while a job goes down the pipe, so that an lp that stops
// reading gives EPIPE instead of ending the program; a SIGPIPE raised
// meanwhile is taken before the mask is put back.
class PipeSignalBlock {
 public:
  PipeSignalBlock() {
    sigemptyset(&pipeOnly_);
    sigaddset(&pipeOnly_, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipeOnly_, &previous_);
  }
  ~PipeSignalBlock() {
    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&pending, SIGPIPE) == 1) {
      const timespec noWait{0, 0};
      ::sigtimedwait(&pipeOnly_, nullptr, &noWait);
    }
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  PipeSignalBlock(const PipeSignalBlock&) = delete;
  PipeSignalBlock& operator=(const PipeSignalBlock&) = delete;

 private:
  sigset_t pipeOnly_{};
  sigset_t previous_{};
};

// Owns the file actions of one spawn.
class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
};

using Clock = std::chrono::steady_clock;

// The milliseconds left until the deadline, 0 once it has passed.
int millisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::clamp<long long>(left.count(), 0, 60'000));
}

// The spooler run as a child process: ended and reaped on every way out, so
// that a run abandoned at its time limit leaves nothing behind.
class SpoolerRun {
 public:
  explicit SpoolerRun(pid_t child) : child_(child) {}
  ~SpoolerRun() {
    if (child_ <= 0) return;
    ::kill(child_, SIGKILL);
    // A killed process goes at once unless the kernel holds it in a device
    // wait; the program does not wait on that for long.
    const auto giveUp = Clock::now() + std::chrono::seconds(1);
    int status = 0;
    while (::waitpid(child_, &status, WNOHANG) == 0 && Clock::now() < giveUp) {
      ::poll(nullptr, 0, 5);
    }
  }
  SpoolerRun(const SpoolerRun&) = delete;
  SpoolerRun& operator=(const SpoolerRun&) = delete;

  // lp's wait status once it has ended; nullopt when the deadline came first.
  std::optional<int> wait(Clock::time_point deadline) {
    for (;;) {
      int status = 0;
      const pid_t done = ::waitpid(child_, &status, WNOHANG);
      if (done == child_) {
        child_ = 0;
        return status;
      }
      if (done < 0 && errno != EINTR) {
        child_ = 0;
        throw RunTimeError(error::printerError, "lp: " + std::string(std::strerror(errno)));
      }
      const int left = millisecondsLeft(deadline);
      if (left == 0) return std::nullopt;
      ::poll(nullptr, 0, std::min(left, 5));
    }
  }

 private:
  pid_t child_;
};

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

// Writes the job down the non-blocking pipe until the deadline; 0, or the
// errno of the write that failed (EPIPE when lp stopped reading), or
// ETIMEDOUT.
int writeJob(FileSystem& files, int fd, std::string_view job, Clock::time_point deadline) {
  while (!job.empty()) {
    pollfd ready{fd, POLLOUT, 0};
    const int polled = ::poll(&ready, 1, millisecondsLeft(deadline));
    if (polled < 0 && errno == EINTR) continue;
    if (polled < 0) return errno;
    if (polled == 0) return ETIMEDOUT;
    const Transfer written = writeAll(files, fd, job);
    job.remove_prefix(written.moved);
    if (written.failure != 0 && written.failure != EAGAIN) return written.failure;
  }
  return 0;
}

// The most of lp's own words that are kept: its first line, from the
// first bytes it wrote.
constexpr std::size_t spoolerWordsRead = 512;

// lp's first line of standard error, as one line of text: control
// characters as blanks, blanks at its ends dropped.
std::string firstLineOf(FileSystem& files, int fd) {
  if (::lseek(fd, 0, SEEK_SET) != 0) return {};
  std::string bytes(spoolerWordsRead, '\0');
  bytes.resize(readAll(files, fd, bytes).moved);
  bytes = bytes.substr(0, bytes.find('\n'));
  for (char& c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return basics::withoutBlanksAround(bytes);
}

struct SpoolerEnd {
  int status = 0;     // lp's wait status
  std::string words;  // the first line it wrote on standard error
};

// Runs lp with `arguments`, the job on its standard input; its standard
// output goes nowhere, since the terminal belongs to the screen, and what it
// says on standard error is kept in memory for the line that tells why a
// job was refused. A run past the time limit is ended and raises the
// time-out.
SpoolerEnd runSpooler(FileSystem& files, const std::string& program,
                      const std::vector<std::string>& arguments, std::string_view job,
                      std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw openFailure("lp", errno);
  FileDescriptor readEnd(files, ends[0]);
  FileDescriptor writeEnd(files, ends[1]);
  FileDescriptor said(files, ::memfd_create("lp-stderr", MFD_CLOEXEC));
  SpawnActions actions;
  posix_spawn_file_actions_adddup2(actions.get(), readEnd.get(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (said.isOpen()) {
    posix_spawn_file_actions_adddup2(actions.get(), said.get(), STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned =
      ::posix_spawn(&child, program.c_str(), actions.get(), nullptr, argv.data(), environ);
  readEnd.close();
  if (spawned != 0) throw openFailure("lp", spawned);
  SpoolerRun run(child);
  ::fcntl(writeEnd.get(), F_SETFL, ::fcntl(writeEnd.get(), F_GETFL) | O_NONBLOCK);
  int writeError = 0;
  {
    const PipeSignalBlock block;
    writeError = writeJob(files, writeEnd.get(), job, deadline);
    writeEnd.close();
  }
  if (writeError == ETIMEDOUT) throw timedOut(limit);
  const std::optional<int> status = run.wait(deadline);
  if (!status) throw timedOut(limit);
  if (writeError != 0 && writeError != EPIPE) throw writeFailure("lp", writeError);
  if (writeError == EPIPE && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) {
    throw RunTimeError(error::printerError, "lp did not take the whole job");
  }
  return {*status, said.isOpen() ? firstLineOf(files, said.get()) : std::string()};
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
  const auto program = findSpooler();
  if (!program) throw RunTimeError(error::deviceUnavailable, "lp: not found on PATH");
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
  const SpoolerEnd end = runSpooler(files_, *program, arguments, bytes, timeLimit_);
  const int status = end.status;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    const std::string how = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                              : "signal " + std::to_string(WTERMSIG(status));
    const std::string words =
        end.words.empty() || end.words.starts_with("lp") ? end.words : "lp: " + end.words;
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
