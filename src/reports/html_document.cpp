#include "reports/html_document.h"

#include <initializer_list>
#include <utility>

#include "platform/cp437.h"

namespace tallix::reports {
namespace {

// Screen and paper alike: plain tables, figures right-aligned in columns of
// equal-width digits; on paper no table is split over two sheets when it fits.
constexpr std::string_view kStyle = R"(
body { font-family: sans-serif; margin: 2em; color: #000; background: #fff; }
h1 { font-size: 1.5em; margin: 0 0 .2em; }
h2 { font-size: 1.15em; margin: 1.5em 0 .5em; }
p.week { margin: 0 0 1em; }
table.officers th { text-align: left; font-weight: normal; padding-right: 1em; }
table.report { border-collapse: collapse; margin: 0 0 1em; }
table.report caption { text-align: left; font-weight: bold; padding: .3em 0; }
table.report th, table.report td { padding: .15em .6em; border-bottom: 1px solid #ccc; }
table.report thead th { border-bottom: 2px solid #000; text-align: left; }
table.report .n { text-align: right; font-variant-numeric: tabular-nums; }
table.report tr.team th, table.report tr.team td { font-weight: bold; border-top: 1px solid #000; }
table.report tfoot td, table.report tfoot th { font-weight: bold; border-bottom: none; }
pre.lines { font-family: monospace; }
@media print {
  body { margin: 0; font-size: 10pt; }
  h2 { break-after: avoid; page-break-after: avoid; }
  table.report { break-inside: avoid; page-break-inside: avoid; }
  table.report tbody { break-inside: avoid; page-break-inside: avoid; }
  table.report th, table.report td { border-color: #888; }
}
@page { margin: 15mm; }
)";

class Html {
 public:
  void raw(std::string_view markup) { out_ += markup; }
  void text(std::string_view cp437) { out_ += htmlText(cp437); }
  // <tag class="...">text</tag>
  void element(std::string_view tag, std::string_view cssClass, std::string_view cp437) {
    open(tag, cssClass);
    text(cp437);
    close(tag);
  }
  void open(std::string_view tag, std::string_view cssClass = {}) {
    out_ += '<';
    out_ += tag;
    if (!cssClass.empty()) {
      out_ += " class=\"";
      out_ += cssClass;
      out_ += '"';
    }
    out_ += '>';
  }
  void close(std::string_view tag) {
    out_ += "</";
    out_ += tag;
    out_ += ">";
  }
  // A figure's cell, right-aligned.
  void figure(double value, int decimals = 0) { element("td", "n", figureText(value, decimals)); }
  void cell(std::string_view cp437) { element("td", {}, cp437); }
  void emptyCell() { raw("<td></td>"); }

  // A head row: each heading a <th>, those of figures right-aligned.
  struct Heading {
    std::string_view text;
    bool figure;
  };
  void headRow(std::initializer_list<Heading> headings) {
    raw("<thead><tr>");
    for (const Heading& heading : headings) {
      raw(heading.figure ? "<th scope=\"col\" class=\"n\">" : "<th scope=\"col\">");
      text(heading.text);
      raw("</th>");
    }
    raw("</tr></thead>\n");
  }

  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

void documentStart(Html& html, const ReportWeek& week, std::string_view report) {
  html.raw("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>");
  html.text(week.leagueName);
  html.raw(" - ");
  html.raw(report);
  html.raw(", week ");
  html.raw(std::to_string(week.weekNumber));
  html.raw("</title>\n<style>");
  html.raw(kStyle);
  html.raw("</style>\n</head>\n<body>\n");
  html.element("h1", {}, week.leagueName);
  html.raw("\n<p class=\"week\">");
  html.raw(report);
  html.raw(", week ");
  html.raw(std::to_string(week.weekNumber));
  if (!week.weekDate.empty()) {
    html.raw(", ");
    html.text(week.weekDate);
  }
  html.raw("</p>\n");
}

std::string documentEnd(Html& html) {
  html.raw("</body>\n</html>\n");
  return html.take();
}

void officers(Html& html, const ReportWeek& week) {
  html.raw("<table class=\"officers\">\n<tbody>\n");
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

void teamStandings(Html& html, const std::vector<TeamStanding>& teams) {
  html.raw("<h2>Standings</h2>\n<table class=\"report standings\">\n");
  html.headRow({{"Place", true},
                {"Team Name", false},
                {"Won", true},
                {"Lost", true},
                {"Pins", true},
                {"Games", true},
                {"Ave", true},
                {"Hi G", true},
                {"Hi S", true}});
  html.raw("<tbody>\n");
  for (const TeamStanding& team : teams) {
    html.raw("<tr>");
    html.figure(team.place);
    html.cell(team.name);
    html.figure(team.won, 1);
    html.figure(team.lost, 1);
    html.figure(team.pins);
    html.figure(team.games);
    html.figure(team.average);
    html.figure(team.highGame);
    html.figure(team.highSeries);
    html.raw("</tr>\n");
  }
  html.raw("</tbody>\n</table>\n");
}

void highScores(Html& html, const std::vector<HighScoreBlock>& blocks) {
  html.raw("<h2>High Scores</h2>\n");
  for (const HighScoreBlock& block : blocks) {
    html.raw("<table class=\"report high-scores\">\n");
    html.element("caption", {}, block.holders);
    html.raw("\n<thead><tr>");
    for (const HighScoreCategory& category : block.categories) {
      html.raw("<th scope=\"colgroup\" colspan=\"2\">");
      html.text(category.title);
      html.raw("</th>");
    }
    html.raw("</tr></thead>\n<tbody>\n");
    for (std::size_t place = 0; place < 3; ++place) {
      html.raw("<tr>");
      for (const HighScoreCategory& category : block.categories) {
        html.cell(category.places[place].name);
        html.figure(category.places[place].score);
      }
      html.raw("</tr>\n");
    }
    html.raw("</tbody>\n</table>\n");
  }
}

void personHead(Html& html) {
  html.headRow(
      {{"Bowler's Name", false}, {"Hdcp", true}, {"Tpins", true}, {"Gms", true}, {"Ave", true}});
}

void personRow(Html& html, const PersonSeason& person) {
  html.raw("<tr>");
  html.cell(person.name);
  html.figure(person.handicap);
  html.figure(person.totalPins);
  html.figure(person.games);
  html.figure(person.average);
  html.raw("</tr>\n");
}

void rosters(Html& html, const StandingsReport& report) {
  html.raw("<h2>Bowlers</h2>\n");
  for (const TeamRoster* team : report.rostersByTeam()) {
    html.raw("<table class=\"report bowlers\">\n");
    html.element("caption", {}, team->name);
    html.raw("\n");
    personHead(html);
    html.raw("<tbody>\n");
    for (const PersonSeason& bowler : team->bowlers) personRow(html, bowler);
    html.raw("</tbody>\n<tfoot><tr><th scope=\"row\" colspan=\"4\">Team average</th>");
    html.figure(team->averageSum);
    html.raw("</tr></tfoot>\n</table>\n");
  }
}

void subs(Html& html, const std::vector<PersonSeason>& subs) {
  if (subs.empty()) return;
  html.raw("<h2>Subs</h2>\n<table class=\"report subs\">\n");
  personHead(html);
  html.raw("<tbody>\n");
  for (const PersonSeason& sub : subs) personRow(html, sub);
  html.raw("</tbody>\n</table>\n");
}

void recapRow(Html& html, const RecapLine& person) {
  html.raw("<tr>");
  html.cell(person.name);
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

std::string htmlText(std::string_view cp437) {
  std::string out;
  for (const char byte : cp437) {
    switch (byte) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        platform::appendUtf8(out, platform::cp437ToUnicode(static_cast<unsigned char>(byte)));
    }
  }
  return out;
}

std::string htmlDocument(const StandingsReport& report) {
  Html html;
  documentStart(html, report.week, "Standings");
  officers(html, report.week);
  teamStandings(html, report.teams);
  highScores(html, report.highScores);
  rosters(html, report);
  subs(html, report.subs);
  return documentEnd(html);
}

std::string htmlDocument(const RecapReport& report) {
  Html html;
  documentStart(html, report.week, "Recap");
  html.raw("<table class=\"report recap\">\n");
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
    html.raw("<tbody>\n<tr class=\"team\"><th scope=\"rowgroup\">");
    html.text(team.name);
    html.raw("</th>");
    html.emptyCell();
    html.figure(team.game1);
    html.figure(team.game2);
    html.figure(team.game3);
    html.figure(team.series);
    html.figure(team.totalPins);
    html.figure(team.games);
    html.figure(team.averageSum);
    html.raw("</tr>\n");
    for (const RecapLine& bowler : team.bowlers) recapRow(html, bowler);
    html.raw("</tbody>\n");
  }
  html.raw("<tbody>\n<tr class=\"team\"><th scope=\"rowgroup\">SUBS</th>");
  for (int i = 0; i < 8; ++i) html.emptyCell();
  html.raw("</tr>\n");
  for (const RecapLine& sub : report.subs) recapRow(html, sub);
  html.raw("</tbody>\n</table>\n");
  return documentEnd(html);
}

std::string htmlLines(const std::vector<std::string>& lines, const ReportWeek& week,
                      std::string_view title) {
  Html html;
  documentStart(html, week, title);
  html.raw("<pre class=\"lines\">");
  for (const std::string& line : lines) {
    html.text(line);
    html.raw("\n");
  }
  html.raw("</pre>\n");
  return documentEnd(html);
}

}  // namespace tallix::reports
