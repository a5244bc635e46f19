/*
 * Runs the averages command in process on a league file saved to a scratch directory, and compares
 * its exit status and both output streams with what the season library gives for the same league.
 * The fixture saves the file before a test begins, and run() empties both streams first, so a
 * check sees the last run alone. One test takes the output forms; the other takes the refusals,
 * with status 2 for a bad command line and 1 for a file that is missing or would be written over.
 */
#include "shell/command_line/averages_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "league/league.h"
#include "league/league_file.h"
#include "season/final_averages.h"
#include "support/sample_leagues.h"
#include "support/scratch_directory.h"

namespace tallix::shell {
namespace {

using league::League;
using season::AveragesFormat;

class AveragesCommandTest : public ::testing::Test {
 protected:
  // Thursday's league, a sub who bowled 3 games among its bowlers of 9,
  // saved as 03THU00.TLX.
  AveragesCommandTest() : league_(testing::thursdayMixed()), file_(dir_.file("03THU00.TLX")) {
    league_.weekNumber = 3;
    league::saveLeagueFile(league_, file_, files_);
  }

  int run(std::vector<std::string> args, CommandSettings settings = {}) {
    out_.str("");
    err_.str("");
    return runAveragesCommand(args, files_, out_, err_, settings);
  }

  // Built from the league in memory, not from the saved file, so a match also shows that saving
  // and loading kept what the averages need. The runs name no paper, so A4 has to be the command's
  // default.
  std::string expected(int leastGames, AveragesFormat format) {
    return season::finalAveragesOutput(season::finalAverages(league_, leastGames), format,
                                       platform::Paper::a4);
  }

  testing::ScratchDirectory dir_;
  platform::SystemFileSystem files_;
  League league_;
  std::string file_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(AveragesCommandTest, WritesTheAveragesInEachForm) {
  EXPECT_EQ(run({file_}), 0);
  EXPECT_EQ(out_.str(), expected(0, AveragesFormat::text));
  EXPECT_NE(out_.str().find("Al Adams             Pin Pals"), std::string::npos);
  EXPECT_NE(out_.str().find("Ivy Irwin            Sub"), std::string::npos);
  EXPECT_EQ(out_.str().find_first_of("\r\f"), std::string::npos);
  EXPECT_EQ(err_.str(), "");

  // The sub's 3 games fall short of 9, so she drops out here though she was listed above with no
  // minimum.
  EXPECT_EQ(run({"--min-games=9", file_, "--format", "csv"}), 0);
  EXPECT_EQ(out_.str(), expected(9, AveragesFormat::csv));
  EXPECT_EQ(out_.str().find("Ivy Irwin"), std::string::npos);

  EXPECT_EQ(run({file_, "--format", "html"}), 0);
  EXPECT_EQ(out_.str(), expected(0, AveragesFormat::html));

  // The terminal flag stays set in both PDF runs: it refuses the first, and -o alone makes the
  // second pass.
  EXPECT_EQ(run({file_, "--format", "pdf"}, {.outputIsTerminal = true}), 2);
  const std::string pdf = dir_.file("averages.pdf");
  EXPECT_EQ(run({file_, "--format", "pdf", "-o", pdf}, {.outputIsTerminal = true}), 0);
  EXPECT_EQ(dir_.text("averages.pdf").rfind("%PDF-", 0), 0u);
}

TEST_F(AveragesCommandTest, RefusesBadInputWithItsExitStatus) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string said;
  };
  const Case cases[] = {
      {{}, 2, "usage: tallix averages FILE.TLX"},
      {{file_, file_}, 2, "usage: tallix averages"},
      {{file_, "--min-games", "-1"}, 2, "--min-games must be a number of games from 0 to 999"},
      {{file_, "--min-games", "1000"}, 2, "--min-games must be"},
      {{file_, "--format", "xls"}, 2, "--format must be text, csv, pdf or html"},
      {{file_, "--teams"}, 2, "unknown averages option '--teams'"},
      {{dir_.file("99NONE.TLX")}, 1, "99NONE.TLX"},
      {{file_, "-o", file_}, 1, ""},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& word : c.args) line += word + " ";
    EXPECT_EQ(run(c.args), c.status) << line;
    EXPECT_NE(err_.str().find(c.said), std::string::npos) << line << "\n" << err_.str();
    EXPECT_EQ(out_.str(), "") << line;
  }
  // The league file asked to be written over is as it was.
  League again;
  league::loadLeagueFile(file_, again, files_);
  // The casts choose the comparison of the SavedLeague base, so whatever League adds to it takes
  // no part.
  EXPECT_TRUE(static_cast<league::SavedLeague&>(again) ==
              static_cast<league::SavedLeague&>(league_));
}

}  // namespace
}  // namespace tallix::shell
