// The built program in a pseudo-terminal of 80x24 whose other side plays a
// terminal with the progressive keyboard enhancement protocol: its answer to
// the keyboard question is there before the program asks, so the program
// turns the unambiguous keys on while its title is still being drawn; an Esc
// typed over the title, as such a terminal sends it ("CSI 27 u"), ends the
// title's wait, and Esc and Y at the menu bar end the program, which turns
// the keys off again before it gives the terminal back.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/scratch_directory.h"

namespace {

constexpr std::string_view keyboardQuestion = "\x1b[?u";
constexpr std::string_view keyboardAnswer = "\x1b[?0u";
constexpr std::string_view unambiguousOn = "\x1b[>1u";
constexpr std::string_view unambiguousOff = "\x1b[<u";
constexpr std::string_view unambiguousEsc = "\x1b[27u";

// The program on a pseudo-terminal, and all it wrote there.
class ProgramOnPty {
 public:
  explicit ProgramOnPty(const std::string& dir) {
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    child_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (child_ == 0) {
      if (::chdir(dir.c_str()) != 0) ::_exit(126);
      ::setenv("TERM", "xterm-256color", 1);
      ::setenv("LC_ALL", "C.UTF-8", 1);
      ::execl(TALLIX_PROGRAM, TALLIX_PROGRAM, static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~ProgramOnPty() {
    if (child_ > 0 && !ended_) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }
  ProgramOnPty(const ProgramOnPty&) = delete;
  ProgramOnPty& operator=(const ProgramOnPty&) = delete;

  bool started() const { return child_ > 0; }
  void type(std::string_view bytes) {
    ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Reads until the program has written `text` after `from`; false after the
  // time limit or when the program ended first.
  bool waitFor(std::string_view text, std::size_t from = 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (received.find(text, from) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline || !readSome()) return false;
    }
    return true;
  }
  // The program's exit status once it ended, or -1.
  int exitStatus() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    while (::waitpid(child_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) return -1;
      readSome();
    }
    ended_ = true;
    while (readSome()) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string received;

 private:
  bool readSome() {
    pollfd fd{master_, POLLIN, 0};
    if (::poll(&fd, 1, 50) < 0) return false;
    if ((fd.revents & POLLIN) == 0) return (fd.revents & (POLLHUP | POLLERR)) == 0;
    char buffer[4096];
    const auto got = ::read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;
    received.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  pid_t child_ = -1;
  int master_ = -1;
  bool ended_ = false;
};

TEST(TitleKeys, EscOverTheTitleComesUnambiguousFromATerminalThatAnswers) {
  tallix::testing::ScratchDirectory dir;
  ProgramOnPty program(dir.dir());
  ASSERT_TRUE(program.started());
  // The terminal's answer, typed ahead of the question.
  program.type(keyboardAnswer);

  ASSERT_TRUE(program.waitFor(keyboardQuestion)) << program.received;
  const std::size_t asked = program.received.find(keyboardQuestion);
  ASSERT_TRUE(program.waitFor(unambiguousOn, asked)) << program.received;
  const std::size_t on = program.received.find(unambiguousOn, asked);
  // On before the first title window is finished: its text comes after.
  ASSERT_TRUE(program.waitFor("TALLIX", asked));
  EXPECT_LT(on, program.received.find("TALLIX", asked));

  // Esc over the title, as the terminal now sends it.
  program.type(unambiguousEsc);
  ASSERT_TRUE(program.waitFor("[ TALLIX ", on)) << program.received;
  program.type(unambiguousEsc);
  ASSERT_TRUE(program.waitFor("ptions", on)) << program.received;  // the menu bar
  program.type(unambiguousEsc);
  ASSERT_TRUE(program.waitFor("End program?", on)) << program.received;
  program.type("y");
  EXPECT_EQ(program.exitStatus(), 0);
  EXPECT_NE(program.received.find(unambiguousOff, on), std::string::npos);
}

}  // namespace
