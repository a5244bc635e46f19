// League, Correct a team, on the screen: the refusals, the list of tonight's
// confirmed teams, the sheet as it was confirmed, Esc leaving everything as
// it was, and a sheet corrected with the score sheet's keys giving the night
// typed right.

#include "screens/weekly/team_correction.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "league/league_file.h"
#include "screens_fixture.h"
#include "support/sample_nights.h"

namespace tallix::screens {
namespace {

using testing::Sheets;

class TeamCorrectionTest : public WeeklyScreenTest {
 protected:
  void useNight(const league::League& night) {
    static_cast<league::League&>(league) = night;
    league.soundMode = 0;
  }
  std::string savedFile() const { return league::formatLeagueFile(league); }
  // The night typed right, with the sound off as here: the correction keeps
  // the options as they are now.
  static std::string rightFile() {
    league::League right = testing::runThursdayNight(testing::thursdaySheets());
    right.soundMode = 0;
    return league::formatLeagueFile(right);
  }
  // The night typed with one sheet changed.
  static league::League wrongNight(int lane, const std::function<void(league::TeamSheet&)>& change,
                                   int lanes = 4) {
    Sheets sheets = testing::thursdaySheets();
    change(sheets[static_cast<std::size_t>(lane - 1)]);
    return testing::runThursdayNight(sheets, lanes);
  }
};

TEST_F(TeamCorrectionTest, ANightThatCannotBeCorrectedSaysWhy) {
  struct Case {
    const char* message;
    std::function<league::League()> make;
  };
  const Case cases[] = {
      {"No league night to correct", [] { return testing::thursdayNightStart(); }},
      {"The week is saved: edit the records instead",
       [] {
         league::League l = testing::runThursdayNight(testing::thursdaySheets());
         l.night.saved = true;
         l.night.start.reset();
         l.night.sheets.clear();
         return l;
       }},
      {"Records were edited after the night: edit them instead",
       [] {
         league::League l = testing::runThursdayNight(testing::thursdaySheets());
         l.bowlerNames[1][1] = "Al Adamson";
         return l;
       }},
  };
  for (const Case& c : cases) {
    useNight(c.make());
    const std::string before = savedFile();
    type("x");
    correctTeam(screen);
    EXPECT_NE(shownRow(11).find(c.message), std::string::npos) << shownRow(11);
    EXPECT_EQ(savedFile(), before) << c.message;
    EXPECT_EQ(windows(), 1);
  }
}

// Cut short after two lanes: only the Gutter Gang and the Pin Pals.
TEST_F(TeamCorrectionTest, TheListHoldsTonightsConfirmedTeamsAndEscLeavesIt) {
  useNight(testing::runThursdayNight(testing::thursdaySheets(), 2));
  const std::string before = savedFile();
  type("{Esc}");
  correctTeam(screen);
  const auto& list = shownWith("...Pin Pals");
  EXPECT_NE(rowOf(list, 6).find("  1...Pin Pals            "), std::string::npos);
  EXPECT_NE(rowOf(list, 7).find("  2...Gutter Gang         "), std::string::npos);
  EXPECT_EQ(waitsShowing("...Spares"), 0u);
  EXPECT_EQ(waitsShowing("...Strikers"), 0u);
  EXPECT_EQ(savedFile(), before);
  EXPECT_EQ(windows(), 1);
}

// The Spares' sheet: Gus, Hal away, Ivy from the roster.
TEST_F(TeamCorrectionTest, TheSheetComesBackAsConfirmedAndEscAtTheQuestionLeavesIt) {
  useNight(testing::runThursdayNight(testing::thursdaySheets()));
  const std::string before = savedFile();
  type("{Down}{Down}{Down}{Enter}{Esc}{Esc}");
  correctTeam(screen);
  const auto& sheet = shownWith("Is this correct (Y/N)?");
  EXPECT_NE(rowOf(sheet, 3).find("[ Spares ]"), std::string::npos);
  EXPECT_EQ(rowOf(sheet, 6, 7, 70),
            "Gus Gray                0      210      220      200          63");
  EXPECT_EQ(rowOf(sheet, 7, 7, 70),
            "Hal Hunt               56     -130     -130     -130          39");
  EXPECT_EQ(rowOf(sheet, 8, 7, 70),
            "Ivy Irwin              44      140      150      145          43");
  EXPECT_EQ(savedFile(), before);
  EXPECT_EQ(windows(), 1);
  EXPECT_EQ(tk.lastKey, 27);
}

// Cy's 290 in game 2 made 190: his total shows 600 from the key that stores
// it, not only once the line is left, whichever way the line is left.
TEST_F(TeamCorrectionTest, TheLineTotalFollowsAGameAsItIsStored) {
  for (const char* leaving : {"{Enter}{Enter}", "{Up}{Up}", "{Esc}"}) {
    useNight(wrongNight(1, [](league::TeamSheet& s) { s.lines[0].games[2] = 290; }));
    console.shown.clear();
    type(std::string("{Down}{Enter}{Enter}190{Enter}") + leaving + "{Esc}{Esc}");
    correctTeam(screen);
    EXPECT_NE(waitsShowing("Cy Cole                16      200      290      210          700"), 0u)
        << leaving;
    EXPECT_EQ(waitsShowing("Cy Cole                16      200      190      210          700"), 0u)
        << leaving;
    EXPECT_NE(waitsShowing("Cy Cole                16      200      190      210          600"), 0u)
        << leaving;
  }
}

TEST_F(TeamCorrectionTest, ASheetCorrectedOnTheScreenGivesTheNightTypedRight) {
  struct Case {
    const char* what;
    league::League night;
    std::string keys;
  };
  const Case cases[] = {
      // Cy's 290 in game 2 was 190: the Gutter Gang is second in the list.
      {"a game", wrongNight(1, [](league::TeamSheet& s) { s.lines[0].games[2] = 290; }),
       "{Down}{Enter}{Enter}190{Enter}{Enter}{Enter}{Enter}{Enter}Y{Enter}x"},
      // Cy did bowl: his handicap for the week, gone with no pins, comes back.
      {"a line without pins",
       wrongNight(1, [](league::TeamSheet& s) { s.lines[0] = testing::sheetLine(0, 0, 0, 0); }),
       "{Down}{Enter}200{Enter}190{Enter}210{Enter}{Enter}{Enter}{Enter}Y{Enter}x"},
      // Kim bowled for the Spares, not Ivy: the subs again with PgUp.
      {"a sub", wrongNight(3, [](league::TeamSheet& s) { s.subs[0].rosterSub = 3; }),
       "{Down}{Down}{Down}{Enter}{PgUp}1{Enter}{Right}{Enter}" + std::string(6, ' ') +
           "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}140{Enter}150{Enter}145{Enter}Y{Enter}x"},
  };
  for (const Case& c : cases) {
    useNight(c.night);
    ASSERT_NE(savedFile(), rightFile()) << c.what;
    std::string keys = c.keys;
    std::erase(keys, ' ');
    type(keys);
    correctTeam(screen);
    EXPECT_EQ(console.keysLeft(), 0u) << c.what;
    EXPECT_EQ(savedFile(), rightFile()) << c.what;
    EXPECT_EQ(league.dataChanged, "T");
    EXPECT_EQ(windows(), 1);
    EXPECT_NE(waitsShowing("the night is worked again"), 0u) << c.what;
  }
}

}  // namespace
}  // namespace tallix::screens
