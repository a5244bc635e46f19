#include "league/side_sections.h"

#include "league/bowler_numbers_section.h"
#include "league/halves_section.h"
#include "league/last_season_section.h"
#include "league/rules_section.h"
#include "league/unearned_section.h"

namespace tallix::league {

const std::vector<SideSection>& sideSections() {
  static const std::vector<SideSection> sections = {
      rulesSection(),  unearnedSection(),   bowlerNumbersSection(),
      halvesSection(), lastSeasonSection(),
  };
  return sections;
}

}  // namespace tallix::league
