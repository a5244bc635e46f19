// The site command's front end: its words, its messages and exit statuses,
// and the title and thresholds it passes to the site.

#include "shell/command_line/site_command.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "season/season_fixture.h"
#include "shell/command_line/command_outcome.h"
#include "support/faulty_file_system.h"

namespace tallix::shell {
namespace {

using SiteRun = CommandOutcome;

// Passes the words to runSiteCommand through the shared runner and brings back the exit status,
// the output and the error text together, so that a test can judge all three.
SiteRun site(const std::vector<std::string>& args) {
  return runCommandLine(runSiteCommand, args);
}

TEST(SiteCommand, WritesTheSiteWithItsTitleAndThresholds) {
  const testing::SeasonDirectory dir;
  // Its name looks like a week's file but its bytes are not one. It must cost a note only: the
  // site is still made from the other weeks and the status stays done.
  dir.writeBytes("99BAD.TLX", "not a week", 9);
  const std::string out = dir.scratch().file("site");
  // The title holds the characters <, > and &, which must reach the page as text and not as
  // markup. Only two of the four honours thresholds are given.
  const SiteRun run = site({dir.data(), "--title=Metro <Spring> & Co", "-o", out, "--honours",
                            "game=220,series-over=0"});
  EXPECT_EQ(run.status, exitStatus::done);
  EXPECT_EQ(run.out, "tallix: the site of weeks 2 to 6 (56 files) is in " + out + "\n");
  EXPECT_TRUE(run.err.starts_with("tallix: note: 99BAD.TLX left out: not a league file"))
      << run.err;
  const std::string index = fileText(out + "/index.html");
  EXPECT_NE(index.find("<title>Standings - Metro &lt;Spring&gt; &amp; Co</title>"),
            std::string::npos);
  const std::string honours = fileText(out + "/honours.html");
  // Thresholds that are not named keep their defaults, here the series of 800 and the game 100
  // over. The "and" before the game over average shows that it closes the list, so series-over=0
  // has taken the fourth threshold out.
  EXPECT_NE(honours.find("Counted: a game of 220, a series of 800 or more and a game 100"),
            std::string::npos);
  EXPECT_TRUE(fileText(out + "/honours.csv").starts_with("\xEF\xBB\xBFHonour,"));

  // --no-bom: honours.csv as a program that wants no byte-order mark reads it.
  EXPECT_EQ(site({dir.data(), "-o", out, "--no-bom"}).status, exitStatus::done);
  // This run went into the directory that the first one had filled, so an existing honours.csv is
  // also replaced.
  EXPECT_TRUE(fileText(out + "/honours.csv").starts_with("Honour,"));
}

TEST(SiteCommand, ASiteOfOneWeekSaysSo) {
  const testing::SeasonDirectory dir;
  const std::string one = dir.scratch().file("one");
  std::filesystem::create_directory(one);
  // The new directory gets the season's first file alone, so first and last week are the same.
  std::filesystem::copy_file(dir.path(dir.fileName(0)), one + "/" + dir.fileName(0));
  const std::string out = dir.scratch().file("site");
  const SiteRun run = site({one, "-o", out});
  EXPECT_EQ(run.status, exitStatus::done) << run.err;
  // The opening bracket right after the number shows that no range such as "weeks 2 to 2" is said.
  EXPECT_TRUE(run.out.starts_with("tallix: the site of week 2 (")) << run.out;
  EXPECT_NE(fileText(out + "/index.html").find("From the league's week files, week 2."),
            std::string::npos);
  EXPECT_NE(fileText(out + "/honours.html").find("<p class=\"week\">Week 2. "), std::string::npos);
}

TEST(SiteCommand, SaysWhatIsWrongInOneLine) {
  const testing::SeasonDirectory dir;
  // A directory without league files and one that does not exist are told apart by their messages,
  // so this one is made and "missing" is not.
  std::filesystem::create_directory(dir.scratch().file("empty"));
  const std::string data = dir.data();
  const std::string out = dir.scratch().file("site");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;  // its first line
  };
  // Compared below with the first line of the error text, so siteUsage has to be a single line.
  const std::string usage(siteUsage);
  const Case cases[] = {
      {{}, exitStatus::usage, usage},
      {{data}, exitStatus::usage, "tallix: site needs -o OUTDIR, the directory of the site"},
      {{data, data, "-o", out}, exitStatus::usage, usage},
      {{data, "-o"}, exitStatus::usage, "tallix: -o needs a directory"},
      {{data, "-o", out, "--lang", "en\"><script>"},
       exitStatus::usage,
       "tallix: --lang needs a language tag such as en or de-CH"},
      {{data, "-o", out, "--names", "last"},
       exitStatus::usage,
       "tallix: --names is full, first-initial or initials"},
      {{data, "-o", out, "--hide", dir.scratch().file("nobody.txt")},
       exitStatus::failed,
       "tallix: " + dir.scratch().file("nobody.txt") + ": file not found"},
      {{data, "-o", out, "--colour"}, exitStatus::usage, "tallix: unknown site option '--colour'"},
      {{data, "-o", out, "--honours", "300"},
       exitStatus::usage,
       "tallix: --honours takes game=, series=, game-over= and series-over= with a number, not "
       "'300'"},
      {{dir.scratch().file("empty"), "-o", out},
       exitStatus::failed,
       "tallix: " + dir.scratch().file("empty") + ": no league files (*.TLX) to make a site of"},
      {{dir.scratch().file("missing"), "-o", out},
       exitStatus::failed,
       "tallix: " + dir.scratch().file("missing") + ": directory not found"},
      {{data, "-o", data + "/site"},
       exitStatus::failed,
       "tallix: " + data + "/site: inside the data directory " + data +
           "; the site goes into a directory of its own outside it"},
      {{data, "-o", data + "/06Metro.TLX"},
       exitStatus::failed,
       "tallix: " + data + "/06Metro.TLX: inside the data directory " + data +
           "; the site goes into a directory of its own outside it"},
      {{data, "-o", dir.scratch().file("06Metro.TLX")},
       exitStatus::failed,
       "tallix: " + dir.scratch().file("06Metro.TLX") +
           ": a league file's name, not a directory for the site"},
      {{data, "-o", dir.scratch().file("no/site")},
       exitStatus::failed,
       "tallix: " + dir.scratch().file("no/site") + ": cannot be written (directory " +
           dir.scratch().file("no") + " not found)"},
  };
  for (const Case& c : cases) {
    const SiteRun run = site(c.args);
    // The arguments joined into one string, so that a failed check tells which case it was.
    std::string words;
    for (const std::string& arg : c.args) words += " " + arg;
    EXPECT_EQ(run.status, c.status) << words;
    // Without a line break find gives npos, and substr then takes the whole text, so a message
    // that lacks its line end is compared too.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.err) << words;
    EXPECT_EQ(run.out, "") << words;
    // The cases share this directory, and a refused command must not even create it; one left
    // behind would also fail the cases that follow.
    EXPECT_FALSE(std::filesystem::exists(out)) << words;
  }
}

// Every name of a person who asked not to be published (by name, by team
// and place, by sub number), in every names mode: not one byte of the site
// holds it, as UTF-8, as HTML writes it, or shortened; each stands as his
// place instead. The others' names are shown as the mode says.
TEST(SiteCommand, AHiddenNameIsInNoFileOfTheSite) {
  const testing::SeasonDirectory dir;
  // Every week is changed, not only the last, so that the names to hide stand in all the files the
  // site is made from.
  for (std::size_t w = 0; w < dir.weeks(); ++w) {
    league::League league = dir.week(w);
    // 0x89 is ë. The list below writes this name as ZOE O'BRIEN, so an entry must match without
    // regard to capitals or accents, and the apostrophe has a form of its own in HTML.
    league.bowlerNames[3][2] = "Zo\x89 O'Brien";  // code page 437
    // The same name in a second role: hiding bowler 3 of team 1 must also take it out wherever the
    // secretary is named.
    league.secretaryName = league.bowlerNames[1][3];
    dir.write(dir.fileName(w), league, w + 1);
  }
  const std::string hide = dir.scratch().file("hide.txt");
  // The # line and the empty line name nobody. They must be skipped, since an entry that matches
  // nobody stops the site, as the end of this test shows.
  dir.scratch().write("hide.txt", "# asked in writing\nZOE O'BRIEN\n\n1-3\nsub 2\n");
  // Read after the writes, so the names searched for are those that the command will find in the
  // files.
  const season::Season season = dir.read();
  std::vector<std::string> hidden;
  for (const season::PersonLine& line : season.people) {
    const bool asked =
        (line.kind == season::PersonKind::bowler && line.team == 3 && line.place == 2) ||
        (line.kind == season::PersonKind::bowler && line.team == 1 && line.place == 3) ||
        (line.kind == season::PersonKind::sub && line.place == 2);
    // Names are held in code page 437 and the pages in UTF-8; without the conversion a search for
    // ë could never match and would prove nothing.
    if (asked) hidden.push_back(platform::cp437ToUtf8(line.name));
  }
  // The list has three entries. With fewer names found, the searches below would pass without
  // having looked for everyone.
  ASSERT_GE(hidden.size(), 3u);
  // The ways a name could show up. "Zoë O'Brien" gives itself, "Zoë O&#39;Brien" and "Zoë O.": the
  // first word, then the first letter after the last space.
  const auto forms = [](const std::string& name) {
    std::string html;
    for (const char c : name) html += c == '\'' ? std::string("&#39;") : std::string(1, c);
    const std::string first = name.substr(0, name.find(' '));
    return std::vector<std::string>{name, html,
                                    first + " " + name.substr(name.rfind(' ') + 1, 1) + "."};
  };
  // Without the list, every one of them is on the site.
  const std::string open = dir.scratch().file("site-open");
  ASSERT_EQ(site({dir.data(), "-o", open}).status, exitStatus::done);
  std::string everything;
  for (const auto& entry : std::filesystem::directory_iterator(open)) {
    everything += fileText(entry.path().string());
  }
  for (const std::string& name : hidden) {
    // Form 1 is the one with the apostrophe escaped, as a page writes it. Finding it here shows
    // that its absence below is the work of the list.
    EXPECT_NE(everything.find(forms(name)[1]), std::string::npos) << name;
  }
  for (const char* mode : {"full", "first-initial", "initials"}) {
    SCOPED_TRACE(mode);
    const std::string out = dir.scratch().file(std::string("site-") + mode);
    const SiteRun run = site({dir.data(), "-o", out, "--names", mode, "--hide", hide});
    ASSERT_EQ(run.status, exitStatus::done) << run.err;
    std::size_t files = 0;
    // Every file is searched, whatever its kind, since a name could be left in a table or an index
    // as easily as in a page.
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
      const std::string bytes = fileText(entry.path().string());
      ++files;
      for (const std::string& name : hidden) {
        for (const std::string& form : forms(name)) {
          EXPECT_EQ(bytes.find(form), std::string::npos)
              << entry.path().filename().string() << " holds " << form;
        }
      }
    }
    // An empty or nearly empty directory would pass the search above without any name being
    // hidden.
    EXPECT_GT(files, 50u);
    const std::string team = fileText(out + "/team-03.html");
    EXPECT_NE(team.find("Team 3, bowler 2"), std::string::npos);
    // Al Ames is not on the list, so his name must still be shown, in the form that the mode sets.
    const std::string shown = std::string(mode) == "full"            ? "Al Ames"
                              : std::string(mode) == "first-initial" ? "Al A."
                                                                     : "A. A.";
    EXPECT_NE(fileText(out + "/team-01.html").find(">" + shown + " <"), std::string::npos) << shown;
    // In the short modes the full name must be gone from the page, even for someone who did not
    // ask to be hidden.
    if (std::string(mode) != "full") {
      EXPECT_EQ(fileText(out + "/team-01.html").find("Al Ames"), std::string::npos);
    }
  }
  // An entry that names nobody may be a name typed wrong: no site.
  dir.scratch().write("typo.txt", "Zoe OBrain\n");
  const std::string out = dir.scratch().file("site-typo");
  const SiteRun run = site({dir.data(), "-o", out, "--hide", dir.scratch().file("typo.txt")});
  EXPECT_EQ(run.status, exitStatus::failed);
  EXPECT_EQ(run.err, "tallix: " + dir.scratch().file("typo.txt") +
                         ": line 1: nobody of the season's weeks is there, so nobody is hidden by "
                         "it\ntallix: the site is not written, so that nobody is published by "
                         "mistake\n");
  // The refusal comes before anything is written, so not even the directory is there.
  EXPECT_FALSE(std::filesystem::exists(out));
}

// A data directory that cannot be listed: one line naming it, exit status 1.
TEST(SiteCommand, ADirectoryThatCannotBeListedIsSaid) {
  const testing::SeasonDirectory dir;
  const std::string out = dir.scratch().file("site");
  // Calls runSiteCommand directly, because site() has no way to pass in a file system of the
  // test's own.
  testing::FaultyFileSystem files;
  // Every listing fails with EACCES, which the command has to put into words as "permission
  // denied".
  files.failEvery(testing::FileCall::list, EACCES);
  std::ostringstream stdOut;
  std::ostringstream stdErr;
  const std::vector<std::string> args{dir.data(), "-o", out};
  EXPECT_EQ(runSiteCommand(args, files, stdOut, stdErr), exitStatus::failed);
  EXPECT_EQ(stdErr.str(), "tallix: " + dir.data() + ": permission denied\n");
  EXPECT_EQ(stdOut.str(), "");
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace tallix::shell
