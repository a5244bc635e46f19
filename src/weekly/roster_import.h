#pragma once
// A new league's roster from a file a spreadsheet wrote: one row per bowler
// under a header that names the columns (Team by name or number, Bowler or
// First name and Last name; Team name, Average, Sex, Sub and the bowler's
// number, ID or Member, when the file has them). It is filled into the league before the roster
// steps, which then show and ask every value as they do for a typed roster. A file that does not
// fit the set-up (more teams or bowlers than it has room for, more than ten subs) or holds a value
// that cannot be taken is not taken at all.

#include <array>
#include <string>
#include <vector>

#include "basics/csv_reader.h"
#include "league/league.h"
#include "weekly/import_report.h"

namespace tallix::weekly {

struct RosterBowler {
  std::string name;    // as the league writes it (leagueName)
  float average = 0;   // 0 when the file gives none
  float sex = 0;       // 1 male, 2 female; 0 when the file gives none
  std::string number;  // his bowler number (an ID column); empty when none
};

struct RosterTeam {
  bool inFile = false;
  std::string name;  // empty when the file gives the team by its number only
  std::vector<RosterBowler> bowlers;
};

struct RosterImport : ImportReport {
  std::array<RosterTeam, league::maxTeams + 1> teams;
  std::vector<RosterBowler> subs;

  // A line per row, the count and the teams of the set-up not in the file;
  // or the file's problem. Its status is 0 when every row can be taken, 1
  // when one cannot (and so none is) or the file cannot be used.
  std::vector<std::string> report(std::size_t width = unlimitedWidth) const;
};

// Reads the rows against the set-up's numbers of teams and bowlers (and the
// names the teams have already, which a team's name in the file finds).
RosterImport readRoster(const league::League& league, const basics::CsvTable& table);

// Fills what the roster gives: the teams' names, their bowlers (the slots
// after the file's last bowler of a team emptied), and the sub roster when
// the file has subs; names as the roster's fields store them, an average
// given kept (average mode 2) with its handicap, else calculated (mode 1
// when the league asks the mode), the sex in a mixed league, and each
// bowler's and sub's number (a place the file fills without one has none);
// the league is changed. Only for a roster whose status is 0.
void fillRoster(league::League& league, const RosterImport& roster);

}  // namespace tallix::weekly
