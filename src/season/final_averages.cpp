/*
 * Gathers the season figures of bowlers and subs into one list sorted by name and writes it as
 * text, PDF, CSV or HTML. finalAverages builds the list once, and the writers only read it, so all
 * formats show the same people in the same order. Text and PDF share one page layout with fixed
 * columns, while CSV and HTML build their own tables with names at full length. A team number of 0
 * marks a sub throughout.
 */
#include "season/final_averages.h"

#include <algorithm>

#include "basics/plain_text.h"
#include "league/bowler_numbers.h"
#include "platform/cp437.h"
#include "platform/print_job.h"
#include "reports/csv_tables.h"
#include "reports/html_document.h"
#include "reports/html_writer.h"
#include "reports/pdf_document.h"
#include "reports/report_export.h"
#include "reports/report_output.h"
#include "weekly/weekly_update.h"

namespace tallix::season {
namespace {

using league::Figures;
namespace item = league::item;

// Widths on the fixed page only. A name fills columns 1 to 20 and leaves 21 blank before the team;
// a team's name fills 22 to 39, right up to the Sex heading at 40.
constexpr std::size_t nameLength = 20;
constexpr std::size_t teamLength = 18;
// Room for a number of nine characters beside the figures; a longer one
// takes its room from the team's name, never a character of its own.
constexpr std::size_t numberRoom = 9;

// Place holds a team and slot for a bowler, or team 0 and the sub's number for a sub, who gets an
// empty team name. The average is worked out here from pins and games instead of being taken from
// the record.
FinalAverage personOf(const league::League& league, const std::string& name, const Figures& f,
                      league::NumberedPlace place) {
  const int team = place.team;
  FinalAverage person;
  person.name = name;
  person.team = team;
  person.number = league::bowlerNumber(league, place);
  person.teamName = team == 0 ? std::string() : league.teamNames[team];
  person.games = f[item::gamesBowled];
  person.pins = f[item::totalPins];
  person.average = weekly::calculatedAverage(person.pins, person.games);
  person.highGame = f[item::highGame];
  person.highSeries = f[item::highSeries];
  // In a mixed league any figure other than 2 counts as 1. In other leagues the field is left as
  // it was made.
  if (league.mixedLeague == "Y") person.sex = f[item::sex] == 2 ? 2 : 1;
  return person;
}

// Names in any letter case are sorted as one.
std::string sortingName(std::string_view name) {
  std::string key;
  for (const char c : basics::withoutBlanksAround(name)) key += basics::upperCase(c);
  return key;
}

// Decides whether the page and the HTML table have a Number column at all; one person with a
// number is enough.
bool anyNumber(const FinalAverages& averages) {
  return std::ranges::any_of(averages.people,
                             [](const FinalAverage& p) { return !p.number.empty(); });
}

// How far the figures move left for the longest number.
int numberShift(const FinalAverages& averages) {
  // With a longest number of 12 characters the shift is 3: the Number column moves from 71 to 68
  // and still ends at 79, and the team's name is cut to 15 characters instead of 18. Up to 9
  // characters nothing moves.
  std::size_t longest = 0;
  for (const FinalAverage& p : averages.people) longest = std::max(longest, p.number.size());
  return longest > numberRoom ? static_cast<int>(longest - numberRoom) : 0;
}

std::string sexLetter(int sex) {
  return sex == 2 ? "F" : sex == 1 ? "M" : "";
}

// The line that tells the reader what the list covers. The date is added only when there is one,
// and the games limit only when it is above 0.
std::string whatIsListed(const FinalAverages& averages) {
  std::string line = "Final averages, week " + std::to_string(averages.week.weekNumber);
  if (!averages.week.weekDate.empty()) line += ", " + averages.week.weekDate;
  if (averages.leastGames > 0) {
    line += "; bowlers of " + std::to_string(averages.leastGames) + " games or more";
  }
  return line;
}

}  // namespace

FinalAverages finalAverages(const league::League& league, int leastGames) {
  FinalAverages averages;
  averages.week = reports::reportWeek(league);
  averages.mixed = league.mixedLeague == "Y";
  averages.leastGames = leastGames;
  const auto take = [&](const std::string& name, const Figures& f, league::NumberedPlace place) {
    // Places and subs without a name are passed over, whatever figures they hold.
    if (basics::withoutBlanksAround(name).empty()) return;
    // The limit itself is enough: with leastGames 9, a bowler of 9 games is listed and one of 8 is
    // not.
    if (f[item::gamesBowled] < static_cast<float>(leastGames)) return;
    averages.people.push_back(personOf(league, name, f, place));
  };
  // Teams, slots and subs count from 1. The second bound stops the walk at the league's maximum
  // should a stored count be larger.
  for (int team = 1; team <= league.teamCount && team <= league::maxTeams; ++team) {
    for (int slot = 1; slot <= league.bowlersPerTeam && slot <= league::maxBowlersPerTeam; ++slot) {
      take(league.bowlerNames[team][slot], league.figures[team][slot], {team, slot});
    }
  }
  for (int sub = 1; sub <= league.subCount && sub <= league::maxSubs; ++sub) {
    take(league.subNames[sub], league.subFigures[sub], {0, sub});
  }
  // Stable, so people whose names compare equal stay in the order gathered: by team, then slot,
  // with subs last.
  std::stable_sort(averages.people.begin(), averages.people.end(),
                   [](const FinalAverage& a, const FinalAverage& b) {
                     return sortingName(a.name) < sortingName(b.name);
                   });
  return averages;
}

// Lays out the page that the text and PDF forms share. Everything from the Sex column rightwards
// is placed less the shift, in the headings and the rows alike; a column moved in one must be
// moved in the other.
reports::ReportPage finalAveragesPage(const FinalAverages& averages) {
  reports::ReportPage page;
  const reports::ReportWeek& week = averages.week;
  page.at(18, "League Name     : ");
  page.append(week.leagueName);
  page.endLine();
  page.at(18, "League Secretary: ");
  page.append(week.secretaryName);
  page.endLine();
  page.at(18, "Association     : ");
  page.append(week.associationName);
  page.endLine();
  page.endLine();
  page.at(1, whatIsListed(averages));
  page.endLine();
  page.endLine();
  const bool numbers = anyNumber(averages);
  const int shift = numberShift(averages);
  std::vector<reports::Heading> headings = {{1, "Name"}, {22, "Team"}};
  if (averages.mixed) headings.push_back({40 - shift, "Sex"});
  headings.insert(headings.end(), {{44 - shift, "Games"},
                                   {52 - shift, "Pins"},
                                   {57 - shift, "Ave"},
                                   {61 - shift, "Hi G"},
                                   {66 - shift, "Hi S"}});
  if (numbers) headings.push_back({71 - shift, "Number"});
  for (const reports::Heading& heading : headings) page.at(heading.column, heading.text);
  page.keepWithNext();
  page.endLine();
  page.ruleLine();
  page.keepWithNext();
  // A long list goes on under the same headings on each sheet.
  page.repeatOnLaterSheets(2);
  for (const FinalAverage& person : averages.people) {
    page.at(1, std::string_view(person.name).substr(0, nameLength));
    // The team's name gives up exactly the columns the figures moved, so it still ends just before
    // them.
    page.at(22, person.team == 0 ? std::string_view("Sub")
                                 : std::string_view(person.teamName)
                                       .substr(0, teamLength - static_cast<std::size_t>(shift)));
    if (averages.mixed) page.at(41 - shift, sexLetter(person.sex));
    // Numbers start where their right edges meet the headings': Pins stands in 52 to 55, and its
    // six places run from 50 to 55.
    page.number(45 - shift, person.games, "####");
    page.number(50 - shift, person.pins, "######");
    // Without games there is no average, so the column stays blank instead of showing a 0.
    if (person.games > 0) page.number(57 - shift, person.average, "###");
    page.number(62 - shift, person.highGame, "###");
    page.number(66 - shift, person.highSeries, "####");
    if (numbers) page.at(71 - shift, person.number);
    page.endLine();
  }
  page.close(false);
  return page;
}

// Number is a column here even when nobody has one, and a sub's team is an empty field, not the
// word Sub. The fields of a record must follow the heading's order, with Sex between Team and
// Games.
std::string finalAveragesCsv(const FinalAverages& averages) {
  std::vector<std::string> heading = {"Number", "Name", "Team"};
  if (averages.mixed) heading.push_back("Sex");
  heading.insert(heading.end(), {"Games", "Pins", "Average", "High Game", "High Series"});
  std::string table = reports::csvRecord(heading);
  for (const FinalAverage& person : averages.people) {
    // The league's texts are held in code page 437 and are converted one by one; the headings and
    // figures need no conversion.
    std::vector<std::string> fields = {platform::cp437ToUtf8(person.number),
                                       platform::cp437ToUtf8(person.name),
                                       platform::cp437ToUtf8(person.teamName)};
    if (averages.mixed) fields.push_back(sexLetter(person.sex));
    // A missing average is written as an empty field, because leaving it out would move the high
    // game and high series one column to the left.
    fields.insert(fields.end(),
                  {reports::figureText(person.games), reports::figureText(person.pins),
                   person.games > 0 ? reports::figureText(person.average) : std::string(),
                   reports::figureText(person.highGame), reports::figureText(person.highSeries)});
    table += reports::csvRecord(fields);
  }
  return table;
}

std::string finalAveragesHtml(const FinalAverages& averages) {
  using reports::Html;
  Html html;
  reports::htmlDocumentStart(html, averages.week.leagueName, "Final averages",
                             whatIsListed(averages));
  reports::htmlOfficers(html, averages.week);
  html.tableStart("final-averages");
  const bool numbers = anyNumber(averages);
  std::vector<Html::Heading> headings;
  // Number and Sex are tested again in each row with the same conditions, which keeps the cells
  // under their headings.
  if (numbers) headings.push_back({"Number", false});
  headings.insert(headings.end(), {{"Name", false}, {"Team", false}});
  if (averages.mixed) headings.push_back({"Sex", false});
  headings.insert(headings.end(), {{"Games", true},
                                   {"Pins", true},
                                   {"Average", true},
                                   {"High Game", true},
                                   {"High Series", true}});
  html.headRow(headings);
  html.raw("<tbody>\n");
  for (const FinalAverage& person : averages.people) {
    html.raw("<tr>");
    if (numbers) html.cell(person.number);
    html.cell(person.name);
    html.cell(person.team == 0 ? "Sub" : person.teamName);
    if (averages.mixed) html.cell(sexLetter(person.sex));
    html.figure(person.games);
    html.figure(person.pins);
    // The empty cell holds the average's place, so the high scores stay in their columns.
    if (person.games > 0) {
      html.figure(person.average);
    } else {
      html.emptyCell();
    }
    html.figure(person.highGame);
    html.figure(person.highSeries);
    html.raw("</tr>\n");
  }
  html.raw("</tbody>\n");
  html.tableEnd();
  return reports::htmlDocumentEnd(html);
}

// Takes the lines of the finished page, so a change to the page's columns changes the PDF as well.
std::string finalAveragesPdf(const FinalAverages& averages, platform::Paper paper) {
  return reports::pdfDocument(finalAveragesPage(averages).printedLines(),
                              reports::sheetHeading(averages.week, "Final averages"), paper);
}

// Paper matters only to the PDF and mark only to the CSV; the other formats ignore them.
std::string finalAveragesOutput(const FinalAverages& averages, AveragesFormat format,
                                platform::Paper paper, reports::CsvMark mark) {
  switch (format) {
    case AveragesFormat::csv:
      return reports::csvFile(finalAveragesCsv(averages), mark);
    case AveragesFormat::pdf:
      return finalAveragesPdf(averages, paper);
    case AveragesFormat::html:
      return finalAveragesHtml(averages);
    // Text leaves the switch and is printed below into a UTF-8 job, whose bytes become the result.
    case AveragesFormat::text:
      break;
  }
  platform::PrintJob page(platform::PrinterEncoding::utf8);
  finalAveragesPage(averages).printTo(page);
  return reports::scriptText(page.bytes());
}

}  // namespace tallix::season
