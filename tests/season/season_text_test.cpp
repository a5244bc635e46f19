// The season's weeks as lines for the screen's viewer.

#include "season/season_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/season_fixture.h"

namespace tallix::season {
namespace {

using testing::SeasonDirectory;

// At most the 78 columns the viewer shows at once.
void expectFitsTheViewer(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) EXPECT_LE(line.size(), 78u) << line;
}

// Bandits' slot 3: Carl Baker's weeks, then Pat Page's from the swap on;
// a week not bowled shows no games.
TEST(SeasonText, APlaceShowsEveryLineThatHeldIt) {
  const SeasonDirectory dir;
  const Season season = dir.read();
  const std::vector<std::string> lines = placeLines(season, PersonKind::bowler, 2, 3);
  const std::string heading =
      "Week  Date                G1   G2   G3 Series Hdcp   Pins Games  Ave";
  const std::vector<std::string> expected = {
      "Carl Baker, bowler 3 of Bandits, weeks 2 to 4",
      heading,
      "   2  March 8 1989        146  153  160    459   37    459     3  153",
      "   3  March 15 1989       157  164  171    492   37    951     6  158",
      "   4  March 22 1989       173  180  136    489   33   1440     9  160",
      "",
      "Pat Page, bowler 3 of Bandits, weeks 5 to 6",
      heading,
      "   5  March 29 1989       146  153  160    459   23   1485     9  165",
      "   6  April 5 1989        151  158  165    474   31   1959    12  163",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(placeLines(season, PersonKind::sub, 0, 9),
            std::vector<std::string>{"Nobody bowled in this place in these weeks."});
}

TEST(SeasonText, ATeamShowsItsPlaceAndPointsByWeek) {
  const SeasonDirectory dir;
  const Season season = dir.read();
  const std::vector<std::string> lines = teamLines(season, 4);
  ASSERT_EQ(lines.size(), 2 + dir.weeks());
  EXPECT_EQ(lines[0], "Dragons, place 4 after week 6, 10 points won");
  EXPECT_EQ(lines[1], "Week  Date                Place Won wk    Won   Lost    Pins Series");
  EXPECT_EQ(lines[4], "   4  March 22 1989         6    0.0    5.0   10.0    6900   2289");
  expectFitsTheViewer(lines);
}

}  // namespace
}  // namespace tallix::season
