// The league site of a generated season: every page read by the reports'
// HTML checker as a page of a site (well formed, no script, nothing
// fetched, every league text escaped, every link relative and to a file
// of the site), the site written whole or not at all, and the output
// directories it must not replace.

#include "season/site.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "league/side_file.h"
#include "league/unearned_points.h"
#include "platform/errors.h"
#include "reports/html_writer.h"
#include "reports/report_data.h"
#include "season/season_fixture.h"
#include "support/error_number.h"
#include "support/faulty_file_system.h"
#include "support/killed_writer.h"
#include "support/readers.h"

namespace tallix::season {
namespace {

using league::League;
using reports::htmlText;
using testing::SeasonDirectory;

// The week files with names that markup would take for its own.
void awkwardNames(const SeasonDirectory& dir) {
  for (std::size_t w = 0; w < dir.weeks(); ++w) {
    League league = dir.week(w);
    league.teamNames[1] = "<b>Aces & \"Co\"</b>";
    league.bowlerNames[3][2] = "Beth O'Cole </td>";
    dir.write(dir.fileName(w), league, w);
  }
}

std::map<std::string, std::string> filesOf(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(Site, EveryPageIsAWellMadePageOfTheSite) {
  const SeasonDirectory dir;
  awkwardNames(dir);
  const std::string out = dir.scratch().file("site");
  platform::SystemFileSystem files;
  const SiteWritten written = writeSite(dir.data(), out, {}, files);
  const auto site = filesOf(out);
  EXPECT_EQ(written.files, site.size());
  for (const char* name : {"index.html", "style.css", "honours.html", "honours.csv", "week-02.html",
                           "week-06.html", "team-01.html", "team-08.html", "bowler-02-3.html",
                           "bowler-02-3-2.html", "sub-01.html", "sub-01-2.html", "sub-02.html"}) {
    EXPECT_EQ(site.count(name), 1u) << name;
  }
  std::string pages;
  for (const auto& [name, bytes] : site) {
    if (!name.ends_with(".html")) continue;
    pages += " '" + out + "/" + name + "'";
    EXPECT_EQ(bytes.find("<b>Aces"), std::string::npos) << name;
  }
  const testing::CommandOutput read =
      testing::runCommand(testing::readerCommand("html_tables.py") + "--site" + pages);
  EXPECT_EQ(read.status, 0);
  // honours.csv for a spreadsheet: behind the UTF-8 byte-order mark.
  EXPECT_TRUE(site.at("honours.csv").starts_with(reports::utf8ByteOrderMark));
  const testing::CommandOutput csv =
      testing::runCommand(testing::readerCommand("csv_rows.py") + "'" + out + "/honours.csv'");
  EXPECT_EQ(csv.status, 0);
  SiteSettings noMark;
  noMark.csvMark = reports::CsvMark::none;
  writeSite(dir.data(), out, noMark, files);
  EXPECT_EQ(filesOf(out).at("honours.csv"),
            site.at("honours.csv").substr(reports::utf8ByteOrderMark.size()));

  // The index's standings: the latest week's teams in their places, the
  // team's name in its own text and linked to its page.
  const testing::CommandOutput index = testing::runCommand(
      testing::readerCommand("html_tables.py") + "--site '" + out + "/index.html'");
  const std::vector<std::string> rows = lines(index.text);
  const auto heading = std::find(rows.begin(), rows.end(), "Place\tTeam\tWon\tLost\tPins");
  ASSERT_NE(heading, rows.end());
  const League& latest = dir.week(dir.weeks() - 1);
  for (int place = 1; place <= latest.teamCount; ++place) {
    const std::string& row = *(heading + place);
    EXPECT_TRUE(row.starts_with(std::to_string(place) + "\t")) << row;
  }
  EXPECT_NE(site.at("index.html")
                .find("<a href=\"team-01.html\">&lt;b&gt;Aces &amp; &quot;Co&quot;&lt;/b&gt;</a>"),
            std::string::npos);
}

// The week as a bowler opens it: tonight's matches first, each pair on the
// lanes SCHEDULE.CSV gives, then the standings, then the recap; the index
// has next week's pairs; the set-up file is no week; a bowler's week shows
// his average after it and his handicap for the next, and "absent" for a
// night he did not bowl.
TEST(Site, TheWeekPageOpensWithTonightsMatches) {
  const SeasonDirectory dir(testing::season::Start::newSeason, SeasonDirectory::SetUp::written);
  std::string schedule = "Week,Lane,Team,Team name\r\n";
  for (const int week : {6, 7}) {
    for (int lane = 1; lane <= 8; ++lane) {
      const int team = week == 6 ? lane : 9 - lane;
      schedule +=
          std::to_string(week) + "," + std::to_string(lane) + "," + std::to_string(team) + ",x\r\n";
    }
  }
  dir.scratch().write("data/SCHEDULE.CSV", schedule);
  const std::string out = dir.scratch().file("site");
  platform::SystemFileSystem files;
  writeSite(dir.data(), out, {}, files);
  const auto site = filesOf(out);
  EXPECT_EQ(site.count("week-01.html"), 0u);
  const League& latest = dir.week(dir.weeks() - 1);
  const std::string& week = site.at("week-06.html");
  const std::size_t matches = week.find("<h2>Tonight's matches</h2>");
  const std::size_t standings = week.find("<h2>Standings</h2>");
  const std::size_t recap = week.find("<h2>Recap of the night</h2>");
  ASSERT_NE(matches, std::string::npos);
  EXPECT_LT(matches, standings);
  EXPECT_LT(standings, recap);
  EXPECT_EQ(week.find("<h2>Bowlers</h2>"), std::string::npos);
  const std::size_t lanes = week.find("<caption>Lanes 3 and 4</caption>");
  ASSERT_NE(lanes, std::string::npos);
  EXPECT_LT(week.find(htmlText(latest.teamNames[3]), lanes),
            week.find(htmlText(latest.teamNames[4]), lanes));
  EXPECT_LT(week.find("<caption>Lanes 1 and 2</caption>"), lanes);
  const std::string& index = site.at("index.html");
  EXPECT_NE(index.find("<h2>Next week: week 7</h2>"), std::string::npos);
  EXPECT_NE(index.find("<li>Lanes 1 and 2: <a href=\"team-08.html\">" +
                       htmlText(latest.teamNames[8]) + "</a> v <a href=\"team-07.html\">"),
            std::string::npos);
  EXPECT_NE(index.find("00SETUP.TLX left out: week 1"), std::string::npos);

  // Bowler 2 of team 1 was absent in week 4 (the third night).
  const std::string& bowler = site.at("bowler-01-2.html");
  EXPECT_EQ(bowler.find("<td class=\"n\"><a href=\"week-01.html\">"), std::string::npos);
  const std::size_t absent = bowler.find("<a href=\"week-04.html\">4</a>");
  ASSERT_NE(absent, std::string::npos);
  const std::string row = bowler.substr(absent, bowler.find("</tr>", absent) - absent);
  const auto& figures = dir.week(2).figures[1][2];
  EXPECT_NE(row.find("<td colspan=\"4\" class=\"absent\">absent</td><td class=\"n\">" +
                     reports::figureText(figures[6]) + "</td><td class=\"n\">" +
                     reports::figureText(figures[7]) + "</td><td class=\"n\">" +
                     reports::figureText(figures[5]) + "</td><td class=\"n\">" +
                     reports::figureText(figures[13]) + "</td>"),
            std::string::npos)
      << row;
}

// A site written again over the old one replaces it whole, pages of weeks
// no longer there included; a failure on the way leaves the old one.
TEST(Site, IsWrittenWholeOrNotAtAll) {
  const SeasonDirectory dir;
  const std::string out = dir.scratch().file("site");
  platform::SystemFileSystem system;
  writeSite(dir.data(), out, {}, system);
  const auto before = filesOf(out);
  std::filesystem::remove(dir.path(dir.fileName(0)));  // the new site would lack week 2

  struct Fault {
    const char* what;
    testing::FileCall call;
    int nth;
    int errnoValue;
  };
  // Four week files are read first, each opened once.
  const Fault faults[] = {
      {"the first file", testing::FileCall::open, 5, EACCES},
      {"a page in the middle", testing::FileCall::write, 20, EIO},
      {"the disk full", testing::FileCall::write, 40, ENOSPC},
      {"a flush", testing::FileCall::fsync, 5, EIO},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    testing::FaultyFileSystem files;
    files.failCall(fault.call, fault.nth, fault.errnoValue);
    EXPECT_THROW(writeSite(dir.data(), out, {}, files), platform::RunTimeError);
    EXPECT_TRUE(filesOf(out) == before);
    EXPECT_EQ(dir.scratch().names(), (std::vector<std::string>{"data", "site"}));
  }
  // Through a link to it, the directory linked is the one replaced.
  std::filesystem::create_directory_symlink("site", dir.scratch().file("published"));
  writeSite(dir.data(), dir.scratch().file("published"), {}, system);
  const auto after = filesOf(out);
  EXPECT_EQ(after.count("week-02.html"), 0u);
  EXPECT_EQ(after.count("week-03.html"), 1u);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.scratch().file("published")));
  EXPECT_EQ(dir.scratch().names(), (std::vector<std::string>{"data", "published", "site"}));
}

// A run killed part way leaves its new directory beside the site (named
// after it and the process); the old site stays, and the next run takes the
// left directory away: nothing is left behind.
TEST(Site, WhatAKilledRunLeftGoesWithTheNextRun) {
  const SeasonDirectory dir;
  const std::string out = dir.scratch().file("site");
  platform::SystemFileSystem system;
  writeSite(dir.data(), out, {}, system);
  const auto whole = filesOf(out);
  // Each file of the site is flushed, then the new directory, then it takes
  // the site's place.
  const int beforeItsPlace = static_cast<int>(whole.size()) + 1;
  struct Kill {
    const char* what;
    bool siteThere;
    testing::FileCall call;
    int nth;
  };
  const Kill kills[] = {
      {"the first page, no site yet", false, testing::FileCall::write, 1},
      {"a page in the middle, no site yet", false, testing::FileCall::write, 25},
      {"the first page", true, testing::FileCall::write, 1},
      {"every page written", true, testing::FileCall::fsync, beforeItsPlace},
  };
  pid_t killed = 0;
  for (const Kill& kill : kills) {
    SCOPED_TRACE(kill.what);
    std::filesystem::remove_all(out);
    if (kill.siteThere) writeSite(dir.data(), out, {}, system);
    killed = testing::killWriterAt(kill.call, kill.nth,
                                   [&](auto& files) { writeSite(dir.data(), out, {}, files); });
    ASSERT_NE(killed, 0);
    const std::string left = ".site." + std::to_string(killed) + "-0.tmp";
    EXPECT_TRUE(std::filesystem::is_directory(dir.scratch().file(left)));
    if (kill.siteThere) {
      EXPECT_TRUE(filesOf(out) == whole);
    } else {
      EXPECT_FALSE(std::filesystem::exists(out));
    }

    writeSite(dir.data(), out, {}, system);
    EXPECT_EQ(dir.scratch().names(), (std::vector<std::string>{"data", "site"}));
    EXPECT_TRUE(filesOf(out) == whole);
  }
  // Another process's directory of that name is left while it is running,
  // and so is another name's.
  const std::string running = ".site." + std::to_string(::getppid()) + "-0.tmp";
  const std::string another = ".notes." + std::to_string(killed) + "-0.tmp";
  for (const std::string& name : {running, another}) {
    std::filesystem::create_directory(dir.scratch().file(name));
  }
  writeSite(dir.data(), out, {}, system);
  EXPECT_EQ(dir.scratch().names(), (std::vector<std::string>{another, running, "data", "site"}));
}

TEST(Site, RefusesAnOutputItMustNotReplace) {
  struct Case {
    const char* what;
    std::string out;  // in the scratch directory
    std::string problem;
    bool fromData = false;  // the data directory the current one: ".", and `out` from it
  };
  const Case cases[] = {
      {"inside the data directory", "data/site", "inside the data directory"},
      {"inside it, named from it", "site", "inside the data directory", true},
      {"deeper inside it, named from it", "new/site", "inside the data directory", true},
      {"the data directory itself", "data", "inside the data directory"},
      {"holding the data directory", ".", "holds the data directory"},
      {"a league file", "data/06Metro.TLX", "inside the data directory"},
      {"a league file elsewhere", "old/05MAR02.TLX", "a league file, not a directory"},
      {"a league file's name", "site.tlx", "a league file's name"},
      {"another file", "notes.txt", "a file, not a directory"},
      {"a directory of other files", "old", "which is not a page of a site: give a new or empty"},
      {"in a directory not there", "missing/site", "cannot be written (directory"},
      {"in a read-only directory", "locked/site", "cannot be written (permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SeasonDirectory dir;
    std::filesystem::create_directory(dir.scratch().file("old"));
    dir.scratch().write("old/letter.txt", "Dear members");
    dir.scratch().write("old/05MAR02.TLX", "a week");
    dir.scratch().write("notes.txt", "a note");
    std::filesystem::create_directory(dir.scratch().file("locked"));
    ::chmod(dir.scratch().file("locked").c_str(), 0555);
    const auto names = dir.scratch().names();
    platform::SystemFileSystem files;
    try {
      if (c.fromData) {
        std::filesystem::current_path(dir.data());
        writeSite(".", c.out, {}, files);
      } else {
        writeSite(dir.data(), dir.scratch().file(c.out), {}, files);
      }
      ADD_FAILURE() << "written";
    } catch (const SiteProblem& problem) {
      EXPECT_NE(std::string(problem.what()).find(c.problem), std::string::npos) << problem.what();
    }
    std::filesystem::current_path(dir.scratch().path());
    EXPECT_EQ(dir.scratch().names(), names);
    EXPECT_FALSE(std::filesystem::exists(dir.path("site")) ||
                 std::filesystem::exists(dir.path("new")));
    ::chmod(dir.scratch().file("locked").c_str(), 0755);
  }
}

// A site directory that cannot be listed may hold anything: it is not
// replaced. A data directory that cannot be listed is its failure.
TEST(Site, ADirectoryThatCannotBeListedStopsTheSite) {
  const SeasonDirectory dir;
  const std::string out = dir.scratch().file("site");
  platform::SystemFileSystem system;
  writeSite(dir.data(), out, {}, system);
  const auto before = filesOf(out);

  testing::FaultyFileSystem files;
  files.failCall(testing::FileCall::list, 2, EACCES);  // the site's, after the data's
  try {
    writeSite(dir.data(), out, {}, files);
    ADD_FAILURE() << "written";
  } catch (const SiteProblem& problem) {
    EXPECT_EQ(std::string(problem.what()), out + ": cannot be read (permission denied)");
  }
  EXPECT_TRUE(filesOf(out) == before);

  files.failCall(testing::FileCall::list, 3, EACCES);  // the data directory's
  const testing::RaisedError raised =
      testing::errorOf([&] { writeSite(dir.data(), out, {}, files); });
  EXPECT_EQ(raised.number, platform::error::permissionDenied);
  EXPECT_EQ(raised.file, dir.data());
  EXPECT_TRUE(filesOf(out) == before);
  EXPECT_EQ(dir.scratch().names(), (std::vector<std::string>{"data", "site"}));
}

// A file linked into the data directory from outside, and a file there
// that is no league file: the index notes each by its name and why, and no
// byte of either reaches the site.
TEST(Site, QuotesNoFileThatIsNoLeagueFile) {
  const SeasonDirectory dir;
  std::string shadow;
  for (int line = 0; line < 30; ++line) shadow += "list:*:20228:0:99999:7:::\n";
  dir.scratch().write("shadow", shadow);
  std::filesystem::create_symlink(dir.scratch().file("shadow"), dir.path("07S.TLX"));
  dir.writeBytes("08S.TLX", shadow, 0);
  platform::SystemFileSystem files;
  const std::string out = dir.scratch().file("site");
  writeSite(dir.data(), out, {}, files);
  for (const auto& [name, bytes] : filesOf(out)) {
    EXPECT_EQ(bytes.find("20228"), std::string::npos) << name;
    EXPECT_EQ(bytes.find("list:"), std::string::npos) << name;
  }
  const std::string index = filesOf(out).at("index.html");
  EXPECT_NE(index.find("07S.TLX left out: a link that leads out of the data directory"),
            std::string::npos);
  EXPECT_NE(index.find("08S.TLX left out: not a league file that can be read (line 15: a text "
                       "where a number belongs)"),
            std::string::npos);
}

TEST(Site, NeedsALeagueFileToMakeItOf) {
  const SeasonDirectory dir;
  std::filesystem::create_directory(dir.scratch().file("empty"));
  std::filesystem::create_directory(dir.scratch().file("damaged"));
  dir.scratch().write("damaged/01Metro.TLX", "Metro Mixed\r\n");
  platform::SystemFileSystem files;
  const std::pair<std::string, std::string> cases[] = {
      {"empty", "no league files (*.TLX) to make a site of"},
      {"damaged", "no league file to make a site of: 01Metro.TLX left out: not a league file"},
  };
  for (const auto& [data, problem] : cases) {
    try {
      writeSite(dir.scratch().file(data), dir.scratch().file("site"), {}, files);
      ADD_FAILURE() << data << ": written";
    } catch (const SiteProblem& refused) {
      EXPECT_NE(std::string(refused.what()).find(problem), std::string::npos) << refused.what();
    }
    EXPECT_FALSE(std::filesystem::exists(dir.scratch().file("site")));
  }
  EXPECT_THROW(writeSite(dir.scratch().file("missing"), dir.scratch().file("site"), {}, files),
               platform::RunTimeError);
}

}  // namespace
}  // namespace tallix::season

namespace tallix::season {
namespace {

// The data directory's rules: the index says them, and with unearned points
// its standings and the team's page show them, by the week each was kept
// for. A side file that cannot be used stops the site.
TEST(Site, TheLeaguesRulesAndUnearnedPoints) {
  const SeasonDirectory dir;
  const League& latest = dir.week(dir.weeks() - 1);
  league::LeagueSide side;
  side.rules.byeTeam = 8;
  side.rules.earning = league::EarningRule::averageLessTen;
  side.unearned = {{league::weekKeyOf(latest), {{1, 2.5f}}}};
  dir.scratch().write("data/LEAGUE.TXT", league::formatSideFile(side));
  const std::string out = dir.scratch().file("site");
  platform::SystemFileSystem files;
  writeSite(dir.data(), out, {}, files);
  const auto site = filesOf(out);
  EXPECT_NE(site.at("index.html")
                .find("<p class=\"rules\">Bye: team 8; earning: average - 10 per bowler</p>"),
            std::string::npos);
  const testing::CommandOutput pages =
      testing::runCommand(testing::readerCommand("html_tables.py") + "--site '" + out +
                          "/index.html' '" + out + "/team-01.html'");
  EXPECT_EQ(pages.status, 0);
  const std::vector<std::string> rows = lines(pages.text);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "Place\tTeam\tWon\tLost\tUnearned\tPins"),
            rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), "Team\tPct\tGames\tAve\tHi G\tHi S"), rows.end());
  const auto teamHeading =
      std::find(rows.begin(), rows.end(),
                "Week\tDate\tPlace\tWon this week\tWon\tLost\tUnearned\tPins\tG1\tG2\tG3\tSeries");
  ASSERT_NE(teamHeading, rows.end());
  EXPECT_NE(rows.back().find("\t2.5\t"), std::string::npos) << rows.back();
  EXPECT_NE((*(teamHeading + 1)).find("\t0.0\t"), std::string::npos) << *(teamHeading + 1);

  dir.scratch().write("data/LEAGUE.TXT", "TALLIX league side file 2\n");
  const int number = testing::errorNumberOf([&] { writeSite(dir.data(), out, {}, files); });
  EXPECT_EQ(number, platform::error::badLeagueFile);
  EXPECT_TRUE(filesOf(out) == site);
}

}  // namespace
}  // namespace tallix::season
