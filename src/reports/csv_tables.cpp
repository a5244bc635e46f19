/*
 * Turns finished report data into comma-separated text. The csvBowlers and csvTeams functions
 * build a heading and then one list of field strings per row, csvRecord quotes and joins such a
 * list, and csvFile puts the finished records behind an optional mark. Names are converted to
 * UTF-8 before they become fields, so csvRecord can work on plain strings. Headings and rows are
 * built separately, so an optional column must be added under the same condition and at the same
 * position in both.
 */
#include "reports/csv_tables.h"

#include "platform/cp437.h"

namespace tallix::reports {
namespace {

// Converts a league text once, before it becomes a field; a second pass would garble its accented
// letters.
std::string text(std::string_view cp437) {
  return platform::cp437ToUtf8(cp437);
}

std::string whole(double value) {
  return figureText(value);
}

// A figure as the reports write one: an optional minus, digits, and
// perhaps a point and more digits.
bool isFigure(std::string_view field) {
  // Takes off a single minus, so "--5" keeps one and fails the digit test below.
  if (field.starts_with('-')) field.remove_prefix(1);
  const std::size_t point = field.find('.');
  const std::string_view whole = field.substr(0, point);
  // A field without a point gets "0" as its fraction, so "12" passes; "12." has an empty fraction
  // and does not.
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view("0") : field.substr(point + 1);
  // An empty part does not count as digits, so a lone "-" or ".5" is no figure.
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return digits(whole) && digits(fraction);
}

// A spreadsheet takes a cell that begins with one of these as a formula
// (a tab or a line end before one too); a leading ' keeps it text.
bool readAsFormula(std::string_view field) {
  // The empty test comes first because front() needs at least one character. A figure such as
  // "-3.5" starts with a listed sign but is let through by isFigure.
  return !field.empty() &&
         std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos &&
         !isFigure(field);
}

}  // namespace

std::string csvFile(std::string_view records, CsvMark mark) {
  std::string file(mark == CsvMark::byteOrderMark ? utf8ByteOrderMark : std::string_view());
  file += records;
  return file;
}

std::string csvRecord(const std::vector<std::string>& fields) {
  std::string record;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += ',';
    // The ' goes in before the test for quoting, so it lands inside the quotes: =A,B becomes
    // "'=A,B".
    const std::string field = readAsFormula(fields[i]) ? "'" + fields[i] : fields[i];
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
      record += field;
      continue;
    }
    record += '"';
    for (const char c : field) {
      if (c == '"') record += '"';
      record += c;
    }
    record += '"';
  }
  record += "\r\n";
  return record;
}

std::string csvBowlers(const StandingsReport& report) {
  std::vector<std::string> heading = {"Team",    "Bowler",   "Games",     "Pins",
                                      "Average", "Handicap", "High Game", "High Series"};
  if (report.lastSeason) heading.push_back("Last Season");
  std::string table = csvRecord(heading);
  // Takes the team already converted, or empty for a sub, while the person's name is converted
  // here.
  auto row = [&](const std::string& team, const PersonSeason& person) {
    std::vector<std::string> fields = {team,
                                       text(person.name),
                                       whole(person.games),
                                       whole(person.totalPins),
                                       whole(person.average),
                                       whole(person.handicap),
                                       whole(person.highGame),
                                       whole(person.highSeries)};
    // A bowler without a last season still gets an empty field, which keeps the row as long as the
    // heading.
    if (report.lastSeason) fields.push_back(person.lastSeason ? whole(*person.lastSeason) : "");
    table += csvRecord(fields);
  };
  for (const TeamRoster* roster : report.rostersByTeam()) {
    for (const PersonSeason& bowler : roster->bowlers) row(text(roster->name), bowler);
  }
  for (const PersonSeason& sub : report.subs) row({}, sub);
  return table;
}

std::string csvTeams(const StandingsReport& report) {
  std::vector<std::string> heading = {"Place", "Team"};
  // In a season in halves, the season's points and then the half's figures;
  // where points may go unearned, those and the share won follow Lost.
  if (report.half) heading.push_back("Season");
  heading.insert(heading.end(), {"Won", "Lost"});
  if (report.showsUnearned) heading.insert(heading.end(), {"Unearned", "Percent Won"});
  heading.insert(heading.end(), {"Pins", "Games", "Average", "High Game", "High Series"});
  std::string table = csvRecord(heading);
  for (const TeamStanding& team : report.teams) {
    std::vector<std::string> fields = {whole(team.place), text(team.name)};
    // Where no season points are given, the half's own points stand in for them.
    if (report.half) fields.push_back(figureText(team.seasonWon.value_or(team.won), 1));
    fields.insert(fields.end(), {figureText(team.won, 1), figureText(team.lost, 1)});
    if (report.showsUnearned) {
      fields.insert(fields.end(), {figureText(team.unearned, 1), figureText(percentWon(team), 1)});
    }
    fields.insert(fields.end(), {whole(team.pins), whole(team.games), whole(team.average),
                                 whole(team.highGame), whole(team.highSeries)});
    table += csvRecord(fields);
  }
  return table;
}

std::string csvBowlers(const RecapReport& report) {
  std::string table = csvRecord({"Team", "Bowler", "Sub", "Handicap", "Game 1", "Game 2", "Game 3",
                                 "Series", "Total Pins", "Games", "Average"});
  // The columns are fixed here, so a row is one braced list in the order of the heading above.
  auto row = [&](const std::string& team, const RecapLine& person, const char* sub) {
    table += csvRecord({team, text(person.name), sub, whole(person.handicap), whole(person.game1),
                        whole(person.game2), whole(person.game3), whole(person.series),
                        whole(person.totalPins), whole(person.games), whole(person.average)});
  };
  for (const RecapTeam& team : report.teams) {
    for (const RecapLine& bowler : team.bowlers) row(text(team.name), bowler, "");
  }
  // A sub's row names the team he bowled for, where the week tells it.
  for (const RecapLine& sub : report.subs) {
    // bowledFor counts from 1. A negative number turns into a huge one in the cast, so the upper
    // bound rejects it too. With 8 teams, 3 takes teams[2], while 0 and 9 leave the team empty.
    const auto bowledFor = static_cast<std::size_t>(sub.bowledFor);
    const bool known = bowledFor >= 1 && bowledFor <= report.teams.size();
    row(known ? text(report.teams[bowledFor - 1].name) : std::string(), sub, "Y");
  }
  return table;
}

std::string csvTeams(const RecapReport& report) {
  std::string table =
      csvRecord({"Team", "Game 1", "Game 2", "Game 3", "Series", "Total Pins", "Games", "Average"});
  // Subs get no row of their own here; the Average column holds the team's averageSum.
  for (const RecapTeam& team : report.teams) {
    table += csvRecord({text(team.name), whole(team.game1), whole(team.game2), whole(team.game3),
                        whole(team.series), whole(team.totalPins), whole(team.games),
                        whole(team.averageSum)});
  }
  return table;
}

}  // namespace tallix::reports
