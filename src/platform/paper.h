#pragma once
// The paper a printed document is laid out on, and the one a locale uses.

#include <optional>
#include <string_view>

namespace tallix::platform {

enum class Paper { a4, letter };

// "a4" or "letter", in any letter case.
std::optional<Paper> paperNamed(std::string_view name);
std::string_view paperName(Paper paper);

// The paper of a locale's territory: Letter where the Americas and the
// Philippines use it, A4 everywhere else (and for "C" and "POSIX").
Paper paperForLocale(std::string_view locale);
// The locale that decides the paper, as the C library picks it: LC_ALL, then
// LC_PAPER, then LANG, the first that is set and not empty.
Paper defaultPaper(const char* lcAll, const char* lcPaper, const char* lang);

}  // namespace tallix::platform
