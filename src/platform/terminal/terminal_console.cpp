#include "platform/terminal/terminal_console.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/bell_policy.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/key_decoder.h"
#include "platform/screen_diff.h"
#include "platform/terminal_style.h"

// The wide-character curses API (cchar_t, mvwadd_wchnstr).
#define NCURSES_WIDECHAR 1
#if __has_include(<ncursesw/curses.h>)
#include <ncursesw/curses.h>
#else
#include <curses.h>
#endif

namespace tallix::platform {
namespace {

using Clock = std::chrono::steady_clock;

// Short, so that Esc answers at once; long enough for a sequence that
// arrives in two reads over a slow line.
constexpr auto escapeDelay = std::chrono::milliseconds(50);
// A window opens in at most about 25 steps: the whole animation stays well
// under a tenth of a second.
constexpr long animationPauseNanoseconds = 2'000'000;

constexpr std::string_view unsupportedVideoMode = "Not a supported video mode.";
constexpr std::array<std::string_view, 2> kTooSmallNotice = {"Please make the terminal at least",
                                                             "80 columns by 25 rows to go on."};

// Signals after which the terminal must be given back: the terminating ones
// (the terminal does not send them in raw mode, but kill does) and the crashes.
constexpr std::array<int, 9> kRestoringSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                                  SIGBUS,  SIGFPE, SIGILL, SIGABRT};

// What a signal handler needs to give the terminal back. It does not change
// while it is published.
struct SignalRecord {
  termios original{};
  std::array<char, 256> reset{};
  std::size_t resetLength = 0;
  int wakeFd = -1;
  std::array<struct sigaction, kRestoringSignals.size()> previous{};
  std::array<bool, kRestoringSignals.size()> installed{};
};

// The one piece of process-wide state: a signal handler can reach nothing
// else. Points at the open console's record, or is null.
std::atomic<const SignalRecord*> activeRecord{nullptr};

// Async-signal-safe: write(), tcsetattr() and sigaction() only.
void restoreOnSignal(int signalNumber) {
  const int savedErrno = errno;
  const SignalRecord* record = activeRecord.exchange(nullptr);
  bool passedOn = false;
  if (record != nullptr) {
    if (record->resetLength > 0) {
      [[maybe_unused]] const auto written =
          ::write(STDOUT_FILENO, record->reset.data(), record->resetLength);
    }
    ::tcsetattr(STDIN_FILENO, TCSANOW, &record->original);
    for (std::size_t i = 0; i < kRestoringSignals.size(); ++i) {
      if (kRestoringSignals[i] == signalNumber && record->installed[i]) {
        ::sigaction(signalNumber, &record->previous[i], nullptr);
        passedOn = true;
      }
    }
  }
  if (!passedOn) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigaction(signalNumber, &fallback, nullptr);
  }
  // Delivered again when the handler returns, now to the previous action.
  ::raise(signalNumber);
  errno = savedErrno;
}

void noteResize(int) {
  const int savedErrno = errno;
  if (const SignalRecord* record = activeRecord.load(); record != nullptr) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(record->wakeFd, &byte, 1);
  }
  errno = savedErrno;
}

bool isUtf8Locale() {
  return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

std::optional<winsize> terminalSize() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return std::nullopt;
  return size;
}

bool largeEnough(int rows, int cols) {
  return rows >= screenRows && cols >= screenCols;
}

// A terminfo string capability, or empty.
std::string capability(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

// Terminals known to take the cursor shape sequence (DECSCUSR) without
// saying so in their terminfo entry.
bool takesShapeSequence(std::string_view term) {
  for (std::string_view family : {"xterm", "tmux", "screen", "rxvt-unicode", "alacritty", "foot",
                                  "kitty", "vte", "gnome", "konsole"}) {
    if (term.starts_with(family)) return true;
  }
  return false;
}

// The cursor shape sequence: 3 a blinking underline for the thin (insert)
// cursor, 1 a blinking block for overwrite, 0 the terminal's own.
std::string shapeSequence(int shape) {
  return "\x1b[" + std::to_string(shape) + " q";
}

struct CellLook {
  attr_t attributes = A_NORMAL;
  short pair = 0;
};

class CursesDisplay : public CellDisplay {
 public:
  explicit CursesDisplay(const std::array<CellLook, 256>& looks) : looks_(looks) {}
  void paint(int row, int first, std::span<const Cell> cells) override {
    std::array<cchar_t, screenCols> line{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const CellLook& look = looks_[cellAttr(cells[i])];
      wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(cellChar(cells[i]))), L'\0'};
      setcchar(&line[i], text, look.attributes, look.pair, nullptr);
    }
    mvwadd_wchnstr(stdscr, row - 1, first - 1, line.data(), static_cast<int>(cells.size()));
  }

 private:
  const std::array<CellLook, 256>& looks_;
};

}  // namespace

struct TerminalConsole::State {
  SCREEN* terminal = nullptr;
  bool open = false;
  int wakeRead = -1;
  int wakeWrite = -1;
  // Published while curses starts (terminal modes only), then the full one.
  SignalRecord startRecord;
  SignalRecord record;
  struct sigaction previousWinch {};
  bool winchInstalled = false;

  ColourDepth depth = ColourDepth::none;
  std::array<CellLook, 256> looks{};
  bool shapes = false;
  std::string shapeFormat;  // the terminfo Ss capability, or empty for DECSCUSR itself
  std::string shapeReset;
  std::optional<CursorShape> shownShape;

  std::array<Cell, screenCells> shown{};
  CellScreen last;
  bool repaintAll = true;
  bool tooSmall = false;
  KeyDecoder decoder;
  Clock::time_point heldSince;
  BellPolicy bell;

  void startSignals();
  void stopSignals();
  void startCurses();
  void chooseColours();
  void chooseCursorShapes();
  void fillResetBytes();
  void paint(const CellScreen& screen);
  void placeCursor(const CellScreen& screen);
  void sendShape(CursorShape shape);
  void showNotice(int rows, int cols);
  void onResize();
  void pump(int timeoutMs);
  bool fetch(bool block);
  void close();
};

void TerminalConsole::State::startSignals() {
  for (std::size_t i = 0; i < kRestoringSignals.size(); ++i) {
    ::sigaction(kRestoringSignals[i], nullptr, &startRecord.previous[i]);
    // A signal the caller ignores (nohup) stays ignored.
    startRecord.installed[i] = startRecord.previous[i].sa_handler != SIG_IGN;
  }
  activeRecord.store(&startRecord);
  struct sigaction action {};
  action.sa_handler = restoreOnSignal;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kRestoringSignals.size(); ++i) {
    if (startRecord.installed[i]) ::sigaction(kRestoringSignals[i], &action, nullptr);
  }
  struct sigaction winch {};
  winch.sa_handler = noteResize;
  sigemptyset(&winch.sa_mask);
  winch.sa_flags = SA_RESTART;
  winchInstalled = ::sigaction(SIGWINCH, &winch, &previousWinch) == 0;
}

void TerminalConsole::State::stopSignals() {
  activeRecord.store(nullptr);
  const SignalRecord& saved = startRecord;
  for (std::size_t i = 0; i < kRestoringSignals.size(); ++i) {
    if (saved.installed[i]) ::sigaction(kRestoringSignals[i], &saved.previous[i], nullptr);
  }
  if (winchInstalled) ::sigaction(SIGWINCH, &previousWinch, nullptr);
  winchInstalled = false;
}

void TerminalConsole::State::startCurses() {
  // Our handlers are in place first, so curses installs none of its own.
  use_tioctl(TRUE);
  terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) {
    const char* term = std::getenv("TERM");
    throw FatalError(term == nullptr ? std::string("no terminal: TERM is not set")
                                     : "no terminal: TERM is \"" + std::string(term) + "\"");
  }
  set_term(terminal);
  raw();
  noecho();
  nonl();
  // Curses must not cut a repaint short because keys are waiting: it never
  // reads the keyboard here, the KeyDecoder does.
  typeahead(-1);
  intrflush(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  chooseColours();
  chooseCursorShapes();
}

void TerminalConsole::State::chooseColours() {
  depth = ColourDepth::none;
  if (has_colors() && start_color() == OK) {
    if (COLORS >= 16 && COLOR_PAIRS >= 129) {
      depth = ColourDepth::sixteen;
    } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
      depth = ColourDepth::eight;
    }
  }
  if (depth != ColourDepth::none) {
    // Pair 0 is light grey on black, also for the area beyond 80x25.
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    const int foregrounds = depth == ColourDepth::sixteen ? 16 : 8;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < foregrounds; ++fg) {
        const TerminalStyle style{fg, bg, false, false, false};
        const int pair = colourPair(style, depth);
        if (pair != 0)
          init_pair(static_cast<short>(pair), static_cast<short>(fg), static_cast<short>(bg));
      }
    }
  }
  for (int attribute = 0; attribute < 256; ++attribute) {
    const TerminalStyle style = terminalStyle(static_cast<std::uint8_t>(attribute), depth);
    CellLook& look = looks[attribute];
    look.attributes = A_NORMAL;
    if (style.bold) look.attributes |= A_BOLD;
    if (style.blink) look.attributes |= A_BLINK;
    if (style.reverse) look.attributes |= A_REVERSE;
    look.pair = static_cast<short>(colourPair(style, depth));
  }
}

void TerminalConsole::State::chooseCursorShapes() {
  shapeFormat = capability("Ss");
  const char* term = std::getenv("TERM");
  shapes = !shapeFormat.empty() || (term != nullptr && takesShapeSequence(term));
  // Ss leaves the reset to Se, which some entries set to a steady block; the
  // terminal's own shape is 0.
  shapeReset = shapes ? shapeSequence(0) : std::string();
}

void TerminalConsole::State::fillResetBytes() {
  record = startRecord;
  std::string bytes = capability("sgr0") + capability("cnorm") + shapeReset + capability("rmcup");
  if (bytes.size() > record.reset.size()) bytes.clear();
  std::memcpy(record.reset.data(), bytes.data(), bytes.size());
  record.resetLength = bytes.size();
  activeRecord.store(&record);
}

void TerminalConsole::State::paint(const CellScreen& screen) {
  const auto runs = repaintAll ? wholeScreenRuns() : changedRuns(shown, screen.cells());
  CursesDisplay display(looks);
  paintRuns(runs, screen.cells(), display);
  std::copy(screen.cells().begin(), screen.cells().end(), shown.begin());
  repaintAll = false;
  placeCursor(screen);
  doupdate();
}

void TerminalConsole::State::placeCursor(const CellScreen& screen) {
  const int row = std::clamp(screen.cursorRow(), 1, screenRows);
  const int col = std::clamp(screen.cursorCol(), 1, screenCols);
  wmove(stdscr, row - 1, col - 1);
  wnoutrefresh(stdscr);
  curs_set(screen.cursorShape() == CursorShape::hidden ? 0 : 1);
  if (screen.cursorShape() != CursorShape::hidden) sendShape(screen.cursorShape());
}

void TerminalConsole::State::sendShape(CursorShape shape) {
  if (!shapes || shownShape == shape) return;
  shownShape = shape;
  const int code = shape == CursorShape::thin ? 3 : 1;
  if (!shapeFormat.empty()) {
    putp(tiparm(shapeFormat.c_str(), code));
  } else {
    putp(shapeSequence(code).c_str());
  }
}

void TerminalConsole::State::showNotice(int rows, int cols) {
  werase(stdscr);
  wattrset(stdscr, A_NORMAL);
  const int top = std::max(0, (rows - static_cast<int>(kTooSmallNotice.size())) / 2);
  for (std::size_t i = 0; i < kTooSmallNotice.size(); ++i) {
    const std::string_view text = kTooSmallNotice[i];
    const int left = std::max(0, (cols - static_cast<int>(text.size())) / 2);
    mvwaddnstr(stdscr, top + static_cast<int>(i), left, text.data(),
               std::min(static_cast<int>(text.size()), cols));
  }
  curs_set(0);
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalConsole::State::onResize() {
  char drain[64];
  while (::read(wakeRead, drain, sizeof drain) > 0) {
  }
  const auto size = terminalSize();
  if (!size) return;
  resize_term(size->ws_row, size->ws_col);
  if (!largeEnough(size->ws_row, size->ws_col)) {
    // Keys typed at the notice would act on a screen nobody sees.
    tooSmall = true;
    decoder.clear();
    showNotice(size->ws_row, size->ws_col);
    return;
  }
  tooSmall = false;
  repaintAll = true;
  werase(stdscr);
  clearok(curscr, TRUE);
  paint(last);
}

void TerminalConsole::State::pump(int timeoutMs) {
  std::array<pollfd, 2> fds = {{{STDIN_FILENO, POLLIN, 0}, {wakeRead, POLLIN, 0}}};
  if (::poll(fds.data(), fds.size(), timeoutMs) <= 0) return;
  if ((fds[1].revents & POLLIN) != 0) onResize();
  if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) return;
  std::array<char, 256> bytes{};
  const auto got = ::read(STDIN_FILENO, bytes.data(), bytes.size());
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (got <= 0) throw FatalError("The terminal was closed.");
  if (tooSmall) return;
  decoder.feed(std::string_view(bytes.data(), static_cast<std::size_t>(got)));
  if (decoder.incomplete()) heldSince = Clock::now();
}

// Brings decoded keys in; with `block`, waits until there is one.
bool TerminalConsole::State::fetch(bool block) {
  pump(0);
  while (!decoder.keyReady()) {
    if (decoder.incomplete()) {
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(heldSince + escapeDelay - Clock::now());
      if (left.count() <= 0) {
        decoder.expire();
      } else {
        pump(static_cast<int>(left.count()));
      }
    } else if (block) {
      pump(-1);
    } else {
      return false;
    }
  }
  return true;
}

void TerminalConsole::State::close() {
  if (terminal != nullptr) {
    endwin();
    if (!shapeReset.empty()) {
      [[maybe_unused]] const auto written =
          ::write(STDOUT_FILENO, shapeReset.data(), shapeReset.size());
    }
  }
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &startRecord.original);
  stopSignals();
  if (terminal != nullptr) delscreen(terminal);
  terminal = nullptr;
  if (wakeRead >= 0) ::close(wakeRead);
  if (wakeWrite >= 0) ::close(wakeWrite);
  wakeRead = wakeWrite = -1;
}

TerminalConsole::TerminalConsole() : state_(std::make_unique<State>()) {
  State& s = *state_;
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    throw FatalError(std::string(unsupportedVideoMode));
  }
  const auto size = terminalSize();
  if (!size || !largeEnough(size->ws_row, size->ws_col)) {
    throw FatalError(std::string(unsupportedVideoMode));
  }
  if (activeRecord.load() != nullptr) throw std::logic_error("a terminal console is open already");
  if (::tcgetattr(STDIN_FILENO, &s.startRecord.original) != 0) {
    throw FatalError(std::string(unsupportedVideoMode));
  }
  std::array<int, 2> pipeEnds{};
  if (::pipe2(pipeEnds.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    throw FatalError("no terminal: " + std::string(std::strerror(errno)));
  }
  s.wakeRead = pipeEnds[0];
  s.wakeWrite = pipeEnds[1];
  s.startRecord.wakeFd = s.wakeWrite;

  // The cells are UTF-8 on the terminal whatever the locale says.
  std::setlocale(LC_CTYPE, "");
  if (!isUtf8Locale()) std::setlocale(LC_CTYPE, "C.UTF-8");

  s.startSignals();
  try {
    s.startCurses();
  } catch (...) {
    s.close();
    throw;
  }
  s.fillResetBytes();
  s.open = true;
  // The terminal may have changed size while curses started.
  s.onResize();
}

TerminalConsole::~TerminalConsole() {
  restore();
}

void TerminalConsole::restore() {
  if (!state_->open) return;
  state_->open = false;
  state_->close();
}

void TerminalConsole::present(const CellScreen& screen) {
  State& s = *state_;
  if (!s.open) return;
  s.bell.interrupt();
  s.last = screen;
  // A resize noted since the last key wait is taken first.
  std::array<pollfd, 1> wake = {{{s.wakeRead, POLLIN, 0}}};
  if (::poll(wake.data(), wake.size(), 0) > 0) {
    s.onResize();
    return;
  }
  if (!s.tooSmall) s.paint(screen);
}

bool TerminalConsole::keyWaiting() {
  State& s = *state_;
  if (!s.open) return false;
  s.bell.interrupt();
  return s.fetch(false);
}

void TerminalConsole::waitForKey() {
  State& s = *state_;
  if (!s.open) throw FatalError("The terminal was closed.");
  s.bell.interrupt();
  s.fetch(true);
}

Key TerminalConsole::readKey() {
  waitForKey();
  return *state_->decoder.next();
}

void TerminalConsole::sound(const Sound& sound) {
  State& s = *state_;
  if (s.open && s.bell.ring(sound)) beep();
}

void TerminalConsole::animationPause() {
  state_->bell.interrupt();
  const timespec pause{0, animationPauseNanoseconds};
  ::nanosleep(&pause, nullptr);
}

}  // namespace tallix::platform
