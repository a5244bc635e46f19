// Correcting records from the Edit menu through the whole program: a
// bowler's average changed, its handicap following, the week saved and read
// back; Esc in a pick list leaving the records alone.

#include <gtest/gtest.h>

#include <string>

#include "e2e/session.h"
#include "league/league_file.h"
#include "support/sample_leagues.h"

namespace tallix::shell {
namespace {

namespace item = league::item;

// The File pull-down stays open after a load: Esc back to the bar first; a
// pull-down's bright letter moves to its item and Enter chooses it.
constexpr std::string_view editBowlers = "{Esc}EB{Enter}";
constexpr std::string_view saveAsApr09 = "{Esc}F{Down}{Enter}apr09{Enter}";

class RecordEditingTest : public ProgramTest {
 protected:
  // Week 5 of a handicap league (base 200 at 80 %): the second bowler of the
  // first team keeps an entered average of 150 until his ninth game.
  RecordEditingTest() {
    auto league = testing::handicapLeague(2, 3);
    league.leagueName = "Tuesday Trios";
    league.weekNumber = 5;
    league.teamNames[1] = "Pin Pals";
    league.teamNames[2] = "Gutter Gang";
    league.bowlerNames[1][2] = "Joe Kowalski";
    auto& joe = league.figures[1][2];
    joe[item::gamesBowled] = 6;
    joe[item::totalPins] = 780;
    joe[item::average] = 150;
    joe[item::averageMode] = 2;
    joe[item::handicapNextWeek] = 40;
    dir.write("05TUES.TLX", league::formatLeagueFile(league));
  }
  league::League readBack(const std::string& name) {
    league::League league;
    league::loadLeagueFile((dir.path() / name).string(), league, files);
    return league;
  }
};

TEST_F(RecordEditingTest, AnAverageChangedInTheBowlerEditorIsSavedWithItsHandicap) {
  Session run;
  run.app->league.helpPanelOn = 0;
  // Team 1, bowler 2; past the name, games and pins to the average.
  run.start(std::string(pastTitle) + std::string(loadFirstFile) + std::string(editBowlers) +
            "{Enter}{Down}{Enter}" + "{Enter}{Enter}{Enter}170{Enter}{Esc}" +
            std::string(saveAsApr09) + "{Esc}{Esc}y");
  EXPECT_TRUE(run.ended);
  const league::League saved = readBack("05Apr09.TLX");
  EXPECT_EQ(saved.figures[1][2][item::average], 170);
  EXPECT_EQ(saved.figures[1][2][item::handicapNextWeek], 24);  // (200 - 170) x 80 %
  EXPECT_EQ(saved.figures[1][2][item::averageMode], 2);
  EXPECT_EQ(saved.bowlerNames[1][2], "Joe Kowalski");

  // The editor opened again on the saved week shows the new average.
  Session again;
  again.app->league.helpPanelOn = 0;
  again.start(std::string(pastTitle) + std::string(loadFirstFile) + std::string(editBowlers) +
              "{Enter}{Down}{Enter}");
  EXPECT_EQ(again.app->league.leagueFileName, "Apr09");
  EXPECT_EQ(again.shown(8, 25, 58), "║ Bowler     Joe Kowalski        ║");
  EXPECT_EQ(again.shown(11, 25, 58), "║ Average                   170  ║");
}

TEST_F(RecordEditingTest, EscInTheBowlerListOpensNoEditor) {
  Session run;
  run.app->league.helpPanelOn = 0;
  run.start(std::string(pastTitle) + std::string(loadFirstFile) + std::string(editBowlers) +
            "{Enter}{Esc}");
  const auto& league = run.app->league;
  EXPECT_EQ(run.app->state.currentTeam, 1);
  EXPECT_EQ(run.app->state.currentSlot, 0);
  EXPECT_EQ(league.dataChanged, "F");
  EXPECT_EQ(run.shown(2), menuBar);
  EXPECT_FALSE(run.shows("Valid Keys"));
}

TEST_F(RecordEditingTest, TeamsAndSubsOpenTheirEditors) {
  Session teams;
  teams.app->league.helpPanelOn = 0;
  teams.start(std::string(pastTitle) + std::string(loadFirstFile) + "{Esc}ET{Enter}{Down}{Enter}");
  EXPECT_EQ(teams.shown(8, 25, 59), "║ Name       Gutter Gang          ║");

  Session subs;
  subs.app->league.helpPanelOn = 0;
  subs.start(std::string(pastTitle) + std::string(loadFirstFile) + "{Esc}ES{Enter}");
  EXPECT_TRUE(subs.shows("No Sub to edit"));
}

}  // namespace
}  // namespace tallix::shell
