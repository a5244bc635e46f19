/*
 * Looks the terminal up by TERM and answers questions about its capabilities. load must succeed
 * first; the object then owns the curses entry, and text, flag and number ask curses about the
 * current terminal. format fills the parameters into a string that text returned.
 */
#include "platform/terminal/terminfo.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#if __has_include(<ncursesw/curses.h>)
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#else
#include <curses.h>
#include <term.h>
#endif

namespace tallix::platform {
namespace {

// Padding is for the delays of real terminals on slow lines; emulators need none.
std::string withoutPadding(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "$<5>" is dropped whole: i moves to the '>' and the loop steps past it. A "$<" that is never
    // closed stays as ordinary text.
    if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '<') {
      const auto end = text.find('>', i + 2);
      if (end != std::string_view::npos) {
        i = end;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

std::optional<Terminfo> Terminfo::load(std::string& problem) {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    problem = "TERM is not set";
    return std::nullopt;
  }
  int status = 0;
  // Because it is given a status to fill, setupterm returns on failure; with a null pointer it
  // would print a message and exit the program.
  if (setupterm(term, STDOUT_FILENO, &status) != OK) {
    problem = status == -1
                  ? "TERM is \"" + std::string(term) + "\" and there is no terminfo database"
                  : "TERM is \"" + std::string(term) + "\", a terminal this system does not know";
    return std::nullopt;
  }
  TERMINAL* loaded = cur_term;
  return Terminfo(loaded);
}

Terminfo::Terminfo(Terminfo&& other) noexcept : terminal_(other.terminal_) {
  // Only one object may free the entry, so the source lets go of it.
  other.terminal_ = nullptr;
}

Terminfo::~Terminfo() {
  if (terminal_ != nullptr) del_curterm(static_cast<TERMINAL*>(terminal_));
}

std::string Terminfo::text(const char* name) const {
  const char* value = tigetstr(const_cast<char*>(name));
  // Curses answers null for a missing capability and -1 for a name that is no string capability;
  // both become empty.
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return withoutPadding(value);
}

bool Terminfo::flag(const char* name) const {
  return tigetflag(const_cast<char*>(name)) > 0;
}

int Terminfo::number(const char* name) const {
  return tigetnum(const_cast<char*>(name));
}

std::string Terminfo::format(const std::string& capability, int first, int second) {
  if (capability.empty()) return {};
  const char* filled = tiparm(capability.c_str(), first, second);
  return filled == nullptr ? std::string() : std::string(filled);
}

}  // namespace tallix::platform
