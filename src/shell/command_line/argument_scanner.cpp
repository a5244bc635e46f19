/*
 * Moves one index forward over borrowed words, which must outlive the scanner.
 */
#include "shell/command_line/argument_scanner.h"

namespace tallix::shell {

bool ArgumentScanner::flag(std::string_view flag) {
  if (done() || word() != flag) return false;
  ++next_;
  return true;
}

bool ArgumentScanner::option(std::string_view name) {
  if (done()) return false;
  const std::string_view arg = word();
  if (arg == name) {
    ++next_;
    // The next word is taken even when it starts with a dash.
    value_ = done() ? std::nullopt : std::optional<std::string>(take());
    return true;
  }
  // With name "--paper", "--paper=a4" gives "a4", "--paper=" gives an empty value rather than
  // none, and "--papers" is no match.
  if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
    value_ = std::string(arg.substr(name.size() + 1));
    ++next_;
    return true;
  }
  return false;
}

std::vector<std::string> ArgumentScanner::rest() {
  std::vector<std::string> words(args_.begin() + static_cast<std::ptrdiff_t>(next_), args_.end());
  next_ = args_.size();
  return words;
}

}  // namespace tallix::shell
