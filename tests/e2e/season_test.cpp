// A whole season through the program, from an empty start directory: the
// new league typed from the set-up form through the rosters and saved, then
// five league nights, each in a fresh program that loads last week's file,
// processes the night, saves the week and prints the standings and the recap
// to the printer file; the league settings change before the third night and
// a sub is swapped in before the fourth. Once for a new season without subs,
// once for a league started in mid season with two.
//
// Every saved week and every night's printed pages equal the fixtures in
// fixtures/season/, which are the league-night and page models' (checked
// against nights and pages worked out by hand in season_model_test.cpp), not
// the program's. TALLIX_REGENERATE=1 writes the fixtures from the models, with
// the steps files the terminal test types.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/session.h"
#include "league/league_file.h"
#include "platform/headless_console.h"
#include "platform/printer_destination.h"
#include "support/golden_text.h"
#include "support/season_plan.h"

namespace tallix::shell {
namespace {

namespace fs = std::filesystem;
namespace season = testing::season;
using season::Start;

fs::path fixtureDir(Start start) {
  return fs::path(TALLIX_SOURCE_DIR) / "tests/e2e/fixtures/season" / season::startName(start);
}

std::string pagesName(const season::Run& run) {
  return run.weekFile.substr(0, run.weekFile.size() - 4) + ".PRN";
}

using testing::firstDifference;
using testing::regenerating;

class SeasonTest : public ::testing::TestWithParam<Start> {
 protected:
  SeasonTest() : runs(season::seasonRuns(GetParam())) {}

  std::vector<season::Run> runs;
};

TEST_P(SeasonTest, FixturesAreTheModels) {
  const fs::path dir = fixtureDir(GetParam());
  if (regenerating()) {
    fs::create_directories(dir);
    int k = 0;
    for (const season::Run& run : runs) {
      std::ofstream(dir / run.weekFile, std::ios::binary) << run.week;
      if (!run.pages.empty()) std::ofstream(dir / pagesName(run), std::ios::binary) << run.pages;
      std::ofstream(dir / ("run" + std::to_string(k++) + ".steps"), std::ios::binary)
          << run.steps.text();
    }
    GTEST_SKIP() << "wrote the fixtures in " << dir;
  }
  int k = 0;
  for (const season::Run& run : runs) {
    SCOPED_TRACE(run.what);
    EXPECT_TRUE(readBytes(dir / run.weekFile) == run.week)
        << firstDifference(readBytes(dir / run.weekFile), run.week);
    if (!run.pages.empty()) {
      EXPECT_TRUE(readBytes(dir / pagesName(run)) == run.pages)
          << firstDifference(readBytes(dir / pagesName(run)), run.pages);
    }
    EXPECT_TRUE(readBytes(dir / ("run" + std::to_string(k++) + ".steps")) == run.steps.text());
  }
}

TEST_P(SeasonTest, FromAnEmptyStartDirectoryThroughFiveNights) {
  const fs::path fixtures = fixtureDir(GetParam());
  testing::ScratchDirectory dir;
  platform::SystemFileSystem files;
  // What the program writes into an empty start directory before it starts.
  std::ostringstream messages;
  provideStartFiles(dir.dir(), messages, files);
  platform::FilePrinter paper(dir.file("PRINTER.TXT"), platform::PrinterEncoding::utf8, files);
  std::vector<std::string> saved;
  std::string printed;
  for (const season::Run& run : runs) {
    SCOPED_TRACE(run.what);
    Session session(1);  // the window sound on, as a program starts
    session.printer.sendTo(paper);
    playSteps(session, run.steps);
    ASSERT_TRUE(session.ended) << platform::screenDump(session.console.lastPresented());
    saved.push_back(run.weekFile);
    const std::string week = readBytes(dir.path() / run.weekFile);
    EXPECT_TRUE(week == readBytes(fixtures / run.weekFile))
        << firstDifference(readBytes(fixtures / run.weekFile), week);
    const std::string paperNow = readBytes(dir.path() / "PRINTER.TXT");
    const std::string pages = paperNow.substr(printed.size());
    printed = paperNow;
    if (!run.pages.empty()) {
      EXPECT_TRUE(pages == readBytes(fixtures / pagesName(run)))
          << firstDifference(readBytes(fixtures / pagesName(run)), pages);
    }
    // Nothing else: the program's own files, the weeks, the paper; no copy left.
    std::vector<std::string> expected = saved;
    expected.insert(expected.end(), {"TALLIX.HLP", "TALLIX.MNU"});
    if (!printed.empty()) expected.push_back("PRINTER.TXT");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.names(), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, SeasonTest, ::testing::Values(Start::newSeason, Start::midSeason),
                         [](const auto& info) {
                           return info.param == Start::newSeason ? std::string("NewSeason")
                                                                 : std::string("MidSeason");
                         });

}  // namespace
}  // namespace tallix::shell
