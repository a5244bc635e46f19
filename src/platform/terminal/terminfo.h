#pragma once
// The terminal's description from the terminfo database, for TERM. The one
// unit that includes the curses headers: the program uses terminfo only to
// learn the terminal's control sequences, and sends them itself.

#include <optional>
#include <string>

namespace tallix::platform {

class Terminfo {
 public:
  // TERM's description, or nothing with `problem` saying why: TERM is not
  // set, names a terminal the database lacks, or there is no database. One
  // Terminfo may be loaded at a time.
  static std::optional<Terminfo> load(std::string& problem);

  Terminfo(Terminfo&& other) noexcept;
  Terminfo& operator=(Terminfo&&) = delete;
  Terminfo(const Terminfo&) = delete;
  Terminfo& operator=(const Terminfo&) = delete;
  ~Terminfo();

  // A string capability, with its padding ("$<5>") removed; empty when the
  // terminal lacks it.
  std::string text(const char* name) const;
  bool flag(const char* name) const;
  // A number capability; -1 when the terminal lacks it.
  int number(const char* name) const;
  // A parameterised string capability filled in; empty when `capability` is.
  static std::string format(const std::string& capability, int first, int second = 0);

 private:
  explicit Terminfo(void* terminal) : terminal_(terminal) {}
  void* terminal_;
};

}  // namespace tallix::platform
