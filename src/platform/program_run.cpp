#include "platform/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/file_descriptor.h"

extern char** environ;

namespace tallix::platform {
namespace {

using Clock = std::chrono::steady_clock;

// The most of the first line of standard error that is kept.
constexpr std::size_t errorLineKept = 65536;

// How often a run looks whether the program has ended while it waits.
constexpr int lookEveryMilliseconds = 5;

// The milliseconds left until the deadline, 0 once it has passed.
int millisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::clamp<long long>(left.count(), 0, 60'000));
}

// Blocks SIGPIPE while the input goes down the pipe, so that a program that
// stops reading gives EPIPE instead of ending this one; a SIGPIPE raised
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

// The program as a child process: ended and reaped on every way out, so
// that a run abandoned at its time limit leaves nothing behind.
class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  ~Child() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    // A killed process goes at once unless the kernel holds it in a device
    // wait; the program does not wait on that for long.
    const auto giveUp = Clock::now() + std::chrono::seconds(1);
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0 && Clock::now() < giveUp) {
      ::poll(nullptr, 0, lookEveryMilliseconds);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool running() const { return pid_ > 0; }

  // Its wait status once it has ended; nullopt while it runs. failure is
  // set when it cannot be waited for.
  std::optional<int> ended(int& failure) {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      pid_ = 0;
      return status;
    }
    if (done < 0 && errno != EINTR) {
      failure = errno;
      pid_ = 0;
    }
    return std::nullopt;
  }

 private:
  pid_t pid_;
};

void setNonBlocking(int fd) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// What the program says on standard error: the first line is kept, the
// rest read and let go, so that it never waits on a full pipe.
class ErrorWords {
 public:
  // Reads what is there; false once the pipe has ended.
  bool take(FileSystem& files, int fd) {
    for (;;) {
      char buffer[4096];
      const ssize_t got = files.read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return errno == EAGAIN;
      if (got == 0) return false;
      if (!lineEnded_) {
        const std::string_view part(buffer, static_cast<std::size_t>(got));
        const std::size_t end = part.find('\n');
        line_.append(part.substr(0, std::min(end, errorLineKept - line_.size())));
        lineEnded_ = end != std::string_view::npos || line_.size() >= errorLineKept;
      }
    }
  }
  std::string line() const {
    std::string line = line_;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

 private:
  std::string line_;
  bool lineEnded_ = false;
};

void noteEnd(ProgramRun& run, int status) {
  if (WIFEXITED(status)) {
    run.exitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    run.signal = WTERMSIG(status);
    run.exitStatus = 128 + run.signal;
  }
}

ProgramRun notRun(const std::string& program, int failure) {
  ProgramRun run;
  run.failure = failure;
  run.problem = program + ": " + std::strerror(failure);
  return run;
}

}  // namespace

std::optional<std::string> findProgram(const std::string& name, int& failure) {
  failure = ENOENT;
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  for (;;) {
    const auto colon = dirs.find(':');
    std::string dir(dirs.substr(0, colon));
    if (dir.empty()) dir = ".";
    const std::string candidate = dir + "/" + name;
    struct stat info {};
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
      failure = EACCES;
    }
    if (colon == std::string_view::npos) return std::nullopt;
    dirs.remove_prefix(colon + 1);
  }
}

ProgramRun runProgram(FileSystem& files, const std::vector<std::string>& arguments,
                      std::string_view input, std::chrono::milliseconds limit) {
  if (arguments.empty()) {
    ProgramRun run;
    run.failure = ENOENT;
    run.problem = "no program to run";
    return run;
  }
  const auto deadline = Clock::now() + limit;
  int found = 0;
  const std::optional<std::string> program = findProgram(arguments[0], found);
  if (!program) return notRun(arguments[0], found);
  int in[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return notRun(arguments[0], errno);
  FileDescriptor inRead(files, in[0]);
  FileDescriptor inWrite(files, in[1]);
  int err[2];
  if (::pipe2(err, O_CLOEXEC) != 0) return notRun(arguments[0], errno);
  FileDescriptor errRead(files, err[0]);
  FileDescriptor errWrite(files, err[1]);
  SpawnActions actions;
  posix_spawn_file_actions_adddup2(actions.get(), inRead.get(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(actions.get(), errWrite.get(), STDERR_FILENO);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned =
      ::posix_spawn(&pid, program->c_str(), actions.get(), nullptr, argv.data(), environ);
  inRead.close();
  errWrite.close();
  if (spawned != 0) return notRun(arguments[0], spawned);
  Child child(pid);
  ProgramRun run;
  run.started = true;
  setNonBlocking(inWrite.get());
  setNonBlocking(errRead.get());
  if (input.empty()) inWrite.close();
  ErrorWords words;
  const PipeSignalBlock block;
  // The input and the error output at once, so that a program that writes
  // much before it reads cannot hold both sides still; the run is over when
  // the program has ended, whatever it left running that holds a pipe.
  for (;;) {
    if (const std::optional<int> status = child.ended(run.failure)) {
      noteEnd(run, *status);
      if (inWrite.isOpen()) run.inputFailure = EPIPE;
      if (errRead.isOpen()) words.take(files, errRead.get());
      break;
    }
    if (!child.running()) {
      run.problem = arguments[0] + ": " + std::strerror(run.failure);
      break;
    }
    const int left = millisecondsLeft(deadline);
    if (left == 0) {
      run.timedOut = true;
      break;
    }
    pollfd ready[2] = {{errRead.get(), POLLIN, 0}, {inWrite.get(), POLLOUT, 0}};
    const int polled = ::poll(ready, 2, std::min(left, lookEveryMilliseconds));
    if (polled <= 0) continue;
    if ((ready[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0 &&
        !words.take(files, errRead.get())) {
      errRead.close();
    }
    if ((ready[1].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      const ssize_t put = files.write(inWrite.get(), input.data(), input.size());
      if (put > 0) input.remove_prefix(static_cast<std::size_t>(put));
      if (put < 0 && errno != EAGAIN && errno != EINTR) {
        run.inputFailure = errno;
        inWrite.close();
      } else if (input.empty()) {
        inWrite.close();
      }
    }
  }
  run.errorLine = words.line();
  return run;
}

std::vector<std::string> commandWords(std::string_view line, std::string& problem) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (const char c : line) {
    if (quote != 0) {
      if (c == quote) {
        quote = 0;
      } else {
        word += c;
      }
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else if (c == '"' || c == '\'') {
      quote = c;
      inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quote != 0) {
    problem = std::string("a ") + (quote == '"' ? "double" : "single") + " quote not closed";
    return {};
  }
  if (inWord) words.push_back(std::move(word));
  if (words.empty()) problem = "no program named";
  return words;
}

}  // namespace tallix::platform
