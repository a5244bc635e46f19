// Every command through the one runner: "--help" prints its usage and help
// with status 0, and standard output that cannot be written (a full disk)
// is a failure said in one line, whatever the command.

#include "shell/command_line/subcommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "support/scratch_directory.h"

namespace tallix::shell {
namespace {

// Standard output on a full disk: every write fails.
class FullDisk : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

const std::string leagueFile =
    std::string(TALLIX_SOURCE_DIR) + "/tests/league/fixtures/05MAR02.TLX";

int run(std::string_view name, const std::vector<std::string>& args, std::ostream& out,
        std::ostream& err) {
  platform::SystemFileSystem files;
  const Subcommand* command = findSubcommand(name);
  EXPECT_NE(command, nullptr) << name;
  return command == nullptr ? -1 : runSubcommand(*command, args, files, out, err, {});
}

std::size_t lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(Subcommands, HelpPrintsTheCommandsUsageAndHelp) {
  for (const Subcommand& command : subcommands()) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {leagueFile, "--help"}}) {
      std::ostringstream out;
      std::ostringstream err;
      EXPECT_EQ(run(command.name, args, out, err), exitStatus::done) << command.name;
      EXPECT_TRUE(out.str().starts_with(std::string(command.usage) + "\n\n")) << out.str();
      EXPECT_NE(out.str().find(command.help), std::string::npos) << command.name;
      EXPECT_EQ(err.str(), "") << command.name;
    }
  }
}

// The help, a report, a schedule and the check of a file (a new sub: status
// 3): none may end as it would have when nothing reached standard output.
TEST(Subcommands, StandardOutputThatCannotBeWrittenFails) {
  struct Case {
    std::string_view command;
    std::vector<std::string> args;
  };
  const testing::ScratchDirectory dir;
  dir.write("NIGHT.CSV", "Team,Bowler,G1,G2,G3\n1,Pat Newcomer,150,160,170\n");
  const Case cases[] = {
      {"report", {"--help"}},
      {"report", {"standings", leagueFile}},
      {"schedule", {leagueFile, "--format", "csv"}},
      {"site", {"--help"}},
      {"import", {leagueFile, dir.file("NIGHT.CSV"), "--check"}},
  };
  for (const Case& c : cases) {
    FullDisk full;
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(run(c.command, c.args, out, err), exitStatus::failed) << c.command;
    EXPECT_EQ(err.str(), "tallix: standard output could not be written\n") << c.command;
  }
}

TEST(Subcommands, AFailureSaidAlreadyIsNotSaidTwice) {
  FullDisk full;
  std::ostream out(&full);
  std::ostringstream err;
  EXPECT_EQ(run("report", {"standings", "/nonexistent/05MAR02.TLX"}, out, err), exitStatus::failed);
  EXPECT_EQ(lines(err.str()), 1u) << err.str();
  EXPECT_EQ(err.str().find("standard output"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace tallix::shell
