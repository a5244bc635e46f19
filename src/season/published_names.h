#pragma once
// The names of the league's people as a public page may show them: whole,
// the first name and the initials of the others ("Zoe O."), or initials
// alone ("Z. O."); and the bowlers who asked not to be published, each
// shown by the place he holds instead ("Team 3, bowler 2", "Sub 4"). A
// hidden person's name is replaced in every name the league keeps (the
// rosters, the high-score tables, the officers), so that no page and no
// table holds it, whatever mode the other names are shown in.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "season/season.h"

namespace tallix::season {

enum class NamesShown { full, firstInitial, initials };

// "full", "first-initial" or "initials".
std::optional<NamesShown> namesShownOf(std::string_view word);

// The people not to publish, as a file lists them: one a line, by name
// ("Zoe O'Brien", compared as the imports compare names), by team and place
// ("3-2") or by sub number ("sub 4"); blank lines and lines starting with
// "#" are left alone. Code page 437 text.
struct HiddenPeople {
  std::vector<std::string> names;  // folded
  std::vector<std::pair<int, int>> places;
  std::vector<int> subs;
  std::vector<int> lines;  // the file's line of each entry: names, places, then subs
};

// Reads the file's text (UTF-8 or code page 437); each line it cannot read
// is a problem ("line 3: ...") and is left out.
HiddenPeople readHiddenPeople(std::string_view text, std::vector<std::string>& problems);

class PublishedNames {
 public:
  PublishedNames() = default;
  // problems gets a line for each entry that names nobody of the season:
  // said to the secretary, never on a page, since it holds the name.
  PublishedNames(const Season& season, NamesShown shown, const HiddenPeople& hidden,
                 std::vector<std::string>* problems = nullptr);

  // A person's name as the pages show it (code page 437).
  std::string of(std::string_view name) const;
  bool hides(std::string_view name) const;

 private:
  NamesShown shown_ = NamesShown::full;
  std::map<std::string, std::string> hidden_;  // folded name -> what stands in its place
};

// The season with every name of a person as published: its lines, and in
// every week's league the rosters, the subs, the high-score holders and the
// officers.
Season publishedSeason(const Season& season, const PublishedNames& names);

}  // namespace tallix::season
