#include "platform/terminal/terminal_console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "platform/errors.h"

namespace tallix::platform {
namespace {

// Exit codes of the child.
constexpr int childPassed = 0;
constexpr int childFailed = 1;

bool sameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// The child's part: true when it went as expected.
using ChildBody = std::function<bool()>;

// Runs `body` in a child process whose standard input and output are a new
// pseudo-terminal of rows x cols, with TERM set; the parent types `keys` once
// the child has drawn something and reads whatever it sends. Returns the
// child's exit code.
int runOnPty(int rows, int cols, const char* term, const std::string& keys, const ChildBody& body) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  int master = -1;
  const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) return -1;
  if (child == 0) {
    ::setenv("TERM", term, 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::_exit(body() ? childPassed : childFailed);
  }
  bool typed = keys.empty();
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      break;
    }
    pollfd fd{master, POLLIN, 0};
    if (::poll(&fd, 1, 20) > 0 && (fd.revents & POLLIN) != 0) {
      char buffer[4096];
      if (::read(master, buffer, sizeof buffer) > 0 && !typed) {
        typed = ::write(master, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
      }
    }
  }
  ::close(master);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Opening the console fails with `message` and leaves the modes as they were.
bool refusedLeavingModes(const std::string& message) {
  termios before{};
  ::tcgetattr(STDIN_FILENO, &before);
  try {
    TerminalConsole console;
  } catch (const FatalError& e) {
    termios after{};
    ::tcgetattr(STDIN_FILENO, &after);
    return e.what() == message && sameModes(before, after);
  }
  return false;
}

TEST(TerminalConsole, RefusesATerminalSmallerThan80x25SayingItsSize) {
  const auto refused = [](const char* size) {
    return [size] {
      return refusedLeavingModes("Not a supported video mode.\nThe terminal is " +
                                 std::string(size) + "; TALLIX needs at least 80x25.");
    };
  };
  EXPECT_EQ(runOnPty(25, 79, "xterm-256color", "", refused("79x25")), childPassed);
  EXPECT_EQ(runOnPty(24, 80, "xterm-256color", "", refused("80x24")), childPassed);
}

TEST(TerminalConsole, RefusesInputThatIsNotATerminal) {
  const auto body = [] {
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, STDIN_FILENO);
    try {
      TerminalConsole console;
    } catch (const FatalError& e) {
      return std::string(e.what()) ==
             "Not a supported video mode.\nStandard input and output are not a terminal.";
    }
    return false;
  };
  EXPECT_EQ(runOnPty(25, 80, "xterm-256color", "", body), childPassed);
}

TEST(TerminalConsole, RefusesATerminalItCannotDrawOnNamingIt) {
  const struct {
    const char* term;
    const char* message;
  } cases[] = {
      {"no-such-terminal",
       "no terminal: TERM is \"no-such-terminal\", a terminal this system does not know"},
      {"dumb", "no terminal: TERM is \"dumb\", a terminal that cannot place the cursor"},
      {"", "no terminal: TERM is not set"},
  };
  for (const auto& c : cases) {
    const auto refused = [&c] { return refusedLeavingModes(c.message); };
    EXPECT_EQ(runOnPty(25, 80, c.term, "", refused), childPassed) << c.term;
  }
}

TEST(TerminalConsole, ReadsPcKeysAndGivesTheTerminalBack) {
  const auto body = [] {
    termios before{};
    ::tcgetattr(STDIN_FILENO, &before);
    TerminalConsole console;
    CellScreen screen;
    screen.put(1, 1, makeCell(0xC9, 0x1E));
    console.present(screen);
    const bool keysRight = console.readKey() == extendedKey(scan::up) &&
                           console.readKey() == plainKey(130) &&
                           console.readKey() == plainKey(keys::backspace);
    termios raw{};
    ::tcgetattr(STDIN_FILENO, &raw);
    console.restore();
    console.restore();  // a second time does nothing
    termios after{};
    ::tcgetattr(STDIN_FILENO, &after);
    const bool wasRaw = (raw.c_lflag & (ICANON | ECHO | ISIG)) == 0 && (raw.c_iflag & IXON) == 0;
    return keysRight && wasRaw && sameModes(before, after);
  };
  EXPECT_EQ(runOnPty(25, 80, "xterm-256color", "\x1b[A\xc3\xa9\x7f", body), childPassed);
}

}  // namespace
}  // namespace tallix::platform
