#include "platform/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

extern char** environ;

namespace tallix::platform {
namespace {

using Clock = std::chrono::steady_clock;

int millisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() <= 0 ? 0 : static_cast<int>(left.count());
}

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { close(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// SIGPIPE blocked while the input goes down the pipe, so that a program
// that stops reading gives EPIPE instead of ending this one.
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

std::optional<int> waitUntil(pid_t child, Clock::time_point deadline) {
  while (true) {
    int status = 0;
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) return status;
    if (done < 0 && errno != EINTR) return std::nullopt;
    if (Clock::now() >= deadline) return std::nullopt;
    ::usleep(5000);
  }
}

}  // namespace

ProgramRun runProgram(const std::vector<std::string>& arguments, std::string_view input,
                      std::chrono::milliseconds limit) {
  ProgramRun run;
  if (arguments.empty()) {
    run.problem = "no program to run";
    return run;
  }
  const auto deadline = Clock::now() + limit;
  int in[2];
  int err[2];
  if (::pipe2(in, O_CLOEXEC) != 0) {
    run.problem = std::strerror(errno);
    return run;
  }
  Fd inRead(in[0]);
  Fd inWrite(in[1]);
  if (::pipe2(err, O_CLOEXEC) != 0) {
    run.problem = std::strerror(errno);
    return run;
  }
  Fd errRead(err[0]);
  Fd errWrite(err[1]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, inRead.get(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errWrite.get(), STDERR_FILENO);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  inRead.close();
  errWrite.close();
  if (spawned != 0) {
    run.problem = arguments[0] + ": " + std::strerror(spawned);
    return run;
  }
  run.started = true;
  ::fcntl(inWrite.get(), F_SETFL, ::fcntl(inWrite.get(), F_GETFL) | O_NONBLOCK);
  std::string errors;
  {
    const PipeSignalBlock block;
    // The input and the error output at once, so that a program that
    // writes much before it reads cannot hold both sides still.
    while (errRead.get() >= 0) {
      pollfd ready[2] = {{errRead.get(), POLLIN, 0}, {inWrite.get(), POLLOUT, 0}};
      const int count = inWrite.get() >= 0 ? 2 : 1;
      const int polled = ::poll(ready, count, millisecondsLeft(deadline));
      if (polled < 0 && errno == EINTR) continue;
      if (polled <= 0) break;
      if ((ready[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
        char buffer[4096];
        const ssize_t got = ::read(errRead.get(), buffer, sizeof buffer);
        if (got > 0 && errors.size() < 65536) errors.append(buffer, static_cast<std::size_t>(got));
        if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) errRead.close();
      }
      if (count == 2 && (ready[1].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
        const ssize_t put = input.empty() ? 0 : ::write(inWrite.get(), input.data(), input.size());
        if (put > 0) input.remove_prefix(static_cast<std::size_t>(put));
        if (input.empty() || (put < 0 && errno != EAGAIN && errno != EINTR)) inWrite.close();
      }
    }
    inWrite.close();
  }
  const std::optional<int> status = waitUntil(child, deadline);
  if (!status) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    run.timedOut = true;
  } else if (WIFEXITED(*status)) {
    run.exitStatus = WEXITSTATUS(*status);
  } else {
    run.exitStatus = 128 + (WIFSIGNALED(*status) ? WTERMSIG(*status) : 0);
  }
  const std::size_t end = errors.find('\n');
  run.errorLine = errors.substr(0, end);
  if (!run.errorLine.empty() && run.errorLine.back() == '\r') run.errorLine.pop_back();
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
