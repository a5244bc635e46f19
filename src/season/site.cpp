#include "season/site.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>
#include <system_error>
#include <utility>

#include "basics/plain_text.h"
#include "league/league_file.h"
#include "platform/atomic_file.h"
#include "platform/cp437.h"
#include "platform/directory_files.h"
#include "platform/errors.h"
#include "reports/csv_tables.h"
#include "reports/html_document.h"
#include "reports/recap_sheet.h"
#include "reports/standings_report.h"
#include "season/svg_chart.h"

namespace tallix::season {

using reports::figureText;
using reports::Html;
using reports::htmlOfficers;
using reports::htmlRecapTable;
using reports::htmlReportStyle;
using reports::htmlStandingsTables;
using reports::htmlText;
using reports::htmlUtf8Text;
using reports::PersonId;
using reports::recapReport;
using reports::ReportLinks;
using reports::reportWeek;
using reports::StandingsReport;
using reports::standingsReport;
using reports::weekSpan;

namespace {

using league::League;
using platform::NamedFile;

// The site's own rules over the reports' style sheet: room for a phone,
// tables that scroll sideways in their boxes, the charts, and paper.
constexpr std::string_view kSiteStyle = R"(
body { margin: 1em auto; max-width: 64em; padding: 0 1em; line-height: 1.35; }
h1, h2, caption, p, li { overflow-wrap: anywhere; }
table.report th, table.report td { white-space: nowrap; }
header.site { border-bottom: 2px solid #000; margin: 0 0 1em; padding: 0 0 .4em; }
header.site p.site-title { font-weight: bold; margin: 0 0 .3em; }
header.site nav a, nav.weeks a { margin-right: 1.2em; display: inline-block; padding: .2em 0; }
a { color: #0645ad; }
ul.notes li, ul.lines li { margin: .2em 0; }
footer { margin: 2em 0 0; padding: .5em 0 0; border-top: 1px solid #ccc; font-size: .9em; color: #444; }
figure.chart { margin: 1em 0; max-width: 40em; }
figure.chart figcaption { font-size: .9em; color: #444; }
svg.chart { width: 100%; height: auto; display: block; }
svg.chart text { font-size: 12px; font-family: sans-serif; fill: #333; }
svg.chart .tick line { stroke: #ddd; stroke-width: 1; }
svg.chart .tick text { text-anchor: end; }
svg.chart .weeks text { text-anchor: middle; }
svg.chart .panel-title { font-weight: bold; }
svg.chart .line { fill: none; stroke-width: 2; }
svg.chart .average .line { stroke: #1f5fa8; }
svg.chart .average .point { fill: #1f5fa8; }
svg.chart .handicap .line { stroke: #b5541a; }
svg.chart .handicap .point { fill: #b5541a; }
@media (max-width: 40em) {
  body { padding: 0 .5em; font-size: 15px; }
  table.report th, table.report td { padding: .15em .4em; }
}
@media print {
  header.site nav, nav.weeks, footer { display: none; }
  body { max-width: none; padding: 0; }
  a { color: inherit; text-decoration: none; }
  figure.chart { break-inside: avoid; page-break-inside: avoid; max-width: 16cm; }
}
)";

std::string numbered(int n) {
  const std::string digits = std::to_string(n < 0 ? -n : n);
  return (n < 0 ? "n" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

std::string weekPage(int number) {
  return "week-" + numbered(number) + ".html";
}

std::string teamPage(int team) {
  return "team-" + numbered(team) + ".html";
}

// A table cell with the week's number, linked to the week's page.
void weekCell(Html& html, int number) {
  html.raw("<td class=\"n\"><a href=\"" + weekPage(number) + "\">" + std::to_string(number) +
           "</a></td>");
}

std::string dateText(const League& league) {
  return basics::withoutBlanksAround(league.weekDate);
}

class Site;

// The links of a week's report tables: every team and every person that
// week has a page.
class WeekLinks : public ReportLinks {
 public:
  WeekLinks(const Site& site, std::size_t week) : site_(site), week_(week) {}
  std::string team(int team) const override { return teamPage(team); }
  std::string person(const PersonId& id) const override;

 private:
  const Site& site_;
  std::size_t week_;
};

class Site {
 public:
  Site(const Season& season, const SiteSettings& settings)
      : season_(season),
        honours_(seasonHonours(season, settings.thresholds)),
        csvMark_(settings.csvMark) {
    const std::string& league = season.latest().leagueName;
    title_ = !settings.title.empty()                        ? htmlUtf8Text(settings.title)
             : !basics::withoutBlanksAround(league).empty() ? htmlText(league)
                                                            : std::string("League");
    namePeoplePages();
  }

  std::vector<NamedFile> files() const {
    std::vector<NamedFile> out;
    out.push_back({"style.css", std::string(htmlReportStyle()) + std::string(kSiteStyle)});
    out.push_back({"index.html", indexPage()});
    for (std::size_t w = 0; w < season_.weeks.size(); ++w) {
      out.push_back({weekPage(season_.weeks[w].number), weekPageOf(w)});
    }
    for (const TeamLine& team : season_.teams)
      out.push_back({teamPage(team.team), teamPageOf(team)});
    for (std::size_t p = 0; p < season_.people.size(); ++p) {
      out.push_back({personPages_[p], personPageOf(p)});
    }
    out.push_back({"honours.html", honoursPage()});
    out.push_back({"honours.csv", reports::csvFile(honoursCsv(season_, honours_), csvMark_)});
    return out;
  }

  const std::string& personPage(const PersonLine& line) const {
    return personPages_[static_cast<std::size_t>(&line - season_.people.data())];
  }
  const Season& season() const { return season_; }

 private:
  // A bowler's page is named by the team and slot, a sub's by the roster
  // number; later lines of the same place add -2, -3, ...
  void namePeoplePages() {
    std::map<std::pair<int, int>, int> linesAt;
    for (const PersonLine& line : season_.people) {
      const int count = ++linesAt[{line.team, line.place}];
      std::string name = line.kind == PersonKind::bowler
                             ? "bowler-" + numbered(line.team) + "-" + std::to_string(line.place)
                             : "sub-" + numbered(line.place);
      if (count > 1) name += "-" + std::to_string(count);
      personPages_.push_back(name + ".html");
    }
  }

  void start(Html& html, std::string_view headingCp437) const {
    html.raw(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n<title>");
    html.text(headingCp437);
    html.raw(" - " + title_ + "</title>\n<link rel=\"stylesheet\" href=\"style.css\"/>\n");
    html.raw("</head>\n<body>\n<header class=\"site\">\n<p class=\"site-title\">" + title_ +
             "</p>\n<nav><a href=\"index.html\">Standings</a><a href=\"" +
             weekPage(season_.weeks.back().number) + "\">Week " +
             std::to_string(season_.weeks.back().number) +
             "</a><a href=\"honours.html\">Honours</a></nav>\n</header>\n<main>\n");
  }

  std::string seasonSpan() const {
    return weekSpan(season_.weeks.front().number, season_.weeks.back().number);
  }

  std::string end(Html& html) const {
    html.raw("</main>\n<footer><p>From the league's week files, " + seasonSpan() +
             ". Made by TALLIX.</p></footer>\n</body>\n</html>\n");
    return html.take();
  }

  // The week's standings report, its teams in the season's order with
  // shared places.
  StandingsReport weekStandings(std::size_t w) const {
    StandingsReport report = standingsReport(season_.weeks[w].league);
    std::vector<const TeamWeek*> rows;
    for (const TeamLine& team : season_.teams) rows.push_back(&team.weeks[w]);
    std::sort(rows.begin(), rows.end(),
              [](const TeamWeek* a, const TeamWeek* b) { return a->row < b->row; });
    report.teams.clear();
    for (const TeamWeek* row : rows) report.teams.push_back(row->standing);
    return report;
  }

  std::string indexPage() const {
    Html html;
    const std::size_t last = season_.weeks.size() - 1;
    const League& latest = season_.latest();
    start(html, "Standings");
    html.raw("<h1>" + title_ + "</h1>\n<p class=\"week\">");
    html.text(latest.leagueName);
    html.raw(", standings after week " + std::to_string(season_.weeks[last].number));
    if (!dateText(latest).empty()) {
      html.raw(", ");
      html.text(dateText(latest));
    }
    html.raw("</p>\n");
    htmlOfficers(html, reportWeek(latest));
    const WeekLinks links(*this, last);
    htmlStandingsTables(html, weekStandings(last), &links);
    html.raw("<h2>Weeks</h2>\n");
    html.tableStart("weeks");
    html.headRow({{"Week", true}, {"Date", false}});
    html.raw("<tbody>\n");
    for (const SeasonWeek& week : season_.weeks) {
      html.raw("<tr>");
      weekCell(html, week.number);
      html.cell(dateText(week.league));
      html.raw("</tr>\n");
    }
    html.raw("</tbody>\n");
    html.tableEnd();
    html.raw("<p><a href=\"honours.html\">Honours of the season</a></p>\n");
    if (!season_.notes.empty()) {
      html.raw("<h2>Notes</h2>\n<ul class=\"notes\">\n");
      for (const std::string& note : season_.notes) html.element("li", {}, note);
      html.raw("</ul>\n");
    }
    return end(html);
  }

  std::string weekPageOf(std::size_t w) const {
    const SeasonWeek& week = season_.weeks[w];
    Html html;
    start(html, "Week " + std::to_string(week.number));
    html.raw("<h1>Week " + std::to_string(week.number) + "</h1>\n<p class=\"week\">");
    html.text(dateText(week.league));
    html.raw("</p>\n<nav class=\"weeks\">");
    if (w > 0) {
      html.raw("<a href=\"" + weekPage(season_.weeks[w - 1].number) + "\">Week " +
               std::to_string(season_.weeks[w - 1].number) + "</a>");
    }
    if (w + 1 < season_.weeks.size()) {
      html.raw("<a href=\"" + weekPage(season_.weeks[w + 1].number) + "\">Week " +
               std::to_string(season_.weeks[w + 1].number) + "</a>");
    }
    html.raw("</nav>\n");
    const WeekLinks links(*this, w);
    htmlStandingsTables(html, weekStandings(w), &links);
    html.raw("<h2>Recap</h2>\n");
    htmlRecapTable(html, recapReport(week.league), &links);
    return end(html);
  }

  std::string teamPageOf(const TeamLine& team) const {
    const TeamWeek& latest = team.weeks.back();
    Html html;
    start(html, latest.standing.name);
    html.element("h1", {}, latest.standing.name);
    html.raw("<p class=\"week\">Place " + std::to_string(latest.standing.place) + " after week " +
             std::to_string(season_.weeks.back().number) + ", " +
             figureText(latest.standing.won, 1) + " points won</p>\n<h2>By week</h2>\n");
    html.tableStart("team-weeks");
    html.headRow({{"Week", true},
                  {"Date", false},
                  {"Place", true},
                  {"Won this week", true},
                  {"Won", true},
                  {"Lost", true},
                  {"Pins", true},
                  {"G1", true},
                  {"G2", true},
                  {"G3", true},
                  {"Series", true}});
    html.raw("<tbody>\n");
    for (const TeamWeek& week : team.weeks) {
      const SeasonWeek& seasonWeek = season_.weeks[week.week];
      html.raw("<tr>");
      weekCell(html, seasonWeek.number);
      html.cell(dateText(seasonWeek.league));
      html.figure(week.standing.place);
      if (week.wonThisWeek) {
        html.figure(*week.wonThisWeek, 1);
      } else {
        html.raw("<td class=\"n\">\u2013</td>");
      }
      html.figure(week.standing.won, 1);
      html.figure(week.standing.lost, 1);
      html.figure(week.standing.pins);
      for (const float game : week.games) html.figure(game);
      html.figure(week.series);
      html.raw("</tr>\n");
    }
    html.raw("</tbody>\n");
    html.tableEnd();
    html.raw("<h2>Bowlers</h2>\n<ul class=\"lines\">\n");
    for (const PersonLine& line : season_.people) {
      if (line.kind != PersonKind::bowler || line.team != team.team) continue;
      html.raw("<li>");
      html.link(personPage(line), line.name);
      html.raw(" (bowler " + std::to_string(line.place) + ", " + season_.weeksOf(line) +
               ")</li>\n");
    }
    html.raw("</ul>\n");
    return end(html);
  }

  // Where the line stands, and the other lines of its place and of its name.
  void lineContext(Html& html, const PersonLine& line) const {
    const League& league = season_.weeks[line.weeks.back().week].league;
    html.raw("<p class=\"week\">");
    if (line.kind == PersonKind::bowler) {
      html.raw("Bowler " + std::to_string(line.place) + " of ");
      html.link(teamPage(line.team), league.teamNames[line.team]);
    } else {
      html.raw("Sub " + std::to_string(line.place) + " of the roster");
    }
    html.raw(", " + season_.weeksOf(line) + "</p>\n");
    std::vector<const PersonLine*> samePlace;
    std::vector<const PersonLine*> sameName;
    for (const PersonLine& other : season_.people) {
      if (&other == &line) continue;
      if (other.kind == line.kind && other.team == line.team && other.place == line.place) {
        samePlace.push_back(&other);
      } else if (other.name == line.name) {
        sameName.push_back(&other);
      }
    }
    const auto list = [&](std::string_view heading, const std::vector<const PersonLine*>& lines) {
      if (lines.empty()) return;
      html.raw("<p>");
      html.raw(heading);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        html.raw(i == 0 ? " " : "; ");
        html.link(personPage(*lines[i]), lines[i]->name);
        html.raw(" (" + std::string(lines[i]->kind == PersonKind::sub ? "sub, " : "") +
                 season_.weeksOf(*lines[i]) + ")");
      }
      html.raw(".</p>\n");
    };
    list("The same place in other weeks:", samePlace);
    list("The same name elsewhere:", sameName);
  }

  std::string personPageOf(std::size_t index) const {
    const PersonLine& line = season_.people[index];
    Html html;
    start(html, line.name);
    html.element("h1", {}, line.name);
    lineContext(html, line);
    ChartSeries average{"Average", "average", {}};
    ChartSeries handicap{"Handicap", "handicap", {}};
    bool anyHandicap = false;
    for (const PersonWeek& week : line.weeks) {
      if (!week.bowled()) continue;
      const int number = season_.weeks[week.week].number;
      average.points.push_back({number, week.average});
      handicap.points.push_back({number, week.handicapThisWeek});
      anyHandicap = anyHandicap || week.handicapThisWeek != 0;
    }
    if (!anyHandicap) handicap.points.clear();
    const std::string chart =
        svgChart({average, handicap}, season_.weeks[line.weeks.front().week].number,
                 season_.weeks[line.weeks.back().week].number,
                 anyHandicap ? "Average and handicap by week" : "Average by week");
    html.raw(chart.empty() ? "<p>No games bowled in these weeks.</p>\n" : chart);
    html.raw("<h2>By week</h2>\n");
    html.tableStart("person-weeks");
    html.headRow({{"Week", true},
                  {"Date", false},
                  {"G1", true},
                  {"G2", true},
                  {"G3", true},
                  {"Series", true},
                  {"Hdcp", true},
                  {"Pins", true},
                  {"Games", true},
                  {"Ave", true}});
    html.raw("<tbody>\n");
    for (const PersonWeek& week : line.weeks) {
      const SeasonWeek& seasonWeek = season_.weeks[week.week];
      html.raw("<tr>");
      weekCell(html, seasonWeek.number);
      html.cell(dateText(seasonWeek.league));
      if (week.bowled()) {
        for (const float game : week.games) html.figure(game);
        html.figure(week.series);
      } else {
        for (int i = 0; i < 4; ++i) html.raw("<td class=\"n\">\u2013</td>");
      }
      html.figure(week.handicapThisWeek);
      html.figure(week.totalPins);
      html.figure(week.gamesBowled);
      html.figure(week.average);
      html.raw("</tr>\n");
    }
    html.raw("</tbody>\n");
    html.tableEnd();
    return end(html);
  }

  std::string honoursPage() const {
    Html html;
    start(html, "Honours");
    std::string span = seasonSpan();
    span.front() = basics::upperCase(span.front());
    html.raw("<h1>Honours</h1>\n<p class=\"week\">" + span +
             ". <a href=\"honours.csv\">The honours as a spreadsheet (CSV)</a></p>\n");
    html.raw("<h2>Season highs</h2>\n");
    for (const SeasonHighBlock& block : honours_.highs) {
      html.tableStart("season-highs");
      html.element("caption", {}, block.holders);
      html.raw("\n");
      html.headRow(
          {{"Category", false}, {"Place", true}, {"Name", false}, {"Score", true}, {"Week", true}});
      html.raw("<tbody>\n");
      for (const SeasonHighCategory& category : block.categories) {
        for (std::size_t p = 0; p < 3; ++p) {
          const SeasonHighPlace& place = category.places[p];
          if (place.weekNumber == 0) continue;
          html.raw("<tr>");
          html.cell(category.title);
          html.figure(static_cast<double>(p + 1));
          html.cell(place.name);
          html.figure(place.score);
          weekCell(html, place.weekNumber);
          html.raw("</tr>\n");
        }
      }
      html.raw("</tbody>\n");
      html.tableEnd();
    }
    const HonourThresholds& limits = honours_.thresholds;
    html.raw("<h2>Achievements</h2>\n<p>");
    std::vector<std::string> kinds;
    if (limits.game > 0) kinds.push_back("a game of " + std::to_string(limits.game));
    if (limits.series > 0) {
      kinds.push_back("a series of " + std::to_string(limits.series) + " or more");
    }
    if (limits.gameOverAverage > 0) {
      kinds.push_back("a game " + std::to_string(limits.gameOverAverage) +
                      " or more pins over the average the week began with");
    }
    if (limits.seriesOverAverage > 0) {
      kinds.push_back("a series " + std::to_string(limits.seriesOverAverage) +
                      " or more over three times that average");
    }
    html.raw(kinds.empty() ? std::string("None are counted.") : "Counted: ");
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      html.raw((i == 0 ? "" : i + 1 == kinds.size() ? " and " : ", ") + kinds[i]);
    }
    html.raw(kinds.empty() ? "</p>\n" : ".</p>\n");
    html.tableStart("achievements");
    html.headRow({{"Week", true}, {"Name", false}, {"Team", false}, {"Achievement", false}});
    html.raw("<tbody>\n");
    for (const Achievement& a : honours_.achievements) {
      const PersonLine& line = season_.people[a.person];
      const League& league = season_.weeks[a.week].league;
      html.raw("<tr>");
      weekCell(html, season_.weeks[a.week].number);
      html.linkCell(personPage(line), line.name);
      if (line.kind == PersonKind::bowler) {
        html.linkCell(teamPage(line.team), league.teamNames[line.team]);
      } else {
        html.cell("sub");
      }
      html.cell(achievementText(a));
      html.raw("</tr>\n");
    }
    html.raw("</tbody>\n");
    html.tableEnd();
    return end(html);
  }

  const Season& season_;
  Honours honours_;
  reports::CsvMark csvMark_;
  std::string title_;  // as HTML text
  std::vector<std::string> personPages_;
};

std::string WeekLinks::person(const PersonId& id) const {
  const PersonLine* line = site_.season().personAt(week_, id);
  return line == nullptr ? std::string() : site_.personPage(*line);
}

std::string withoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool inside(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (o->empty()) continue;  // the empty name after a trailing "/"
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

[[noreturn]] void refuse(const std::string& path, const std::string& why) {
  throw SiteProblem(basics::controlsEscaped(path + ": " + why));
}

// Refuses an output directory that the site must not replace.
void checkOutput(const std::string& dataDir, const std::string& outDir,
                 platform::FileSystem& files) {
  std::error_code unknown;
  // Made absolute first: a relative name whose first directory is not there
  // yet would stay relative and seem to lie outside the data directory.
  const auto resolved = [&unknown](const std::string& path) {
    return std::filesystem::weakly_canonical(std::filesystem::absolute(path, unknown), unknown);
  };
  const auto data = resolved(dataDir);
  const auto out = resolved(outDir);
  if (inside(out, data)) {
    refuse(outDir, "inside the data directory " + dataDir +
                       "; the site goes into a directory of its own outside it");
  }
  if (inside(data, out)) refuse(outDir, "holds the data directory " + dataDir);
  platform::FileStatus info;
  if (files.status(outDir, info) == 0) {
    if (info.kind != platform::FileKind::directory) {
      refuse(outDir, league::isLeagueFileName(outDir)
                         ? "a league file, not a directory for the site"
                         : "a file, not a directory for the site");
    }
    // What cannot be listed may hold anything, and is not replaced.
    std::vector<platform::ListedFile> entries;
    if (const int failure = platform::listFiles(files, outDir, entries); failure != 0) {
      refuse(outDir, "cannot be read (" +
                         platform::problemText(platform::errorNumberForPath(failure, outDir)) +
                         ")");
    }
    for (const platform::ListedFile& entry : entries) {
      if (!entry.isRegular() || !isSiteFileName(entry.name)) {
        refuse(outDir, "holds " + basics::quotedForMessage(entry.name) +
                           ", which is not a page of a site: give a new or empty directory");
      }
    }
    if ((info.permissions & 0222) == 0 || ::access(outDir.c_str(), W_OK) != 0) {
      refuse(outDir, "cannot be written (permission denied)");
    }
  } else if (league::isLeagueFileName(outDir)) {
    refuse(outDir, "a league file's name, not a directory for the site");
  }
  const std::string parent = platform::directoryOf(outDir);
  if (files.status(parent, info) != 0 || info.kind != platform::FileKind::directory) {
    refuse(outDir, "cannot be written (directory " + parent + " not found)");
  }
  if ((info.permissions & 0222) == 0 || ::access(parent.c_str(), W_OK) != 0) {
    refuse(outDir, "cannot be written (permission denied in " + parent + ")");
  }
}

}  // namespace

std::vector<NamedFile> siteFiles(const Season& season, const SiteSettings& settings) {
  return Site(season, settings).files();
}

bool isSiteFileName(const std::string& name) {
  if (name == "index.html" || name == "honours.html" || name == "honours.csv" ||
      name == "style.css") {
    return true;
  }
  if (!name.ends_with(".html")) return false;
  const std::string_view stem = std::string_view(name).substr(0, name.size() - 5);
  for (const std::string_view kind : {"week-", "team-", "bowler-", "sub-"}) {
    if (!stem.starts_with(kind) || stem.size() == kind.size()) continue;
    return std::all_of(stem.begin() + static_cast<std::ptrdiff_t>(kind.size()), stem.end(),
                       [](char c) { return basics::isDigit(c) || c == '-' || c == 'n'; });
  }
  return false;
}

SiteWritten writeSite(const std::string& dataDir, const std::string& outDirGiven,
                      const SiteSettings& settings, platform::FileSystem& files) {
  const std::string outDir = withoutTrailingSlashes(outDirGiven);
  const Season season = readSeason(dataDir, files);
  if (season.weeks.empty()) {
    if (season.notes.empty()) refuse(dataDir, "no league files (*.TLX) to make a site of");
    refuse(
        dataDir,
        "no league file to make a site of: " + platform::cp437ToUtf8(season.notes.front()) +
            (season.notes.size() > 1 ? " (and " + std::to_string(season.notes.size() - 1) + " more)"
                                     : std::string()));
  }
  checkOutput(dataDir, outDir, files);
  const std::vector<NamedFile> content = siteFiles(season, settings);
  // A link to the site's directory stays a link: the directory it leads to
  // is the one replaced.
  std::error_code unknown;
  const std::filesystem::path target = std::filesystem::weakly_canonical(outDir, unknown);
  try {
    platform::writeDirectoryAtomically(files, unknown ? outDir : target.string(), content);
  } catch (const platform::RunTimeError& failure) {
    throw platform::RunTimeError(failure.number(),
                                 "not written; the site that was there is as it was", outDir);
  }
  return {content.size(), season.weeks.front().number, season.weeks.back().number, season.notes};
}

}  // namespace tallix::season
