// The site command's front end: its words, its messages and exit statuses,
// and the title and thresholds it passes to the site.

#include "shell/command_line/site_command.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "season/season_fixture.h"
#include "support/faulty_file_system.h"

namespace tallix::shell {
namespace {

struct SiteRun {
  int status = -1;
  std::string out;
  std::string err;
};

SiteRun site(const std::vector<std::string>& args) {
  platform::SystemFileSystem files;
  std::ostringstream out;
  std::ostringstream err;
  SiteRun run;
  run.status = runSiteCommand(args, files, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SiteCommand, WritesTheSiteWithItsTitleAndThresholds) {
  const testing::SeasonDirectory dir;
  dir.writeBytes("99BAD.TLX", "not a week", 9);
  const std::string out = dir.scratch().file("site");
  const SiteRun run = site({dir.data(), "--title=Metro <Spring> & Co", "-o", out, "--honours",
                            "game=220,series-over=0"});
  EXPECT_EQ(run.status, exitStatus::done);
  EXPECT_EQ(run.out, "tallix: the site of weeks 2 to 6 (54 files) is in " + out + "\n");
  EXPECT_TRUE(run.err.starts_with("tallix: note: 99BAD.TLX left out: not a league file"))
      << run.err;
  const std::string index = fileText(out + "/index.html");
  EXPECT_NE(index.find("<title>Standings - Metro &lt;Spring&gt; &amp; Co</title>"),
            std::string::npos);
  const std::string honours = fileText(out + "/honours.html");
  EXPECT_NE(honours.find("Counted: a game of 220, a series of 800 or more and a game 100"),
            std::string::npos);
  EXPECT_TRUE(fileText(out + "/honours.csv").starts_with("\xEF\xBB\xBFHonour,"));

  // --no-bom: honours.csv as a program that wants no byte-order mark reads it.
  EXPECT_EQ(site({dir.data(), "-o", out, "--no-bom"}).status, exitStatus::done);
  EXPECT_TRUE(fileText(out + "/honours.csv").starts_with("Honour,"));
}

TEST(SiteCommand, ASiteOfOneWeekSaysSo) {
  const testing::SeasonDirectory dir;
  const std::string one = dir.scratch().file("one");
  std::filesystem::create_directory(one);
  std::filesystem::copy_file(dir.path(dir.fileName(0)), one + "/" + dir.fileName(0));
  const std::string out = dir.scratch().file("site");
  const SiteRun run = site({one, "-o", out});
  EXPECT_EQ(run.status, exitStatus::done) << run.err;
  EXPECT_TRUE(run.out.starts_with("tallix: the site of week 2 (")) << run.out;
  EXPECT_NE(fileText(out + "/index.html").find("From the league's week files, week 2."),
            std::string::npos);
  EXPECT_NE(fileText(out + "/honours.html").find("<p class=\"week\">Week 2. "), std::string::npos);
}

TEST(SiteCommand, SaysWhatIsWrongInOneLine) {
  const testing::SeasonDirectory dir;
  std::filesystem::create_directory(dir.scratch().file("empty"));
  const std::string data = dir.data();
  const std::string out = dir.scratch().file("site");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;  // its first line
  };
  const std::string usage(siteUsage);
  const Case cases[] = {
      {{}, exitStatus::usage, usage},
      {{data}, exitStatus::usage, "tallix: site needs -o OUTDIR, the directory of the site"},
      {{data, data, "-o", out}, exitStatus::usage, usage},
      {{data, "-o"}, exitStatus::usage, "tallix: -o needs a directory"},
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
    std::string words;
    for (const std::string& arg : c.args) words += " " + arg;
    EXPECT_EQ(run.status, c.status) << words;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.err) << words;
    EXPECT_EQ(run.out, "") << words;
    EXPECT_FALSE(std::filesystem::exists(out)) << words;
  }
}

// A data directory that cannot be listed: one line naming it, exit status 1.
TEST(SiteCommand, ADirectoryThatCannotBeListedIsSaid) {
  const testing::SeasonDirectory dir;
  const std::string out = dir.scratch().file("site");
  testing::FaultyFileSystem files;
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
