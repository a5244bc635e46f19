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
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/bell_policy.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/key_decoder.h"
#include "platform/screen_diff.h"
#include "platform/terminal/terminal_painter.h"
#include "platform/terminal/terminfo.h"
#include "platform/terminal_style.h"

namespace tallix::platform {
namespace {

using Clock = std::chrono::steady_clock;

// A window opens in at most about 25 steps: the whole animation stays well
// under a tenth of a second.
constexpr long animationPauseNanoseconds = 2'000'000;

constexpr std::string_view unsupportedVideoMode = "Not a supported video mode.";

// The progressive keyboard enhancement protocol: the question whether the
// terminal has it (answered "CSI ? flags u" by those that do, ignored by the
// others), and its "disambiguate" flag pushed on and popped off again. With
// it Esc comes as "CSI 27 u", a whole sequence that needs no escape delay.
constexpr std::string_view keyboardQuestion = "\x1b[?u";
constexpr std::string_view unambiguousKeysOn = "\x1b[>1u";
constexpr std::string_view unambiguousKeysOff = "\x1b[<u";
constexpr std::array<std::string_view, 2> kTooSmallNotice = {"Please make the terminal at least",
                                                             "80 columns by 24 rows to go on."};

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
  // Where a hang-up or termination is noted for the next key wait (the
  // console's own flag), or null while the console starts.
  std::atomic<int>* endRequest = nullptr;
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

// A hang-up or termination ends the program at its next key wait, once what
// is unsaved has been kept; a second one before that ends it at once.
void requestEnd(int signalNumber) {
  const int savedErrno = errno;
  const SignalRecord* record = activeRecord.load();
  int none = 0;
  if (record != nullptr && record->endRequest != nullptr &&
      record->endRequest->compare_exchange_strong(none, signalNumber)) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(record->wakeFd, &byte, 1);
    errno = savedErrno;
    return;
  }
  errno = savedErrno;
  restoreOnSignal(signalNumber);
}

bool endsAtNextKey(int signalNumber) {
  return signalNumber == SIGHUP || signalNumber == SIGTERM;
}

void noteResize(int) {
  const int savedErrno = errno;
  if (const SignalRecord* record = activeRecord.load(); record != nullptr) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(record->wakeFd, &byte, 1);
  }
  errno = savedErrno;
}

std::optional<winsize> terminalSize() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return std::nullopt;
  return size;
}

// The video-mode message, then in a second line what was found.
FatalError unsupportedMode(const std::string& found) {
  return FatalError(std::string(unsupportedVideoMode) + "\n" + found);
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

// NO_COLOR (set and not empty) asks for a terminal without colour.
ColourDepth colourDepth(const Terminfo& info) {
  const char* noColour = std::getenv("NO_COLOR");
  if (noColour != nullptr && *noColour != '\0') return ColourDepth::none;
  const int colours = info.number("colors");
  if (info.text("setaf").empty() || info.text("setab").empty()) return ColourDepth::none;
  if (colours >= 16) return ColourDepth::sixteen;
  if (colours >= 8) return ColourDepth::eight;
  return ColourDepth::none;
}

TerminalCodes terminalCodes(const Terminfo& info, ColourDepth depth) {
  TerminalCodes codes;
  codes.moveTo = [cup = info.text("cup")](int row, int col) {
    return Terminfo::format(cup, row - 1, col - 1);
  };
  if (std::string cuf = info.text("cuf"); !cuf.empty()) {
    codes.moveRight = [cuf](int count) { return Terminfo::format(cuf, count); };
  }
  // Erasing keeps the colour only on a terminal with background colour erase.
  if (std::string ech = info.text("ech"); !ech.empty() && info.flag("bce")) {
    codes.eraseChars = [ech](int count) { return Terminfo::format(ech, count); };
  }
  if (std::string csr = info.text("csr"); !csr.empty()) {
    codes.scrollRegion = [csr](int top, int bottom) {
      return Terminfo::format(csr, top - 1, bottom - 1);
    };
  }
  codes.scrollForward = info.text("ind");
  codes.scrollReverse = info.text("ri");
  codes.clear = info.text("clear");
  codes.reset = info.text("sgr0");
  codes.bold = info.text("bold");
  codes.blink = info.text("blink");
  codes.reverse = info.text("rev");
  codes.underline = info.text("smul");
  if (depth != ColourDepth::none) {
    const std::string setaf = info.text("setaf");
    const std::string setab = info.text("setab");
    const int foregrounds = depth == ColourDepth::sixteen ? 16 : 8;
    for (int colour = 0; colour < foregrounds; ++colour)
      codes.foreground[static_cast<std::size_t>(colour)] = Terminfo::format(setaf, colour);
    for (int colour = 0; colour < 8; ++colour)
      codes.background[static_cast<std::size_t>(colour)] = Terminfo::format(setab, colour);
  }
  return codes;
}

// Raw mode: keys arrive one by one as typed, with no echo, no line editing,
// no signals and no flow control; output is left as it was.
termios rawModes(const termios& original) {
  termios raw = original;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

// Writes all of bytes; a terminal gone away is noticed by the next key read.
void writeToTerminal(std::string_view bytes) {
  SystemFileSystem system;
  writeAll(system, STDOUT_FILENO, bytes);
}

}  // namespace

struct TerminalConsole::State {
  bool open = false;
  int wakeRead = -1;
  int wakeWrite = -1;
  // Published while the console starts (terminal modes only), then the full one.
  SignalRecord startRecord;
  SignalRecord record;
  // The one published once the terminal sends unambiguous keys: its reset
  // turns them off too.
  SignalRecord unambiguousRecord;
  struct sigaction previousWinch {};
  bool winchInstalled = false;
  bool rawMode = false;
  std::atomic<int> endRequest{0};

  std::optional<Terminfo> info;
  std::optional<TerminalPainter> painter;
  std::string enterScreen;  // smcup: the screen of its own, given back at the end
  std::string leaveScreen;
  std::string clearScreen;
  bool unambiguousKeys = false;
  std::string hideCursor;
  std::string showCursor;
  std::string bellCode;
  std::optional<bool> cursorShown;
  bool shapes = false;
  std::string shapeFormat;  // the terminfo Ss capability, or empty for DECSCUSR itself
  std::string shapeReset;
  std::optional<CursorShape> shownShape;
  TerminalSize size;
  bool lastCellScrolls = false;

  // What the toolkit keeps in sight, where the screen stood at the last
  // paint, and what the terminal shows.
  Sight sight;
  ScreenView view;
  TerminalPicture shown;
  CellScreen last;
  bool repaintAll = true;
  bool tooSmall = false;
  KeyDecoder decoder;
  Clock::time_point heldSince;
  BellPolicy bell;

  void startSignals();
  void stopSignals();
  void startTerminal();
  void chooseCursorShapes();
  std::string resetBytes() const;
  void publishReset(SignalRecord& target);
  void useUnambiguousKeys();
  void flush();
  void paint(const CellScreen& screen);
  void placeCursor(const CellScreen& screen);
  std::uint8_t marginAttribute() const;
  void sendShape(CursorShape shape);
  void showNotice();
  void onResize();
  bool takeInput(int timeoutMs);
  void pump(int timeoutMs);
  void throwIfEndRequested();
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
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kRestoringSignals.size(); ++i) {
    action.sa_handler = endsAtNextKey(kRestoringSignals[i]) ? requestEnd : restoreOnSignal;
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

void TerminalConsole::State::startTerminal() {
  std::string problem;
  auto loaded = Terminfo::load(problem);
  if (!loaded) throw FatalError("no terminal: " + problem);
  info.emplace(std::move(*loaded));
  const ColourDepth depth = colourDepth(*info);
  painter.emplace(terminalCodes(*info, depth), depth);
  enterScreen = info->text("smcup");
  leaveScreen = info->text("rmcup");
  clearScreen = info->text("clear");
  hideCursor = info->text("civis");
  showCursor = info->text("cnorm");
  bellCode = info->text("bel");
  if (bellCode.empty()) bellCode = "\a";
  lastCellScrolls = info->flag("am") && !info->flag("xenl");
  chooseCursorShapes();
  const termios raw = rawModes(startRecord.original);
  if (::tcsetattr(STDIN_FILENO, TCSADRAIN, &raw) != 0) {
    throw FatalError("no terminal: " + std::string(std::strerror(errno)));
  }
  rawMode = true;
  // The keyboard question goes after the screen is taken: a terminal keeps
  // the keyboard's flags for each of its screens.
  painter->sendControl(enterScreen + std::string(keyboardQuestion));
}

void TerminalConsole::State::chooseCursorShapes() {
  shapeFormat = info->text("Ss");
  const char* term = std::getenv("TERM");
  shapes = !shapeFormat.empty() || (term != nullptr && takesShapeSequence(term));
  // Ss leaves the reset to Se, which some entries set to a steady block; the
  // terminal's own shape is 0.
  shapeReset = shapes ? shapeSequence(0) : std::string();
}

// What gives the terminal back: the plain colours, the cursor and its shape,
// the keyboard as it was, and the screen under the program's, or, on a
// terminal without a screen of its own, a clean one, so that the shell's
// prompt does not come up under the program's last picture.
std::string TerminalConsole::State::resetBytes() const {
  return info->text("sgr0") + showCursor + shapeReset +
         std::string(unambiguousKeys ? unambiguousKeysOff : "") +
         (leaveScreen.empty() ? clearScreen : leaveScreen);
}

// A published record is never changed: the reset goes into another one,
// which then takes its place.
void TerminalConsole::State::publishReset(SignalRecord& target) {
  target = startRecord;
  target.endRequest = &endRequest;
  std::string bytes = resetBytes();
  if (bytes.size() > target.reset.size()) bytes.clear();
  std::memcpy(target.reset.data(), bytes.data(), bytes.size());
  target.resetLength = bytes.size();
  activeRecord.store(&target);
}

void TerminalConsole::State::useUnambiguousKeys() {
  if (unambiguousKeys) return;
  unambiguousKeys = true;
  publishReset(unambiguousRecord);
  writeToTerminal(unambiguousKeysOn);
}

void TerminalConsole::State::flush() {
  writeToTerminal(painter->take());
}

// Without colour the margin is the terminal's own background, whatever the
// desktop's colour would show as.
std::uint8_t TerminalConsole::State::marginAttribute() const {
  return painter->depth() == ColourDepth::none ? 0 : sight.margin;
}

void TerminalConsole::State::paint(const CellScreen& screen) {
  const ScreenView next = chooseView(size, sight.rows, screen);
  const TerminalPicture picture = composePicture(screen, next, size, marginAttribute());
  if (repaintAll) {
    paintRuns(wholeScreenRuns(size), picture, *painter);
  } else {
    std::optional<Scroll> scroll = viewScroll(view, next);
    if (scroll && !painter->canScroll(*scroll)) scroll.reset();
    const FramePlan plan = planFrame(shown, picture, scroll);
    if (plan.scroll) painter->scroll(*plan.scroll);
    paintRuns(plan.runs, picture, *painter);
  }
  shown = picture;
  view = next;
  repaintAll = false;
  placeCursor(screen);
  flush();
}

void TerminalConsole::State::placeCursor(const CellScreen& screen) {
  const bool visible = screen.cursorShape() != CursorShape::hidden;
  // A hidden cursor stays where the painting left it; a terminal that cannot
  // hide it gets it where the program put it, or the nearest row shown.
  if (visible || hideCursor.empty()) {
    const int row = std::clamp(screen.cursorRow(), 1, screenRows);
    int shownRow = view.terminalRow(row);
    if (shownRow == 0) {
      shownRow = row < view.firstRow ? view.top : view.top + view.shownRows - 1;
    }
    painter->moveCursor(shownRow, view.left + std::clamp(screen.cursorCol(), 1, screenCols) - 1);
  }
  if (cursorShown != visible) {
    painter->sendControl(visible ? showCursor : hideCursor);
    cursorShown = visible;
  }
  if (visible) sendShape(screen.cursorShape());
}

void TerminalConsole::State::sendShape(CursorShape shape) {
  if (!shapes || shownShape == shape) return;
  shownShape = shape;
  const int code = shape == CursorShape::thin ? 3 : 1;
  painter->sendControl(shapeFormat.empty() ? shapeSequence(code)
                                           : Terminfo::format(shapeFormat, code));
}

void TerminalConsole::State::showNotice() {
  painter->clearScreen();
  const int top = std::max(1, (size.rows - static_cast<int>(kTooSmallNotice.size())) / 2 + 1);
  for (std::size_t i = 0; i < kTooSmallNotice.size(); ++i) {
    const std::string_view text = kTooSmallNotice[i].substr(
        0, static_cast<std::size_t>(std::min<int>(size.cols, kTooSmallNotice[i].size())));
    const int left = std::max(1, (size.cols - static_cast<int>(text.size())) / 2 + 1);
    painter->moveCursor(top + static_cast<int>(i), left);
    painter->sendRaw(text);
  }
  if (cursorShown != false && !hideCursor.empty()) {
    painter->sendControl(hideCursor);
    cursorShown = false;
  }
  flush();
}

void TerminalConsole::State::onResize() {
  char drain[64];
  while (::read(wakeRead, drain, sizeof drain) > 0) {
  }
  const auto found = terminalSize();
  if (!found) return;
  size = TerminalSize{found->ws_row, found->ws_col};
  painter->setSize(size.rows, size.cols, lastCellScrolls);
  if (!largeEnough(size)) {
    // Keys typed at the notice would act on a screen nobody sees.
    tooSmall = true;
    decoder.clear();
    showNotice();
    return;
  }
  tooSmall = false;
  repaintAll = true;
  painter->clearScreen();
  paint(last);
}

void TerminalConsole::State::throwIfEndRequested() {
  const int signalNumber = endRequest.load();
  if (signalNumber != 0) {
    throw EndRequested(std::string("ended by ") + ::strsignal(signalNumber), signalNumber);
  }
}

// Waits up to timeoutMs for the terminal, takes a resize and what it sent;
// false when it is closed. The answer to the keyboard question turns the
// unambiguous keys on as soon as it is read, whenever that is.
bool TerminalConsole::State::takeInput(int timeoutMs) {
  std::array<pollfd, 2> fds = {{{STDIN_FILENO, POLLIN, 0}, {wakeRead, POLLIN, 0}}};
  if (::poll(fds.data(), fds.size(), timeoutMs) <= 0) return true;
  if ((fds[1].revents & POLLIN) != 0) onResize();
  if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) return true;
  std::array<char, 256> bytes{};
  const auto got = ::read(STDIN_FILENO, bytes.data(), bytes.size());
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  if (got <= 0) return false;
  if (tooSmall) return true;
  decoder.feed(std::string_view(bytes.data(), static_cast<std::size_t>(got)));
  if (decoder.takeKeyboardAnswer()) useUnambiguousKeys();
  if (decoder.incomplete()) heldSince = Clock::now();
  return true;
}

void TerminalConsole::State::pump(int timeoutMs) {
  throwIfEndRequested();
  if (!takeInput(timeoutMs)) {
    throwIfEndRequested();
    throw EndRequested("The terminal was closed.", 0);
  }
}

// Brings decoded keys in; with `block`, waits until there is one.
bool TerminalConsole::State::fetch(bool block) {
  pump(0);
  while (!decoder.keyReady()) {
    if (decoder.incomplete()) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(
          heldSince + KeyDecoder::escapeDelay - Clock::now());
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
  if (rawMode && painter) {
    painter->sendControl(resetBytes());
    flush();
  }
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &startRecord.original);
  rawMode = false;
  stopSignals();
  painter.reset();
  info.reset();
  if (wakeRead >= 0) ::close(wakeRead);
  if (wakeWrite >= 0) ::close(wakeWrite);
  wakeRead = wakeWrite = -1;
}

TerminalCheck TerminalConsole::check() {
  TerminalCheck result;
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    throw unsupportedMode("Standard input and output are not a terminal.");
  }
  std::string problem;
  {
    const auto info = Terminfo::load(problem);
    if (!info) throw FatalError("no terminal: " + problem);
    const char* term = std::getenv("TERM");
    if (info->text("cup").empty() || info->flag("hc") || info->flag("gn")) {
      throw FatalError("no terminal: TERM is \"" + std::string(term) +
                       "\", a terminal that cannot place the cursor");
    }
  }
  const auto size = terminalSize();
  if (!size) throw unsupportedMode("The terminal does not tell its size.");
  if (!largeEnough(TerminalSize{size->ws_row, size->ws_col})) {
    // Short: it must fit the small terminal it is shown on.
    throw unsupportedMode("The terminal is " + std::to_string(size->ws_col) + "x" +
                          std::to_string(size->ws_row) + "; TALLIX needs at least " +
                          std::to_string(smallestTerminal.cols) + "x" +
                          std::to_string(smallestTerminal.rows) + ".");
  }
  std::setlocale(LC_CTYPE, "");
  const std::string_view codeset = nl_langinfo(CODESET);
  if (codeset != "UTF-8") {
    // The cells go out as UTF-8 all the same: a terminal set up for another
    // character set shows the frames and accents wrong, and the user is told.
    result.warnings.push_back("the locale is " + std::string(codeset) +
                              ", not UTF-8: the screen may look wrong");
  }
  return result;
}

TerminalConsole::TerminalConsole() : state_(std::make_unique<State>()) {
  State& s = *state_;
  check();
  if (activeRecord.load() != nullptr) throw std::logic_error("a terminal console is open already");
  if (::tcgetattr(STDIN_FILENO, &s.startRecord.original) != 0) {
    throw unsupportedMode("The terminal's modes cannot be read.");
  }
  std::array<int, 2> pipeEnds{};
  if (::pipe2(pipeEnds.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    throw FatalError("no terminal: " + std::string(std::strerror(errno)));
  }
  s.wakeRead = pipeEnds[0];
  s.wakeWrite = pipeEnds[1];
  s.startRecord.wakeFd = s.wakeWrite;

  s.startSignals();
  try {
    s.startTerminal();
  } catch (...) {
    s.close();
    throw;
  }
  s.publishReset(s.record);
  s.open = true;
  // Clears and paints the first screen; the terminal may have changed size
  // since the check.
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
  // A resize noted since the last key wait is taken first, and what the
  // terminal sent meanwhile: the title's animation does not wait for a key.
  // A closed terminal is met at the next key wait.
  s.takeInput(0);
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
  if (s.open && s.bell.ring(sound)) writeToTerminal(s.bellCode);
}

void TerminalConsole::animationPause() {
  State& s = *state_;
  s.bell.interrupt();
  // The pause listens to the terminal, so that its answer is taken at once.
  const auto end = Clock::now() + std::chrono::nanoseconds(animationPauseNanoseconds);
  while (s.open) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) break;
    // A closed terminal ends the pause; the next key wait says so.
    if (!s.takeInput(static_cast<int>(left.count()))) break;
  }
}

void TerminalConsole::keepInSight(const Sight& sight) {
  state_->sight = sight;
}

}  // namespace tallix::platform
