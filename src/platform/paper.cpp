/*
 * Maps paper names and locale strings to one of two paper sizes, with A4 as the answer whenever a
 * locale names no listed territory.
 */
#include "platform/paper.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

namespace tallix::platform {

std::optional<Paper> paperNamed(std::string_view name) {
  std::string lower(name);
  // tolower is undefined for negative values, hence the cast to unsigned char first.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "a4") return Paper::a4;
  if (lower == "letter") return Paper::letter;
  return std::nullopt;
}

std::string_view paperName(Paper paper) {
  return paper == Paper::letter ? "letter" : "a4";
}

Paper paperForLocale(std::string_view locale) {
  // language_TERRITORY.codeset@modifier
  const auto underscore = locale.find('_');
  if (underscore == std::string_view::npos) return Paper::a4;
  std::string_view territory = locale.substr(underscore + 1);
  // "en_US.UTF-8" leaves "US.UTF-8" above and "US" here; with neither mark the rest is kept whole.
  territory = territory.substr(0, territory.find_first_of(".@"));
  static constexpr std::string_view letterTerritories[] = {
      "US", "CA", "MX", "CL", "CO", "CR", "DO", "GT", "NI", "PA", "PH", "PR", "SV", "VE"};
  return std::ranges::find(letterTerritories, territory) != std::end(letterTerritories)
             ? Paper::letter
             : Paper::a4;
}

Paper defaultPaper(const char* lcAll, const char* lcPaper, const char* lang) {
  for (const char* locale : {lcAll, lcPaper, lang}) {
    // The first non-empty value settles it: "C" in lcAll gives A4 even when lang is "en_US".
    if (locale != nullptr && *locale != '\0') return paperForLocale(locale);
  }
  return Paper::a4;
}

}  // namespace tallix::platform
