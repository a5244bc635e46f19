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

// What the terminal on the master side does: the keys it types once the
// child has drawn something (or, for a terminal that answers the keyboard
// question, once the child has turned its unambiguous keys on), and all that
// the child sent it.
struct PtyTerminal {
  std::string keys;
  bool answersKeyboardQuestion = false;
  std::string received;
};

// Runs `body` in a child process whose standard input and output are a new
// pseudo-terminal of rows x cols, with TERM set, against `terminal`. Returns
// the child's exit code, or -1 when it did not exit (a signal ended it).
int runOnPty(int rows, int cols, const char* term, PtyTerminal& terminal, const ChildBody& body) {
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
  bool typed = terminal.keys.empty();
  bool answered = false;
  const auto type = [&](std::string_view bytes) {
    return ::write(master, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  };
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const auto readSome = [&] {
    pollfd fd{master, POLLIN, 0};
    if (::poll(&fd, 1, 20) <= 0 || (fd.revents & POLLIN) == 0) return;
    char buffer[4096];
    const auto got = ::read(master, buffer, sizeof buffer);
    if (got > 0) terminal.received.append(buffer, static_cast<std::size_t>(got));
  };
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      break;
    }
    readSome();
    if (terminal.answersKeyboardQuestion && !answered &&
        terminal.received.find("\x1b[?u") != std::string::npos) {
      answered = type("\x1b[?0u");
    }
    const bool ready = terminal.answersKeyboardQuestion
                           ? terminal.received.find("\x1b[>1u") != std::string::npos
                           : !terminal.received.empty();
    if (!typed && ready) typed = type(terminal.keys);
  }
  readSome();
  ::close(master);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int runOnPty(int rows, int cols, const char* term, const std::string& keys, const ChildBody& body) {
  PtyTerminal terminal{keys, false, {}};
  return runOnPty(rows, cols, term, terminal, body);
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

TEST(TerminalConsole, RefusesATerminalSmallerThan80x24SayingItsSize) {
  const auto refused = [](const char* size) {
    return [size] {
      return refusedLeavingModes("Not a supported video mode.\nThe terminal is " +
                                 std::string(size) + "; TALLIX needs at least 80x24.");
    };
  };
  EXPECT_EQ(runOnPty(25, 79, "xterm-256color", "", refused("79x25")), childPassed);
  EXPECT_EQ(runOnPty(23, 80, "xterm-256color", "", refused("80x23")), childPassed);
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

// The child's part for the keyboard tests: reads one key, which must be Esc,
// then ends as `end` says.
ChildBody readsEsc(const std::function<void(TerminalConsole&)>& end) {
  return [end] {
    TerminalConsole console;
    CellScreen screen;
    console.present(screen);
    const bool esc = console.readKey() == plainKey(keys::esc);
    end(console);
    return esc;
  };
}

TEST(TerminalConsole, TurnsUnambiguousKeysOnWhereTheTerminalAnswersAndOffAtTheEnd) {
  PtyTerminal terminal{"\x1b[27u", true, {}};
  EXPECT_EQ(runOnPty(25, 80, "xterm-256color", terminal,
                     readsEsc([](TerminalConsole& console) { console.restore(); })),
            childPassed);
  const std::string& sent = terminal.received;
  const std::size_t question = sent.find("\x1b[?u");
  const std::size_t on = sent.find("\x1b[>1u");
  const std::size_t off = sent.find("\x1b[<u");
  ASSERT_NE(question, std::string::npos);
  ASSERT_NE(on, std::string::npos);
  ASSERT_NE(off, std::string::npos);
  EXPECT_LT(question, on);
  EXPECT_LT(on, off);
  // Off while the program's screen is still there: the terminal keeps the
  // flags of each screen apart.
  EXPECT_LT(off, sent.find("\x1b[?1049l"));
}

// The title's windows open before the program first waits for a key: the
// terminal's answer, already there, is taken during the first pause, so that
// an Esc typed over the title comes unambiguous too.
TEST(TerminalConsole, TakesTheKeyboardAnswerDuringAnOpeningAnimation) {
  PtyTerminal terminal{"\x1b[27u", true, {}};
  const auto body = [] {
    TerminalConsole console;
    // Time for the terminal's answer to arrive, read by nothing yet.
    ::usleep(500'000);
    // A step of the animation.
    CellScreen screen;
    console.present(screen);
    console.animationPause();
    constexpr std::string_view drawn = "[title drawn]";
    [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, drawn.data(), drawn.size());
    const bool esc = console.readKey() == plainKey(keys::esc);
    console.restore();
    return esc;
  };
  EXPECT_EQ(runOnPty(24, 80, "xterm-256color", terminal, body), childPassed);
  const std::size_t on = terminal.received.find("\x1b[>1u");
  ASSERT_NE(on, std::string::npos);
  EXPECT_LT(on, terminal.received.find("[title drawn]"));
}

TEST(TerminalConsole, TurnsUnambiguousKeysOffOnASignal) {
  PtyTerminal terminal{"\x1b[27u", true, {}};
  runOnPty(25, 80, "xterm-256color", terminal, readsEsc([](TerminalConsole&) { ::raise(SIGINT); }));
  const std::size_t on = terminal.received.find("\x1b[>1u");
  ASSERT_NE(on, std::string::npos);
  EXPECT_NE(terminal.received.find("\x1b[<u", on), std::string::npos);
}

TEST(TerminalConsole, KeepsTheLegacyKeysWhereTheTerminalDoesNotAnswer) {
  PtyTerminal terminal{"\x1b", false, {}};
  EXPECT_EQ(runOnPty(25, 80, "xterm-256color", terminal,
                     readsEsc([](TerminalConsole& console) { console.restore(); })),
            childPassed);
  EXPECT_NE(terminal.received.find("\x1b[?u"), std::string::npos);
  EXPECT_EQ(terminal.received.find("\x1b[>1u"), std::string::npos);
  EXPECT_EQ(terminal.received.find("\x1b[<u"), std::string::npos);
}

// Without a screen of its own to give back, the terminal is left clean: no
// picture of the program stays above the shell's prompt.
TEST(TerminalConsole, LeavesATerminalWithoutAScreenOfItsOwnClean) {
  const auto paintsThenEnds = [] {
    TerminalConsole console;
    CellScreen screen;
    screen.put(1, 1, makeCell('X', 0x1E));
    console.present(screen);
    console.restore();
    return true;
  };
  for (const char* term : {"vt100", "linux"}) {
    PtyTerminal terminal;
    EXPECT_EQ(runOnPty(25, 80, term, terminal, paintsThenEnds), childPassed) << term;
    EXPECT_TRUE(terminal.received.ends_with("\x1b[H\x1b[J")) << term;
  }
}

}  // namespace
}  // namespace tallix::platform
