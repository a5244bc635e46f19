#include "screens/editors/bowler_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "editors_fixture.h"
#include "league/bowler_numbers.h"
#include "screens/editors/sub_editor.h"

namespace tallix::screens {
namespace {

namespace item = league::item;

class BowlerEditorTest : public EditorsTest {
 protected:
  BowlerEditorTest() {
    namedLeague(2, 3, 2);
    state.currentTeam = 1;
    state.currentSlot = 1;
  }
  league::Figures& bowler(int slot = 1) { return league.figures[1][slot]; }
};

struct Figures {
  float games, pins, average, mode;
};
struct DerivedCase {
  const char* what;
  Figures before;
  const char* keys;  // from the name: Enter, then the figure fields
  float average, mode, handicap;
};

// Base 200 at 80 %, averages kept for 9 games; each case run through the
// bowler editor and the sub editor alike.
TEST_F(BowlerEditorTest, AverageAndHandicapFollowTheFigures) {
  const DerivedCase cases[] = {
      {"1000 pins in 6 games", {0, 0, 0, 1}, "{Enter}6{Enter}1000{Enter}{Esc}", 166, 1, 27},
      {"500 pins in 3 games", {0, 0, 0, 1}, "{Enter}3{Enter}500{Enter}{Esc}", 166, 1, 27},
      {"average 210 kept", {3, 630, 210, 2}, "{Enter}{Esc}", 210, 2, 0},
      {"kept until the ninth game", {8, 1200, 170, 2}, "{Enter}{Esc}", 170, 2, 24},
      {"kept average gives way", {8, 1200, 170, 2}, "{Enter}9{Enter}{Esc}", 133, 1, 53},
      {"enough games on entry", {9, 1620, 150, 2}, "{Enter}{Esc}", 180, 1, 16},
      {"no games keep the average", {0, 0, 150, 1}, "{Enter}{Esc}", 150, 1, 40},
      {"no games, no average", {0, 0, 0, 1}, "{Enter}{Esc}", 0, 1, 0},
  };
  for (const bool sub : {false, true}) {
    for (const auto& c : cases) {
      league::Figures& f = sub ? league.subFigures[1] : bowler();
      f = {};
      f[item::gamesBowled] = c.before.games;
      f[item::totalPins] = c.before.pins;
      f[item::average] = c.before.average;
      f[item::averageMode] = c.before.mode;
      f[item::handicapNextWeek] = 99;
      if (sub) {
        type(std::string("{Enter}") + c.keys);  // the first sub in the list
        editSub(screen);
      } else {
        type(c.keys);
        editBowler(screen);
      }
      const char* editor = sub ? "sub: " : "bowler: ";
      EXPECT_EQ(f[item::average], c.average) << editor << c.what;
      EXPECT_EQ(f[item::averageMode], c.mode) << editor << c.what;
      EXPECT_EQ(f[item::handicapNextWeek], c.handicap) << editor << c.what;
      EXPECT_EQ(openWindows(), 0) << editor << c.what;
    }
  }
  EXPECT_EQ(tones(), 0);
}

// A new season's first weeks keep last season's final average in sight on
// the editor's bottom line, for the bowler and the sub of that name.
TEST_F(BowlerEditorTest, ShowsLastSeasonsAverageWhileTheSeasonKeepsIt) {
  league.weekNumber = 1;
  league.weekDate = "Sep 15 2027";
  league.bowlerNames[1][1] = "Mary MacDonald";
  league.subNames[1] = "Ed Moss";
  league.side.lastSeason = {
      {{1, "Sep 15 2027"}, {{"Mary MacDonald", {171, 63}}, {"Ed Moss", {150, 9}}}}};
  type("{Esc}");
  editBowler(screen);
  EXPECT_EQ(seenAtLastKey(16, 25, 58), "╚[ Last season 171 in 63 games ]═╝");
  type("{Enter}{Esc}");
  editSub(screen);
  EXPECT_EQ(seenAtLastKey(16, 25, 58), "╚═[ Last season 150 in 9 games ]═╝");
  // Last season's weeks have no such line.
  league.weekDate = "Sep 16 2026";
  type("{Esc}");
  editBowler(screen);
  EXPECT_EQ(seenAtLastKey(16, 25, 58), "╚════════════════════════════════╝");
}

TEST_F(BowlerEditorTest, ShowsTheRecordWithTheKeyPanel) {
  league.bowlerNames[1][1] = "Mary MacDonald";
  league.mixedLeague = "Y";
  auto& f = bowler();
  f[item::gamesBowled] = 27;
  f[item::totalPins] = 4455;
  f[item::average] = 165;
  f[item::sex] = 2;
  f[item::averageMode] = 1;
  f[item::highGame] = 234;
  f[item::highSeries] = 612;
  type("{Esc}");
  editBowler(screen);
  EXPECT_EQ(league.dataChanged, "T");
  EXPECT_EQ(tk.lastKey, 27);
  const char* window[] = {
      "╔════════════════════════════════╗", "║ Bowler     Mary MacDonald      ║",
      "║ Games Bowled               27  ║", "║ Total Pins               4455  ║",
      "║ Average                   165  ║", "║ Sex 1=Male 2=Female         2  ║",
      "║ 1=Calculate 2=Keep Ave.     1  ║", "║ High Game                 234  ║",
      "║ High Series               612  ║", "╚════════════════════════════════╝",
  };
  for (int r = 0; r < 10; ++r) EXPECT_EQ(seenAtLastKey(7 + r, 25, 58), window[r]) << 7 + r;
  EXPECT_EQ(seenAtLastKey(21, 10, 69),
            "╔══════════════════════[ Valid Keys ]══════════════════════╗");
  EXPECT_EQ(state.pickItems[4], "Bowler");
  EXPECT_EQ(state.pickItems[5], "Average");
  EXPECT_EQ(state.pickItems[7], "Games Bowled");
  EXPECT_EQ(state.pickItems[11], "High Series");
  EXPECT_EQ(tk.toolkitHelpTopic, 35);
  EXPECT_EQ(openWindows(), 0);
}

// A bowler's or a sub's number shows on the window's top line, and goes
// with his new name when the name is typed anew; without one the window is
// as it always was.
TEST_F(BowlerEditorTest, ShowsTheBowlerNumberAndKeepsItWithANewName) {
  league::keepBowlerNumber(league, {1, 1}, "8142-12345");
  league::keepBowlerNumber(league, {0, 1}, "USBC5");
  type("Anne Lee{Enter}{PgDn}{Esc}");
  editBowler(screen);
  EXPECT_EQ(console.shown.size() > 1 ? platform::rowText(console.shown[1], 7, 25, 58) : "",
            "╔════[ Bowler ID 8142-12345 ]════╗");
  EXPECT_EQ(seenAtLastKey(7, 25, 58), "╔════════════════════════════════╗");  // Bowler 1-2
  EXPECT_EQ(league::bowlerNumber(league, {1, 1}), "8142-12345");
  EXPECT_EQ(league.side.numbers[0].name, "Anne Lee");

  type("{Enter}{Esc}");  // the first sub
  editSub(screen);
  EXPECT_EQ(seenAtLastKey(7, 25, 58), "╔══════[ Bowler ID USBC5 ]═══════╗");
}

TEST_F(BowlerEditorTest, GamesBowledAboveThreeHundredAreRefused) {
  type("{Enter}301{Enter}300{Enter}{Esc}");
  editBowler(screen);
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(bowler()[item::gamesBowled], 300);
  // The refused value is where the field starts again (keys: Enter, 3, 0, 1,
  // Enter, then the 3 of 300 is read from this screen).
  EXPECT_EQ(platform::rowText(console.shown[5], 9, 53, 55), "301");
}

TEST_F(BowlerEditorTest, GamesLeftWithPgDnAreTakenAsTyped) {
  type("{Enter}400{PgDn}{Esc}");
  editBowler(screen);
  EXPECT_EQ(tones(), 0);
  EXPECT_EQ(bowler(1)[item::gamesBowled], 400);
  EXPECT_EQ(state.currentSlot, 2);
}

TEST_F(BowlerEditorTest, PgUpAndPgDnStopAtTheEndsOfTheTeam) {
  type("{PgUp}{PgDn}{PgDn}{PgDn}{Esc}");
  editBowler(screen);
  EXPECT_EQ(tones(), 2);  // PgUp on the first bowler, PgDn on the third
  EXPECT_EQ(state.currentSlot, 3);
  // Each move reopens the window at the name of the bowler now current.
  EXPECT_EQ(seenAtLastKey(8, 27, 50), "Bowler     Bowler 1-3   ");
  EXPECT_EQ(openWindows(), 0);
}

TEST_F(BowlerEditorTest, UpGoesBackAndWrapsToHighSeries) {
  // Up on the name to High Series, 180 there; back up row by row to the name.
  type("{Up}180{Up}{Up}{Up}{Up}{Up}{Up}{Up}Ann{Down}{Esc}");
  editBowler(screen);
  EXPECT_EQ(bowler()[item::highSeries], 180);
  EXPECT_EQ(league.bowlerNames[1][1], "Ann");
  EXPECT_EQ(tones(), 0);
}

TEST_F(BowlerEditorTest, InAMidSeasonLeagueTheNameIsNotAsked) {
  state.midSeasonAnswer = "Y";
  type("5{Up}612{Enter}");
  editBowler(screen);
  EXPECT_EQ(bowler()[item::gamesBowled], 5);
  EXPECT_EQ(bowler()[item::highSeries], 612);  // Up on Games Bowled goes to High Series
  EXPECT_EQ(league.bowlerNames[1][1], "Bowler 1-1");
}

TEST_F(BowlerEditorTest, NoBowlerChosenOpensNothing) {
  state.currentSlot = 0;
  editBowler(screen);  // no keys: it must not wait for one
  EXPECT_EQ(openWindows(), 0);
  EXPECT_EQ(league.dataChanged, "F");
}

TEST_F(BowlerEditorTest, SexAndModeTakeOnlyTheirCodesInAMixedLeague) {
  league.mixedLeague = "Y";
  bowler()[item::averageMode] = 1;
  type("{Enter}{Enter}{Enter}{Enter}7{Enter}2{Enter}{Esc}");
  editBowler(screen);
  EXPECT_EQ(tones(), 1);  // 7 refused, 2 typed in its place
  EXPECT_EQ(bowler()[item::sex], 2);

  league.mixedLeague = "N";
  type("{Enter}{Enter}{Enter}{Enter}7{Enter}7{Enter}{Esc}");
  editBowler(screen);
  EXPECT_EQ(tones(), 1);
  EXPECT_EQ(bowler()[item::sex], 7);
  EXPECT_EQ(bowler()[item::averageMode], 7);
}

// Every bowler of a mixed league started in mid season begins with 0 for sex
// and average mode: a field holding it is left with every key, and keeps it.
TEST_F(BowlerEditorTest, ASexOrModeOfZeroCanBeLeftInAMixedLeague) {
  league.mixedLeague = "Y";
  const std::string toSex = "{Enter}{Enter}{Enter}{Enter}";
  const struct {
    std::string keys;
    int tones;
  } cases[] = {
      {toSex + "{Enter}{Enter}{Esc}", 0},  // sex, mode, then Esc at High Game
      {toSex + "{Up}{Esc}", 0},
      {toSex + "{PgDn}{Esc}", 0},  // the next bowler, left at the name
      {toSex + "{Esc}", 0},
      {toSex + "7{Enter}{Esc}", 1},  // 7 refused, then Esc
      {toSex + "{Enter}7{Enter}{Up}{Esc}", 1},
  };
  int tonesBefore = 0;
  for (const auto& c : cases) {
    bowler()[item::sex] = 0;
    bowler()[item::averageMode] = 0;
    state.currentSlot = 1;
    type(c.keys);
    editBowler(screen);
    EXPECT_EQ(bowler()[item::sex], 0) << c.keys;
    EXPECT_EQ(bowler()[item::averageMode], 0) << c.keys;
    EXPECT_EQ(tones() - tonesBefore, c.tones) << c.keys;
    EXPECT_EQ(openWindows(), 0) << c.keys;
    EXPECT_EQ(console.keysLeft(), 0u) << c.keys;
    tonesBefore = tones();
  }
}

}  // namespace
}  // namespace tallix::screens
