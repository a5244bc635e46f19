/*
 * Runs the schedule command on a league file in a scratch directory and checks its exit status,
 * standard output, error text and written files. The fixture keeps in memory the same league it
 * saves, so expected() can build the schedule straight from that league and the command's output
 * must equal it to the byte. A test therefore calls saved() before expected(), and looks at out_
 * and err_ before the next run(), which empties both.
 */
#include "shell/command_line/schedule_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "league/league.h"
#include "league/league_file.h"
#include "platform/print_job.h"
#include "reports/schedule_documents.h"
#include "support/sample_leagues.h"
#include "support/scratch_directory.h"
#include "weekly/schedule.h"

namespace tallix::shell {
namespace {

using league::League;

class ScheduleCommandTest : public ::testing::Test {
 protected:
  // A league of `teams` at week 4, saved as 04CUP00.TLX.
  std::string saved(int teams = 6, int week = 4) {
    league_ = testing::handicapLeague(teams, 1);
    // The name is stored in code page 437, where 0x81 is ü; the text form must give it back as the
    // UTF-8 bytes C3 BC.
    league_.leagueName = "M\x81ller Cup";
    league_.weekNumber = week;
    // Teams count from 1, so this loop leaves element 0 alone.
    for (int t = 1; t <= teams; ++t) league_.teamNames[t] = "Team " + std::to_string(t);
    const std::string file = dir_.file("04CUP00.TLX");
    league::saveLeagueFile(league_, file, files_);
    return file;
  }

  int run(std::vector<std::string> args, CommandSettings settings = {}) {
    out_.str("");
    err_.str("");
    return runScheduleCommand(args, files_, out_, err_, settings);
  }

  // What the schedule of the saved league gives in a form.
  std::string expected(int weeks, int firstLane, reports::ScheduleFormat format) {
    // The schedule starts in the week after the file's: with week 4 saved and 5 weeks asked for,
    // it runs from 5 to 9.
    const weekly::Schedule schedule =
        weekly::makeSchedule({league_.teamCount, league_.weekNumber + 1, weeks, firstLane});
    // The paper is A4 whatever the run asked for. The one run on letter paper makes a PDF, which
    // is checked by its first bytes and not against this.
    return reports::scheduleOutput(reports::scheduleReport(league_, schedule), format,
                                   platform::Paper::a4);
  }

  // Googletest builds a new fixture for each test, so the league and the streams start empty every
  // time.
  testing::ScratchDirectory dir_;
  platform::SystemFileSystem files_;
  League league_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(ScheduleCommandTest, WritesTheScheduleInEachForm) {
  const std::string file = saved();
  // One round from the week after the file's, from lane 1, as text.
  EXPECT_EQ(run({file}), 0);
  // Six teams need five weeks for each to meet the other five, hence weeks 5 to 9 when no --weeks
  // is given.
  EXPECT_EQ(out_.str(), expected(5, 1, reports::ScheduleFormat::text));
  EXPECT_NE(out_.str().find("Schedule, weeks 5 to 9, lanes 1 to 6\n"), std::string::npos);
  EXPECT_EQ(out_.str().find_first_of("\r\f"), std::string::npos);
  EXPECT_NE(out_.str().find("M\xC3\xBCller Cup"), std::string::npos);
  EXPECT_EQ(err_.str(), "");

  // An option's value may be the next word or follow an equals sign; this run mixes both.
  EXPECT_EQ(run({file, "--weeks", "12", "--first-lane=17", "--format", "csv"}), 0);
  EXPECT_EQ(out_.str(), expected(12, 17, reports::ScheduleFormat::csv));
  // rfind from position 0 can match only at the start, so a result of 0 means "begins with". The
  // first row must carry week 5 and lane 17.
  EXPECT_EQ(out_.str().rfind("\xEF\xBB\xBFWeek,Lane,Team,Team name\r\n5,17,", 0), 0u);
  EXPECT_EQ(run({file, "--no-bom", "--format", "csv"}), 0);
  EXPECT_EQ(out_.str().rfind("Week,Lane,Team,Team name\r\n5,", 0), 0u);

  // Options may also come before the file name.
  EXPECT_EQ(run({"--format=html", file}), 0);
  EXPECT_EQ(out_.str(), expected(5, 1, reports::ScheduleFormat::html));

  // A PDF goes to a file or a pipe, never to a terminal.
  EXPECT_EQ(run({file, "--format", "pdf"}, {.outputIsTerminal = true}), 2);
  EXPECT_EQ(out_.str(), "");
  const std::string pdf = dir_.file("schedule.pdf");
  // Still a terminal, but -o sends the bytes to a file, so the same form is now accepted.
  EXPECT_EQ(
      run({file, "--format", "pdf", "--paper", "letter", "-o", pdf}, {.outputIsTerminal = true}),
      0);
  EXPECT_EQ(dir_.text("schedule.pdf").rfind("%PDF-", 0), 0u);
  EXPECT_EQ(out_.str(), "");
}

// The league's position rounds, from LEAGUE.TXT beside the file, have no
// games: the round offered takes them in.
TEST_F(ScheduleCommandTest, ThePositionRoundsOfTheLeaguesSideFile) {
  const std::string file = saved();
  dir_.write("LEAGUE.TXT", "TALLIX league side file 1\n[halves]\nposition rounds = 7\n");
  EXPECT_EQ(run({file}), 0) << err_.str();
  // Five weeks of games plus the position round in week 7 make six weeks, 5 to 10.
  EXPECT_NE(out_.str().find("Schedule, weeks 5 to 10, lanes 1 to 6\n"), std::string::npos);
  EXPECT_NE(out_.str().find("\nWeek 7   position round\n"), std::string::npos);
  EXPECT_EQ(run({file, "--format", "csv", "--no-bom"}), 0);
  EXPECT_NE(out_.str().find("\r\n7,1,,position round\r\n"), std::string::npos);
}

TEST_F(ScheduleCommandTest, RefusesBadInputWithItsExitStatus) {
  const std::string file = saved(12, 4);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;  // the first line said
    bool usage;           // the usage line follows
  };
  // Arguments that are wrong in themselves get the usage line too; those that only fail against
  // this league do not. The sums: 89 + 12 - 1 = lane 100, and 5 + 96 - 1 = week 100, while 5 to 99
  // is 95 weeks.
  const Case cases[] = {
      {{file, "--weeks", "0"}, 2, "tallix: --weeks must be 1 to 99", true},
      {{file, "--weeks=100"}, 2, "tallix: --weeks must be 1 to 99", true},
      {{file, "--weeks", "ten"}, 2, "tallix: --weeks must be 1 to 99", true},
      {{file, "--weeks"}, 2, "tallix: --weeks must be 1 to 99", true},
      {{file, "--first-lane", "0"}, 2, "tallix: --first-lane must be a lane from 1 to 99", true},
      {{file, "--first-lane", "-3"}, 2, "tallix: --first-lane must be a lane from 1 to 99", true},
      {{file, "--format", "xls"}, 2, "tallix: --format must be csv, text, pdf or html", true},
      {{file, "--teams"}, 2, "tallix: unknown schedule option '--teams'", true},
      {{file, file}, 2, "", true},
      {{}, 2, "", true},
      // Lanes and weeks the league's teams and week do not leave room for.
      {{file, "--first-lane", "89"},
       2,
       "tallix: " + file + ": 12 teams from lane 89 end on lane 100, past lane 99",
       false},
      {{file, "--weeks", "96"},
       2,
       "tallix: " + file + ": weeks 5 to 100 go past week 99: 95 weeks at most",
       false},
      {{dir_.file("missing.TLX")},
       1,
       "tallix: " + dir_.file("missing.TLX") + ": file not found",
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), c.status) << c.message;
    EXPECT_EQ(out_.str(), "");
    const std::string usage = std::string(scheduleUsage) + "\n";
    // With an empty message, the usage line alone must make up the whole error text.
    const std::string said = c.message.empty() ? "" : c.message + "\n";
    EXPECT_EQ(err_.str(), said + (c.usage ? usage : "")) << c.message;
  }
  // A league the circle cannot take: an odd number of teams.
  const std::string odd = saved(7, 4);
  EXPECT_EQ(run({odd}), 1);
  EXPECT_EQ(err_.str(), "tallix: " + odd +
                            ": the league has an odd number of teams (7): add a buy or dummy "
                            "team\n");
}

TEST_F(ScheduleCommandTest, OutputIsWrittenWholeAndNeverOverALeagueFile) {
  const std::string file = saved();
  // Taken before any run, to show at the end that the refused runs left the league file as it was.
  const std::string leagueBytes = dir_.text("04CUP00.TLX");
  const std::string csv = dir_.file("SCHEDULE.CSV");
  dir_.write("SCHEDULE.CSV", "an old schedule");
  EXPECT_EQ(run({file, "--format", "csv", "-o", csv}), 0);
  EXPECT_EQ(dir_.text("SCHEDULE.CSV"), expected(5, 1, reports::ScheduleFormat::csv));
  EXPECT_EQ(out_.str(), "");

  // The first target exists and the second does not, and its extension is in small letters: the
  // name alone is enough for the refusal, in either case of letters.
  for (const std::string& target : {file, dir_.file("05CUP00.tlx")}) {
    EXPECT_EQ(run({file, "-o", target}), 1) << target;
    EXPECT_EQ(err_.str(), "tallix: " + target + ": a league file is not replaced by a schedule\n");
  }
  EXPECT_EQ(dir_.text("04CUP00.TLX"), leagueBytes);
}

}  // namespace
}  // namespace tallix::shell
