#pragma once
// The sections of the side file, each a unit of its own with a reader and a
// writer, named here in the order they are written. A new part of the
// league's side is a member of LeagueSide, a section unit and one line in
// side_sections.cpp; no other section changes.

#include <string_view>
#include <vector>

#include "league/league_side.h"
#include "league/side_entries.h"

namespace tallix::league {

struct SideSection {
  std::string_view name;  // "rules": the line [rules] begins it
  // Takes one line of the section into side, or refuses it.
  void (*read)(const SideEntry& entry, LeagueSide& side);
  // The section's lines for side; none when its part is at its default.
  SideLines (*write)(const LeagueSide& side);
};

const std::vector<SideSection>& sideSections();

}  // namespace tallix::league
