/*
 * Types scripted keys into the league set-up form and checks what it leaves behind: the league,
 * the tones, the last key and the screen. RulesOfTheFields does most of this from a table, where
 * each row adjusts the sample league, queues its keys, runs editLeagueSetup once and compares the
 * whole saved record with the expected one. The keys have to be queued before the form is called,
 * because it reads them as it runs. The remaining tests look at the painted text, including fields
 * that refuse an entry.
 */
#include "screens/league/league_setup.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/league/screens_fixture.h"
#include "support/sample_leagues.h"
#include "support/screen_snapshot.h"

namespace tallix::screens {
namespace {

using league::SavedLeague;

// Enter on each field before field n, from field 1.
std::string to(int n) {
  std::string keys;
  // to(1) is empty, and to(16) is 15 Enters, which passes field 15, the last, and so ends the
  // form.
  for (int k = 1; k < n; ++k) keys += "{Enter}";
  return keys;
}

class SetupTest : public ScreensTest {
 protected:
  SetupTest() { static_cast<SavedLeague&>(league) = testing::setupFormLeague(); }
};

struct SetupCase {
  const char* what;
  void (*start)(SavedLeague&);  // the settings before the form, from the sample
  std::string keys;
  void (*change)(SavedLeague&);  // what the form leaves changed
  long tones;
  // 0 when Enter on the last field ended the form, 27 for Esc, 81 for PgDn.
  int lastKey;
};

void none(SavedLeague&) {}

TEST_F(SetupTest, RulesOfTheFields) {
  // An odd team count such as 7 or 35 opens a message that takes one more key, the x in those
  // rows, while 0, 37 and 38 are out of range and only sound a tone. A handicap typed as 80 is
  // stored as 0.8, but 1 stays 1, the same whole difference as 100, and 101 is refused.
  const SetupCase cases[] = {
      {"Enter through every field", none, to(16), none, 0, 0},
      {"scratch skips the handicap, Up from 9 goes back to 6", none,
       to(6) + "Y{Enter}{Up}N{Enter}65{Enter}{Esc}",
       [](SavedLeague& l) {
         // Y cleared the percentage and the base; after the return to N only the percentage is
         // typed again, and Esc on field 8 leaves the base at 0.
         l.handicapPercent = 0.65f;
         l.handicapBase = 0;
       },
       0, 27},
      {"after scratch Y the next field is 9", none, to(6) + "Y{Enter}3{Enter}{Esc}",
       [](SavedLeague& l) {
         l.scratchLeague = "Y";
         l.handicapPercent = 0;
         l.handicapBase = 0;
         l.pointsPerGame = 3;
       },
       0, 27},
      {"manual team handicap turns scratch off",
       [](SavedLeague& l) {
         // In a scratch league fields 7 and 8 are skipped, so the three Enters after to(6) pass
         // fields 6, 9 and 10 and the Y lands on 11; to(11) would end up on field 13.
         l.scratchLeague = "Y";
         l.handicapPercent = 0;
         l.handicapBase = 0;
       },
       to(6) + "{Enter}{Enter}{Enter}Y{Enter}{Esc}",
       [](SavedLeague& l) {
         l.manualTeamHandicap = "Y";
         l.scratchLeague = "N";
       },
       0, 27},
      {"manual team handicap clears the handicap", none, to(11) + "Y{Enter}{Esc}",
       [](SavedLeague& l) {
         l.manualTeamHandicap = "Y";
         l.handicapPercent = 0;
         l.handicapBase = 0;
       },
       0, 27},
      {"7 teams", none, to(12) + "7{Enter}x12{Enter}{Esc}",
       [](SavedLeague& l) { l.teamCount = 12; }, 1, 27},
      {"9 teams", none, to(12) + "9{Enter}x{Esc}", none, 1, 27},
      {"35 teams", none, to(12) + "35{Enter}x36{Enter}{Esc}",
       [](SavedLeague& l) { l.teamCount = 36; }, 1, 27},
      {"38 teams", none, to(12) + "38{Enter}{Esc}", none, 1, 27},
      {"0 teams", none, to(12) + "0{Enter}{Esc}", none, 1, 27},
      {"37 teams with PgDn", none, to(12) + "37{PgDn}{Esc}", none, 1, 27},
      {"7 bowlers", none, to(13) + "7{Enter}{Esc}", none, 1, 27},
      {"0 bowlers", none, to(13) + "0{PgDn}6{PgDn}", [](SavedLeague& l) { l.bowlersPerTeam = 6; },
       1, 81},
      {"13 games for averages", none, to(14) + "13{Enter}12{Enter}{Esc}",
       [](SavedLeague& l) { l.averageGames = 12; }, 1, 27},
      {"0 points per game", none, to(9) + "0{Enter}{Esc}", none, 1, 27},
      {"points per game stored 0 shows 1", [](SavedLeague& l) { l.pointsPerGame = 0; }, to(16),
       [](SavedLeague& l) { l.pointsPerGame = 1; }, 0, 0},
      {"week stored 0 shows 1", [](SavedLeague& l) { l.weekNumber = 0; }, to(16),
       [](SavedLeague& l) { l.weekNumber = 1; }, 0, 0},
      {"manual handicap other than Y shows N", [](SavedLeague& l) { l.manualTeamHandicap = "x"; },
       to(16), [](SavedLeague& l) { l.manualTeamHandicap = "N"; }, 0, 0},
      {"Up on field 1 goes to field 15", none, "{Up}7{Enter}",
       [](SavedLeague& l) { l.weekNumber = 7; }, 0, 0},
      {"Up goes back without storing", none, "{Enter}Zed{Up}{Esc}", none, 0, 27},
      {"Esc keeps what was stored before the field", none, "thursday trios{Enter}Carl{Esc}",
       [](SavedLeague& l) { l.leagueName = "Thursday Trios"; }, 0, 27},
      {"commas in a name", none, "smith, jr., bob{Enter}{Esc}",
       [](SavedLeague& l) { l.leagueName = "Smith- Jr.- Bob"; }, 0, 27},
      {"a percentage", none, to(7) + "80{Enter}{Esc}", none, 0, 27},
      {"a fraction", [](SavedLeague& l) { l.handicapPercent = 0.9f; }, to(7) + ".8{Enter}{Esc}",
       [](SavedLeague& l) { l.handicapPercent = 0.8f; }, 0, 27},
      {"1 stays 1", none, to(7) + "1{Enter}{Esc}", [](SavedLeague& l) { l.handicapPercent = 1; }, 0,
       27},
      {"100 % is the whole difference", none, to(7) + "100{Enter}{Esc}",
       [](SavedLeague& l) { l.handicapPercent = 1; }, 0, 27},
      {"above 100 % is refused", none, to(7) + "333{Enter}101{Enter}90{Enter}{Esc}",
       [](SavedLeague& l) { l.handicapPercent = 0.9f; }, 2, 27},
      {"a percentage with PgDn", none, to(7) + "65{PgDn}",
       [](SavedLeague& l) { l.handicapPercent = 0.65f; }, 0, 81},
      {"a fraction too long for the field is kept",
       [](SavedLeague& l) { l.handicapPercent = 0.875f; }, to(16), none, 0, 0},
      {"PgDn stores and ends the form", none, to(12) + "12{PgDn}",
       [](SavedLeague& l) { l.teamCount = 12; }, 0, 81},
      {"PgDn on field 9 acts as Enter", none, to(9) + "3{PgDn}{Esc}",
       [](SavedLeague& l) { l.pointsPerGame = 3; }, 0, 27},
      {"an answer other than Y or N", none, to(5) + "x{Enter}n{Enter}{Esc}",
       [](SavedLeague& l) { l.mixedLeague = "N"; }, 1, 27},
      {"no answer", [](SavedLeague& l) { l.mixedLeague = ""; }, to(5) + "{Enter}{Esc}", none, 1,
       27},
  };
  for (const SetupCase& c : cases) {
    SCOPED_TRACE(c.what);
    SavedLeague start = testing::setupFormLeague();
    c.start(start);
    static_cast<SavedLeague&>(league) = start;
    // Cleared so that the T checked below can only come from the form, which sets it even when no
    // field changes.
    league.dataChanged = "F";
    // Copied after start has run, so change lists only what the form itself alters.
    SavedLeague expected = start;
    c.change(expected);
    const long before = tones();
    type(c.keys);
    editLeagueSetup(screen);
    EXPECT_TRUE(static_cast<const SavedLeague&>(league) == expected);
    EXPECT_EQ(tones() - before, c.tones);
    EXPECT_EQ(tk.lastKey, c.lastKey);
    EXPECT_EQ(league.dataChanged, "T");
    EXPECT_EQ(windows(), 1);
    // Leftover keys would mean the form ended sooner than the row intends.
    EXPECT_EQ(console.keysLeft(), 0u);
  }
}

TEST_F(SetupTest, TheFormShowsEveryFieldInItsPlace) {
  type("{Esc}");
  editLeagueSetup(screen);
  testing::expectGoldenScreen(console.lastPresented(), "league_setup_form");
}

TEST_F(SetupTest, AScratchLeagueShowsNoHandicap) {
  type("{Esc}");
  editLeagueSetup(screen);  // the painting pass applies the rule already
  EXPECT_EQ(shownText(12, 58, 60), " .8");

  league.scratchLeague = "Y";
  type("{Esc}");
  editLeagueSetup(screen);
  EXPECT_EQ(shownText(12, 58, 60), "  0");
  EXPECT_EQ(shownText(13, 58, 60), "  0");
  // Esc was pressed on field 1, so the zeros come from painting the form, without a visit to the
  // scratch field.
  EXPECT_EQ(league.handicapPercent, 0);
  EXPECT_EQ(league.handicapBase, 0);
}

TEST_F(SetupTest, RefusedEntriesComeBack) {
  type(to(13) + "7{Enter}{Esc}");
  editLeagueSetup(screen);
  EXPECT_EQ(shownText(18, 59, 60), " 0");  // the bowlers field again, showing 0

  type(to(12) + "7{Enter}x{Esc}");
  editLeagueSetup(screen);
  const std::string message = "Add a buy or dummy team for an even number of teams";
  // The x closed the message and Esc left the field, so the last screen is the field again and the
  // one before it is the message. Its 51 characters with two borders and two spaces fill the 55
  // columns from 12 to 66.
  EXPECT_EQ(platform::rowText(console.shown[console.shown.size() - 2], 11, 12, 66),
            "║ " + message + " ║");
  EXPECT_EQ(shownText(17, 59, 60), " 7");  // the teams field again, with the entry
  EXPECT_EQ(league.teamCount, 8);
}

}  // namespace
}  // namespace tallix::screens
