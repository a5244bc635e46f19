#pragma once
// Reads a command line word by word, for the program's options and for each
// command's own: flags, options whose value is given as "--name value" or as
// "--name=value", and plain words.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallix::shell {

class ArgumentScanner {
 public:
  explicit ArgumentScanner(std::span<const std::string> args) : args_(args) {}

  bool done() const { return next_ == args_.size(); }
  // The word at hand; call only when not done.
  const std::string& word() const { return args_[next_]; }
  // How many words were taken before the word at hand.
  std::size_t position() const { return next_; }

  // Takes the word at hand when it is exactly `flag`.
  bool flag(std::string_view flag);
  // Takes the word at hand when it is `name` or starts with `name=`, with
  // its value: what follows the "=", or else the next word (none when the
  // line ends there). The value is then value().
  bool option(std::string_view name);
  const std::optional<std::string>& value() const { return value_; }

  // Takes the word at hand as it is.
  std::string take() { return args_[next_++]; }
  // Takes every word not taken yet.
  std::vector<std::string> rest();

 private:
  std::span<const std::string> args_;
  std::size_t next_ = 0;
  std::optional<std::string> value_;
};

// A command's words read: its request, or else the problem to say before
// the usage line (empty for a plain usage error).
template <typename Request>
struct ParsedWords {
  std::optional<Request> request;
  std::string problem;
};

}  // namespace tallix::shell
