/*
 * Writes report pages by appending to one Html object that is passed from function to function.
 * htmlDocumentStart opens the page, the table functions add their sections in call order, and
 * htmlDocumentEnd closes the page and takes the text out. The raw calls get markup fixed in this
 * code, while league texts go through calls such as text, element, cell and linkCell. Heading rows
 * and body rows are written separately and must agree in the number and order of their columns.
 * The whole documents pass null for the links, whereas other pages can use the same table
 * functions with links.
 */
#include "reports/html_document.h"

#include <utility>
#include <vector>

#include "reports/standings_report.h"

namespace tallix::reports {
namespace {

// Screen and paper alike: plain tables, figures right-aligned in columns of
// equal-width digits; on paper no table is split over two sheets when it fits.
constexpr std::string_view kStyle = R"(
body { font-family: sans-serif; margin: 2em; color: #000; background: #fff; }
h1 { font-size: 1.5em; margin: 0 0 .2em; }
h2 { font-size: 1.15em; margin: 1.5em 0 .5em; }
p.week { margin: 0 0 1em; }
p.rules { margin: 0 0 1em; font-style: italic; }
table.officers th { text-align: left; font-weight: normal; padding-right: 1em; }
table.report { border-collapse: collapse; margin: 0 0 1em; }
table.report caption { text-align: left; font-weight: bold; padding: .3em 0; }
table.report th, table.report td { padding: .15em .6em; border-bottom: 1px solid #ccc; }
table.report thead th { border-bottom: 2px solid #000; text-align: left; }
table.report .n { text-align: right; font-variant-numeric: tabular-nums; }
table.report tr.team th, table.report tr.team td { font-weight: bold; border-top: 1px solid #000; }
table.report tfoot td, table.report tfoot th { font-weight: bold; border-bottom: none; }
pre.lines { font-family: monospace; }
div.scroll { overflow-x: auto; max-width: 100%; }
@media print {
  div.scroll { overflow: visible; }
  body { margin: 0; font-size: 10pt; }
  h2 { break-after: avoid; page-break-after: avoid; }
  table.report { break-inside: avoid; page-break-inside: avoid; }
  table.report tbody { break-inside: avoid; page-break-inside: avoid; }
  table.report th, table.report td { border-color: #888; }
}
@page { margin: 15mm; }
)";

// Opens a page for one week and writes the rules, so it has to run before any table. The title
// reads like "Standings, week 12"; the date, when there is one, joins the visible line but not the
// title.
void documentStart(Html& html, const ReportWeek& week, std::string_view report) {
  const std::string title = std::string(report) + ", week " + std::to_string(week.weekNumber);
  std::string line = title;
  if (!week.weekDate.empty()) line += ", " + week.weekDate;
  htmlDocumentStart(html, week.leagueName, title, line);
  htmlRules(html, week.rules);
}

// The link of a team or a person, or "" where the page links nothing.
std::string teamLink(const ReportLinks* links, int team) {
  // Team number 0 stands for no team and is answered here, so a ReportLinks is not asked about it.
  return links == nullptr || team == 0 ? std::string() : links->team(team);
}
std::string personLink(const ReportLinks* links, const PersonId& id) {
  return links == nullptr ? std::string() : links->person(id);
}

// Has nine columns, plus one for a season in halves and two where unearned points show. The same
// two conditions guard the headings and the cells, so a change to one place needs the other.
void teamStandings(Html& html, const StandingsReport& report, const ReportLinks* links) {
  html.raw("<h2>Standings</h2>\n");
  if (report.half) {
    for (const std::string& line : standingsHalfLines(*report.half)) {
      html.element("p", "half", line);
      html.raw("\n");
    }
  }
  html.tableStart("standings");
  // The flag beside a heading is true over figures and false over names, in this list and the
  // others below.
  std::vector<Html::Heading> headings = {{"Place", true}, {"Team Name", false}};
  if (report.half) headings.push_back({"Season", true});
  headings.insert(headings.end(), {{"Won", true}, {"Lost", true}});
  if (report.showsUnearned) headings.insert(headings.end(), {{"Unearned", true}, {"Pct", true}});
  headings.insert(headings.end(),
                  {{"Pins", true}, {"Games", true}, {"Ave", true}, {"Hi G", true}, {"Hi S", true}});
  html.headRow(headings);
  html.raw("<tbody>\n");
  for (const TeamStanding& team : report.teams) {
    html.raw("<tr>");
    html.figure(team.place);
    html.linkCell(teamLink(links, team.team), team.name);
    // Falls back to the half's points when the season's are not given, so the cell is filled
    // either way.
    if (report.half) html.figure(team.seasonWon.value_or(team.won), 1);
    html.figure(team.won, 1);
    html.figure(team.lost, 1);
    if (report.showsUnearned) {
      html.figure(team.unearned, 1);
      html.figure(percentWon(team), 1);
    }
    html.figure(team.pins);
    html.figure(team.games);
    html.figure(team.average);
    html.figure(team.highGame);
    html.figure(team.highSeries);
    html.raw("</tr>\n");
  }
  html.raw("</tbody>\n");
  html.tableEnd();
}

// Writes one table per block. The data is held by category and then by place, but a table row is
// one place across the categories, so the loops below run the other way round.
void highScores(Html& html, const std::vector<HighScoreBlock>& blocks) {
  html.raw("<h2>High Scores</h2>\n");
  for (const HighScoreBlock& block : blocks) {
    html.tableStart("high-scores");
    html.element("caption", {}, block.holders);
    html.raw("\n<thead><tr>");
    for (const HighScoreCategory& category : block.categories) {
      // Spans two columns because a category puts a name and a score into each row.
      html.raw("<th scope=\"colgroup\" colspan=\"2\">");
      html.text(category.title);
      html.raw("</th>");
    }
    html.raw("</tr></thead>\n<tbody>\n");
    // Three rows are written whatever the scores, so places must hold at least three entries in
    // every category.
    for (std::size_t place = 0; place < 3; ++place) {
      html.raw("<tr>");
      for (const HighScoreCategory& category : block.categories) {
        html.cell(category.places[place].name);
        html.figure(category.places[place].score);
      }
      html.raw("</tr>\n");
    }
    html.raw("</tbody>\n");
    html.tableEnd();
  }
}

// Shared by the roster tables and the subs' table. Its five or six columns must match the cells of
// personRow, and both must get the same lastSeason.
void personHead(Html& html, bool lastSeason) {
  std::vector<Html::Heading> headings = {
      {"Bowler's Name", false}, {"Hdcp", true}, {"Tpins", true}, {"Gms", true}, {"Ave", true}};
  if (lastSeason) headings.push_back({"Last season", true});
  html.headRow(headings);
}

void personRow(Html& html, const PersonSeason& person, const ReportLinks* links, bool lastSeason) {
  html.raw("<tr>");
  html.linkCell(personLink(links, person.id), person.name);
  html.figure(person.handicap);
  html.figure(person.totalPins);
  html.figure(person.games);
  html.figure(person.average);
  // The flag decides whether the column exists, the person's own value whether it is filled.
  // Someone without a last season gets an empty cell, so the row keeps its length.
  if (lastSeason) {
    if (person.lastSeason) {
      html.figure(*person.lastSeason);
    } else {
      html.emptyCell();
    }
  }
  html.raw("</tr>\n");
}

// Gives each team a table of its own, with the team's name as caption and its average sum in the
// foot.
void rosters(Html& html, const StandingsReport& report, const ReportLinks* links) {
  html.raw("<h2>Bowlers</h2>\n");
  for (const TeamRoster* team : report.rostersByTeam()) {
    html.tableStart("bowlers");
    html.raw("<caption>");
    html.link(teamLink(links, team->team), team->name);
    html.raw("</caption>\n");
    personHead(html, report.lastSeason);
    html.raw("<tbody>\n");
    for (const PersonSeason& bowler : team->bowlers) {
      personRow(html, bowler, links, report.lastSeason);
    }
    // The label covers the name, handicap, pins and games columns, so the sum that follows stands
    // under "Ave".
    html.raw("</tbody>\n<tfoot><tr><th scope=\"row\" colspan=\"4\">Team average</th>");
    html.figure(team->averageSum);
    // Fills the sixth column of the foot, for which a team has no figure.
    if (report.lastSeason) html.emptyCell();
    html.raw("</tr></tfoot>\n");
    html.tableEnd();
  }
}

void subs(Html& html, const StandingsReport& report, const ReportLinks* links) {
  const std::vector<PersonSeason>& subs = report.subs;
  // Without subs the heading is left out along with the table.
  if (subs.empty()) return;
  html.raw("<h2>Subs</h2>\n");
  html.tableStart("subs");
  personHead(html, report.lastSeason);
  html.raw("<tbody>\n");
  for (const PersonSeason& sub : subs) personRow(html, sub, links, report.lastSeason);
  html.raw("</tbody>\n");
  html.tableEnd();
}

// Writes nine cells, matching the headings in htmlRecapTable; regular bowlers and subs both use
// it.
void recapRow(Html& html, const RecapLine& person, const ReportLinks* links) {
  html.raw("<tr>");
  html.linkCell(personLink(links, person.id), person.name);
  html.figure(person.handicap);
  html.figure(person.game1);
  html.figure(person.game2);
  html.figure(person.game3);
  html.figure(person.series);
  html.figure(person.totalPins);
  html.figure(person.games);
  html.figure(person.average);
  html.raw("</tr>\n");
}

}  // namespace

// The view refers to a constant that lives as long as the program, so a caller may keep it.
std::string_view htmlReportStyle() {
  return kStyle;
}

// The order of these calls is the order of the sections on the page.
void htmlStandingsTables(Html& html, const StandingsReport& report, const ReportLinks* links) {
  teamStandings(html, report, links);
  highScores(html, report.highScores);
  rosters(html, report, links);
  subs(html, report, links);
}

// Puts all teams into one table under a single heading row, with the subs as a last group.
void htmlRecapTable(Html& html, const RecapReport& report, const ReportLinks* links) {
  html.tableStart("recap");
  html.headRow({{"BOWLER", false},
                {"HNDCP", true},
                {"G1", true},
                {"G2", true},
                {"G3", true},
                {"TOTAL", true},
                {"GTOTAL", true},
                {"GAMES", true},
                {"AVERAGE", true}});
  for (const RecapTeam& team : report.teams) {
    // Each team gets its own tbody, which the print rules in kStyle ask not to split, so a team's
    // bowlers stay on one sheet where they fit.
    html.raw("<tbody>\n<tr class=\"team\"><th scope=\"rowgroup\">");
    html.link(teamLink(links, team.team), team.name);
    html.raw("</th>");
    // Holds the handicap column open in the team's row; without it the game figures would move one
    // column to the left.
    html.emptyCell();
    html.figure(team.game1);
    html.figure(team.game2);
    html.figure(team.game3);
    html.figure(team.series);
    html.figure(team.totalPins);
    html.figure(team.games);
    html.figure(team.averageSum);
    html.raw("</tr>\n");
    for (const RecapLine& bowler : team.bowlers) recapRow(html, bowler, links);
    html.raw("</tbody>\n");
  }
  // This group is written even when there are no subs, unlike the subs' section of the standings.
  html.raw("<tbody>\n<tr class=\"team\"><th scope=\"rowgroup\">SUBS</th>");
  // Eight empty cells and the SUBS heading make up the nine columns.
  for (int i = 0; i < 8; ++i) html.emptyCell();
  html.raw("</tr>\n");
  for (const RecapLine& sub : report.subs) recapRow(html, sub, links);
  html.raw("</tbody>\n");
  html.tableEnd();
}

// The officers' table stands between the page heading and the tables; the recap document has none.
// Null links leave the names as plain text.
std::string htmlDocument(const StandingsReport& report) {
  Html html;
  documentStart(html, report.week, "Standings");
  htmlOfficers(html, report.week);
  htmlStandingsTables(html, report, nullptr);
  return htmlDocumentEnd(html);
}

std::string htmlDocument(const RecapReport& report) {
  Html html;
  documentStart(html, report.week, "Recap");
  htmlRecapTable(html, report, nullptr);
  return htmlDocumentEnd(html);
}

std::string htmlLines(const std::vector<std::string>& lines, const ReportWeek& week,
                      std::string_view title) {
  Html html;
  documentStart(html, week, title);
  // Inside pre the line ends and runs of spaces show as they are, so text laid out in columns
  // keeps its shape. The lines still go through text, so a < in one is shown and not read as
  // markup.
  html.raw("<pre class=\"lines\">");
  for (const std::string& line : lines) {
    html.text(line);
    html.raw("\n");
  }
  html.raw("</pre>\n");
  return htmlDocumentEnd(html);
}

void htmlOfficers(Html& html, const ReportWeek& week) {
  html.raw("<table class=\"officers\">\n<tbody>\n");
  // The rows point at the strings in week without copying them, which is enough as they are used
  // within this call. An empty name still gets its row.
  const std::pair<std::string_view, const std::string*> rows[] = {
      {"League President", &week.presidentName},
      {"League Secretary", &week.secretaryName},
      {"Association", &week.associationName}};
  for (const auto& [label, name] : rows) {
    html.raw("<tr><th scope=\"row\">");
    html.raw(label);
    html.raw("</th>");
    html.cell(*name);
    html.raw("</tr>\n");
  }
  html.raw("</tbody>\n</table>\n");
}

// Leaves body open for the caller's content, so htmlDocumentEnd must follow. The league's name
// appears twice, in the title and as the h1; title and line are separate so that the line can say
// more.
void htmlDocumentStart(Html& html, std::string_view leagueName, std::string_view title,
                       std::string_view line) {
  html.raw("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>");
  html.text(leagueName);
  html.raw(" - ");
  html.text(title);
  html.raw("</title>\n<style>");
  // The style sheet goes in raw because browsers do not decode character escapes inside a style
  // element; escaping it could break its rules.
  html.raw(kStyle);
  html.raw("</style>\n</head>\n<body>\n");
  html.element("h1", {}, leagueName);
  html.raw("\n<p class=\"week\">");
  html.text(line);
  html.raw("</p>\n");
}

void htmlRules(Html& html, std::string_view rules) {
  // Leaves out the whole paragraph when there are no rules, so no empty gap shows above the
  // tables.
  if (rules.empty()) return;
  html.element("p", "rules", rules);
  html.raw("\n");
}

// Closes what htmlDocumentStart left open and takes the page out of html, so it has to be the last
// step.
std::string htmlDocumentEnd(Html& html) {
  html.raw("</body>\n</html>\n");
  return html.take();
}

}  // namespace tallix::reports
