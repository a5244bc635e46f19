/*
 * Checks score files and rosters against a saved league through the import command, run in process
 * with --check, and reads the verdict from the exit status and the printed report. The fixture
 * saves a league of two teams of two; csv() writes the input beside it and run() gives both to the
 * command. The statuses form a scale: 0 when all rows match, 3 when something is left to look at,
 * 1 when a row is refused or a file cannot be read, 2 for a bad command line.
 */
#include "shell/command_line/import_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "league/league.h"
#include "league/league_file.h"
#include "support/sample_leagues.h"
#include "support/scratch_directory.h"

namespace tallix::shell {
namespace {

using league::League;

// Two teams of two with their averages, one bowler's name with accents.
League twoTeams() {
  League league = testing::handicapLeague(2, 2);
  for (int team = 1; team <= 2; ++team) {
    for (int slot = 1; slot <= 2; ++slot) league.figures[team][slot][league::item::average] = 150;
  }
  league.teamNames[1] = "Pin Pals";
  league.teamNames[2] = "Spares";
  league.bowlerNames[1][1] = "Al Adams";
  // The league file holds one byte for an accented letter, here 0x82 and 0xA4. The report tests
  // expect the same letters as the UTF-8 pairs C3 A9 and C3 B1, so this name exercises the
  // conversion both in matching and in printing.
  league.bowlerNames[1][2] = "Jos\x82 Mu\xA4oz";
  league.bowlerNames[2][1] = "Gus Gray";
  league.bowlerNames[2][2] = "Hal Hill";
  return league;
}

class ImportCommandTest : public ::testing::Test {
 protected:
  ImportCommandTest() {
    League league = twoTeams();
    league::saveLeagueFile(league, leagueFile, files_);
  }

  // Writes to the same NIGHT.CSV at each call, so a path returned earlier then leads to the newer
  // bytes. The stream is a temporary that closes at the end of its statement, which puts the bytes
  // in the file before the command opens it.
  std::string csv(const std::string& bytes) {
    const std::string file = dir_.file("NIGHT.CSV");
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  int run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    return runImportCommand(args, files_, out_, err_);
  }

  // Has to stay above leagueFile, whose initialiser asks it for a path: members are built in the
  // order they are declared.
  testing::ScratchDirectory dir_;
  const std::string leagueFile = dir_.file("05CUP00.TLX");
  platform::SystemFileSystem files_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// A lane system's export is checked as the program reads it: its header
// said, its cells never quoted (a name with a quote in it).
TEST_F(ImportCommandTest, ALaneExportIsCheckedToo) {
  std::string bytes = "*03/21/1991 22:10\tLM\tCup\tWeek 6\t7:00 PM\t1\tx\r\n";
  // A row stands for one bowler in one game, so 3 games by 2 places make 6 rows.
  for (int g = 1; g <= 3; ++g) {
    for (const auto& [place, name] : std::vector<std::pair<int, std::string>>{
             {1, "Al \"Ace\" Adams"}, {2, "Jos\xC3\xA9 Mu\xC3\xB1oz"}}) {
      bytes += "001\t" + std::to_string(g) + "\t" + std::to_string(place) + "\t1\t\t\t\t150\t1\t" +
               name + "\t\t\t\r\n";
    }
  }
  EXPECT_EQ(run({leagueFile, csv(bytes), "--check"}), 3);  // "Al "Ace" Adams" a new sub
  EXPECT_NE(out_.str().find("Al \"Ace\" Adams       new sub"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("The lane system's export (LM): Cup (league 1), week 6, written "
                            "03/21/1991 22:10."),
            std::string::npos)
      << out_.str();
}

TEST_F(ImportCommandTest, TheExitStatusSaysHowTheRowsMatched) {
  const std::string header = "Team,Bowler,G1,G2,G3\n";
  struct Case {
    std::string rows;
    int status;
  };
  // The second row decides: "gus gray" differs in case alone and still matches (0), "Gus Grey" is
  // one letter off and has to be looked at (3), and 350 is above the 300 a game of bowling can
  // reach (1). In the last case the opening quote is never closed.
  const std::vector<Case> cases = {
      {"1,Al Adams,150,160,170\n2,gus gray,150,160,170\n", 0},
      {"1,Al Adams,150,160,170\n2,Gus Grey,150,160,170\n", 3},   // a close match
      {"1,Al Adams,150,160,170\n2,Pat Kelly,150,160,170\n", 3},  // a new sub
      {"1,Al Adams,150,160,170\n2,Gus Gray,350,160,170\n", 1},   // refused
      {"\"1,Al Adams,150,160,170\n", 1},                         // not CSV
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run({leagueFile, csv(header + c.rows), "--check"}), c.status) << c.rows;
    // Refused rows belong to the report on the standard output; the error stream stays empty even
    // when the status is 1.
    EXPECT_EQ(err_.str(), "") << c.rows;
  }
}

TEST_F(ImportCommandTest, PrintsTheMatchingReportAsUtf8) {
  EXPECT_EQ(run({"--check", leagueFile,
                 csv("Team;Bowler;G1;G2;G3\r\n"
                     "Pin Pals;JOSE MUNOZ;150;160;170\r\n"
                     "3;Al Adams;150;160;170\r\n")}),
            1);
  EXPECT_EQ(out_.str(),
            "Line Team                 Name in the file     Taken as\n"
            "   2 Pin Pals             JOSE MUNOZ           Jos\xC3\xA9 Mu\xC3\xB1oz\n"
            "   3 3                    Al Adams             refused: no team 3 in a league of 2\n"
            "\n"
            "2 rows: 1 matched, 0 to look at (close matches, new subs, games or handicaps to "
            "type), 1 refused.\n"
            "Not in the file, typed as usual: Spares.\n");
}

TEST_F(ImportCommandTest, ARosterIsCheckedAgainstTheSetUp) {
  const std::string roster = csv("Team,Bowler,Average\nA,Ann,150\nA,Bob,\nB,Cy,\nB,Di,\nC,Ed,\n");
  // run() passes what follows the command's name; with that name left in, the same line is refused
  // as usage.
  EXPECT_EQ(run({"import", "--roster", leagueFile, roster, "--check"}), 2);
  EXPECT_EQ(run({"--roster", leagueFile, roster, "--check"}), 1);
  EXPECT_NE(out_.str().find("   6 C                    Ed                   refused: more teams "
                            "than the 2 of the set-up\n"),
            std::string::npos)
      << out_.str();
  // Neither an Average column nor a full team is required of a roster.
  EXPECT_EQ(run({"--roster", leagueFile, csv("Team,Bowler\n1,Ann\n2,Bob\n"), "--check"}), 0);
}

TEST_F(ImportCommandTest, BadCommandLinesAndFilesThatCannotBeRead) {
  const std::string night = csv("Team,Bowler,G1,G2,G3\n1,Al Adams,1,2,3\n");
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {leagueFile, "--check"},
                                             {leagueFile, night},
                                             {leagueFile, night, "--fix", "--check"}}) {
    EXPECT_EQ(run(args), 2);
    EXPECT_NE(err_.str().find("usage: tallix import FILE.TLX SCORES.CSV --check"),
              std::string::npos);
    EXPECT_EQ(out_.str(), "");
  }
  EXPECT_EQ(run({dir_.file("NONE.TLX"), night, "--check"}), 1);
  EXPECT_EQ(err_.str(), "tallix: " + dir_.file("NONE.TLX") + ": file not found\n");
  EXPECT_EQ(run({leagueFile, dir_.file("NONE.CSV"), "--check"}), 1);
  EXPECT_EQ(err_.str(), "tallix: " + dir_.file("NONE.CSV") + ": file not found\n");
  EXPECT_EQ(out_.str(), "");

  // Nothing is read from a pipe or a device, nor from a file no night fills.
  const std::string pipe = dir_.file("PIPE.CSV");
  // Opening a pipe for reading waits for a writer, and none comes here, so the command has to look
  // at the kind of file before it opens it or this test would hang. /dev/zero, in turn, would
  // never end.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string huge = dir_.file("HUGE.CSV");
  std::ofstream{huge};
  // Sets the length to 50 MiB without writing the bytes, far above the limit of 4 MiB that the
  // message names.
  std::filesystem::resize_file(huge, std::uintmax_t{50} << 20);
  for (const auto& [path, problem] : std::vector<std::pair<std::string, std::string>>{
           {pipe, "not a regular file"},
           {"/dev/zero", "not a regular file"},
           {dir_.path().string(), "a directory, not a CSV file"},
           {huge, "too large (larger than 4 MiB)"}}) {
    EXPECT_EQ(run({leagueFile, path, "--check"}), 1) << path;
    EXPECT_EQ(err_.str(), "tallix: " + path + ": " + problem + "\n");
  }
}

}  // namespace
}  // namespace tallix::shell
