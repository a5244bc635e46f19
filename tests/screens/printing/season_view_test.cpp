// The Season command on a headless machine, over the generated season's
// week files in the current directory: the list of what to show, the
// pickers over the latest week's rosters, the viewer with a place's lines,
// a team's weeks and the honours; no files; Esc in a picker.

#include "screens/printing/season_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "league/league_file.h"
#include "screens/printing/print_fixture.h"
#include "support/error_number.h"
#include "support/season_plan.h"

namespace tallix::screens {
namespace {

class SeasonViewTest : public PrintTest {
 protected:
  void writeSeason() {
    for (const auto& run : testing::season::seasonRuns(testing::season::Start::newSeason)) {
      dir.write(run.weekFile, league::formatLeagueFile(run.league));
    }
  }

  // The screen shown at the first key wait whose row 1 (the viewer's top
  // frame) holds title, as rows 1 to rows.
  std::vector<std::string> viewerShowing(const std::string& title, int rows) const {
    for (const platform::CellScreen& screen : console.shown) {
      if (platform::rowText(screen, 1).find(title) == std::string::npos) continue;
      std::vector<std::string> text;
      for (int r = 1; r <= rows; ++r) text.push_back(platform::rowText(screen, r));
      return text;
    }
    return {};
  }
};

// Bandits, bowler 3: Carl Baker's weeks, then Pat Page's from the swap; then
// the Dragons' weeks and the honours. The records chosen in the editors'
// lists stay as they were.
TEST_F(SeasonViewTest, ShowsAPlaceATeamAndTheHonours) {
  writeSeason();
  state.currentTeam = 7;
  state.currentSlot = 1;
  type("{Enter}{Down}{Enter}{Down}{Down}{Enter}{Esc}");       // a bowler: Bandits, slot 3
  type("{Down}{Down}{Enter}{Down}{Down}{Down}{Enter}{Esc}");  // a team: the Dragons
  type("{Down}{Enter}{Esc}{Esc}");                            // the honours
  viewSeason(screen);
  EXPECT_EQ(windows(), 1);
  EXPECT_EQ(state.currentTeam, 7);
  EXPECT_EQ(state.currentSlot, 1);

  const auto place = viewerShowing("Season - Bandits, bowler 3", 14);
  ASSERT_FALSE(place.empty());
  EXPECT_NE(place[1].find("Carl Baker, bowler 3 of Bandits, weeks 2 to 4"), std::string::npos);
  EXPECT_NE(place[5].find("   4  March 22 1989       173  180  136    489   33   1440     9  160"),
            std::string::npos);
  EXPECT_NE(place[7].find("Pat Page, bowler 3 of Bandits, weeks 5 to 6"), std::string::npos);

  const auto team = viewerShowing("Season - Dragons", 3);
  ASSERT_FALSE(team.empty());
  EXPECT_NE(team[1].find("Dragons, place 4 after week 6, 10 points won"), std::string::npos);

  const auto honours = viewerShowing("Season - Honours", 3);
  ASSERT_FALSE(honours.empty());
  EXPECT_NE(honours[1].find("Teams: High Scratch Game"), std::string::npos);
}

// Esc in the team list goes back to the list of what to show.
TEST_F(SeasonViewTest, EscInAPickerGoesBackToTheChoice) {
  writeSeason();
  type("{Down}{Down}{Enter}{Esc}{Esc}");
  viewSeason(screen);
  EXPECT_EQ(windows(), 1);
  EXPECT_TRUE(viewerShowing("Season - ", 1).empty());
  const auto lists = std::count_if(console.shown.begin(), console.shown.end(), [](const auto& s) {
    return platform::rowText(s, 6).find("The honours") != std::string::npos ||
           platform::rowText(s, 9).find("The honours") != std::string::npos;
  });
  EXPECT_GE(lists, 2);
}

TEST_F(SeasonViewTest, SaysSoWhenTheDirectoryHoldsNoLeagueFile) {
  dir.write("NOTES.TLX", "not a week");
  type("x");
  viewSeason(screen);
  EXPECT_NE(shownRow(11).find("No league files in this directory"), std::string::npos);
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(windows(), 1);
}

// A data directory that cannot be listed goes to the error recovery, with
// the window saying what was being done left for it to close.
TEST_F(SeasonViewTest, ADirectoryThatCannotBeListedGoesToTheRecovery) {
  writeSeason();
  files.failEvery(testing::FileCall::list, EACCES);
  const testing::RaisedError raised = testing::errorOf([this] { viewSeason(screen); });
  EXPECT_EQ(raised.number, platform::error::permissionDenied);
  EXPECT_EQ(raised.file, ".");
  EXPECT_EQ(windows(), 2);
  EXPECT_NE(row(13).find("Reading the week files"), std::string::npos);
}

}  // namespace
}  // namespace tallix::screens
