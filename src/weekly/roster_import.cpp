#include "weekly/roster_import.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "basics/name_case.h"
#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "league/bowler_numbers.h"
#include "weekly/import_columns.h"
#include "weekly/name_matching.h"
#include "weekly/team_sheet.h"
#include "weekly/weekly_update.h"

namespace tallix::weekly {
namespace {

namespace item = league::item;

// A bowling game scores 300 at most, so no average can be higher; 300 itself is accepted.
constexpr double highestAverage = 300;
// Names are typed in fields of twenty.
constexpr std::size_t longestName = 20;

struct Columns {
  int team = -1;
  int teamName = -1;
  NameColumns name;
  int average = -1;
  int sex = -1;
  int sub = -1;
  int number = -1;
};

class RosterReader {
 public:
  RosterReader(const league::League& league, RosterImport& out) : league_(league), out_(out) {}

  void run(const basics::CsvTable& table) {
    if (!out_.readable(table)) return;
    separator_ = table.separator;
    if (!findColumns(table.records.front()) || !out_.holdsRows(table)) return;
    knowTeams(table);
    for (std::size_t r = 1; r < table.records.size(); ++r) {
      const auto& record = table.records[r];
      if (!blankRecord(record)) readRow(record);
    }
    std::vector<std::string> missing;
    for (int team = 1; team <= league_.teamCount; ++team) {
      if (!out_.teams[team].inFile) missing.push_back(std::to_string(team));
    }
    if (!missing.empty()) {
      out_.notes.push_back("Not in the file, typed as usual: " +
                           std::string(missing.size() == 1 ? "team " : "teams ") +
                           joinedNames(missing) + ".");
    }
  }

 private:
  bool findColumns(const basics::CsvRecord& header) {
    ImportColumns columns(header);
    c_.team = columns.find({"team", "teamnumber", "teamno"});
    c_.teamName = columns.find({"teamname"});
    if (c_.team < 0) std::swap(c_.team, c_.teamName);
    c_.name = findNameColumns(columns);
    c_.average = columns.find({"average", "avg", "enteringaverage"});
    c_.sex = columns.find({"sex", "gender"});
    c_.sub = columns.find({"sub"});
    c_.number = bowlerNumberColumn(columns);
    if (!columns.problem().empty()) {
      out_.fail(columns.problem(), header.line);
    } else if (!c_.name.found()) {
      out_.fail(std::string(noNameColumns), header.line);
    } else if (c_.team < 0) {
      out_.fail("no Team column", header.line);
    }
    return out_.problem.empty();
  }

  // A team's number as the Team column gives it; 0 for none of the set-up's.
  int numberIn(const basics::CsvRecord& record) const {
    const auto number = wholeNumber(cellOf(record, c_.team), separator_);
    if (!number || *number < 1 || *number > league_.teamCount) return 0;
    return static_cast<int>(*number);
  }

  // Teams given by number keep it, and the Team name column may name them;
  // a team given by name is the team of that name (the file's, else the
  // set-up's), whatever the rows before it, so that a number and its
  // team's name are one team. Another name takes the first number that no
  // row gives.
  void knowTeams(const basics::CsvTable& table) {
    for (std::size_t r = 1; r < table.records.size(); ++r) {
      const auto& record = table.records[r];
      const int number = numberIn(record);
      if (number == 0) continue;
      numbered_.insert(number);
      const std::string name = cellOf(record, c_.teamName);
      if (!name.empty()) fileNames_.emplace(foldedName(name), number);
    }
    for (std::size_t r = 1; r < table.records.size(); ++r) {
      const std::string given = cellOf(table.records[r], c_.team);
      if (numberIn(table.records[r]) != 0 || given.empty()) continue;
      if (const int team = knownTeam(foldedName(given)); team != 0) known_.insert(team);
    }
  }

  // The team a folded name names in the file or in the set-up; 0 for none.
  int knownTeam(const std::string& folded) const {
    if (const auto it = fileNames_.find(folded); it != fileNames_.end()) return it->second;
    for (int team = 1; team <= league_.teamCount; ++team) {
      if (foldedName(league_.teamNames[team]) == folded) return team;
    }
    return 0;
  }

  // A bowler's own values: name, average, sex.
  bool readBowler(const basics::CsvRecord& record, RosterBowler& bowler,
                  std::string& reason) const {
    bowler.name = leagueName(record, c_.name, league_.nameCase);
    if (bowler.name.empty()) {
      reason = "no name";
      return false;
    }
    if (bowler.name.size() > longestName) {
      reason = "the name is longer than 20 characters";
      return false;
    }
    if (const std::string cell = cellOf(record, c_.average); !cell.empty()) {
      const auto average = numberOf(cell, separator_);
      if (!average || *average < 0 || *average > highestAverage) {
        reason = "the average is not a number from 0 to 300";
        return false;
      }
      // Averages are whole pins.
      bowler.average = std::floor(static_cast<float>(*average));
    }
    const auto sex = sexOf(cellOf(record, c_.sex));
    if (!sex) {
      reason = "Sex is not M or F (or 1 or 2)";
      return false;
    }
    bowler.sex = *sex;
    const std::string number = cellOf(record, c_.number);
    if (!league::numberKey(number).empty()) {
      if (!league::validBowlerNumber(number)) {
        reason = "the number is not 1 to 16 letters, digits, -, . or /";
        return false;
      }
      if (const auto it = numbers_.find(league::numberKey(number)); it != numbers_.end()) {
        reason = "number " + number + " is in the file already (line " +
                 std::to_string(it->second) + ")";
        return false;
      }
      bowler.number = number;
    }
    return true;
  }

  // The team a row is for; 0 with the reason when it cannot be one.
  int teamOf(const basics::CsvRecord& record, std::string& reason) {
    const std::string given = cellOf(record, c_.team);
    if (given.empty()) {
      reason = "no team";
      return 0;
    }
    if (const auto number = wholeNumber(given, separator_)) {
      if (*number >= 1 && *number <= league_.teamCount) return static_cast<int>(*number);
      reason = "no team " + given + ": the set-up has " +
               counted(static_cast<std::size_t>(league_.teamCount), "team", "teams");
      return 0;
    }
    if (given.size() > longestName) {
      reason = "the team's name is longer than 20 characters";
      return 0;
    }
    const std::string folded = foldedName(given);
    if (const auto it = named_.find(folded); it != named_.end()) return it->second;
    int team = knownTeam(folded);
    for (int t = 1; t <= league_.teamCount && team == 0; ++t) {
      if (!taken(t)) team = t;
    }
    if (team == 0) {
      reason = "more teams than the " + std::to_string(league_.teamCount) + " of the set-up";
      return 0;
    }
    named_[folded] = team;
    // A team given by number is named by the Team name column, or keeps
    // the set-up's name.
    if (!numbered_.contains(team) && out_.teams[team].name.empty()) out_.teams[team].name = given;
    return team;
  }

  bool taken(int team) const {
    return numbered_.contains(team) || known_.contains(team) ||
           std::ranges::any_of(named_, [team](const auto& entry) { return entry.second == team; });
  }

  // A team given by number may be named in the Team name column, once.
  bool nameFits(const basics::CsvRecord& record, int team, std::string& reason) {
    const std::string name = cellOf(record, c_.teamName);
    if (name.empty() || !numbered_.contains(team)) return true;
    if (name.size() > longestName) {
      reason = "the team's name is longer than 20 characters";
      return false;
    }
    auto& given = out_.teams[team].name;
    if (given.empty()) {
      given = name;
      nameLine_[team] = record.line;
      return true;
    }
    if (foldedName(given) == foldedName(name)) return true;
    reason = "the team is named " + given + " (line " + std::to_string(nameLine_[team]) + ")";
    return false;
  }

  // The same name (as the file gives it) twice on a team or on the subs.
  bool twice(const std::string& where, const std::string& name, int line, std::string& reason) {
    const auto [it, added] = names_.emplace(where + "\n" + foldedName(name), line);
    if (added) return false;
    reason = name + " is in the file already (line " + std::to_string(it->second) + ")";
    return true;
  }

  void readRow(const basics::CsvRecord& record) {
    ImportRow row;
    row.line = record.line;
    row.team = cellOf(record, c_.team);
    RosterBowler bowler;
    std::string reason;
    const bool readable = readBowler(record, bowler, reason);
    row.name = givenName(record, c_.name);
    if (!readable) return out_.refuse(row, reason);
    const auto sub = yesOrNo(cellOf(record, c_.sub));
    if (!sub) return out_.refuse(row, "Sub is not Y or N");
    if (!bowler.number.empty()) numbers_.emplace(league::numberKey(bowler.number), row.line);
    std::string outcome;
    if (*sub) {
      row.team = "(sub)";
      if (twice("sub", row.name, row.line, reason)) return out_.refuse(row, reason);
      if (out_.subs.size() == league::maxSubs) return out_.refuse(row, "more than 10 subs");
      out_.subs.push_back(bowler);
      outcome = "sub " + std::to_string(out_.subs.size());
    } else {
      const int team = teamOf(record, reason);
      if (team == 0 || !nameFits(record, team, reason)) return out_.refuse(row, reason);
      auto& bowlers = out_.teams[team].bowlers;
      if (twice(std::to_string(team), row.name, row.line, reason)) return out_.refuse(row, reason);
      if (static_cast<int>(bowlers.size()) == league_.bowlersPerTeam) {
        return out_.refuse(row, "more than " +
                                    counted(static_cast<std::size_t>(league_.bowlersPerTeam),
                                            "bowler", "bowlers") +
                                    " on the team, as the set-up has");
      }
      out_.teams[team].inFile = true;
      bowlers.push_back(bowler);
      outcome = "team " + std::to_string(team) + ", bowler " + std::to_string(bowlers.size());
    }
    if (bowler.average != 0) outcome += ", average " + basics::trimmedDecimal(bowler.average);
    if (!bowler.number.empty()) outcome += ", number " + bowler.number;
    row.outcome = outcome;
    out_.rows.push_back(std::move(row));
  }

  const league::League& league_;
  RosterImport& out_;
  Columns c_;
  char separator_ = ',';
  std::set<int> numbered_;
  std::map<std::string, int> fileNames_;  // folded Team name of a team given by number: team
  std::set<int> known_;                   // teams that a row gives by a name they have
  std::map<std::string, int> named_;      // folded team name: team
  std::map<int, int> nameLine_;
  std::map<std::string, int> names_;    // team and folded name: line
  std::map<std::string, int> numbers_;  // a number as compared: line
};

// A name as the roster's fields store it: a "," as "-", a single letter
// in upper case, no blanks around it.
std::string fieldName(std::string text) {
  std::ranges::replace(text, ',', '-');
  if (text.size() == 1) text[0] = basics::upperCase(text[0]);
  return basics::withoutBlanksAround(text);
}

// As the roster's questions store them: an average given is kept (mode 2);
// without one it is calculated (mode 1, where the league asks the mode).
void fillPerson(const league::League& league, const RosterBowler& given, league::Figures& figures) {
  if (given.average != 0) {
    keepEnteredAverage(league, figures, given.average);
  } else if (league.averageGames > 0) {
    figures[item::averageMode] = 1;
  }
  if (league.mixedLeague == "Y" && given.sex != 0) figures[item::sex] = given.sex;
}

}  // namespace

std::vector<std::string> RosterImport::report(std::size_t width) const {
  const std::string rowCount = counted(rows.size(), "row", "rows");
  // One refused row spoils the whole roster: 12 rows with 2 refused read "12 rows: 2 cannot be
  // taken, and so none is."
  const std::size_t refused = count(RowResult::refused);
  return lines(refused == 0 ? rowCount + ": all can be taken."
                            : rowCount + ": " + std::to_string(refused) +
                                  " cannot be taken, and so none is.",
               width);
}

RosterImport readRoster(const league::League& league, const basics::CsvTable& table) {
  RosterImport result;
  RosterReader(league, result).run(table);
  return result;
}

void fillRoster(league::League& league, const RosterImport& roster) {
  if (roster.status() != 0) return;
  league.markChanged();
  for (int team = 1; team <= league.teamCount; ++team) {
    const auto& given = roster.teams[team];
    if (!given.inFile) continue;
    if (!given.name.empty()) {
      league.teamNames[team] = fieldName(basics::nameFromFile(given.name, league.nameCase));
    }
    for (int slot = 1; slot <= league.bowlersPerTeam; ++slot) {
      auto& name = league.bowlerNames[team][slot];
      if (static_cast<std::size_t>(slot) > given.bowlers.size()) {
        name.clear();
        continue;
      }
      const auto& bowler = given.bowlers[static_cast<std::size_t>(slot - 1)];
      name = fieldName(bowler.name);
      fillPerson(league, bowler, league.figures[team][slot]);
      league::keepBowlerNumber(league, {team, slot}, bowler.number);
    }
  }
  if (roster.subs.empty()) return;
  league.subCount = static_cast<int>(roster.subs.size());
  for (int sub = 1; sub <= league.subCount; ++sub) {
    const auto& given = roster.subs[static_cast<std::size_t>(sub - 1)];
    clearSubRecord(league, sub);
    league.subNames[sub] = fieldName(given.name);
    fillPerson(league, given, league.subFigures[sub]);
    league::keepBowlerNumber(league, {0, sub}, given.number);
  }
}

}  // namespace tallix::weekly
