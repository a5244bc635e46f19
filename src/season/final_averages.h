#pragma once
// The season's final averages for the association: every bowler and sub of
// a week file (normally the season's last) with his team, games, pins,
// average (the whole part of pins over games), high game and high series,
// his sex in a mixed league, sorted by name, under the league's, the
// secretary's and the association's names; as the printed page (text and
// PDF), an HTML page, and a CSV table for an association's portal or a
// spreadsheet, written by the reports' one CSV writer.

#include <string>
#include <vector>

#include "league/league.h"
#include "platform/paper.h"
#include "reports/csv_tables.h"
#include "reports/report_data.h"
#include "reports/report_page.h"

namespace tallix::season {

struct FinalAverage {
  std::string name;  // code page 437
  int team = 0;      // 0 for a sub
  std::string teamName;
  float games = 0;
  float pins = 0;
  float average = 0;  // 0 without games
  float highGame = 0;
  float highSeries = 0;
  int sex = 0;           // 1 male, 2 female; 0 outside a mixed league
  std::string number{};  // the bowler's membership number, where the league keeps one
};

struct FinalAverages {
  reports::ReportWeek week;
  bool mixed = false;
  int leastGames = 0;                // only those who bowled this many games or more
  std::vector<FinalAverage> people;  // by name, then team
};

// The league's bowlers and subs with a name and at least leastGames games.
FinalAverages finalAverages(const league::League& league, int leastGames);

reports::ReportPage finalAveragesPage(const FinalAverages& averages);
// The CSV's records: number, name, team, sex (in a mixed league), games,
// pins, average, high game, high series; a sub's row has no team, a bowler
// without games no average.
std::string finalAveragesCsv(const FinalAverages& averages);
std::string finalAveragesHtml(const FinalAverages& averages);
// Throws RunTimeError as the reports' PDF does.
std::string finalAveragesPdf(const FinalAverages& averages, platform::Paper paper);

enum class AveragesFormat { text, csv, pdf, html };

// The final averages' bytes in a form: the printed page as scripts take it
// (UTF-8, LF line ends), the CSV file (behind the byte-order mark unless
// asked for none), the PDF or the HTML page.
std::string finalAveragesOutput(const FinalAverages& averages, AveragesFormat format,
                                platform::Paper paper,
                                reports::CsvMark mark = reports::CsvMark::byteOrderMark);

}  // namespace tallix::season
