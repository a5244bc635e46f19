#include "weekly/score_import.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "league/bowler_numbers.h"
#include "weekly/import_columns.h"
#include "weekly/name_matching.h"
#include "weekly/score_rows.h"
#include "weekly/sheet_fillings.h"
#include "weekly/team_sheet.h"
#include "weekly/weekly_update.h"

namespace tallix::weekly {
namespace {

namespace item = league::item;

constexpr int gamesPerNight = 3;
// Bounds a score on both sides, since a negative score is an absentee's, and is also the highest
// handicap a file may give.
constexpr long maxScore = 300;
constexpr long lastLane = 99;
// Two letters off one roster name, and only one, is that name.
constexpr int closeLetters = 2;
// A new sub's name is typed in a box of twenty.
constexpr std::size_t longestName = 20;

// Whom a row's name was found as.
struct Found {
  enum class Kind { bowler, rosterSub, newSub } kind = Kind::newSub;
  int number = 0;  // the bowler's slot or the sub's roster number
  bool close = false;
  bool operator==(const Found&) const = default;
};

// A row's values, checked, before its name is matched.
struct RowValues {
  int team = 0;
  ImportedLine scores;
  bool sub = false;
  // 0 means the row gives no lane; readValues accepts only 1 to 99, so 0 cannot come from the
  // file.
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

bool anyAbsent(const ImportedLine& given) {
  return std::ranges::any_of(given.absent, [](bool absent) { return absent; });
}

// What a line the file fills leaves to type, for the record its bowler
// brings: an absentee's games that the league's rule does not give (the
// rule's score when it does: the league's rule, not the file's games, is
// what an absentee bowls), a lane export's absentee score or vacancy to
// confirm where the rules give none, and where the sheet asks the handicap
// of a line without an average, that handicap when the file does not give
// it.
struct LeftToType {
  std::optional<float> absenteeScore;
  bool games = false;
  bool confirm = false;  // the file's scores stand in for the league's rule
  bool handicap = false;
};

LeftToType leftToType(const league::League& league, const league::Figures& record,
                      const ImportedLine& given) {
  LeftToType left;
  if (given.vacant) {
    left.confirm = !vacancyScore(league, record);
  } else if (anyAbsent(given)) {
    left.absenteeScore = absenteeScore(league.side.rules, record[item::average]);
    // Without the rule's score: the file's scores, to type where it gives
    // none of the absent games one (a lane system writes an absentee
    // without games, or with 0s).
    bool scored = false;
    for (int g = 1; g <= gamesPerNight; ++g)
      scored = scored || (given.absent[g] && given.games[g] != 0);
    if (!left.absenteeScore) {
      left.games = !scored;
      left.confirm = scored && given.absenteeByRule;
    }
  }
  // A line that did not bowl has no handicap this week; a vacant place's is
  // the rule's where the league scores vacancies.
  const bool bowls = !noGames(given) || anyAbsent(given);
  const bool ruledVacancy = given.vacant && !left.confirm;
  const float average =
      given.average && record[item::average] == 0 ? *given.average : record[item::average];
  left.handicap =
      bowls && !ruledVacancy && bowlerHandicapOnSheet(league) && average == 0 && !given.handicap;
  return left;
}

// ", not the file's 150 140 130": the absent games' scores the file gives
// where the league's rule stands in for them; "" when it gives none or the
// rule's.
std::string gamesNotTaken(const ImportedLine& given, float rule) {
  std::string scores;
  bool other = false;
  bool scored = false;
  for (int g = 1; g <= gamesPerNight; ++g) {
    if (!given.absent[g]) continue;
    scored = scored || given.games[g] != 0;
    other = other || given.games[g] != -rule;
    scores += " " + basics::trimmedDecimal(std::fabs(given.games[g]));
  }
  return scored && other ? ", not the file's" + scores : "";
}

// "absent", "absent in game 2", "absent in games 1 and 3".
std::string absentWords(const ImportedLine& given) {
  std::vector<std::string> games;
  for (int g = 1; g <= gamesPerNight; ++g) {
    if (given.absent[g]) games.push_back(std::to_string(g));
  }
  if (games.size() == static_cast<std::size_t>(gamesPerNight)) return "absent";
  return std::string(games.size() == 1 ? "absent in game " : "absent in games ") +
         joinedNames(games);
}

class Matcher {
 public:
  Matcher(const league::League& league, ScoreImport& out, int nightWeek)
      : league_(league), out_(out), nightWeek_(nightWeek) {}

  void run(const basics::CsvTable& table) {
    if (!readScoreRows(table, out_, file_, league_.nameCase)) return;
    sayHeader();
    for (const ScoreRow& row : file_.rows) matchRow(row);
    takeLanes();
    sayTeamsNotInFile();
    findExactTeams();
  }

 private:
  // A lane export says what it is, and when it is of another week.
  void sayHeader() {
    if (file_.header.empty()) return;
    out_.notes.push_back(file_.header);
    if (nightWeek_ > 0 && file_.week && *file_.week != nightWeek_) {
      out_.notes.push_back("The export is of week " + std::to_string(*file_.week) +
                           ", the night is week " + std::to_string(nightWeek_) + ".");
      out_.noteToLookAt = true;
    }
  }

  // The team of a number or a name; 0 with the reason when none.
  int teamOf(const std::string& given, std::string& reason) const {
    if (given.empty()) {
      reason = "no team";
      return 0;
    }
    if (const auto number = wholeNumber(given, file_.separator)) {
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

  // A lane export gives the team by its number and names it in its team
  // rows: the team of the name where the league has it, else of the number;
  // a name and a number of two teams are refused.
  int teamOf(const ScoreRow& row, std::string& reason) const {
    if (row.teamName.empty()) return teamOf(row.team, reason);
    std::string unnamed;
    const int byName = teamOf(row.teamName, unnamed);
    std::string unnumbered;
    const int byNumber = teamOf(row.team, unnumbered);
    if (byName != 0 && byNumber != 0 && byName != byNumber) {
      reason = "team " + row.team + " in the file is " + row.teamName + ", the league's team " +
               std::to_string(byName);
      return 0;
    }
    if (byName != 0 || byNumber != 0) return byName != 0 ? byName : byNumber;
    reason = unnumbered;
    return 0;
  }

  // The three games, the marks, the handicap, absent, sub, sex and lane of a
  // row; the reason when one of them cannot be taken.
  bool readValues(const ScoreRow& row, RowValues& values, std::string& reason) const {
    int filled = 0;
    bool outside = false;
    for (const auto& [game, cell] : row.games) {
      if (cell.empty()) continue;
      const std::string which = "game " + std::to_string(game);
      const auto score = wholeNumber(cell, file_.separator);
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
    ImportedLine& scores = values.scores;
    const bool perBowler = file_.form == ScoreForm::perBowler;
    if (perBowler) {
      const auto absent = columnKey(row.absent) == "absent" ? true : yesOrNo(row.absent);
      if (!absent) {
        reason = "Absent is not Y or N";
        return false;
      }
      scores.absent.fill(*absent);
      scores.absent[0] = false;
      // A lane system writes an absentee without games (or with 0s): the
      // sheet gives them.
      const bool absentWithoutGames = *absent && !outside && noGames(scores);
      if ((filled != gamesPerNight || outside) && !absentWithoutGames) {
        reason = std::to_string(filled) + (filled == 1 ? " game" : " games") +
                 ", the league bowls 3 (Game 1 to Game 3)";
        return false;
      }
    } else if (!readMarks(row, scores, reason)) {
      return false;
    }
    // An absentee's score counts for the team only, as a minus sign typed says.
    for (int g = 1; g <= gamesPerNight; ++g) {
      auto& game = scores.games[g];
      if ((scores.absent[g] || scores.vacant) && game != 0) game = -std::fabs(game);
    }
    const auto sub = yesOrNo(row.sub);
    if (!sub) {
      reason = "Sub is not Y or N";
      return false;
    }
    values.sub = *sub;

    if (!row.handicap.empty()) {
      const auto handicap = wholeNumber(row.handicap, file_.separator);
      if (!handicap || *handicap < 0 || *handicap > maxScore) {
        reason = "the handicap is not a number from 0 to 300";
        return false;
      }
      values.scores.handicap = static_cast<float>(*handicap);
    }
    if (!row.average.empty()) {
      const auto average = numberOf(row.average, file_.separator);
      if (!average || *average < 0 || *average > maxScore) {
        reason = "the average is not a number from 0 to 300";
        return false;
      }
      // Averages are whole pins.
      if (*average > 0) values.scores.average = std::floor(static_cast<float>(*average));
    }
    const auto sex = sexOf(row.sex);
    if (!sex) {
      reason = "Sex is not M or F";
      return false;
    }
    // A new sub's sex box offers 1.
    values.sex = *sex == 0 ? 1 : *sex;
    if (!row.lane.empty()) {
      const auto lane = wholeNumber(row.lane, file_.separator);
      if (!lane || *lane < 1 || *lane > lastLane) {
        reason = "the lane is not a number from 1 to 99";
        return false;
      }
      values.lane = static_cast<int>(*lane);
    }
    return true;
  }

  // The marks of a bowler's games from the forms of a row a game: a game
  // without a score is an absent one; a vacant place is vacant in every game.
  bool readMarks(const ScoreRow& row, ImportedLine& scores, std::string& reason) const {
    int vacant = 0;
    for (int g = 1; g <= gamesPerNight; ++g) {
      const GameMark mark = row.marks[g];
      vacant += mark == GameMark::vacant;
      scores.absent[g] = mark == GameMark::absent;
      const auto it = row.games.find(g);
      if (mark == GameMark::none && (it == row.games.end() || it->second.empty())) {
        reason = "no score for game " + std::to_string(g);
        return false;
      }
    }
    if (vacant != 0 && vacant != gamesPerNight) {
      reason = "a place vacant in some games only";
      return false;
    }
    scores.vacant = vacant == gamesPerNight;
    scores.absenteeByRule = row.absenteeByRule;
    return true;
  }

  // One person the row could be. found is what findName hands back, and folded is the form that
  // names are compared in.
  struct Candidate {
    Found found;
    std::string name;
    std::string folded;
    bool same = false;  // the row's name, folded
  };

  // With subOnly the team's bowlers are left out, so a row marked as a sub cannot land on a bowler
  // of the same name. Names that fold to nothing, such as empty slots, are skipped and can match
  // nobody.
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
  std::optional<Found> findName(const ScoreRow& row, const RowValues& values,
                                std::string& reason) const {
    auto all = candidates(values.team, values.sub);
    for (auto& c : all) {
      c.same = std::ranges::find(row.nameForms, c.folded) != row.nameForms.end();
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
      const bool close = std::ranges::any_of(row.nameForms, [&c](const std::string& form) {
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

  // A vacant place of the lane export is the team's place of that number
  // when no bowler holds it, else the first place no bowler holds.
  std::optional<Found> findVacancy(const ScoreRow& row, const RowValues& values,
                                   std::string& reason) const {
    const auto& names = league_.bowlerNames[values.team];
    const auto empty = [&](int slot) {
      return basics::withoutBlanksAround(names[slot]).empty() &&
             !bowlersTaken_.contains({values.team, slot});
    };
    if (row.place >= 1 && row.place <= league_.bowlersPerTeam) {
      if (empty(row.place)) return Found{Found::Kind::bowler, row.place, false};
      if (!basics::withoutBlanksAround(names[row.place]).empty()) {
        reason = "vacant in the file, but place " + std::to_string(row.place) + " is " +
                 names[row.place] + "'s";
        return std::nullopt;
      }
    }
    for (int slot = 1; slot <= league_.bowlersPerTeam; ++slot) {
      if (empty(slot)) return Found{Found::Kind::bowler, slot, false};
    }
    reason = "a vacant place, but every place of the team has a bowler";
    return std::nullopt;
  }

  // The place the row's bowler number gives, where the row may be its
  // bowler's: his own team's bowler or a sub of the roster.
  std::optional<Found> byNumber(const ScoreRow& row, const RowValues& values) const {
    const auto place = league::placeOfNumber(league_, row.number);
    if (!place) return std::nullopt;
    if (place->team == 0) return Found{Found::Kind::rosterSub, place->place, false};
    if (place->team != values.team || values.sub) return std::nullopt;
    return Found{Found::Kind::bowler, place->place, false};
  }

  std::string nameOf(const Found& found, int team) const {
    switch (found.kind) {
      case Found::Kind::bowler:
        return league_.bowlerNames[team][found.number];
      case Found::Kind::rosterSub:
        return league_.subNames[found.number];
      case Found::Kind::newSub:
        break;
    }
    return {};
  }

  std::string numberOn(const Found& found, int team) const {
    if (found.kind == Found::Kind::newSub) return {};
    return league::bowlerNumber(league_,
                                {found.kind == Found::Kind::bowler ? team : 0, found.number});
  }

  // Whom the row is, by the bowler's number where the file and the league
  // both have it, else by name; what the numbers leave to look at goes to
  // numberRemark.
  std::optional<Found> findBowler(const ScoreRow& row, const RowValues& values, std::string& reason,
                                  std::string& numberRemark) const {
    if (values.scores.vacant) return findVacancy(row, values, reason);
    std::string nameReason;
    const std::optional<Found> byName = findName(row, values, nameReason);
    const bool numbered = !league::numberKey(row.number).empty() && !league_.side.numbers.empty();
    if (!numbered) {
      reason = nameReason;
      return byName;
    }
    if (const auto found = byNumber(row, values)) {
      if (byName && byName->kind == found->kind && byName->number == found->number) return *found;
      numberRemark = "by number " + row.number + "; ";
      if (byName && byName->kind != Found::Kind::newSub) {
        numberRemark += "the name is " + nameOf(*byName, values.team) + "'s";
      } else {
        numberRemark += "the name is not the league's";
      }
      return found;
    }
    if (!byName) {
      reason = nameReason;
      return byName;
    }
    // The number names no one the row may be: the name's bowler, unless the
    // number is another team's bowler's, or he has a number of his own.
    if (const auto place = league::placeOfNumber(league_, row.number)) {
      const auto team = static_cast<std::size_t>(place->team);
      numberRemark = "number " + row.number + " is " +
                     league_.bowlerNames[team][static_cast<std::size_t>(place->place)] + "'s of " +
                     league_.teamNames[team];
    } else if (const std::string own = numberOn(*byName, values.team); !own.empty()) {
      numberRemark = "number " + row.number + " in the file, " + own + " in the league";
    }
    return byName;
  }

  // The one lane of a team, and the one team of a lane.
  bool laneFits(const RowValues& values, std::string& reason) const {
    if (values.lane == 0) return true;
    const auto& team = out_.teams[values.team];
    // The first lane accepted for a team stands. Its later rows may leave the lane empty or repeat
    // it, but a different one is refused with the line that set it. laneLine_ has an entry
    // whenever team.lane is not 0, since matchRow sets the two together, so at() finds it.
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
    // The 1 is the sub about to be added. If maxSlot is ten, as the reason says, four bowlers
    // leave room for six subs: the sixth gives 4 + 5 + 1 = 10 and passes, the seventh gives 11.
    if (league_.bowlersPerTeam + static_cast<int>(team.subs.size()) + 1 > league::maxSlot) {
      reason = "Ten subs and bowlers only";
      return false;
    }
    if (found.kind == Found::Kind::newSub) {
      // The roster does not grow during matching, so new subs accepted so far, for whatever team,
      // are counted in newSubs_ and added to the league's count.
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
  std::string outcomeOf(const Found& found, const RowValues& values, const LeftToType& left,
                        const std::string& numberRemark) const {
    const ImportedLine& given = values.scores;
    std::string outcome;
    switch (found.kind) {
      case Found::Kind::bowler:
        outcome = given.vacant ? "vacant place " + std::to_string(found.number)
                               : league_.bowlerNames[values.team][found.number];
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
    if (!numberRemark.empty()) remarks.push_back(numberRemark);
    if (given.vacant) {
      if (left.confirm) remarks.emplace_back("the file's scores to confirm");
    } else if (left.absenteeScore) {
      remarks.push_back(absentWords(given) + ": " + basics::trimmedDecimal(*left.absenteeScore) +
                        " a game by the league's rule" + gamesNotTaken(given, *left.absenteeScore));
    } else if (left.games) {
      remarks.push_back(absentWords(given) + ": games to type");
    } else if (left.confirm) {
      remarks.push_back(absentWords(given) + ": the file's scores to confirm");
    } else if (anyAbsent(given)) {
      remarks.push_back(absentWords(given));
    }
    if (given.average) remarks.push_back("average " + basics::trimmedDecimal(*given.average));
    if (left.handicap) remarks.emplace_back("no average, handicap to type");
    // The sheet takes a handicap only for a line without an average.
    const auto& record = recordOf(found, values.team);
    const float handicap = record[item::handicapNextWeek];
    const auto& handicapGiven = given.handicap;
    if (handicapGiven && bowlerHandicapOnSheet(league_) && record[item::average] != 0 &&
        *handicapGiven != handicap) {
      remarks.push_back("handicap " + basics::trimmedDecimal(handicap) + " kept, not " +
                        basics::trimmedDecimal(*handicapGiven));
    }
    for (std::size_t i = 0; i < remarks.size(); ++i)
      outcome += (i == 0 ? after : "; ") + remarks[i];
    return outcome;
  }

  void refuse(ImportRow row, int team, const std::string& reason) {
    if (team == 0) {
      refusedWithoutTeam_ = true;
    } else {
      spoiled_[static_cast<std::size_t>(team)] = true;
    }
    out_.refuse(std::move(row), reason);
  }

  void matchRow(const ScoreRow& given) {
    ImportRow row;
    row.line = given.line;
    row.team = given.teamName.empty() ? given.team : given.teamName;
    RowValues values;
    row.name = given.name;
    std::string reason;
    values.team = teamOf(given, reason);
    if (values.team == 0) return refuse(row, 0, reason);
    row.team = league_.teamNames[values.team];
    if (!given.refused.empty()) return refuse(row, values.team, given.refused);
    if (!readValues(given, values, reason)) return refuse(row, values.team, reason);
    if (row.name.empty() && !values.scores.vacant) return refuse(row, values.team, "no name");
    std::string numberRemark;
    const auto found = findBowler(given, values, reason, numberRemark);
    if (!found) return refuse(row, values.team, reason);
    if (takenAlready(values, *found, row.name, reason) || !laneFits(values, reason) ||
        !roomForSub(values, *found, row.name, reason)) {
      return refuse(row, values.team, reason);
    }

    // The file's average is asked of a new sub only, where the league keeps one.
    if (found->kind != Found::Kind::newSub || league_.averageGames == 0) {
      values.scores.average.reset();
    }
    const LeftToType left = leftToType(league_, recordOf(*found, values.team), values.scores);
    row.outcome = outcomeOf(*found, values, left, numberRemark);
    const bool toLookAt = found->close || found->kind == Found::Kind::newSub || left.games ||
                          left.handicap || left.confirm || !numberRemark.empty();
    row.result = toLookAt ? RowResult::flagged : RowResult::exact;
    if (toLookAt) spoiled_[static_cast<std::size_t>(values.team)] = true;
    auto& team = out_.teams[values.team];
    team.inFile = true;
    if (values.lane != 0 && team.lane == 0) {
      team.lane = values.lane;
      laneLine_[values.team] = row.line;
    }
    const Taken taken{row.line, row.name.empty() ? row.outcome : row.name};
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
        team.subs.push_back({0, given.leagueName, values.sex, values.scores});
        subsTaken_[foldedName(row.name)] = taken;
        ++newSubs_;
        break;
    }
    out_.rows.push_back(std::move(row));
  }

  // The file's lanes are the night's when every team has one, on lanes
  // next to each other.
  void takeLanes() {
    if (!file_.lanes) return;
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

  // A refused row whose team cannot be told may be any team's: then no
  // team is known to be whole. A team's handicap typed by hand is asked on
  // every sheet.
  void findExactTeams() {
    if (refusedWithoutTeam_ || teamHandicapOnSheet(league_)) return;
    for (int team = 1; team <= league_.teamCount; ++team) {
      auto& given = out_.teams[team];
      if (!given.inFile || spoiled_[static_cast<std::size_t>(team)]) continue;
      // A place with no bowler needs no row: the league's vacancy score
      // fills it where it has one.
      bool whole = true;
      for (int slot = 1; slot <= league_.bowlersPerTeam && whole; ++slot) {
        const bool named = !basics::withoutBlanksAround(league_.bowlerNames[team][slot]).empty();
        whole = given.bowlers[slot].has_value() || !named;
      }
      given.exact = whole;
    }
  }

  const league::League& league_;
  ScoreImport& out_;
  const int nightWeek_;
  ScoreRows file_;
  std::map<std::pair<int, int>, Taken> bowlersTaken_;
  std::map<std::string, Taken> subsTaken_;
  std::map<int, int> laneLine_;
  int newSubs_ = 0;
  std::array<bool, league::maxTeams + 1> spoiled_{};
  bool refusedWithoutTeam_ = false;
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

std::vector<int> ScoreImport::exactTeams(const std::array<int, league::maxTeams + 1>& laneOrder,
                                         int teams) const {
  teams = std::clamp(teams, 0, league::maxTeams);
  std::vector<int> order;
  for (int lane = 1; lane <= teams; ++lane) {
    const int team = laneOrder[static_cast<std::size_t>(lane)];
    if (team < 1 || team > teams || std::ranges::find(order, team) != order.end()) {
      order.clear();
      break;
    }
    order.push_back(team);
  }
  if (order.empty()) {
    for (int team = 1; team <= teams; ++team) order.push_back(team);
  }
  std::erase_if(order,
                [this](int team) { return !this->teams[static_cast<std::size_t>(team)].exact; });
  return order;
}

ScoreImport matchScores(const league::League& league, const basics::CsvTable& table,
                        int nightWeek) {
  ScoreImport result;
  Matcher(league, result, nightWeek).run(table);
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
    const LeftToType left = leftToType(league, record, *given);
    if (given->vacant && !left.confirm) {
      // The league's vacancy score, not the lane system's.
      if (const auto vacancy = vacancyLine(league, team, n)) line = *vacancy;
      return;
    }
    line.games = given->games;
    if (handicapOnSheet && given->handicap && record[item::average] == 0) {
      line.handicap = *given->handicap;
    }
    if (left.absenteeScore) {
      for (int g = 1; g <= gamesPerNight; ++g) {
        if (given->absent[g]) line.games[g] = -*left.absenteeScore;
      }
    }
    if ((left.games || left.handicap || left.confirm) && filled.firstToType == 0) {
      filled.firstToType = n;
    }
  };
  for (int slot = 1; slot <= league.bowlersPerTeam; ++slot) fill(slot, scores.bowlers[slot]);
  for (const auto& given : scores.subs) {
    league::SheetSub sub{.rosterSub = given.rosterSub};
    if (given.rosterSub == 0) {
      // As the subs question makes a new sub: a clean record with his name
      // and, in a mixed league, his sex; his average calculated, or the
      // one a lane export gives kept where the league asks for one.
      sub.name = basics::withoutBlanksAround(given.name);
      if (league.mixedLeague == "Y") sub.record[item::sex] = given.sex;
      if (given.scores.average) keepEnteredAverage(league, sub.record, *given.scores.average);
    }
    putSubOnLine(league, sheet, std::move(sub));
    fill(static_cast<int>(sheet.lines.size()), given.scores);
  }
  return filled;
}

}  // namespace tallix::weekly
