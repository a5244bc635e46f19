// The league site in a real browser: headless Chromium loads every page of
// a generated season's site at a phone's width and a desk's, and finds no
// console error, no failed request, no page wider than the window, no link
// to a missing page, each bowler's and sub's chart with one point per week
// bowled at that week's average and handicap, and a screenshot of each kind
// of page that is not blank (tests/season/readers/site_browser.py). The
// screenshots are kept where TALLIX_SITE_SHOTS names a directory.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/file_system.h"
#include "season/season_fixture.h"
#include "season/site.h"
#include "support/readers.h"

namespace tallix::season {
namespace {

TEST(SiteInABrowser, EveryPageLoadsAtAPhonesWidthAndADesks) {
  const testing::SeasonDirectory dir;
  // A bowler renamed in the middle of the season, so that a page begins late.
  for (std::size_t w = 3; w < dir.weeks(); ++w) {
    league::League league = dir.week(w);
    league.bowlerNames[1][1] = "Alan Ames";
    dir.write(dir.fileName(w), league, w);
  }
  const std::string site = dir.scratch().file("site");
  platform::SystemFileSystem files;
  SiteSettings settings;
  settings.title = "Metro Mixed \xE2\x80\x93 Spring";
  writeSite(dir.data(), site, settings, files);
  const char* kept = std::getenv("TALLIX_SITE_SHOTS");
  const std::string shots = kept != nullptr ? kept : dir.scratch().file("shots");
  std::filesystem::create_directories(shots);
  const testing::CommandOutput browser = testing::runCommand(
      testing::readerCommand("site_browser.py", "season") + "'" + site + "' '" + shots + "'");
  EXPECT_EQ(browser.status, 0) << browser.text;
}

}  // namespace
}  // namespace tallix::season
