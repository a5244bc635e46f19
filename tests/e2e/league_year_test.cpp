// The league's year through the program, from an empty start directory: a
// new league set in halves with a position round (League, Rules), six league
// nights each in a fresh program that loads last week's file, processes the
// night (the third paired by the standings) and saves the week, then next
// season from the sixth week (League, New season) and its first night.
//
// Every saved week and the side file LEAGUE.TXT after every run equal the
// fixtures in fixtures/league_year/, which are the league-night model's and
// the test's own working (support/league_year_plan), not the program's; and
// the final averages of the season's last week are the ones the test works
// out. TALLIX_REGENERATE=1 writes the fixtures from the plan, with the steps
// files the terminal test types.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/session.h"
#include "platform/headless_console.h"
#include "shell/command_line/averages_command.h"
#include "support/golden_text.h"
#include "support/league_year_plan.h"

namespace tallix::shell {
namespace {

namespace fs = std::filesystem;
namespace year = testing::leagueYear;
namespace season = testing::season;
using testing::firstDifference;
using testing::regenerating;

const fs::path fixtures = fs::path(TALLIX_SOURCE_DIR) / "tests/e2e/fixtures/league_year";

std::string sideFileName(std::size_t run) {
  return "LEAGUE-" + std::to_string(run) + ".TXT";
}

// The run's keys, with the screen checked at every wait.
void play(Session& session, const season::Steps& steps) {
  struct Check {
    std::size_t beforeKey;
    season::Step step;
  };
  std::vector<Check> checks;
  std::size_t keys = 0;
  for (const season::Step& step : steps.all()) {
    if (step.kind == season::Step::Kind::keys) {
      keys += platform::parseKeyScript(step.text).size();
    } else {
      checks.push_back({keys, step});
    }
  }
  std::size_t taken = 0;
  std::size_t next = 0;
  session.console.beforeKey = [&] {
    for (; next < checks.size() && checks[next].beforeKey == taken; ++next) {
      const season::Step& step = checks[next].step;
      const bool shown = session.shows(step.text);
      if (shown != (step.kind == season::Step::Kind::wait)) {
        ADD_FAILURE() << "before key " << taken << " the screen "
                      << (shown ? "still shows " : "does not show ") << step.text << "\n"
                      << platform::screenDump(session.console.lastPresented());
      }
    }
    ++taken;
  };
  session.start(steps.script());
}

class LeagueYearTest : public ::testing::Test {
 protected:
  LeagueYearTest() : runs(year::yearRuns()) {}
  std::vector<year::Run> runs;
};

TEST_F(LeagueYearTest, FixturesAreThePlans) {
  const std::string averages = year::finalAveragesCsv(runs[6].league);
  if (regenerating()) {
    fs::create_directories(fixtures);
    for (std::size_t k = 0; k < runs.size(); ++k) {
      std::ofstream(fixtures / runs[k].weekFile, std::ios::binary) << runs[k].week;
      std::ofstream(fixtures / sideFileName(k), std::ios::binary) << runs[k].sideFile;
      std::ofstream(fixtures / ("run" + std::to_string(k) + ".steps"), std::ios::binary)
          << runs[k].steps.text();
    }
    std::ofstream(fixtures / "averages.csv", std::ios::binary) << averages;
    GTEST_SKIP() << "wrote the fixtures in " << fixtures;
  }
  for (std::size_t k = 0; k < runs.size(); ++k) {
    SCOPED_TRACE(runs[k].what);
    EXPECT_TRUE(readBytes(fixtures / runs[k].weekFile) == runs[k].week)
        << firstDifference(readBytes(fixtures / runs[k].weekFile), runs[k].week);
    EXPECT_EQ(readBytes(fixtures / sideFileName(k)), runs[k].sideFile);
    EXPECT_EQ(readBytes(fixtures / ("run" + std::to_string(k) + ".steps")), runs[k].steps.text());
  }
  EXPECT_EQ(readBytes(fixtures / "averages.csv"), averages);
}

TEST_F(LeagueYearTest, ASeasonInHalvesThenTheNextFromItsLastWeek) {
  testing::ScratchDirectory dir;
  platform::SystemFileSystem files;
  std::ostringstream messages;
  provideStartFiles(dir.dir(), messages, files);
  std::vector<std::string> saved;
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const year::Run& run = runs[k];
    SCOPED_TRACE(run.what);
    Session session(1);  // the window sound on, as a program starts
    play(session, run.steps);
    ASSERT_TRUE(session.ended) << platform::screenDump(session.console.lastPresented());
    saved.push_back(run.weekFile);
    const std::string week = readBytes(dir.path() / run.weekFile);
    EXPECT_TRUE(week == readBytes(fixtures / run.weekFile))
        << firstDifference(readBytes(fixtures / run.weekFile), week);
    const std::string side = readBytes(dir.path() / "LEAGUE.TXT");
    EXPECT_EQ(side, readBytes(fixtures / sideFileName(k)))
        << firstDifference(readBytes(fixtures / sideFileName(k)), side);
    // Nothing else: the program's own files, the weeks, the side file.
    std::vector<std::string> expected = saved;
    expected.insert(expected.end(), {"LEAGUE.TXT", "TALLIX.HLP", "TALLIX.MNU"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.names(), expected);
  }
  // The association's final averages of the season's last week.
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(runAveragesCommand(std::vector<std::string>{(dir.path() / "06Fall1.TLX").string(),
                                                        "--format", "csv", "--no-bom"},
                               files, out, err),
            0)
      << err.str();
  EXPECT_EQ(out.str(), readBytes(fixtures / "averages.csv"));
}

}  // namespace
}  // namespace tallix::shell
