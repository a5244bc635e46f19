/*
 * Turns a parsed table of scores into one ScoreRow per bowler, its cells still text, for the
 * matching to read. readScoreRows takes the form from the first record: a tab-separated one
 * opening with an asterisk is a lane export, anything else is read by its column titles. Rows of
 * one game each go through Bowlers, which finds the bowler by key, and Gathered, which judges his
 * games only after the last row is read. A bowler who cannot be taken stays in the result with his
 * reason in refused, while a problem of the whole file goes to the ImportReport and makes the
 * result false.
 */
#include "weekly/score_rows.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "basics/plain_text.h"
#include "weekly/import_columns.h"
#include "weekly/name_matching.h"

namespace tallix::weekly {
namespace {

// The arrays below have one entry more, so that a game's number is its index and entry 0 stays
// unused. The refusal text in Gathered::into spells the 3 out and has to change with it.
constexpr int gamesPerNight = 3;

const std::initializer_list<std::string_view> teamKeys = {"team", "teamname", "teamnumber",
                                                          "teamno"};
const std::initializer_list<std::string_view> laneKeys = {"lane", "lanenumber", "laneno"};

std::string onLines(const std::vector<int>& lines) {
  std::string text = lines.size() == 1 ? "line " : "lines ";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += i + 1 == lines.size() ? " and " : ", ";
    text += std::to_string(lines[i]);
  }
  return text;
}

// A bowler's rows of one game each, gathered: every game once, 1 to 3.
class Gathered {
 public:
  // Takes the game of a row on `line`; the row's other cells go with the
  // bowler's first row.
  void add(int game, int line, std::string score, GameMark mark) {
    // The line is noted before anything is checked, so that into() can name every line of a
    // repeated or impossible game.
    lines_[game].push_back(line);
    // The range test keeps the index inside the arrays; a size of 1 just after the push means the
    // game's first row, whose score a repeat must not overwrite.
    if (game >= 1 && game <= gamesPerNight && lines_[game].size() == 1) {
      scores_[game] = std::move(score);
      marks_[game] = mark;
    }
  }

  // The games into the row, or why they cannot be taken.
  void into(ScoreRow& row) const {
    for (const auto& [game, lines] : lines_) {
      if (game < 1 || game > gamesPerNight) {
        return refuse(
            row, "game " + std::to_string(game) + " on " + onLines(lines) + ": the league bowls 3");
      }
      if (lines.size() > 1) {
        return refuse(row, "game " + std::to_string(game) + " twice (" + onLines(lines) + ")");
      }
    }
    // Whatever was noted is now known to be a game from 1 to 3 given once, so only a missing game
    // is left to find.
    for (int game = 1; game <= gamesPerNight; ++game) {
      if (!lines_.contains(game)) return refuse(row, "no game " + std::to_string(game));
      row.games[game] = scores_[game];
      row.marks[game] = marks_[game];
    }
  }

 private:
  // The first reason stands. A row refused while it was read had its game left out, and the "no
  // game" that follows from this must not hide the real cause.
  static void refuse(ScoreRow& row, std::string reason) {
    if (row.refused.empty()) row.refused = std::move(reason);
  }

  std::map<int, std::vector<int>> lines_;
  std::array<std::string, gamesPerNight + 1> scores_;
  std::array<GameMark, gamesPerNight + 1> marks_{};
};

// The rows of one bowler each, in the order of their first rows.
class Bowlers {
 public:
  using Key = std::tuple<std::string, int, std::string, std::string>;

  // The bowler of the key, made from `first` when he is new.
  ScoreRow& of(const Key& key, const ScoreRow& first, Gathered*& games) {
    // emplace leaves a known key's entry as it is and returns it. A new key gets the size before
    // the push, which is the position its row is about to take; rows_ and games_ must grow
    // together, as one index serves both.
    const auto [it, added] = index_.emplace(key, rows_.size());
    if (added) {
      rows_.push_back(first);
      games_.emplace_back();
    }
    // Both the pointer and the returned reference point into vectors that the next new bowler may
    // move, so they hold only until of() is called again.
    games = &games_[it->second];
    return rows_[it->second];
  }

  // To be called once, after the last row: it settles the games and then gives the rows away,
  // which leaves index_ with positions that no longer exist.
  std::vector<ScoreRow> rows() {
    for (std::size_t i = 0; i < rows_.size(); ++i) games_[i].into(rows_[i]);
    return std::move(rows_);
  }

 private:
  std::map<Key, std::size_t> index_;
  std::vector<ScoreRow> rows_;
  std::vector<Gathered> games_;
};

// The cells a row of the CSV forms gives of its bowler, by column.
struct Columns {
  // -1 stands for a column the header does not have. rowOf passes it on untested, so cellOf has to
  // accept it.
  int team = -1;
  NameColumns name;
  int number = -1;
  int lane = -1;
  int handicap = -1;
  int absent = -1;
  int sub = -1;
  int sex = -1;
  std::map<int, int> games;  // the per-bowler form's game columns
  int game = -1;             // the per-game form's game number
  int score = -1;            // and its score

  // Fills what both CSV forms share. The games and the Absent cell are left to readCsvRows, since
  // one form has them per bowler and the other per game.
  ScoreRow rowOf(const basics::CsvRecord& record, std::string_view nameCase) const {
    ScoreRow row;
    row.line = record.line;
    row.team = cellOf(record, team);
    row.name = givenName(record, name, &row.nameForms);
    row.leagueName = leagueName(record, name, nameCase);
    row.number = cellOf(record, number);
    row.lane = cellOf(record, lane);
    row.handicap = cellOf(record, handicap);
    row.sub = cellOf(record, sub);
    row.sex = cellOf(record, sex);
    return row;
  }
};

bool findColumns(const basics::CsvRecord& header, ImportReport& report, Columns& c,
                 ScoreForm& form) {
  ImportColumns columns(header);
  c.team = columns.find(teamKeys);
  c.name = findNameColumns(columns);
  c.number = bowlerNumberColumn(columns);
  c.games = columns.games();
  c.lane = columns.find(laneKeys);
  c.handicap = columns.find({"handicap", "hdcp", "hcp"});
  c.absent = columns.find({"absent"});
  c.sub = columns.find({"sub"});
  c.sex = columns.find({"sex", "gender"});
  // Columns for the separate games win: a lone game number or score column is looked for only when
  // there are none.
  if (c.games.empty()) {
    c.game = columns.find({"gamenumber", "gameno", "game"});
    c.score = columns.find({"score", "scratch", "scratchscore"});
  }
  // With just one of the two columns the form falls back to perBowler, and the last check below
  // then fails the file with the message that they go together.
  form = c.game >= 0 && c.score >= 0 ? ScoreForm::perGame : ScoreForm::perBowler;
  if (!columns.problem().empty()) {
    report.fail(columns.problem(), header.line);
  } else if (c.team < 0) {
    report.fail("no Team column", header.line);
  } else if (!c.name.found()) {
    report.fail(std::string(noNameColumns), header.line);
  } else if (c.games.empty() && form == ScoreForm::perBowler) {
    report.fail(c.game >= 0 || c.score >= 0
                    ? "a Game number column and a Score column go together"
                    : "no game columns (Game 1, Game 2, Game 3; or Game number and Score)",
                header.line);
  }
  return report.problem.empty();
}

// The per-game form's mark of a row: its Absent cell.
std::optional<GameMark> absentMark(std::string_view cell) {
  if (columnKey(cell) == "absent") return GameMark::absent;
  const auto absent = yesOrNo(cell);
  if (!absent) return std::nullopt;
  return *absent ? GameMark::absent : GameMark::none;
}

void readCsvRows(const basics::CsvTable& table, const Columns& c, ScoreRows& out,
                 std::string_view nameCase) {
  Bowlers bowlers;
  for (std::size_t r = 1; r < table.records.size(); ++r) {
    const basics::CsvRecord& record = table.records[r];
    if (blankRecord(record)) continue;
    ScoreRow row = c.rowOf(record, nameCase);
    if (out.form == ScoreForm::perBowler) {
      for (const auto& [game, column] : c.games) row.games[game] = cellOf(record, column);
      row.absent = cellOf(record, c.absent);
      out.rows.push_back(std::move(row));
      continue;
    }
    // A bowler is his team, his name and his number as the file writes them.
    const Bowlers::Key key{foldedName(row.team), 0, row.nameForms.front(), row.number};
    Gathered* games = nullptr;
    ScoreRow& bowler = bowlers.of(key, row, games);
    const std::string gameCell = cellOf(record, c.game);
    const auto game = wholeNumber(gameCell, out.separator);
    const auto mark = absentMark(cellOf(record, c.absent));
    // A bad cell refuses the whole bowler, not just this game, and reading goes on so that the
    // other bowlers are still taken.
    if (!game) {
      if (bowler.refused.empty())
        bowler.refused = "the game number on line " + std::to_string(row.line) + " is not one";
      continue;
    }
    if (!mark) {
      if (bowler.refused.empty())
        bowler.refused = "Absent on line " + std::to_string(row.line) + " is not Y or N";
      continue;
    }
    // The clamp lets a huge number fit an int and still be refused: 5000 becomes 99 and -7 becomes
    // -1, both outside 1 to 3. The reason then names the clamped number.
    games->add(static_cast<int>(std::clamp(*game, -1L, 99L)), row.line, cellOf(record, c.score),
               *mark);
  }
  if (out.form == ScoreForm::perGame) out.rows = bowlers.rows();
}

// The fields of a lane export's row, in their order.
namespace field {
constexpr int team = 0;
constexpr int game = 1;
constexpr int place = 2;
constexpr int number = 4;
constexpr int subMark = 5;
constexpr int mark = 6;
constexpr int score = 7;
constexpr int lane = 8;
constexpr int name = 9;
constexpr int handicap = 11;
constexpr int average = 12;
constexpr int count = 13;
}  // namespace field

// all_of is true for an empty text, hence the separate test; callers rely on it before they
// convert with stoi.
bool digitsOnly(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return basics::isDigit(c); });
}

// A field of digits as a number, 999 for any larger one ("0001" is 1).
int smallNumber(std::string_view digits) {
  // For "000" nothing but zeros is found, so min removes the whole text and the result is 0.
  // "01234" leaves four digits and gives 999 without reaching stoi, which therefore cannot
  // overflow. The caller must have checked that the text is digits.
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  return digits.size() > 3 ? 999 : digits.empty() ? 0 : std::stoi(std::string(digits));
}

// A line whose first fields are a team number of three digits, a game and a
// place is a row; a line that is no row (column titles, totals) is passed over.
bool exportRow(const basics::CsvRecord& record) {
  // Team "012" with digits for game and place is a row, team "12" is not. The digit tests are also
  // what allows smallNumber to be used on game and place later.
  const std::string team = cellOf(record, field::team);
  return team.size() == 3 && digitsOnly(team) && digitsOnly(cellOf(record, field::game)) &&
         digitsOnly(cellOf(record, field::place));
}

// The header line's fields after the "*" and the date and time.
namespace headerField {
constexpr int written = 0;
constexpr int system = 1;
constexpr int league = 2;
constexpr int week = 3;
constexpr int number = 5;
}  // namespace headerField

bool readExportHeader(const basics::CsvRecord& header, ImportReport& report, ScoreRows& out) {
  const auto cell = [&header](int column) { return cellOf(header, column); };
  const std::string week = cell(headerField::week);
  const std::string key = columnKey(week);
  const std::string digits = key.starts_with("week") ? key.substr(4) : "";
  // The key "week12" leaves "12"; "week" alone and "week123" are refused, so stoi gets one or two
  // digits.
  if (!digitsOnly(digits) || digits.size() > 2) {
    report.fail("the lane system's export gives no week (Week N) after the league", header.line);
    return false;
  }
  out.week = std::stoi(digits);
  // substr(1) drops the asterisk, which readScoreRows has already found at the start of this cell.
  std::string written = basics::withoutBlanksAround(cell(headerField::written).substr(1));
  std::string what = "The lane system's export";
  if (!cell(headerField::system).empty()) what += " (" + cell(headerField::system) + ")";
  // With no system, no league name, league number 7 and week 12 the text is "The lane system's
  // export: a league (league 7), week 12."
  what += ": " +
          (cell(headerField::league).empty() ? std::string("a league") : cell(headerField::league));
  if (!cell(headerField::number).empty()) what += " (league " + cell(headerField::number) + ")";
  what += ", week " + std::to_string(*out.week);
  if (!written.empty()) what += ", written " + written;
  out.header = what + ".";
  return true;
}

// A lane export's team, from its team rows.
struct ExportTeam {
  std::string name;
  std::string lane;
};

// Team rows may stand before or after their bowlers, so they are collected apart and joined to the
// bowlers at the end.
void readExportRows(const basics::CsvTable& table, ScoreRows& out, std::string_view nameCase) {
  const NameColumns nameColumn{.bowler = field::name};
  std::map<std::string, ExportTeam> teams;
  Bowlers bowlers;
  for (std::size_t r = 1; r < table.records.size(); ++r) {
    const basics::CsvRecord& record = table.records[r];
    if (!exportRow(record)) continue;
    const auto cell = [&record](int column) { return cellOf(record, column); };
    const std::string team = cell(field::team);
    const int place = smallNumber(cell(field::place));
    // Place 0 is the team's own row. Where it comes more than once, the first name and the first
    // lane that are not empty are kept.
    if (place == 0) {
      ExportTeam& known = teams[team];
      if (known.name.empty()) known.name = cell(field::name);
      if (known.lane.empty()) known.lane = cell(field::lane);
      continue;
    }
    ScoreRow row;
    row.line = record.line;
    row.team = team;
    row.place = place;
    row.name = givenName(record, nameColumn, &row.nameForms);
    row.leagueName = leagueName(record, nameColumn, nameCase);
    row.number = cell(field::number);
    row.lane = cell(field::lane);
    row.handicap = cell(field::handicap);
    row.average = cell(field::average);
    // Set for every bowler of an export, absent or not; the marks of the games tell which ones he
    // missed.
    row.absenteeByRule = true;
    // With the place in the key, two lines of a team with the same name and number, such as two
    // vacant places, remain two rows.
    const Bowlers::Key key{team, place, row.nameForms.front(), row.number};
    Gathered* games = nullptr;
    ScoreRow& bowler = bowlers.of(key, row, games);
    const auto refuse = [&bowler, &row](const std::string& why) {
      if (bowler.refused.empty()) bowler.refused = why + " (line " + std::to_string(row.line) + ")";
    };
    // Only the fields up to the name are required, ten in all; handicap and average come after it
    // and may be missing.
    if (record.cells.size() < static_cast<std::size_t>(field::name + 1)) {
      refuse("a row of " + std::to_string(record.cells.size()) + " fields, not " +
             std::to_string(field::count));
      continue;
    }
    const std::string subMark = columnKey(cell(field::subMark));
    if (!subMark.empty() && subMark != "s") {
      refuse("the sub mark is not S");
      continue;
    }
    // One marked row is enough to make the bowler a sub for all his games.
    if (subMark == "s") bowler.sub = "Y";
    const std::string mark = columnKey(cell(field::mark));
    if (!mark.empty() && mark != "a" && mark != "v") {
      refuse("the mark is not A or V");
      continue;
    }
    const GameMark given = mark == "a"   ? GameMark::absent
                           : mark == "v" ? GameMark::vacant
                                         : GameMark::none;
    games->add(std::min(smallNumber(cell(field::game)), 99), row.line, cell(field::score), given);
  }
  out.rows = bowlers.rows();
  // The team rows name the teams and give their lanes.
  for (ScoreRow& row : out.rows) {
    // A bowler's own lane goes before his team's, and a team without a row of its own leaves
    // teamName empty.
    const auto it = teams.find(row.team);
    if (it == teams.end()) continue;
    row.teamName = it->second.name;
    if (row.lane.empty()) row.lane = it->second.lane;
  }
}

}  // namespace

bool isLaneExport(std::string_view bytes) {
  // Works on the raw bytes, before any parsing, so a UTF-8 byte order mark has to be skipped or it
  // would hide the asterisk.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  const std::string_view first = bytes.substr(0, bytes.find_first_of("\r\n"));
  return first.starts_with('*') && first.find('\t') != std::string_view::npos;
}

// True means the file could be read, not that every row was taken: the caller still has to look at
// each row's refused.
bool readScoreRows(const basics::CsvTable& table, ImportReport& report, ScoreRows& rows,
                   std::string_view nameCase) {
  if (!report.readable(table)) return false;
  rows.separator = table.separator;
  const basics::CsvRecord& header = table.records.front();
  if (table.separator == '\t' && !header.cells.empty() && header.cells.front().starts_with('*')) {
    rows.form = ScoreForm::laneExport;
    rows.lanes = true;
    if (!readExportHeader(header, report, rows)) return false;
    readExportRows(table, rows, nameCase);
    if (rows.rows.empty()) report.fail("no bowler's rows in the lane system's export", 0);
    return report.problem.empty();
  }
  Columns columns;
  // The header is judged first, so a file with wrong columns and no rows is reported for its
  // columns.
  if (!findColumns(header, report, columns, rows.form) || !report.holdsRows(table)) return false;
  rows.lanes = columns.lane >= 0;
  readCsvRows(table, columns, rows, nameCase);
  return true;
}

}  // namespace tallix::weekly
