/*
 * Renders a season as a web site in memory and then puts it in place as one directory. writeSite
 * reads the season, makes its refusals before anything is written, and has siteFiles build the
 * pages through the class Site. Site works on a copy of the season that carries the published
 * names, and keeps the original beside it to tell people apart. A page is begun with start and
 * finished with end, which hands back the text. The page names made here and the names
 * isSiteFileName accepts must agree, because that test decides whether an existing directory may
 * be replaced.
 */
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
#include "season/published_names.h"
#include "season/svg_chart.h"

namespace tallix::season {

using reports::figureText;
using reports::Html;
using reports::htmlOfficers;
using reports::htmlRecapTable;
using reports::htmlReportStyle;
using reports::htmlRules;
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

// The site's own rules over the reports' style sheet: a phone first (the
// week's tables in the columns that fit, the rest a tap away), tap targets
// of a finger's size, the charts, and paper.
constexpr std::string_view kSiteStyle = R"(
body { margin: 1em auto; max-width: 64em; padding: 0 1em; line-height: 1.35; }
h1, h2, caption, p, li { overflow-wrap: anywhere; }
table.report th, table.report td { white-space: nowrap; }
table.report td.name, table.report th.name { white-space: normal; overflow-wrap: anywhere; min-width: 5em; }
table.compact th, table.compact td { padding: .15em .35em; }
header.site { border-bottom: 2px solid #000; margin: 0 0 1em; padding: 0 0 .4em; }
header.site p.site-title { font-weight: bold; margin: 0 0 .3em; }
nav a { display: inline-block; min-height: 44px; line-height: 44px; margin-right: 1em; }
a { color: #0645ad; }
ul.notes li { margin: .2em 0; }
ul.lines { list-style: none; padding: 0; margin: 0 0 1em; }
ul.lines li { border-bottom: 1px solid #ddd; }
ul.lines a { display: block; min-height: 44px; line-height: 1.3; padding: .7em 0 .5em; box-sizing: border-box; }
ul.lines span.also { color: #444; font-size: .9em; }
details { margin: 0 0 1em; }
details summary { min-height: 44px; line-height: 44px; cursor: pointer; color: #0645ad; }
section.match { margin: 0 0 1em; }
footer { margin: 2em 0 0; padding: .5em 0 0; border-top: 1px solid #ccc; font-size: .9em; color: #444; }
figure.chart { margin: 1em 0; max-width: 32em; }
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
  table.report th, table.report td { padding: .15em .3em; }
}
@media print {
  header.site nav, nav.weeks, footer { display: none; }
  body { max-width: none; padding: 0; }
  a { color: inherit; text-decoration: none; }
  details > summary { display: none; }
  figure.chart { break-inside: avoid; page-break-inside: avoid; max-width: 16cm; }
}
)";

// Stands in a cell whose figure is unknown or does not exist for that week, so that it is not read
// as 0.
constexpr std::string_view kDash = "\u2013";

// Makes a number fit for a file name: 5 gives "05", 12 gives "12", 123 stays as it is and -3 gives
// "n03". The letter replaces the minus sign, which would look like the dashes that part the name,
// and isSiteFileName allows for it.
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

std::string dateText(const League& league) {
  return basics::withoutBlanksAround(league.weekDate);
}

void dashCell(Html& html) {
  html.raw("<td class=\"n\">" + std::string(kDash) + "</td>");
}

void nameCell(Html& html, std::string_view href, std::string_view cp437) {
  html.raw("<td class=\"name\">");
  html.link(href, cp437);
  html.raw("</td>");
}

class Site;

// The links of a week's report tables: every team and every person that
// week has a page. A page read away from the site (the week's mail) links
// nothing.
class WeekLinks : public ReportLinks {
 public:
  // Holds a reference to the site, so it must not outlive it; recap makes one for the page at
  // hand. The week is an index into Season::weeks, not a week number.
  WeekLinks(const Site& site, std::size_t week) : site_(site), week_(week) {}
  std::string team(int team) const override;
  std::string person(const PersonId& id) const override;

 private:
  const Site& site_;
  std::size_t week_;
};

// One rendering of one season with one set of settings. The season passed in is kept by reference
// and must outlive the object; siteFiles and weekPageOnItsOwn both use it within a single call.
// Once constructed it does not change, and the pages may be made in any order. The season needs at
// least one week, as the constructor already reads the latest.
class Site {
 public:
  Site(const Season& season, const SiteSettings& settings, bool linked = true)
      : original_(season),
        names_(season, settings.names, settings.hidden),
        season_(publishedSeason(season, names_)),
        honours_(seasonHonours(season, settings.thresholds)),
        csvMark_(settings.csvMark),
        lang_(settings.lang.empty() ? std::string("en") : htmlUtf8Text(settings.lang)),
        linked_(linked) {
    // The honours are worked out from the season as given and so carry the names of the week
    // files; here every high place gets its published name. Achievements need no such step,
    // because they hold an index into the people and the name is looked up when the page is made.
    for (SeasonHighBlock& block : honours_.highs) {
      for (SeasonHighCategory& category : block.categories) {
        for (SeasonHighPlace& place : category.places) place.name = names_.of(place.name);
      }
    }
    const std::string& league = season_.latest().leagueName;
    // The title from the settings comes first, then the league's name, then a plain word when that
    // is blank. It is turned into HTML text once, here, so the pages put it in with raw; passing
    // it through text as well would escape it twice. The settings are UTF-8 and the league name is
    // code page 437, hence the two functions.
    title_ = !settings.title.empty()                        ? htmlUtf8Text(settings.title)
             : !basics::withoutBlanksAround(league).empty() ? htmlText(league)
                                                            : std::string("League");
    // Has to run before any page is made, because links to people are looked up in the list it
    // fills.
    namePeoplePages();
  }

  // Gives the complete site, since the directory is replaced as a whole and a page left out here
  // would be gone. A new kind of page needs its name added to isSiteFileName too, or the next run
  // would refuse the directory this one has written.
  std::vector<NamedFile> files() const {
    std::vector<NamedFile> out;
    out.push_back({"style.css", std::string(htmlReportStyle()) + std::string(kSiteStyle)});
    out.push_back({"index.html", indexPage()});
    out.push_back({"weeks.html", weeksPage()});
    out.push_back({"bowlers.html", bowlersPage()});
    for (std::size_t w = 0; w < season_.weeks.size(); ++w) {
      out.push_back({weekPage(season_.weeks[w].number), weekPageOf(w)});
    }
    for (const TeamLine& team : season_.teams)
      out.push_back({teamPage(team.team), teamPageOf(team)});
    for (std::size_t p = 0; p < season_.people.size(); ++p) {
      out.push_back({personPages_[p], personPageOf(p)});
    }
    out.push_back({"honours.html", honoursPage()});
    // Made from the season with the published names, like the page beside it.
    out.push_back({"honours.csv", reports::csvFile(honoursCsv(season_, honours_), csvMark_)});
    return out;
  }

  // The week's page on its own: the style sheet in it and no links.
  std::string weekOnItsOwn(std::size_t w) const { return weekPageOf(w); }

  // Empty when the page must stand on its own, which is how the functions that write links are
  // told that there is nothing to lead to.
  std::string link(std::string page) const { return linked_ ? page : std::string(); }
  std::string personPage(const PersonLine& line) const {
    // The index comes from the position in memory, so the line must be an element of
    // season_.people itself. A copy, or a line of the original season, would give a meaningless
    // index.
    return link(personPages_[static_cast<std::size_t>(&line - season_.people.data())]);
  }
  const Season& season() const { return season_; }

 private:
  // A bowler's page is named by the team and slot, a sub's by the roster
  // number; later lines of the same place add -2, -3, ...
  void namePeoplePages() {
    // Subs have team 0 and bowlers a team from 1, so a sub and a bowler do not share a count. The
    // people come oldest first within a place: the first name in slot 2 of team 3 gets
    // bowler-03-2.html, the next bowler-03-2-2.html, and roster number 7 gets sub-07.html.
    // Somebody who takes over a slot in a later week therefore leaves the earlier pages their
    // names.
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

  // Writes everything up to the start of the page's main part; end closes the elements left open
  // here. The language and the title are HTML text already and go in raw, while the heading and
  // the description still pass through text. The heading is expected in code page 437, like the
  // names of the league.
  void start(Html& html, std::string_view headingCp437, std::string_view description) const {
    html.raw("<!DOCTYPE html>\n<html lang=\"" + lang_ +
             "\">\n<head>\n<meta charset=\"utf-8\"/>\n"
             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n"
             "<meta name=\"description\" content=\"");
    html.text(description);
    html.raw(" - " + title_ + "\"/>\n<title>");
    html.text(headingCp437);
    html.raw(" - " + title_ + "</title>\n");
    // A page that stands alone has no style.css beside it, so it carries the same two sets of
    // rules inside, and it gets no navigation either.
    if (linked_) {
      html.raw("<link rel=\"stylesheet\" href=\"style.css\"/>\n");
    } else {
      html.raw("<style>" + std::string(htmlReportStyle()) + std::string(kSiteStyle) + "</style>\n");
    }
    html.raw("</head>\n<body>\n<header class=\"site\">\n<p class=\"site-title\">" + title_ +
             "</p>\n");
    if (linked_) {
      html.raw("<nav aria-label=\"The site\"><a href=\"index.html\">Standings</a><a href=\"" +
               weekPage(season_.weeks.back().number) + "\">Week " +
               std::to_string(season_.weeks.back().number) +
               "</a><a href=\"weeks.html\">Weeks</a><a href=\"bowlers.html\">Bowlers</a>"
               "<a href=\"honours.html\">Honours</a></nav>\n");
    }
    html.raw("</header>\n<main>\n");
  }

  std::string seasonSpan() const {
    return weekSpan(season_.weeks.front().number, season_.weeks.back().number);
  }

  // The last call for a page: it closes main, body and html, and takes the finished text out of
  // the Html object.
  std::string end(Html& html) const {
    html.raw("</main>\n<footer><p>From the league's week files, " + seasonSpan() +
             ". Made by TALLIX.</p></footer>\n</body>\n</html>\n");
    return html.take();
  }

  // The week's teams in the season's order, with shared places.
  std::vector<const TeamWeek*> standingRows(std::size_t w) const {
    // The pointers lead into season_, which stays unchanged while pages are made. Every team has
    // one entry per week of the season, so w picks the same week in each.
    std::vector<const TeamWeek*> rows;
    for (const TeamLine& team : season_.teams) rows.push_back(&team.weeks[w]);
    // Sorted by row and not by place, because teams that are level share a place and would have no
    // fixed order between them.
    std::sort(rows.begin(), rows.end(),
              [](const TeamWeek* a, const TeamWeek* b) { return a->row < b->row; });
    return rows;
  }

  // The standings in the columns a phone has room for, the rest a tap away.
  void standings(Html& html, std::size_t w) const {
    const std::vector<const TeamWeek*> rows = standingRows(w);
    html.raw("<h2>Standings</h2>\n");
    html.tableStart("standings compact");
    // Where points may go unearned, they stand beside Lost, and the share
    // won with the rest.
    const bool unearned = season_.showsUnearned;
    html.raw(
        "<thead><tr><th scope=\"col\" class=\"n\">Place</th><th scope=\"col\" "
        "class=\"name\">Team</th><th scope=\"col\" class=\"n\">Won</th><th scope=\"col\" "
        "class=\"n\">Lost</th>");
    if (unearned) html.raw("<th scope=\"col\" class=\"n\">Unearned</th>");
    html.raw("<th scope=\"col\" class=\"n\">Pins</th></tr></thead>\n<tbody>\n");
    for (const TeamWeek* row : rows) {
      const reports::TeamStanding& team = row->standing;
      html.raw("<tr>");
      html.figure(team.place);
      nameCell(html, link(teamPage(team.team)), team.name);
      html.figure(team.won, 1);
      html.figure(team.lost, 1);
      if (unearned) html.figure(team.unearned, 1);
      html.figure(team.pins);
      html.raw("</tr>\n");
    }
    html.raw("</tbody>\n");
    html.tableEnd();
    html.raw("<details>\n<summary>Games, averages and high scores</summary>\n");
    html.tableStart("standings-more compact");
    html.raw("<thead><tr><th scope=\"col\" class=\"name\">Team</th>");
    if (unearned) html.raw("<th scope=\"col\" class=\"n\">Pct</th>");
    html.raw(
        "<th scope=\"col\" class=\"n\">Games</th><th scope=\"col\" class=\"n\">Ave</th><th "
        "scope=\"col\" class=\"n\">Hi G</th><th scope=\"col\" class=\"n\">Hi "
        "S</th></tr></thead>\n<tbody>\n");
    for (const TeamWeek* row : rows) {
      const reports::TeamStanding& team = row->standing;
      html.raw("<tr>");
      // The empty href leaves the names plain here; the table above already links the same teams
      // in the same order.
      nameCell(html, {}, team.name);
      if (unearned) html.figure(reports::percentWon(team), 1);
      html.figure(team.games);
      html.figure(team.average);
      html.figure(team.highGame);
      html.figure(team.highSeries);
      html.raw("</tr>\n");
    }
    html.raw("</tbody>\n");
    html.tableEnd();
    html.raw("</details>\n");
  }

  // A pair's or a team's games with handicap, series and the points won.
  void matchRow(Html& html, std::size_t w, int team) const {
    // Team numbers start at 1, so the team's entry is at one less; w is the index of the week.
    const TeamWeek& week = season_.teams[static_cast<std::size_t>(team - 1)].weeks[w];
    html.raw("<tr>");
    nameCell(html, link(teamPage(team)), week.standing.name);
    for (const float game : week.games) html.figure(game);
    html.figure(week.series);
    // The value is empty where weeks before this one are missing and the points cannot be split by
    // night. A 0 would claim that the team won nothing.
    if (week.wonThisWeek) {
      html.figure(*week.wonThisWeek, 1);
    } else {
      dashCell(html);
    }
    html.raw("</tr>\n");
  }

  void matchTable(Html& html, std::size_t w, std::string_view caption,
                  const std::vector<int>& teams) const {
    html.tableStart("match compact");
    html.raw("<caption>");
    // Goes in unescaped, so a caption must be ready HTML. The callers pass a fixed text or lane
    // numbers; a name from a week file would have to be converted first.
    html.raw(caption);
    html.raw(
        "</caption>\n<thead><tr><th scope=\"col\" class=\"name\">Team</th><th scope=\"col\" "
        "class=\"n\">G1</th><th scope=\"col\" class=\"n\">G2</th><th scope=\"col\" "
        "class=\"n\">G3</th><th scope=\"col\" class=\"n\">Series</th><th scope=\"col\" "
        "class=\"n\">Points</th></tr></thead>\n<tbody>\n");
    for (const int team : teams) matchRow(html, w, team);
    html.raw("</tbody>\n");
    html.tableEnd();
  }

  // Tonight's matches, each pair on its lanes, where SCHEDULE.CSV gives the
  // week; the week files keep no lanes, so without it each team alone.
  void matches(Html& html, std::size_t w) const {
    const int number = season_.weeks[w].number;
    const weekly::ScheduledWeek lanes = season_.lanesOf(number);
    html.raw("<h2>Tonight's matches</h2>\n");
    // Without lanes for this week the teams are listed in one table by team number, so their games
    // are still shown.
    if (!lanes.found) {
      html.raw(
          "<p>Who bowled whom is not in the week files; SCHEDULE.CSV in the data directory "
          "gives it for the weeks it has. The teams' games with handicap:</p>\n");
      std::vector<int> teams;
      for (const TeamLine& team : season_.teams) teams.push_back(team.team);
      matchTable(html, w, "All teams", teams);
      return;
    }
    // Neighbours in the list are opponents, and lanes count up from firstLane. With firstLane 5
    // and the teams 4, 1, 2, 3, team 4 meets team 1 on lanes 5 and 6, and team 2 meets team 3 on
    // lanes 7 and 8. Testing i + 1 leaves out a last team without a partner, and also holds for an
    // empty list, where size() - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < lanes.lanes.size(); i += 2) {
      const int lane = lanes.firstLane + static_cast<int>(i);
      html.raw("<section class=\"match\">\n");
      matchTable(html, w, "Lanes " + std::to_string(lane) + " and " + std::to_string(lane + 1),
                 {lanes.lanes[i], lanes.lanes[i + 1]});
      html.raw("</section>\n");
    }
  }

  // The night's recap in the columns that fit, the season's figures a tap away.
  void recap(Html& html, std::size_t w) const {
    const reports::RecapReport report = recapReport(season_.weeks[w].league);
    // People are looked up by the place they held in this week, so a name leads to the page of the
    // line that was in that slot on that night, even if somebody else has it now.
    const WeekLinks links(*this, w);
    // One function makes the rows of both tables, and the flag chooses the figures, so the two
    // list the same people in the same order. The cells must stay in step with the headings
    // written by table below.
    const auto personRow = [&](const reports::RecapLine& person, bool season) {
      html.raw("<tr>");
      nameCell(html, links.person(person.id), person.name);
      if (season) {
        html.figure(person.totalPins);
        html.figure(person.games);
        html.figure(person.average);
      } else {
        html.figure(person.handicap);
        html.figure(person.game1);
        html.figure(person.game2);
        html.figure(person.game3);
        html.figure(person.series);
      }
      html.raw("</tr>\n");
    };
    const auto table = [&](bool season) {
      html.tableStart(season ? "recap-season compact" : "recap compact");
      html.raw(season ? "<thead><tr><th scope=\"col\" class=\"name\">Bowler</th><th scope=\"col\" "
                        "class=\"n\">Pins</th><th scope=\"col\" class=\"n\">Games</th><th "
                        "scope=\"col\" class=\"n\">Ave</th></tr></thead>\n"
                      : "<thead><tr><th scope=\"col\" class=\"name\">Bowler</th><th scope=\"col\" "
                        "class=\"n\">Hdcp</th><th scope=\"col\" class=\"n\">G1</th><th "
                        "scope=\"col\" class=\"n\">G2</th><th scope=\"col\" class=\"n\">G3</th><th "
                        "scope=\"col\" class=\"n\">Series</th></tr></thead>\n");
      // The number of headings in the table, used to stretch a team's name over the full width:
      // the name with three season figures, or the name with handicap, three games and series. A
      // column added above changes it.
      const int columns = season ? 4 : 6;
      for (const reports::RecapTeam& team : report.teams) {
        html.raw("<tbody>\n<tr class=\"team\"><th scope=\"rowgroup\" colspan=\"" +
                 std::to_string(columns) + "\">");
        html.link(links.team(team.team), team.name);
        html.raw("</th></tr>\n");
        for (const reports::RecapLine& bowler : team.bowlers) personRow(bowler, season);
        html.raw("</tbody>\n");
      }
      // Without subs the heading row is left out as well, rather than standing over nothing.
      if (!report.subs.empty()) {
        html.raw("<tbody>\n<tr class=\"team\"><th scope=\"rowgroup\" colspan=\"" +
                 std::to_string(columns) + "\">Subs</th></tr>\n");
        for (const reports::RecapLine& sub : report.subs) personRow(sub, season);
        html.raw("</tbody>\n");
      }
      html.tableEnd();
    };
    html.raw("<h2>Recap of the night</h2>\n");
    table(false);
    html.raw("<details>\n<summary>Season pins, games and averages</summary>\n");
    table(true);
    html.raw("</details>\n");
  }

  // Next week's pairs and lanes, where SCHEDULE.CSV has them.
  void nextWeek(Html& html) const {
    const League& latest = season_.latest();
    // One past the latest week on hand, so it has no file of its own; what is shown comes from the
    // schedule. When the schedule lacks that week, the section is left out entirely.
    const int number = season_.weeks.back().number + 1;
    const weekly::ScheduledWeek lanes = season_.lanesOf(number);
    if (!lanes.found) return;
    html.raw("<h2>Next week: week " + std::to_string(number) + "</h2>\n<ul class=\"pairs\">\n");
    for (std::size_t i = 0; i + 1 < lanes.lanes.size(); i += 2) {
      const int lane = lanes.firstLane + static_cast<int>(i);
      html.raw("<li>Lanes " + std::to_string(lane) + " and " + std::to_string(lane + 1) + ": ");
      // The names come from the latest week file, the newest there is for a week not yet bowled.
      html.link(link(teamPage(lanes.lanes[i])), latest.teamNames[lanes.lanes[i]]);
      html.raw(" v ");
      html.link(link(teamPage(lanes.lanes[i + 1])), latest.teamNames[lanes.lanes[i + 1]]);
      html.raw("</li>\n");
    }
    html.raw("</ul>\n");
  }

  std::string indexPage() const {
    Html html;
    const std::size_t last = season_.weeks.size() - 1;
    const League& latest = season_.latest();
    start(html, "Standings",
          "The standings after week " + std::to_string(season_.weeks[last].number));
    html.raw("<h1>" + title_ + "</h1>\n<p class=\"week\">");
    html.text(latest.leagueName);
    html.raw(", standings after <a href=\"" + weekPage(season_.weeks[last].number) + "\">week " +
             std::to_string(season_.weeks[last].number) + "</a>");
    // A blank date drops the comma too, so the sentence still ends properly.
    if (!dateText(latest).empty()) {
      html.raw(", ");
      html.text(dateText(latest));
    }
    html.raw("</p>\n");
    htmlRules(html, reportWeek(latest).rules);
    standings(html, last);
    nextWeek(html);
    htmlOfficers(html, reportWeek(latest));
    // The notes tell which files were left out and why, so a reader can see the reason when a week
    // is not there.
    if (!season_.notes.empty()) {
      html.raw("<h2>Notes</h2>\n<ul class=\"notes\">\n");
      for (const std::string& note : season_.notes) html.element("li", {}, note);
      html.raw("</ul>\n");
    }
    return end(html);
  }

  std::string weeksPage() const {
    Html html;
    start(html, "Weeks", "Every week of the season, " + seasonSpan());
    html.raw("<h1>Weeks</h1>\n<ul class=\"lines\">\n");
    // Runs backwards, so the newest week stands at the top.
    for (auto week = season_.weeks.rbegin(); week != season_.weeks.rend(); ++week) {
      html.raw("<li><a href=\"" + weekPage(week->number) + "\">Week " +
               std::to_string(week->number));
      if (!dateText(week->league).empty()) {
        html.raw(", ");
        html.text(dateText(week->league));
      }
      html.raw("</a></li>\n");
    }
    html.raw("</ul>\n");
    return end(html);
  }

  // Every team's bowlers and the subs after the latest week, each linked.
  std::string bowlersPage() const {
    Html html;
    const std::size_t last = season_.weeks.size() - 1;
    const League& latest = season_.latest();
    start(html, "Bowlers",
          "The bowlers and subs after week " + std::to_string(season_.weeks[last].number));
    html.raw("<h1>Bowlers</h1>\n<p class=\"week\">After week " +
             std::to_string(season_.weeks[last].number) +
             ": average and the handicap for next week.</p>\n");
    const auto item = [&](const PersonLine& line) {
      const PersonWeek* week = line.weekAt(last);
      html.raw("<li><a href=\"" + personPage(line) + "\">");
      html.text(line.name);
      if (week != nullptr) {
        html.raw(" <span class=\"also\">average " + figureText(week->average) + ", handicap " +
                 figureText(week->handicap) + "</span>");
      }
      html.raw("</a></li>\n");
    };
    for (const TeamLine& team : season_.teams) {
      html.raw("<h2>");
      html.link(teamPage(team.team), latest.teamNames[team.team]);
      html.raw("</h2>\n");
      bool any = false;
      html.raw("<ul class=\"lines\">\n");
      for (const PersonLine& line : season_.people) {
        if (line.kind != PersonKind::bowler || line.team != team.team) continue;
        // A bowler who gave up the slot before the latest week is left out here, and is found from
        // the team's own page, which lists every line the slots have had.
        if (line.weekAt(last) == nullptr) continue;
        item(line);
        any = true;
      }
      html.raw("</ul>\n");
      if (!any) html.raw("<p>No bowlers in the latest week.</p>\n");
    }
    html.raw("<h2>Subs</h2>\n");
    bool anySub = false;
    html.raw("<ul class=\"lines\">\n");
    for (const PersonLine& line : season_.people) {
      // The same rule for the subs: those in the latest week's roster are shown, whatever team
      // they bowled for.
      if (line.kind != PersonKind::sub || line.weekAt(last) == nullptr) continue;
      item(line);
      anySub = true;
    }
    html.raw("</ul>\n");
    if (!anySub) html.raw("<p>No subs yet.</p>\n");
    return end(html);
  }

  // The one page that is made both for the site and on its own. What it calls must therefore send
  // links through link() or ask linked_ first; the other pages are made for the linked site alone
  // and write their links directly. A link written directly in here would lead nowhere in the page
  // that stands alone.
  std::string weekPageOf(std::size_t w) const {
    const SeasonWeek& week = season_.weeks[w];
    Html html;
    start(html, "Week " + std::to_string(week.number),
          "Week " + std::to_string(week.number) + ": the matches, the standings and the recap");
    html.raw("<h1>Week " + std::to_string(week.number) + "</h1>\n<p class=\"week\">");
    html.text(dateText(week.league));
    html.raw("</p>\n");
    if (linked_ && season_.weeks.size() > 1) {
      html.raw("<nav class=\"weeks\" aria-label=\"Other weeks\">");
      // The neighbours are the weeks on hand, not the numbers next to this one: with weeks 3 and
      // 5, week 5 links back to week 3.
      if (w > 0) {
        html.raw("<a href=\"" + weekPage(season_.weeks[w - 1].number) + "\">Week " +
                 std::to_string(season_.weeks[w - 1].number) + "</a>");
      }
      if (w + 1 < season_.weeks.size()) {
        html.raw("<a href=\"" + weekPage(season_.weeks[w + 1].number) + "\">Week " +
                 std::to_string(season_.weeks[w + 1].number) + "</a>");
      }
      html.raw("</nav>\n");
    }
    matches(html, w);
    standings(html, w);
    recap(html, w);
    return end(html);
  }

  std::string teamPageOf(const TeamLine& team) const {
    const TeamWeek& latest = team.weeks.back();
    Html html;
    start(html, latest.standing.name, "The team's weeks and bowlers");
    html.element("h1", {}, latest.standing.name);
    html.raw("<p class=\"week\">Place " + std::to_string(latest.standing.place) + " after week " +
             std::to_string(season_.weeks.back().number) + ", " +
             figureText(latest.standing.won, 1) + " points won</p>\n<h2>By week</h2>\n");
    html.tableStart("team-weeks");
    std::vector<Html::Heading> headings = {{"Week", true},  {"Date", false},
                                           {"Place", true}, {"Won this week", true},
                                           {"Won", true},   {"Lost", true}};
    // Placed between Lost and Pins, and the rows below add their cell under the same flag. The two
    // have to change together, or the figures would stand under the wrong headings.
    if (season_.showsUnearned) headings.push_back({"Unearned", true});
    headings.insert(headings.end(),
                    {{"Pins", true}, {"G1", true}, {"G2", true}, {"G3", true}, {"Series", true}});
    html.headRow(headings);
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
        dashCell(html);
      }
      html.figure(week.standing.won, 1);
      html.figure(week.standing.lost, 1);
      if (season_.showsUnearned) html.figure(week.standing.unearned, 1);
      html.figure(week.standing.pins);
      for (const float game : week.games) html.figure(game);
      html.figure(week.series);
      html.raw("</tr>\n");
    }
    html.raw("</tbody>\n");
    html.tableEnd();
    html.raw("<h2>Bowlers</h2>\n<ul class=\"lines\">\n");
    bool any = false;
    // Takes every line the team has had, not just the latest week's, which is why the slot and the
    // weeks stand beside the name: two people may have held the same slot.
    for (const PersonLine& line : season_.people) {
      if (line.kind != PersonKind::bowler || line.team != team.team) continue;
      html.raw("<li><a href=\"" + personPage(line) + "\">");
      html.text(line.name);
      html.raw(" <span class=\"also\">bowler " + std::to_string(line.place) + ", " +
               season_.weeksOf(line) + "</span></a></li>\n");
      any = true;
    }
    html.raw("</ul>\n");
    if (!any) html.raw("<p>No bowlers yet.</p>\n");
    return end(html);
  }

  // A table cell with the week's number, linked to the week's page.
  void weekCell(Html& html, int number) const {
    // Writes the link without asking linked_, so it belongs on pages of the linked site; the
    // week's page does not use it.
    html.raw("<td class=\"n\"><a href=\"" + weekPage(number) + "\">" + std::to_string(number) +
             "</a></td>");
  }

  // Where the line stands, and the other lines of its place and of its name
  // (the names as the week files have them, so that two people whose
  // published names agree are not taken for one).
  void lineContext(Html& html, const PersonLine& line) const {
    // The same index is used below for the original season, so the published people must stand in
    // the same order as the original ones.
    const std::size_t index = static_cast<std::size_t>(&line - season_.people.data());
    // The team's name is taken from the last week this line was in, not from the latest week of
    // the season.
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
    for (std::size_t o = 0; o < season_.people.size(); ++o) {
      const PersonLine& other = season_.people[o];
      if (o == index) continue;
      // Tested before the name, so that a line ends up in one of the two lists at most. Lines of
      // the same place have different names in the week files, because the same name in the same
      // place is one line.
      if (other.kind == line.kind && other.team == line.team && other.place == line.place) {
        samePlace.push_back(&other);
      } else if (original_.people[o].name == original_.people[index].name &&
                 !names_.hides(original_.people[o].name)) {
        // A hidden name is kept out of this list, since the link itself would tell that the two
        // lines belong to the same name.
        sameName.push_back(&other);
      }
    }
    const auto list = [&](std::string_view heading, const std::vector<const PersonLine*>& lines) {
      // An empty list prints no heading either, so most of this part disappears for somebody who
      // kept one place throughout.
      if (lines.empty()) return;
      html.raw("<h2>");
      html.raw(heading);
      html.raw("</h2>\n<ul class=\"lines\">\n");
      for (const PersonLine* other : lines) {
        html.raw("<li><a href=\"" + personPage(*other) + "\">");
        html.text(other->name);
        html.raw(" <span class=\"also\">" +
                 std::string(other->kind == PersonKind::sub ? "sub, " : "") +
                 season_.weeksOf(*other) + "</span></a></li>\n");
      }
      html.raw("</ul>\n");
    };
    list("The same place in other weeks", samePlace);
    list("The same name elsewhere", sameName);
  }

  std::string personPageOf(std::size_t index) const {
    const PersonLine& line = season_.people[index];
    Html html;
    start(html, line.name, line.kind == PersonKind::bowler ? "A bowler's weeks" : "A sub's weeks");
    html.element("h1", {}, line.name);
    lineContext(html, line);
    ChartSeries average{"Average", "average", {}};
    ChartSeries handicap{"Handicap for next week", "handicap", {}};
    bool anyHandicap = false;
    for (const PersonWeek& week : line.weeks) {
      // A week without games adds no point, because its average is merely carried on and would
      // look like a result. The points are marked with the week's number rather than its index, so
      // missing weeks keep their room on the chart.
      if (!week.bowled()) continue;
      const int number = season_.weeks[week.week].number;
      average.points.push_back({number, week.average});
      handicap.points.push_back({number, week.handicap});
      anyHandicap = anyHandicap || week.handicap != 0;
    }
    // When the handicap was 0 in every week bowled, the series is emptied and the caption below
    // speaks of the average alone, instead of a flat line at 0.
    if (!anyHandicap) handicap.points.clear();
    const std::string chart =
        svgChart({average, handicap}, season_.weeks[line.weeks.front().week].number,
                 season_.weeks[line.weeks.back().week].number,
                 anyHandicap ? "Average and handicap after each week bowled"
                             : "Average after each week bowled");
    // A line that was in the week files but had no games gives the chart no points; an empty chart
    // text is replaced by a sentence.
    html.raw(chart.empty() ? "<p>No games bowled in these weeks.</p>\n" : chart);
    html.raw("<h2>By week</h2>\n");
    html.tableStart("person-weeks");
    html.headRow({{"Week", true},
                  {"Date", false},
                  {"G1", true},
                  {"G2", true},
                  {"G3", true},
                  {"Series", true},
                  {"Pins", true},
                  {"Games", true},
                  {"Ave", true},
                  {"Hdcp next", true}});
    html.raw("<tbody>\n");
    const std::size_t first = line.weeks.front().week;
    const std::size_t last = line.weeks.back().week;
    // Goes through the season's weeks from the first to the last of this line, not through the
    // line's own weeks, so that gaps can be seen. A line in weeks 5, 6 and 9, with files for 5 to
    // 9, gets five rows, and those of weeks 7 and 8 hold dashes.
    for (std::size_t w = first; w <= last; ++w) {
      const SeasonWeek& seasonWeek = season_.weeks[w];
      const PersonWeek* week = line.weekAt(w);
      html.raw("<tr>");
      weekCell(html, seasonWeek.number);
      html.cell(dateText(seasonWeek.league));
      if (week != nullptr && week->bowled()) {
        for (const float game : week->games) html.figure(game);
        html.figure(week->series);
      } else if (week != nullptr && line.kind == PersonKind::bowler) {
        // A regular bowler's night without games is a night absent.
        html.raw("<td colspan=\"4\" class=\"absent\">absent</td>");
      } else {
        for (int i = 0; i < 4; ++i) dashCell(html);
      }
      // The file carries the season's totals for an absent bowler too, so they are shown whenever
      // the line is in that week, whether games were bowled or not.
      if (week != nullptr) {
        html.figure(week->totalPins);
        html.figure(week->gamesBowled);
        html.figure(week->average);
        html.figure(week->handicap);
      } else {
        for (int i = 0; i < 4; ++i) dashCell(html);
      }
      html.raw("</tr>\n");
    }
    html.raw("</tbody>\n");
    html.tableEnd();
    return end(html);
  }

  std::string honoursPage() const {
    Html html;
    start(html, "Honours", "The season's high scores and achievements");
    std::string span = seasonSpan();
    // The span begins in lower case, as in "weeks 1 to 9", because the footer uses it in
    // mid-sentence; here it opens one.
    span.front() = basics::upperCase(span.front());
    html.raw("<h1>Honours</h1>\n<p class=\"week\">" + span +
             ". <a href=\"honours.csv\">The honours as a spreadsheet (CSV)</a></p>\n");
    html.raw("<h2>Season highs</h2>\n");
    for (const SeasonHighBlock& block : honours_.highs) {
      bool any = false;
      for (const SeasonHighCategory& category : block.categories) {
        // Week number 0 marks a place that nobody has taken. A group in which no place is taken
        // gets one sentence instead of an empty table.
        for (const SeasonHighPlace& place : category.places) any = any || place.weekNumber != 0;
      }
      if (!any) {
        html.raw("<p>");
        html.text(block.holders);
        html.raw(": no high scores yet.</p>\n");
        continue;
      }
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
          // The rank is the position in the list, counted from 0, so the first entry shows as 1.
          // Places not taken were skipped above and leave no row.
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
    if (!honours_.halves.empty()) {
      html.raw("<h2>Halves</h2>\n");
      html.tableStart("halves");
      html.headRow({{"Half", false}, {"Winner", false}});
      html.raw("<tbody>\n");
      for (const HalfWinner& half : honours_.halves) {
        html.raw("<tr>");
        html.cell(halfText(half));
        html.cell(half.team);
        html.raw("</tr>\n");
      }
      html.raw("</tbody>\n");
      html.tableEnd();
    }
    const HonourThresholds& limits = honours_.thresholds;
    html.raw("<h2>Achievements</h2>\n<p>");
    // A limit of 0 or less is switched off and is not mentioned, so the sentence names just the
    // kinds that are in force.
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
      // Joins the kinds as a sentence: two become "a game of 300 and a series of 700 or more", and
      // with three the first two are parted by a comma. The last one gets "and" before it, and a
      // single kind stands alone.
      html.raw((i == 0 ? "" : i + 1 == kinds.size() ? " and " : ", ") + kinds[i]);
    }
    html.raw(kinds.empty() ? "</p>\n" : ".</p>\n");
    if (honours_.achievements.empty()) {
      html.raw("<p>No achievements yet.</p>\n");
      return end(html);
    }
    html.tableStart("achievements");
    html.headRow({{"Week", true}, {"Name", false}, {"Team", false}, {"Achievement", false}});
    html.raw("<tbody>\n");
    for (const Achievement& a : honours_.achievements) {
      // The index was made on the original season and is used on the published people, which again
      // needs both to be in the same order. It brings the published name and the right page with
      // it.
      const PersonLine& line = season_.people[a.person];
      // The achievement's week is an index too. It gives the team's name as it was on that night,
      // and the week number shown in the first cell.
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

  const Season& original_;
  // Members are initialised in the order they are declared, whatever the constructor's list says.
  // season_ is made with names_, so names_ has to stay above it.
  PublishedNames names_;
  Season season_;  // with the names as published
  Honours honours_;
  reports::CsvMark csvMark_;
  std::string lang_;   // as HTML text
  std::string title_;  // as HTML text
  bool linked_;
  // Runs parallel to season_.people: entry p is the page of person p.
  std::vector<std::string> personPages_;
};

std::string WeekLinks::team(int team) const {
  return site_.link(teamPage(team));
}

// Asks for whoever held the place in this object's week. If no line had it then, the result is
// empty and the name stays without a link.
std::string WeekLinks::person(const PersonId& id) const {
  const PersonLine* line = site_.season().personAt(week_, id);
  return line == nullptr ? std::string() : site_.personPage(*line);
}

// Turns "out//" into "out", but keeps a lone "/", which is the root directory and would become an
// empty path.
std::string withoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Compares the paths name by name, not as text, so /data/league2 does not count as inside
// /data/league. A path is inside itself: when every name of the outer one has been matched, the
// answer is true, whether or not the inner one goes on.
bool inside(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (o->empty()) continue;  // the empty name after a trailing "/"
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

// Escapes control characters, since a path may contain them and the message is meant to be shown.
// It does not return, so the checks that call it go on below without an else.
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
  // Both paths are resolved through links and "..", as far as they exist, so a link that leads
  // into the data directory is recognised by where it ends and not by its name.
  const auto data = resolved(dataDir);
  const auto out = resolved(outDir);
  if (inside(out, data)) {
    refuse(outDir, "inside the data directory " + dataDir +
                       "; the site goes into a directory of its own outside it");
  }
  // The opposite case matters as much: the output directory is replaced as a whole, and the week
  // files inside it would go with it. The test above has already refused the case where both are
  // the same directory.
  if (inside(data, out)) refuse(outDir, "holds the data directory " + dataDir);
  platform::FileStatus info;
  // A status of 0 means that something is there already. It must then be a directory holding
  // nothing but site pages; a name not yet in use needs just the check on the name further down.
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
      // A single entry of another kind is enough to refuse, because replacing the directory would
      // remove it. Subdirectories and links to them count as such, even under the name of a page.
      // An empty directory passes.
      if (!entry.isRegular() || !isSiteFileName(entry.name)) {
        refuse(outDir, "holds " + basics::quotedForMessage(entry.name) +
                           ", which is not a page of a site: give a new or empty directory");
      }
    }
    // 0222 stands for the write permission of owner, group and others. access alone would let the
    // superuser through even where a directory has been made read-only for everyone, so the bits
    // are looked at as well.
    if ((info.permissions & 0222) == 0 || ::access(outDir.c_str(), W_OK) != 0) {
      refuse(outDir, "cannot be written (permission denied)");
    }
  } else if (league::isLeagueFileName(outDir)) {
    refuse(outDir, "a league file's name, not a directory for the site");
  }
  const std::string parent = platform::directoryOf(outDir);
  // Making or renaming a directory changes the one above it, so that one must exist and be
  // writable too. The call reuses info, which from here on describes the parent, so what concerns
  // the output directory has to be checked before this.
  if (files.status(parent, info) != 0 || info.kind != platform::FileKind::directory) {
    refuse(outDir, "cannot be written (directory " + parent + " not found)");
  }
  if ((info.permissions & 0222) == 0 || ::access(parent.c_str(), W_OK) != 0) {
    refuse(outDir, "cannot be written (permission denied in " + parent + ")");
  }
}

}  // namespace

// Needs a season with at least one week; writeSite makes sure of that before calling.
std::vector<NamedFile> siteFiles(const Season& season, const SiteSettings& settings) {
  return Site(season, settings).files();
}

// Here the week is an index into Season::weeks, not a week number, and must be within it. The
// whole Site is still set up, so names and title come out as they do on the linked page.
std::string weekPageOnItsOwn(const Season& season, std::size_t week, const SiteSettings& settings) {
  return Site(season, settings, false).weekOnItsOwn(week);
}

// Judges the name alone and not the contents. "week-05.html", "team-n03.html" and
// "bowler-03-2-2.html" are accepted; "week-.html" and "week-1a.html" are not. Letter case counts.
bool isSiteFileName(const std::string& name) {
  if (name == "index.html" || name == "honours.html" || name == "honours.csv" ||
      name == "style.css" || name == "weeks.html" || name == "bowlers.html") {
    return true;
  }
  if (!name.ends_with(".html")) return false;
  const std::string_view stem = std::string_view(name).substr(0, name.size() - 5);
  for (const std::string_view kind : {"week-", "team-", "bowler-", "sub-"}) {
    // At least one character must follow the kind. No kind is the beginning of another, so the
    // first that fits can decide at once.
    if (!stem.starts_with(kind) || stem.size() == kind.size()) continue;
    return std::all_of(stem.begin() + static_cast<std::ptrdiff_t>(kind.size()), stem.end(),
                       [](char c) { return basics::isDigit(c) || c == '-' || c == 'n'; });
  }
  return false;
}

// The order keeps the existing site untouched until the end: read the season, check the hidden
// people, check the directory, make every page in memory, and write last. Each refusal before that
// leaves by an exception.
SiteWritten writeSite(const std::string& dataDir, const std::string& outDirGiven,
                      const SiteSettings& settings, platform::FileSystem& files) {
  const std::string outDir = withoutTrailingSlashes(outDirGiven);
  const Season season = readSeason(dataDir, files);
  if (season.weeks.empty()) {
    // Tells a directory without week files from one whose files were all left out; the notes are
    // what differs.
    if (season.notes.empty()) refuse(dataDir, "no league files (*.TLX) to make a site of");
    // Quotes the first note and counts the rest, so three notes end in "(and 2 more)". The notes
    // are code page 437 while the message is UTF-8, hence the conversion.
    refuse(
        dataDir,
        "no league file to make a site of: " + platform::cp437ToUtf8(season.notes.front()) +
            (season.notes.size() > 1 ? " (and " + std::to_string(season.notes.size() - 1) + " more)"
                                     : std::string()));
  }
  // An entry of the hidden people that names nobody may be a name typed
  // wrong: the site is not written, so that nobody is published by mistake.
  std::vector<std::string> unknown;
  // Made here for the list of unmatched entries that it fills in; the pages get their own copy
  // from the same settings inside Site.
  const PublishedNames names(season, settings.names, settings.hidden, &unknown);
  if (!unknown.empty()) throw HiddenPeopleProblem(unknown);
  checkOutput(dataDir, outDir, files);
  const std::vector<NamedFile> content = siteFiles(season, settings);
  // A link to the site's directory stays a link: the directory it leads to
  // is the one replaced.
  std::error_code notKnown;
  const std::filesystem::path target = std::filesystem::weakly_canonical(outDir, notKnown);
  try {
    // When the link cannot be resolved, the path as given is used instead.
    platform::writeDirectoryAtomically(files, notKnown ? outDir : target.string(), content);
  } catch (const platform::RunTimeError& failure) {
    // Thrown again with the same error number, but with the directory as it was given, which is
    // the name the user knows even when a link leads elsewhere.
    throw platform::RunTimeError(failure.number(),
                                 "not written; the site that was there is as it was", outDir);
  }
  // Reports the number of files written, the first and last week number, and the notes, so that
  // the caller can tell what went in without reading the season again.
  return {content.size(), season.weeks.front().number, season.weeks.back().number, season.notes};
}

}  // namespace tallix::season
