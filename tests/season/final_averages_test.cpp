/*
 * Builds a small end-of-season league in memory and checks the averages drawn from it, first as
 * data and then as documents. One test looks at the people finalAverages returns: their order,
 * averages, sex and the least number of games. The other two turn such a result into a text page
 * and a CSV, and one of them also into a PDF and HTML, and compare what is read back. Each test
 * builds its own league, so a change made in one does not reach another. Expected rows are written
 * out by hand, so a change to the sample people must be carried into the tests.
 */
#include "season/final_averages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "league/bowler_numbers.h"
#include "platform/cp437.h"
#include "reports/document_readers.h"
#include "support/sample_leagues.h"

namespace tallix::season {
namespace {

using league::League;
using reports::cells;
namespace item = league::item;

// The last week of a mixed league of two teams of three and three subs:
// names in any case and order, a bowler who never bowled, a team named like
// a formula and a name with a comma.
League finalWeek() {
  League league = testing::handicapLeague(2, 3);
  league.leagueName = "Tuesday Mixers";
  league.secretaryName = "Bob Ray";
  league.associationName = "City USBC";
  league.weekNumber = 30;
  league.weekDate = "April 20 2027";
  league.mixedLeague = "Y";
  league.teamNames[1] = "Alley Cats";
  league.teamNames[2] = "=Pins";
  league.subCount = 3;
  struct Person {
    std::string name;
    float games, pins, high, series, sex;
  };
  const Person bowlers[2][3] = {{{"Zed Zane", 90, 15300, 245, 655, 1},
                                 {"al adams", 6, 999, 190, 520, 1},  // 166.5
                                 {"Mo Moss", 0, 0, 0, 0, 2}},
                                {{"Dee Fox", 63, 18900, 300, 900, 2},
                                 {"Kim, Lee", 87, 12871, 211, 590, 2},  // 147.94
                                 {"", 0, 0, 0, 0, 0}}};                 // a place no one holds
  const Person subs[3] = {{"Ann Ames", 7, 1000, 170, 450, 2},           // 142.86
                          {"Bo Bell", 21, 3150, 180, 500, 1},
                          {"AL ADAMS", 3, 420, 150, 420, 1}};
  // Fills a bowler's or a sub's slot alike, so both kinds of people differ only in where they are
  // stored.
  const auto put = [](std::string& name, league::Figures& f, const Person& p) {
    name = p.name;
    f[item::gamesBowled] = p.games;
    f[item::totalPins] = p.pins;
    f[item::average] = 999;  // what the file says of the average is not what is listed
    f[item::highGame] = p.high;
    f[item::highSeries] = p.series;
    f[item::sex] = p.sex;
  };
  // League slots count from 1 with the team first, while the table above counts from 0, hence the
  // two subtractions.
  for (int t = 1; t <= 2; ++t) {
    for (int b = 1; b <= 3; ++b) {
      put(league.bowlerNames[t][b], league.figures[t][b], bowlers[t - 1][b - 1]);
    }
  }
  for (int s = 1; s <= 3; ++s) put(league.subNames[s], league.subFigures[s], subs[s - 1]);
  return league;
}

TEST(FinalAveragesTest, PinsOverGamesOfTheFinalFileSortedByName) {
  // A least of 0 games keeps even Mo Moss, who bowled none. Of the nine places filled above only
  // the nameless one drops out, which leaves eight people.
  const League league = finalWeek();
  const FinalAverages all = finalAverages(league, 0);
  struct Row {
    std::string name;
    int team;
    float average;
    int sex;
  };
  // Names in any case sort as one; the bowler before the sub of the same name.
  const std::vector<Row> expected = {{"al adams", 1, 166, 1}, {"AL ADAMS", 0, 140, 1},
                                     {"Ann Ames", 0, 142, 2}, {"Bo Bell", 0, 150, 1},
                                     {"Dee Fox", 2, 300, 2},  {"Kim, Lee", 2, 147, 2},
                                     {"Mo Moss", 1, 0, 2},    {"Zed Zane", 1, 170, 1}};
  ASSERT_EQ(all.people.size(), expected.size());
  // The names are compared in their exact case, which tells the two Adams entries apart: a plain
  // byte order would put the capitals of the sub first.
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const FinalAverage& person = all.people[k];
    SCOPED_TRACE(person.name);
    EXPECT_EQ(person.name, expected[k].name);
    EXPECT_EQ(person.team, expected[k].team);
    EXPECT_EQ(person.average, expected[k].average);
    // The average is cut, not rounded: 12871 pins over 87 games is 147.94 and gives 147. The small
    // addition keeps a quotient that floating point leaves just under a whole number from losing a
    // pin. No games gives 0 without dividing.
    EXPECT_EQ(person.average,
              person.games == 0 ? 0 : std::trunc(person.pins / person.games + 0.001f));
    EXPECT_EQ(person.sex, expected[k].sex);
    EXPECT_EQ(person.number, "");
  }
  // Only those of the least games or more.
  const FinalAverages least = finalAverages(league, 21);
  // Bo Bell has exactly 21 games and stays, so the limit is inclusive; those with 0, 3, 6 and 7
  // games go, and the order by name is kept.
  std::vector<std::string> names;
  for (const FinalAverage& person : least.people) names.push_back(person.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Bo Bell", "Dee Fox", "Kim, Lee", "Zed Zane"}));
  // Outside a mixed league no sex is said.
  League men = league;
  // The first person still has sex 1 in his figures, so the 0 comes from the league's setting and
  // not from missing data.
  men.mixedLeague = "N";
  EXPECT_EQ(finalAverages(men, 0).people[0].sex, 0);
}

class FinalAverageDocumentsTest : public reports::DocumentsTest {
 protected:
  // The page's lines as the text report has them, blanks at their ends left out.
  static std::vector<std::string> pageLines(const reports::ReportPage& page) {
    std::vector<std::string> lines;
    for (const reports::PrintedLine& line : page.printedLines()) {
      lines.push_back(reports::trimmedRight(platform::cp437ToUtf8(line.text)));
    }
    return lines;
  }
};

TEST_F(FinalAverageDocumentsTest, TheLeaguesBowlerNumbersAreListedWholeAndTheTeamMakesRoom) {
  League league = finalWeek();
  // The pair is team and place, with team 0 for the subs: Zed Zane and Bo Bell here. The numbers
  // must be in the league before finalAverages is called, as the page and the CSV are made from
  // its result alone.
  league::keepBowlerNumber(league, {1, 1}, "8142");
  league::keepBowlerNumber(league, {0, 2}, "US-1234567890123");  // the longest a number may be
  const FinalAverages averages = finalAverages(league, 0);
  const std::vector<std::string> lines = pageLines(finalAveragesPage(averages));
  // Seven characters past the nine the figures leave come off the team's name.
  EXPECT_EQ(lines[6], "Name                 Team       Sex Games   Pins Ave Hi G Hi S Number");
  EXPECT_EQ(lines[11],
            "Bo Bell              Sub         M     21   3150 150  180  500 US-1234567890123");
  EXPECT_EQ(lines[15], "Zed Zane             Alley Cats  M     90  15300 170  245  655 8142");
  for (const std::string& line : lines) EXPECT_LE(line.size(), 79u) << line;

  const std::vector<std::string> csv =
      readBack("csv_rows.py", write("numbers.csv", finalAveragesCsv(averages)));
  // Row 0 holds the column names, so person 3 is in row 4. The CSV puts the number first and
  // leaves a sub's team empty, where the page prints Sub.
  EXPECT_EQ(csv[4],
            cells({"US-1234567890123", "Bo Bell", "", "M", "21", "3150", "150", "180", "500"}));
  EXPECT_EQ(csv[8],
            cells({"8142", "Zed Zane", "Alley Cats", "M", "90", "15300", "170", "245", "655"}));
}

TEST_F(FinalAverageDocumentsTest, ThePageTheCsvThePdfAndTheHtmlReadBack) {
  const FinalAverages averages = finalAverages(finalWeek(), 0);
  const std::vector<std::string> lines = pageLines(finalAveragesPage(averages));
  const std::vector<std::string> top(lines.begin(), lines.begin() + 10);
  EXPECT_EQ(top, (std::vector<std::string>{
                     "                 League Name     : Tuesday Mixers",
                     "                 League Secretary: Bob Ray",
                     "                 Association     : City USBC", "",
                     "Final averages, week 30, April 20 2027", "",
                     "Name                 Team              Sex Games   Pins Ave Hi G Hi S",
                     std::string(79, '='),
                     "al adams             Alley Cats         M      6    999 166  190  520",
                     "AL ADAMS             Sub                M      3    420 140  150  420"}));
  // With no games the average is left blank, on the page and in the CSV, while the other figures
  // show 0.
  EXPECT_EQ(lines[14], "Mo Moss              Alley Cats         F      0      0        0    0");

  const std::vector<std::string> csv =
      readBack("csv_rows.py", write("averages.csv", finalAveragesCsv(averages)));
  ASSERT_EQ(csv.size(), 9u);
  EXPECT_EQ(csv[0], cells({"Number", "Name", "Team", "Sex", "Games", "Pins", "Average", "High Game",
                           "High Series"}));
  EXPECT_EQ(csv[2], cells({"", "AL ADAMS", "", "M", "3", "420", "140", "150", "420"}));
  // The comma in the name does not split the field. The apostrophe before the team's name makes a
  // spreadsheet take it as text instead of a formula; the HTML row below has the name without it.
  EXPECT_EQ(csv[6], cells({"", "Kim, Lee", "'=Pins", "F", "87", "12871", "147", "211", "590"}));
  EXPECT_EQ(csv[7], cells({"", "Mo Moss", "Alley Cats", "F", "0", "0", "", "0", "0"}));

  const std::string pdf = write("averages.pdf", finalAveragesPdf(averages, platform::Paper::a4));
  expectPdfOfPage(pdf, finalAveragesPage(averages), platform::Paper::a4,
                  "Tuesday Mixers  Week 30  April 20 2027", "Final averages");

  const std::vector<std::string> html =
      readBack("html_tables.py", write("averages.html", finalAveragesHtml(averages)));
  const std::vector<std::string> rows = reports::table(html, 1);
  ASSERT_GE(rows.size(), 2u);
  // No one has a bowler number in this league, so the table has no column for it, whereas the CSV
  // keeps its Number column with empty fields.
  EXPECT_EQ(rows[0],
            cells({"Name", "Team", "Sex", "Games", "Pins", "Average", "High Game", "High Series"}));
  EXPECT_EQ(rows[6], cells({"Kim, Lee", "=Pins", "F", "87", "12871", "147", "211", "590"}));
}

}  // namespace
}  // namespace tallix::season
