// The terminal backend as a user meets it, through a pseudo-terminal
// (TERM=xterm-256color): the bytes it sends for a one-cell change, a window
// opening (a framed, filled 10x40 window with its shadow, with its opening
// animation and drawn at once) and a pull-down menu opening, against a full
// repaint of the screen; and the time from a key typed to the end of the
// screen's answer for Esc and for an arrow key, against a plain echo of a
// byte through the same pseudo-terminal, on two kinds of terminal: one that
// does not answer the keyboard question "CSI ? u" (Esc is a lone byte, taken
// after the escape delay) and one that answers it as terminals with the
// progressive keyboard enhancement protocol do (once the backend turns the
// protocol on, Esc comes as "CSI 27 u", whole). The backend runs in a child
// process on the slave side; the parent types, counts and times on the
// master side, and plays the terminal's part of the keyboard protocol.
//
// Last, the whole program through a pseudo-terminal of 80x25 and of 80x24:
// a league night typed key by key (the first night of the season's scenario:
// lanes, scores with subs, the save, the standings and the recap printed),
// each key sent once the program waits for it; the bytes it sends per key on
// 24 rows against 25 say what showing 24 rows of its 25 costs (the scrolls
// of the rows shown, less a row painted).

#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/headless_console.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/terminal/terminal_console.h"
#include "ratio_reporter.h"
#include "shell/app.h"
#include "shell/run_program.h"
#include "shell/start_files.h"
#include "textwin/screen_primitives.h"
#include "textwin/window_stack.h"

namespace {

using namespace tallix;

constexpr const char* benchTerm = "xterm-256color";

// The program's desktop: a menu bar, a shaded background with a few lines of
// text, and a status line.
void paintDesktop(platform::CellScreen& screen) {
  auto write = [&](int row, int col, std::string_view text, std::uint8_t attr) {
    for (char c : text)
      screen.put(row, col++, platform::makeCell(static_cast<std::uint8_t>(c), attr));
  };
  for (int row = 1; row <= platform::screenRows; ++row) {
    for (int col = 1; col <= platform::screenCols; ++col) {
      screen.put(row, col, platform::makeCell(0xB0, 0x17));
    }
  }
  write(1, 1, std::string(80, ' '), 0x70);
  write(1, 3, "File   Weekly   Edit   Print   Options   Quit", 0x70);
  for (int row = 4; row <= 20; row += 2) {
    write(row, 6, "Team " + std::to_string(row) + "   Smith, J.   178  165  201   544", 0x1F);
  }
  write(25, 1, std::string(80, ' '), 0x30);
  write(25, 40, "Press F1 for help F2 for Calculator", 0x30);
}

// The File menu's pull-down as the menu opens it: a framed box with a
// shadow under the bar, its items with their hot letters, the first one
// highlighted.
void openPullDown(textwin::WindowStack& windows, platform::CellScreen& screen) {
  constexpr int box = 0x30, hot = 0x34, highlight = 0x1F;
  windows.openWindow(2, 2, 7, 18, box, 1, 1, 0);
  const char* items[] = {"Load a league", "Save the week", "Data directory", nullptr,
                         "End program"};
  for (int k = 0; k < 5; ++k) {
    const int row = 3 + k;
    if (items[k] == nullptr) {
      textwin::putText(screen, row, 2, box, "\xC3" + std::string(16, '\xC4') + "\xB4");
      continue;
    }
    const int colour = k == 0 ? highlight : box;
    textwin::fillRect(screen, row, 3, 1, 16, colour, ' ');
    textwin::putText(screen, row, 4, colour, items[k]);
    if (k != 0) textwin::putText(screen, row, 4, hot, std::string(1, items[k][0]));
  }
}

// The child: a console on the pty, driven by one-letter commands, each
// answered on the acknowledgement pipe once its output is written.
[[noreturn]] void serve(int commands, int acks) {
  int status = 0;
  try {
    platform::TerminalConsole console;
    platform::SystemClock clock;
    platform::RecordingPrinter printer;
    platform::SystemFileSystem files;
    platform::Platform pc{console, clock, printer, files};
    int snowCheck = 0;  // with the animation
    int soundMode = 0;
    textwin::WindowStack windows(pc, snowCheck, soundMode);
    paintDesktop(pc.screen);
    // As the menus and windows have it.
    pc.screen.setCursorShape(platform::CursorShape::hidden);
    console.present(pc.screen);
    char command = 's';
    [[maybe_unused]] const auto started = ::write(acks, &command, 1);
    bool flip = false;
    while (::read(commands, &command, 1) == 1 && command != 'q') {
      switch (command) {
        case 'c':
          flip = !flip;
          pc.screen.put(12, 40, platform::makeCell(flip ? 'x' : 'y', 0x1F));
          break;
        case 'o':
          windows.openWindow(8, 20, 10, 40, 0x1F, 2, 1, 1);
          windows.printCentred(2, "Weekly processing");
          break;
        case 'p':
          windows.openWindow(8, 20, 10, 40, 0x1F, 2, 1, 0);
          windows.printCentred(2, "Weekly processing");
          break;
        case 'm':
          openPullDown(windows, pc.screen);
          break;
        case 'x':
          windows.closeWindow();
          break;
        case 'k':
          // A key typed on the terminal: the screen answers with a change.
          console.readKey();
          flip = !flip;
          pc.screen.put(12, 40, platform::makeCell(flip ? 'x' : 'y', 0x1F));
          break;
        case 'e': {
          // The yardstick: a byte echoed back as soon as it is read.
          char byte = 0;
          if (::read(STDIN_FILENO, &byte, 1) == 1) {
            [[maybe_unused]] const auto echoed = ::write(STDOUT_FILENO, &byte, 1);
          }
          [[maybe_unused]] const auto done = ::write(acks, &command, 1);
          continue;
        }
        case 'f':
          // A size change: the backend paints the whole screen anew.
          ::raise(SIGWINCH);
          break;
        default:
          break;
      }
      console.present(pc.screen);
      [[maybe_unused]] const auto written = ::write(acks, &command, 1);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "terminal bench child: %s\n", e.what());
    status = 1;
  }
  ::_exit(status);
}

// The terminal's part of the keyboard protocol, on the master side: the
// answer to the keyboard question, where it has the protocol, and whether it
// was then told to send unambiguous keys. A sequence may be split between reads.
class KeyboardProtocol {
 public:
  explicit KeyboardProtocol(bool answers) : answers_(answers) {}

  // Takes what the program sent to the terminal on `master`.
  void take(int master, std::string_view bytes) {
    constexpr std::size_t kept = 8;
    seen_.erase(0, seen_.size() > kept ? seen_.size() - kept : 0);
    seen_ += bytes;
    if (answers_ && !answered_ && seen_.find("\x1b[?u") != std::string::npos) {
      constexpr std::string_view answer = "\x1b[?0u";
      answered_ = ::write(master, answer.data(), answer.size()) == std::ssize(answer);
    }
    if (answered_ && seen_.find("\x1b[>1u") != std::string::npos) unambiguous_ = true;
  }
  bool unambiguous() const { return unambiguous_; }

 private:
  bool answers_ = false;
  bool answered_ = false;
  bool unambiguous_ = false;
  std::string seen_;
};

// The backend in a child process on a pseudo-terminal of 80x25, behind a
// terminal that answers the keyboard question or not.
class PtyBackend {
 public:
  explicit PtyBackend(bool answersKeyboardQuestion) : protocol_(answersKeyboardQuestion) {
    std::array<int, 2> commands{};
    std::array<int, 2> acks{};
    if (::pipe(commands.data()) != 0 || ::pipe(acks.data()) != 0) throw std::runtime_error("pipe");
    winsize size{};
    size.ws_row = platform::screenRows;
    size.ws_col = platform::screenCols;
    child_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (child_ < 0) throw std::runtime_error("forkpty");
    if (child_ == 0) {
      ::close(commands[1]);
      ::close(acks[0]);
      ::setenv("TERM", benchTerm, 1);
      ::setenv("LC_ALL", "C.UTF-8", 1);
      serve(commands[0], acks[1]);
    }
    ::close(commands[0]);
    ::close(acks[1]);
    commands_ = commands[1];
    acks_ = acks[0];
    run(0);  // the start-up and the first paint
    // A first key, with which the backend reads the terminal's answer.
    run('k', "a");
  }
  ~PtyBackend() {
    const char quit = 'q';
    [[maybe_unused]] const auto written = ::write(commands_, &quit, 1);
    ::close(commands_);
    drainUntilClosed();
    int status = 0;
    ::waitpid(child_, &status, 0);
    ::close(acks_);
    ::close(master_);
  }
  PtyBackend(const PtyBackend&) = delete;
  PtyBackend& operator=(const PtyBackend&) = delete;

  // What the terminal sends for the Esc key: the unambiguous form once the
  // backend has turned it on.
  std::string_view escKey() const { return protocol_.unambiguous() ? "\x1b[27u" : "\x1b"; }

  // Sends `command` (0: none, only waits for the start) and returns the
  // bytes the terminal received until the child had done it.
  std::size_t run(char command) { return run(command, {}); }

  // The same, typing `keys` on the terminal once the command is given.
  std::size_t run(char command, std::string_view keys) {
    if (command != 0 && ::write(commands_, &command, 1) != 1) throw std::runtime_error("write");
    if (!keys.empty() && ::write(master_, keys.data(), keys.size()) != std::ssize(keys)) {
      throw std::runtime_error("typing");
    }
    std::size_t bytes = 0;
    for (;;) {
      std::array<pollfd, 2> fds = {{{master_, POLLIN, 0}, {acks_, POLLIN, 0}}};
      if (::poll(fds.data(), fds.size(), 10'000) <= 0) throw std::runtime_error("no answer");
      if ((fds[0].revents & POLLIN) != 0) bytes += readMaster();
      if ((fds[1].revents & POLLIN) != 0) {
        char ack = 0;
        if (::read(acks_, &ack, 1) != 1) throw std::runtime_error("the child ended");
        // What the child wrote before it answered is already on the master.
        while (waitReadable(master_, 0)) bytes += readMaster();
        return bytes;
      }
      if ((fds[0].revents & (POLLHUP | POLLERR)) != 0 && (fds[0].revents & POLLIN) == 0) {
        throw std::runtime_error("the terminal closed");
      }
    }
  }

 private:
  static bool waitReadable(int fd, int timeoutMs) {
    pollfd one{fd, POLLIN, 0};
    return ::poll(&one, 1, timeoutMs) > 0 && (one.revents & POLLIN) != 0;
  }
  std::size_t readMaster() {
    std::array<char, 4096> buffer{};
    const auto got = ::read(master_, buffer.data(), buffer.size());
    if (got <= 0) return 0;
    protocol_.take(master_, std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    return static_cast<std::size_t>(got);
  }
  void drainUntilClosed() {
    while (waitReadable(master_, 1000)) {
      if (::read(master_, std::array<char, 4096>{}.data(), 4096) <= 0) break;
    }
  }

  KeyboardProtocol protocol_;
  pid_t child_ = -1;
  int master_ = -1;
  int commands_ = -1;
  int acks_ = -1;
};

// The season's first night, and the week before it.
const std::filesystem::path seasonFixtures =
    std::filesystem::path(TALLIX_SOURCE_DIR) / "tests/e2e/fixtures/season/new";

// The keys of a scenario's steps ("keys SCRIPT" lines), one by one.
std::vector<platform::Key> stepKeys(const std::filesystem::path& steps) {
  std::ifstream in(steps);
  if (!in) throw std::runtime_error("no " + steps.string());
  std::vector<platform::Key> keys;
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("keys ")) continue;
    for (const platform::Key key : platform::parseKeyScript(line.substr(5))) keys.push_back(key);
  }
  return keys;
}

// What an xterm sends for the key, Esc as the unambiguous keys have it.
std::string terminalBytes(platform::Key key) {
  namespace scan = platform::scan;
  if (!key.extended()) {
    if (key.code == platform::keys::esc) return "\x1b[27u";
    if (key.code == platform::keys::backspace) return "\x7f";
    if (key.code < 0x80) return std::string(1, static_cast<char>(key.code));
    throw std::runtime_error("no terminal bytes for key " + std::to_string(key.code));
  }
  switch (key.scan) {
    case scan::up:
      return "\x1b[A";
    case scan::down:
      return "\x1b[B";
    case scan::right:
      return "\x1b[C";
    case scan::left:
      return "\x1b[D";
    case scan::home:
      return "\x1b[H";
    case scan::end:
      return "\x1b[F";
    case scan::pgUp:
      return "\x1b[5~";
    case scan::pgDn:
      return "\x1b[6~";
    case scan::f1:
      return "\x1bOP";
    case scan::f2:
      return "\x1bOQ";
    default:
      throw std::runtime_error("no terminal bytes for scan code " + std::to_string(key.scan));
  }
}

// The terminal console, saying on a pipe when the program is about to take a key.
class SignallingConsole : public platform::Console {
 public:
  SignallingConsole(platform::TerminalConsole& terminal, int keyWaits)
      : terminal_(terminal), keyWaits_(keyWaits) {}
  void present(const platform::CellScreen& screen) override { terminal_.present(screen); }
  bool keyWaiting() override { return terminal_.keyWaiting(); }
  platform::Key readKey() override {
    const char wait = 'k';
    [[maybe_unused]] const auto written = ::write(keyWaits_, &wait, 1);
    return terminal_.readKey();
  }
  void sound(const platform::Sound& sound) override { terminal_.sound(sound); }
  void animationPause() override { terminal_.animationPause(); }
  void keepInSight(const platform::Sight& sight) override { terminal_.keepInSight(sight); }

 private:
  platform::TerminalConsole& terminal_;
  int keyWaits_;
};

// The child: the whole program in the start directory, on the pty.
[[noreturn]] void runProgram(const std::filesystem::path& startDir, int keyWaits) {
  int status = 0;
  try {
    std::filesystem::current_path(startDir);
    platform::TerminalConsole terminal;
    SignallingConsole console(terminal, keyWaits);
    platform::SystemClock clock;
    platform::RecordingPrinter printer;
    platform::SystemFileSystem files;
    platform::Platform pc{console, clock, printer, files};
    const auto app = std::make_unique<shell::App>(pc);
    shell::runProgram(*app);
  } catch (const platform::ProgramEnd&) {
  } catch (const std::exception& e) {
    std::fprintf(stderr, "terminal bench program: %s\n", e.what());
    status = 1;
  }
  ::_exit(status);
}

// One night typed into the program on a pty of `rows` rows, in a fresh start
// directory holding the week before.
class NightOnPty {
 public:
  explicit NightOnPty(int rows) {
    char pattern[] = "/tmp/tallix-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp");
    dir_ = pattern;
    std::filesystem::copy_file(seasonFixtures / "01Metro.TLX", dir_ / "01Metro.TLX");
    std::ostringstream quiet;
    platform::SystemFileSystem files;
    shell::provideStartFiles(dir_.string() + "/", quiet, files);
    std::array<int, 2> waits{};
    if (::pipe(waits.data()) != 0) throw std::runtime_error("pipe");
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = platform::screenCols;
    child_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (child_ < 0) throw std::runtime_error("forkpty");
    if (child_ == 0) {
      ::close(waits[0]);
      ::setenv("TERM", benchTerm, 1);
      ::setenv("LC_ALL", "C.UTF-8", 1);
      runProgram(dir_, waits[1]);
    }
    ::close(waits[1]);
    waits_ = waits[0];
  }
  ~NightOnPty() {
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    ::close(waits_);
    ::close(master_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  NightOnPty(const NightOnPty&) = delete;
  NightOnPty& operator=(const NightOnPty&) = delete;

  // Types the keys one by one, each once the program waits for it; returns
  // the bytes the program sent in answer to them.
  std::size_t type(const std::vector<platform::Key>& keys) {
    awaitKeyWait();  // the title's
    bytes_ = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const std::string bytes = terminalBytes(keys[k]);
      if (::write(master_, bytes.data(), bytes.size()) != std::ssize(bytes)) {
        throw std::runtime_error("typing");
      }
      // The last key ends the program.
      if (k + 1 < keys.size()) awaitKeyWait();
    }
    int status = 0;
    while (::waitpid(child_, &status, WNOHANG) == 0) drain(10);
    child_ = -1;
    while (drain(0)) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      throw std::runtime_error("the night failed");
    return bytes_;
  }

 private:
  void awaitKeyWait() {
    for (;;) {
      std::array<pollfd, 2> fds = {{{master_, POLLIN, 0}, {waits_, POLLIN, 0}}};
      if (::poll(fds.data(), fds.size(), 10'000) <= 0) throw std::runtime_error("no key wait");
      if ((fds[0].revents & POLLIN) != 0) drain(0);
      if ((fds[1].revents & POLLIN) != 0) {
        char wait = 0;
        if (::read(waits_, &wait, 1) != 1) throw std::runtime_error("the program ended");
        // What it wrote before it waited is on the master already.
        while (drain(0)) {
        }
        return;
      }
      if ((fds[0].revents & (POLLHUP | POLLERR)) != 0) throw std::runtime_error("the pty closed");
    }
  }
  // Reads what is there within timeoutMs; false when nothing was.
  bool drain(int timeoutMs) {
    pollfd fd{master_, POLLIN, 0};
    if (::poll(&fd, 1, timeoutMs) <= 0 || (fd.revents & POLLIN) == 0) return false;
    std::array<char, 4096> buffer{};
    const auto got = ::read(master_, buffer.data(), buffer.size());
    if (got <= 0) return false;
    const std::string_view bytes(buffer.data(), static_cast<std::size_t>(got));
    bytes_ += bytes.size();
    protocol_.take(master_, bytes);
    return true;
  }

  std::filesystem::path dir_;
  pid_t child_ = -1;
  int master_ = -1;
  int waits_ = -1;
  std::size_t bytes_ = 0;
  // The terminal has the unambiguous keys.
  KeyboardProtocol protocol_{true};
};

void measureNight(benchmark::State& state, int rows) {
  const std::vector<platform::Key> keys = stepKeys(seasonFixtures / "run1.steps");
  std::size_t bytes = 0;
  std::size_t typed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    NightOnPty night(rows);
    state.ResumeTiming();
    bytes += night.type(keys);
    typed += keys.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(typed);
}

void measureBytes(benchmark::State& state, PtyBackend& backend, char command, char undo) {
  std::size_t bytes = 0;
  std::size_t operations = 0;
  for (auto _ : state) {
    bytes += backend.run(command);
    ++operations;
    if (undo != 0) {
      state.PauseTiming();
      backend.run(undo);
      state.ResumeTiming();
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(operations);
}

// From the key typed to the child's answer, its output included; the Esc
// key as the terminal sends it when `key` is empty.
void measureKey(benchmark::State& state, PtyBackend& backend, char command, std::string_view key) {
  for (auto _ : state) {
    const std::string_view typedKey = key.empty() ? backend.escKey() : key;
    const auto typed = std::chrono::steady_clock::now();
    backend.run(command, typedKey);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - typed).count());
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tallix::bench::RatioReporter reporter;
  {
    PtyBackend backend(false);
    PtyBackend answering(true);
    const auto bytes = [&](const char* name, char command, char undo) {
      benchmark::RegisterBenchmark(name, [&backend, command, undo](benchmark::State& state) {
        measureBytes(state, backend, command, undo);
      });
    };
    bytes("fullRepaint", 'f', 0);
    bytes("oneCellChange", 'c', 0);
    bytes("windowOpening", 'o', 'x');
    bytes("windowAtOnce", 'p', 'x');
    bytes("pullDownOpening", 'm', 'x');
    const auto key = [&](const char* name, PtyBackend& on, char command, std::string_view typed) {
      benchmark::RegisterBenchmark(
          name,
          [&on, command, typed](benchmark::State& state) { measureKey(state, on, command, typed); })
          ->UseManualTime()
          ->Unit(benchmark::kMicrosecond);
    };
    key("rawEcho", backend, 'e', "a");
    key("keyEsc", backend, 'k', "");
    key("keyUp", backend, 'k', "\x1b[A");
    key("rawEchoAnswering", answering, 'e', "a");
    key("keyEscAnswering", answering, 'k', "");
    key("keyUpAnswering", answering, 'k', "\x1b[A");
    for (const int rows : {25, 24}) {
      benchmark::RegisterBenchmark(("nightKeys/80x" + std::to_string(rows)).c_str(),
                                   [rows](benchmark::State& state) { measureNight(state, rows); })
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
  }
  benchmark::Shutdown();

  using tallix::bench::Figure;
  std::printf("\nbytes sent (%s), against a full repaint:\n", benchTerm);
  for (const char* name : {"oneCellChange", "windowOpening", "windowAtOnce", "pullDownOpening"}) {
    const auto sent = reporter.figure(name, Figure::bytes);
    const auto ratio = reporter.ratio(name, "fullRepaint", Figure::bytes);
    if (sent && ratio)
      std::printf("  %-16s %8.0f bytes  %6.3f of a full repaint\n", name, *sent, *ratio);
  }
  const auto keys = [&](const char* heading, const char* echo,
                        std::initializer_list<const char*> names) {
    std::printf("\nkey to the end of the answer, against a plain echo, %s:\n", heading);
    for (const char* name : names) {
      const auto time = reporter.figure(name, Figure::wallTime);
      const auto ratio = reporter.ratio(name, echo, Figure::wallTime);
      if (time && ratio)
        std::printf("  %-16s %8.2f ms  %8.1f x a plain echo\n", name, *time * 1e3, *ratio);
    }
  };
  keys("a terminal that does not answer the keyboard question", "rawEcho", {"keyEsc", "keyUp"});
  keys("a terminal that answers it", "rawEchoAnswering", {"keyEscAnswering", "keyUpAnswering"});
  const auto perKey = [&](const char* name) { return reporter.figure(name, Figure::bytes); };
  if (const auto r = reporter.ratio("nightKeys/80x24", "nightKeys/80x25", Figure::bytes)) {
    std::printf(
        "\nbytes sent per key of a league night, 80x24 against 80x25 (at most 1.1 wanted):\n");
    std::printf("  80x25 %8.1f bytes, 80x24 %8.1f bytes: %6.3f\n", *perKey("nightKeys/80x25"),
                *perKey("nightKeys/80x24"), *r);
  }
  return 0;
}
