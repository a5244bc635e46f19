#include "weekly/score_import.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "weekly/import_columns.h"
#include "weekly/name_matching.h"
#include "weekly/sheet_fillings.h"
#include "weekly/team_sheet.h"
#include "weekly/weekly_update.h"

namespace tallix::weekly {
namespace {

namespace item = league::item;

constexpr int gamesPerNight = 3;
constexpr long maxScore = 300;
constexpr long lastLane = 99;
// Two letters off one roster name, and only one, is that name.
constexpr int closeLetters = 2;
// A new sub's name is typed in a box of twenty.
constexpr std::size_t longestName = 20;

struct Columns {
  char separator = ',';
  int team = -1;
  NameColumns name;
  std::map<int, int> games;
  int lane = -1;
  int handicap = -1;
  int absent = -1;
  int sub = -1;
  int sex = -1;
};

// Whom a row's name was found as.
struct Found {
  enum class Kind { bowler, rosterSub, newSub } kind = Kind::newSub;
  int number = 0;  // the bowler's slot or the sub's roster number
  bool close = false;
};

// A row's values, checked, before its name is matched.
struct RowValues {
  int team = 0;
  std::vector<std::string> nameForms;  // folded
  std::string leagueName;              // as a new sub's is written
  ImportedLine scores;
  bool sub = false;
  int lane = 0;
  float sex = 1;
};

// Where a row's name went, to refuse the same bowler or sub twice.
struct Taken {
  int line = 0;
  std::string name;
};

std::string onLine(const std::string& what, int line) {
  return what + " (line " + std::to_string(line) + ")";
}

bool noGames(const ImportedLine& given) {
  return std::ranges::all_of(given.games, [](float game) { return game == 0; });
}

// What a line the file fills leaves to type, for the record its bowler
// brings: an absentee's games that the league's rule does not give (the
// rule's score when it does: the league's rule, not the file's games, is
// what an absentee bowls), and where the sheet asks the handicap of a line
// without an average, that handicap when the file does not give it.
struct LeftToType {
  std::optional<float> absenteeScore;
  bool games = false;
  bool handicap = false;
};

LeftToType leftToType(const league::League& league, const league::Figures& record,
                      const ImportedLine& given) {
  LeftToType left;
  const bool withoutGames = noGames(given);
  if (given.absent) {
    left.absenteeScore = absenteeScore(league.side.rules, record[item::average]);
    left.games = withoutGames && !left.absenteeScore;
  }
  // A line that did not bowl has no handicap this week.
  const bool bowls = !withoutGames || given.absent;
  left.handicap =
      bowls && bowlerHandicapOnSheet(league) && record[item::average] == 0 && !given.handicap;
  return left;
}

class Matcher {
 public:
  Matcher(const league::League& league, ScoreImport& out) : league_(league), out_(out) {}

  void run(const basics::CsvTable& table) {
    if (!out_.readable(table)) return;
    const auto& header = table.records.front();
    c_.separator = table.separator;
    if (!findColumns(header) || !out_.holdsRows(table)) return;
    for (std::size_t r = 1; r < table.records.size(); ++r) {
      const auto& record = table.records[r];
      if (!blankRecord(record)) matchRow(record);
    }
    takeLanes();
    sayTeamsNotInFile();
  }

 private:
  bool findColumns(const basics::CsvRecord& header) {
    ImportColumns columns(header);
    c_.team = columns.find({"team", "teamname", "teamnumber", "teamno"});
    c_.name = findNameColumns(columns);
    c_.games = columns.games();
    c_.lane = columns.find({"lane"});
    c_.handicap = columns.find({"handicap", "hdcp", "hcp"});
    c_.absent = columns.find({"absent"});
    c_.sub = columns.find({"sub"});
    c_.sex = columns.find({"sex", "gender"});
    if (!columns.problem().empty()) {
      out_.fail(columns.problem(), header.line);
    } else if (c_.team < 0) {
      out_.fail("no Team column", header.line);
    } else if (!c_.name.found()) {
      out_.fail(std::string(noNameColumns), header.line);
    } else if (c_.games.empty()) {
      out_.fail("no game columns (Game 1, Game 2, Game 3)", header.line);
    }
    return out_.problem.empty();
  }

  // The team of a row by its number or its name; 0 with the reason when none.
  int teamOf(const std::string& given, std::string& reason) const {
    if (given.empty()) {
      reason = "no team";
      return 0;
    }
    if (const auto number = wholeNumber(given, c_.separator)) {
      if (*number >= 1 && *number <= league_.teamCount) return static_cast<int>(*number);
      reason = "no team " + given + " in a league of " + std::to_string(league_.teamCount);
      return 0;
    }
    const std::string folded = foldedName(given);
    int found = 0;
    for (int team = 1; team <= league_.teamCount; ++team) {
      if (foldedName(league_.teamNames[team]) != folded) continue;
      if (found != 0) {
        reason = "two teams have this name";
        return 0;
      }
      found = team;
    }
    if (found == 0) reason = "no team of this name";
    return found;
  }

  // The three games, the handicap, absent, sub, sex and lane of a row; the
  // reason when one of them cannot be taken.
  bool readValues(const basics::CsvRecord& record, RowValues& values, std::string& reason) const {
    int filled = 0;
    bool outside = false;
    for (const auto& [game, column] : c_.games) {
      const std::string cell = cellOf(record, column);
      if (cell.empty()) continue;
      const std::string which = "game " + std::to_string(game);
      const auto score = wholeNumber(cell, c_.separator);
      if (!score) {
        reason = which + " is not a number";
        return false;
      }
      if (*score > maxScore) {
        reason = which + " is above " + std::to_string(maxScore);
        return false;
      }
      if (*score < -maxScore) {
        reason = which + " is below -" + std::to_string(maxScore);
        return false;
      }
      ++filled;
      if (game > gamesPerNight) {
        outside = true;
      } else {
        values.scores.games[game] = static_cast<float>(*score);
      }
    }
    const std::string absentCell = cellOf(record, c_.absent);
    const auto absent = columnKey(absentCell) == "absent" ? true : yesOrNo(absentCell);
    if (!absent) {
      reason = "Absent is not Y or N";
      return false;
    }
    values.scores.absent = *absent;
    // A lane system writes an absentee without games (or with 0s): the
    // sheet gives them.
    const bool absentWithoutGames = *absent && !outside && noGames(values.scores);
    if ((filled != gamesPerNight || outside) && !absentWithoutGames) {
      reason = std::to_string(filled) + (filled == 1 ? " game" : " games") +
               ", the league bowls 3 (Game 1 to Game 3)";
      return false;
    }
    // An absentee's score counts for the team only, as a minus sign typed says.
    if (*absent) {
      for (int g = 1; g <= gamesPerNight; ++g) {
        auto& game = values.scores.games[g];
        if (game != 0) game = -std::fabs(game);
      }
    }
    const auto sub = yesOrNo(cellOf(record, c_.sub));
    if (!sub) {
      reason = "Sub is not Y or N";
      return false;
    }
    values.sub = *sub;

    if (const std::string cell = cellOf(record, c_.handicap); !cell.empty()) {
      const auto handicap = wholeNumber(cell, c_.separator);
      if (!handicap || *handicap < 0 || *handicap > maxScore) {
        reason = "the handicap is not a number from 0 to 300";
        return false;
      }
      values.scores.handicap = static_cast<float>(*handicap);
    }
    const auto sex = sexOf(cellOf(record, c_.sex));
    if (!sex) {
      reason = "Sex is not M or F";
      return false;
    }
    // A new sub's sex box offers 1.
    values.sex = *sex == 0 ? 1 : *sex;
    if (const std::string cell = cellOf(record, c_.lane); !cell.empty()) {
      const auto lane = wholeNumber(cell, c_.separator);
      if (!lane || *lane < 1 || *lane > lastLane) {
        reason = "the lane is not a number from 1 to 99";
        return false;
      }
      values.lane = static_cast<int>(*lane);
    }
    return true;
  }

  struct Candidate {
    Found found;
    std::string name;
    std::string folded;
    bool same = false;  // the row's name, folded
  };

  std::vector<Candidate> candidates(int team, bool subOnly) const {
    std::vector<Candidate> all;
    if (!subOnly) {
      for (int slot = 1; slot <= league_.bowlersPerTeam; ++slot) {
        const auto& name = league_.bowlerNames[team][slot];
        std::string folded = foldedName(name);
        if (!folded.empty())
          all.push_back({{Found::Kind::bowler, slot, false}, name, folded, false});
      }
    }
    for (int sub = 1; sub <= league_.subCount; ++sub) {
      const auto& name = league_.subNames[sub];
      std::string folded = foldedName(name);
      if (!folded.empty())
        all.push_back({{Found::Kind::rosterSub, sub, false}, name, folded, false});
    }
    return all;
  }

  // Whom the name is: a bowler of the team or a roster sub of the same name
  // (the team's bowlers first), the one name within two letters, or a new
  // sub; none with the reason when it is more than one of them.
  std::optional<Found> findName(const RowValues& values, std::string& reason) const {
    auto all = candidates(values.team, values.sub);
    for (auto& c : all) {
      c.same = std::ranges::find(values.nameForms, c.folded) != values.nameForms.end();
    }
    for (const auto kind : {Found::Kind::bowler, Found::Kind::rosterSub}) {
      std::vector<const Candidate*> same;
      for (const auto& c : all) {
        if (c.found.kind == kind && c.same) same.push_back(&c);
      }
      if (same.size() == 1) return same.front()->found;
      if (same.size() > 1) {
        reason = kind == Found::Kind::bowler ? "not matched: two bowlers of the team have this name"
                                             : "not matched: two subs have this name";
        return std::nullopt;
      }
    }
    std::vector<const Candidate*> near;
    for (const auto& c : all) {
      const bool close = std::ranges::any_of(values.nameForms, [&c](const std::string& form) {
        return nameDistance(form, c.folded, closeLetters) <= closeLetters;
      });
      if (close) near.push_back(&c);
    }
    if (near.size() == 1) {
      Found found = near.front()->found;
      found.close = true;
      return found;
    }
    if (near.size() > 1) {
      std::vector<std::string> names;
      for (const auto* c : near) names.push_back(c->name);
      reason = "not matched: close to " + joinedNames(names);
      return std::nullopt;
    }
    return Found{};
  }

  // The one lane of a team, and the one team of a lane.
  bool laneFits(const RowValues& values, std::string& reason) const {
    if (values.lane == 0) return true;
    const auto& team = out_.teams[values.team];
    if (team.lane != 0 && team.lane != values.lane) {
      reason =
          onLine("the team is on lane " + std::to_string(team.lane), laneLine_.at(values.team));
      return false;
    }
    for (int other = 1; other <= league_.teamCount; ++other) {
      if (other != values.team && out_.teams[other].lane == values.lane) {
        reason =
            onLine("lane " + std::to_string(values.lane) + " is " + league_.teamNames[other] + "'s",
                   laneLine_.at(other));
        return false;
      }
    }
    return true;
  }

  // The team's sheet already has this bowler, or the night this sub.
  bool takenAlready(const RowValues& values, const Found& found, const std::string& name,
                    std::string& reason) const {
    const Taken* taken = nullptr;
    if (found.kind == Found::Kind::bowler) {
      const auto it = bowlersTaken_.find({values.team, found.number});
      if (it != bowlersTaken_.end()) taken = &it->second;
    } else {
      const auto key = found.kind == Found::Kind::rosterSub
                           ? foldedName(league_.subNames[found.number])
                           : foldedName(name);
      const auto it = subsTaken_.find(key);
      if (it != subsTaken_.end()) taken = &it->second;
    }
    if (taken == nullptr) return false;
    reason = onLine(taken->name + " is in the file already", taken->line);
    return true;
  }

  bool roomForSub(const RowValues& values, const Found& found, const std::string& name,
                  std::string& reason) const {
    if (found.kind == Found::Kind::bowler) return true;
    const auto& team = out_.teams[values.team];
    if (league_.bowlersPerTeam + static_cast<int>(team.subs.size()) + 1 > league::maxSlot) {
      reason = "Ten subs and bowlers only";
      return false;
    }
    if (found.kind == Found::Kind::newSub) {
      if (league_.subCount + newSubs_ + 1 > league::maxSubs) {
        reason = "the sub roster is full (10 subs)";
        return false;
      }
      if (name.size() > longestName) {
        reason = "a new sub's name is longer than 20 characters";
        return false;
      }
    }
    return true;
  }

  // The record the row's bowler brings to his line: a new sub's is clean.
  const league::Figures& recordOf(const Found& found, int team) const {
    switch (found.kind) {
      case Found::Kind::bowler:
        return league_.figures[team][found.number];
      case Found::Kind::rosterSub:
        return league_.subFigures[found.number];
      case Found::Kind::newSub:
        break;
    }
    return newSubRecord_;
  }

  // Whom the row was taken as, and what of it the sheet leaves to type.
  std::string outcomeOf(const Found& found, const RowValues& values, const LeftToType& left) const {
    std::string outcome;
    switch (found.kind) {
      case Found::Kind::bowler:
        outcome = league_.bowlerNames[values.team][found.number];
        break;
      case Found::Kind::rosterSub:
        outcome = "sub " + league_.subNames[found.number];
        break;
      case Found::Kind::newSub:
        outcome = "new sub";
        break;
    }
    if (found.close) outcome += " (close match)";
    // What follows a new sub says what he is; a named bowler's, what of him.
    const char* const after = found.kind == Found::Kind::newSub ? ": " : "; ";
    std::vector<std::string> remarks;
    if (left.absenteeScore) {
      std::string remark =
          "absent: " + basics::trimmedDecimal(*left.absenteeScore) + " a game by the league's rule";
      const auto& games = values.scores.games;
      if (!noGames(values.scores) &&
          !std::ranges::all_of(games.begin() + 1, games.end(),
                               [&](float game) { return game == -*left.absenteeScore; })) {
        remark += ", not the file's " + basics::trimmedDecimal(std::fabs(games[1])) + " " +
                  basics::trimmedDecimal(std::fabs(games[2])) + " " +
                  basics::trimmedDecimal(std::fabs(games[3]));
      }
      remarks.push_back(remark);
    } else if (left.games) {
      remarks.emplace_back("absent: games to type");
    } else if (values.scores.absent) {
      remarks.emplace_back("absent");
    }
    if (left.handicap) remarks.emplace_back("no average, handicap to type");
    // The sheet takes a handicap only for a line without an average.
    const auto& record = recordOf(found, values.team);
    const float handicap = record[item::handicapNextWeek];
    const auto& given = values.scores.handicap;
    if (given && bowlerHandicapOnSheet(league_) && record[item::average] != 0 &&
        *given != handicap) {
      remarks.push_back("handicap " + basics::trimmedDecimal(handicap) + " kept, not " +
                        basics::trimmedDecimal(*given));
    }
    for (std::size_t i = 0; i < remarks.size(); ++i)
      outcome += (i == 0 ? after : "; ") + remarks[i];
    return outcome;
  }

  void matchRow(const basics::CsvRecord& record) {
    ImportRow row;
    row.line = record.line;
    row.team = cellOf(record, c_.team);
    RowValues values;
    row.name = givenName(record, c_.name, &values.nameForms);
    values.leagueName = leagueName(record, c_.name, league_.nameCase);
    std::string reason;
    values.team = teamOf(row.team, reason);
    if (values.team == 0) return out_.refuse(row, reason);
    row.team = league_.teamNames[values.team];
    if (row.name.empty()) return out_.refuse(row, "no name");
    if (!readValues(record, values, reason)) return out_.refuse(row, reason);
    const auto found = findName(values, reason);
    if (!found) return out_.refuse(row, reason);
    if (takenAlready(values, *found, row.name, reason) || !laneFits(values, reason) ||
        !roomForSub(values, *found, row.name, reason)) {
      return out_.refuse(row, reason);
    }

    const LeftToType left = leftToType(league_, recordOf(*found, values.team), values.scores);
    row.outcome = outcomeOf(*found, values, left);
    const bool toLookAt =
        found->close || found->kind == Found::Kind::newSub || left.games || left.handicap;
    row.result = toLookAt ? RowResult::flagged : RowResult::exact;
    auto& team = out_.teams[values.team];
    team.inFile = true;
    if (values.lane != 0 && team.lane == 0) {
      team.lane = values.lane;
      laneLine_[values.team] = row.line;
    }
    const Taken taken{row.line, row.name};
    switch (found->kind) {
      case Found::Kind::bowler:
        team.bowlers[found->number] = values.scores;
        bowlersTaken_[{values.team, found->number}] = taken;
        break;
      case Found::Kind::rosterSub:
        team.subs.push_back({found->number, "", 1, values.scores});
        subsTaken_[foldedName(league_.subNames[found->number])] = taken;
        break;
      case Found::Kind::newSub:
        team.subs.push_back({0, values.leagueName, values.sex, values.scores});
        subsTaken_[foldedName(row.name)] = taken;
        ++newSubs_;
        break;
    }
    out_.rows.push_back(std::move(row));
  }

  // The file's lanes are the night's when every team has one, on lanes
  // next to each other.
  void takeLanes() {
    if (c_.lane < 0) return;
    int first = static_cast<int>(lastLane) + 1;
    int last = 0;
    for (int team = 1; team <= league_.teamCount; ++team) {
      const int lane = out_.teams[team].lane;
      if (lane == 0) {
        out_.notes.push_back("Lanes: not every team has a lane in the file; they are typed.");
        return;
      }
      first = std::min(first, lane);
      last = std::max(last, lane);
    }
    if (last - first + 1 != league_.teamCount) {
      out_.notes.push_back("Lanes: the file's lanes are not next to each other; they are typed.");
      return;
    }
    out_.startingLane = first;
    for (int team = 1; team <= league_.teamCount; ++team) {
      out_.laneOrder[out_.teams[team].lane - first + 1] = team;
    }
    out_.notes.push_back("Lanes " + std::to_string(first) + " to " + std::to_string(last) +
                         " from the file.");
  }

  void sayTeamsNotInFile() {
    std::vector<std::string> missing;
    for (int team = 1; team <= league_.teamCount; ++team) {
      if (!out_.teams[team].inFile) missing.push_back(league_.teamNames[team]);
    }
    if (!missing.empty()) {
      out_.notes.push_back("Not in the file, typed as usual: " + joinedNames(missing) + ".");
    }
  }

  const league::League& league_;
  ScoreImport& out_;
  Columns c_;
  std::map<std::pair<int, int>, Taken> bowlersTaken_;
  std::map<std::string, Taken> subsTaken_;
  std::map<int, int> laneLine_;
  int newSubs_ = 0;
  const league::Figures newSubRecord_{};
};

}  // namespace

std::vector<std::string> ScoreImport::report(std::size_t width) const {
  const std::size_t flagged = count(RowResult::flagged);
  const std::size_t refused = count(RowResult::refused);
  return lines(counted(rows.size(), "row", "rows") + ": " +
                   std::to_string(rows.size() - flagged - refused) + " matched, " +
                   std::to_string(flagged) +
                   " to look at (close matches, new subs, games or handicaps to type), " +
                   std::to_string(refused) + " refused.",
               width);
}

ScoreImport matchScores(const league::League& league, const basics::CsvTable& table) {
  ScoreImport result;
  Matcher(league, result).run(table);
  return result;
}

void compareWithSchedule(ScoreImport& scores, const league::League& league, int week, int firstLane,
                         const std::vector<int>& lanes) {
  if (scores.startingLane == 0 || lanes.empty()) return;
  const int teams = std::clamp(league.teamCount, 0, league::maxTeams);
  std::string difference;
  if (firstLane != scores.startingLane) {
    difference = "the file's from lane " + std::to_string(scores.startingLane) +
                 ", the schedule's from lane " + std::to_string(firstLane);
  } else {
    for (int n = 1; n <= teams && difference.empty(); ++n) {
      const auto at = static_cast<std::size_t>(n - 1);
      const int scheduled = at < lanes.size() ? lanes[at] : 0;
      const int inFile = scores.laneOrder[static_cast<std::size_t>(n)];
      if (scheduled == inFile) continue;
      const auto nameOf = [&league, teams](int team) {
        return team >= 1 && team <= teams ? league.teamNames[team] : std::string("no team");
      };
      difference = "lane " + std::to_string(firstLane + n - 1) + ": " + nameOf(inFile) +
                   " in the file, " + nameOf(scheduled) + " in the schedule";
    }
  }
  if (difference.empty()) return;
  scores.notes.push_back("SCHEDULE.CSV has other lanes for week " + std::to_string(week) + " (" +
                         difference + "): the file's are used.");
  scores.noteToLookAt = true;
}

FilledSheet sheetFromFile(const league::League& league, int team, const ImportedTeam& scores) {
  FilledSheet filled{.sheet = newTeamSheet(league, team)};
  league::TeamSheet& sheet = filled.sheet;
  const bool handicapOnSheet = bowlerHandicapOnSheet(league);
  // The line as it stands, with the file's games and handicap on it.
  const auto fill = [&](int n, const std::optional<ImportedLine>& given) {
    if (!given) return;
    league::SheetLine& line = sheet.lines[static_cast<std::size_t>(n - 1)];
    const league::Figures& record = recordOnLine(league, sheet, n);
    line.games = given->games;
    if (handicapOnSheet && given->handicap && record[item::average] == 0) {
      line.handicap = *given->handicap;
    }
    const LeftToType left = leftToType(league, record, *given);
    if (left.absenteeScore) {
      for (int g = 1; g <= gamesPerNight; ++g) line.games[g] = -*left.absenteeScore;
    }
    if ((left.games || left.handicap) && filled.firstToType == 0) filled.firstToType = n;
  };
  for (int slot = 1; slot <= league.bowlersPerTeam; ++slot) fill(slot, scores.bowlers[slot]);
  for (const auto& given : scores.subs) {
    league::SheetSub sub{.rosterSub = given.rosterSub};
    if (given.rosterSub == 0) {
      // As the subs question makes a new sub: a clean record with his name
      // and, in a mixed league, his sex; his average is calculated.
      sub.name = basics::withoutBlanksAround(given.name);
      if (league.mixedLeague == "Y") sub.record[item::sex] = given.sex;
    }
    putSubOnLine(league, sheet, std::move(sub));
    fill(static_cast<int>(sheet.lines.size()), given.scores);
  }
  return filled;
}

}  // namespace tallix::weekly
