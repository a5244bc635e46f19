/*
 * Builds the expected text of the standings report and the recap sheet from a League, which it
 * only reads. Both functions fill a Page item by item from left to right and finish it with close.
 * Team rows of the standings are sorted by points and pins in a separate list, while the bowler
 * blocks and the recap follow the team numbers. Figures are addressed by plain item numbers, with
 * row 0 for the team.
 */
#include "support/season_pages.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace tallix::testing {
namespace {

using league::League;

const std::string rule(79, '=');

// A page: lines of items placed at columns counted from 1.
class Page {
 public:
  void at(int column, const std::string& text) {
    // The test is whether the column is already taken: after 19 characters an item for column 20
    // follows directly, after 20 it starts a new line. It also keeps the padding below from going
    // negative.
    if (static_cast<int>(line_.size()) >= column) endLine();
    line_.append(static_cast<std::size_t>(column - 1) - line_.size(), ' ');
    line_ += text;
  }
  // A figure in a mask of '#' with at most one '.': rounded to its places,
  // right-aligned; one that does not fit is printed whole after a '%'.
  void at(int column, double value, const std::string& mask) {
    const auto point = mask.find('.');
    // The mask "###.#" has its point at index 3 of 5 characters, so 5 - 3 - 1 gives one decimal
    // place.
    const int places = point == std::string::npos ? 0 : static_cast<int>(mask.size() - point - 1);
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*f", places, value);
    std::string text = digits;
    // In "###", 45 becomes " 45" and 1234 becomes "%1234". The longer text can push the next item
    // to a new line.
    if (text.size() > mask.size()) {
      text = "%" + text;
    } else {
      text.insert(0, mask.size() - text.size(), ' ');
    }
    at(column, text);
  }
  void endLine() {
    bytes_ += line_ + "\r\n";
    line_.clear();
  }
  void line(const std::string& text) {
    at(1, text);
    endLine();
  }
  // The closing form feed or empty line; a line left open ends with it.
  std::string close(const League& league) {
    // An open line gets no CR LF of its own, so the form feed or line end follows its text
    // directly. This appends on every call, so it comes once, at the end of a page.
    bytes_ += line_;
    line_.clear();
    bytes_ += league.recapFormFeed == "Y" ? "\f\r\n" : "\r\n";
    return bytes_;
  }

 private:
  std::string bytes_;
  std::string line_;
};

float averagesOf(const League& l, int team) {
  float sum = 0;
  for (int b = 1; b <= l.bowlersPerTeam; ++b) sum += l.figures[team][b][5];
  return sum;
}

// One row of the standings: name and won, lost, pins, games, ave, hi g, hi s.
struct Standing {
  std::string name;
  std::array<float, 7> columns;
};

std::vector<Standing> standings(const League& l) {
  std::vector<Standing> rows;
  for (int t = 1; t <= l.teamCount; ++t) {
    const auto& f = l.figures[t][0];
    const float won = f[6];
    // Possible points minus points won, with the current point settings applied to the whole
    // season. At 1 point a game and 1 for the series, 36 games allow 4 * 36 / 3 = 48, so 20.5 won
    // leaves 27.5 lost.
    const float lost = static_cast<float>(3 * l.pointsPerGame + l.pointsPerSeries) * f[7] / 3 - won;
    rows.push_back({l.teamNames[t], {won, lost, f[5], f[7], averagesOf(l, t), f[8], f[9]}});
  }
  // Points won first, then pins; a later row goes up only past a smaller key.
  const auto key = [](const Standing& s) { return s.columns[0] * 100000 + s.columns[2]; };
  // The exchange order is part of the result and differs from a stable sort: keys A 5, B 5, C 9
  // come out as C, B, A, because C changes places with A.
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      if (key(rows[j]) > key(rows[i])) std::swap(rows[i], rows[j]);
    }
  }
  return rows;
}

// In the first block the score starts at column 15, so a longer name would push it to a new line.
std::string first14(const std::string& name) {
  return name.substr(0, 14);
}

void highScoreRows(Page& page, const League& l, int first) {
  for (int k = first; k < first + 3; ++k) {
    for (int block = 0; block < 4; ++block) {
      // A row takes the same rank from four categories: with first at 1, the top row shows entries
      // 1, 4, 7 and 10.
      const int entry = k + 3 * block;
      page.at(1 + (block == 0   ? 0
                   : block == 1 ? 19
                   : block == 2 ? 40
                                : 60),
              first14(l.highNames[entry]));
      page.at(block == 0   ? 15
              : block == 1 ? 35
              : block == 2 ? 56
                           : 76,
              l.highScores[entry], "####");
    }
    page.endLine();
  }
  page.endLine();
}

// A person's figures on the standings: handicap, pins, games, average.
void personColumns(Page& page, int nameCol, const std::string& name, const league::Figures& f) {
  page.at(nameCol, name);
  // The standings show next week's handicap, item 13; the recap shows item 12, the one bowled on
  // this week.
  page.at(nameCol + 20, f[13], "###");
  page.at(nameCol + 24, f[6], "#####");
  page.at(nameCol + 30, f[7], "##");
  page.at(nameCol + 33, f[5], "###");
}

int centredColumn(int centre, const std::string& name) {
  // Halves round to the even column in the default rounding mode: around 20, a name of 7 letters
  // gives 16.5 and starts at 16, one of 5 gives 17.5 and starts at 18.
  return static_cast<int>(std::nearbyint(centre - static_cast<double>(name.size()) / 2));
}

// A bowler's or sub's line on the recap.
void recapPerson(Page& page, const std::string& name, const league::Figures& f) {
  page.at(1, name);
  page.at(25, f[12], "###");
  page.at(30, f[1], "###");
  page.at(35, f[2], "###");
  page.at(40, f[3], "###");
  page.at(45, f[4], "####");
  page.at(55, f[6], "#####");
  page.at(65, f[7], "##");
  page.at(75, f[5], "###");
  page.endLine();
}

}  // namespace

std::string standingsPageModel(const League& l) {
  Page page;
  page.at(18, "League Name     : " + l.leagueName);
  page.endLine();
  page.at(18, "League President: " + l.presidentName);
  page.endLine();
  page.at(18, "League Secretary: " + l.secretaryName);
  page.at(59, "Date:");
  page.endLine();
  page.at(18, "Association     : " + l.associationName);
  page.at(59, l.weekDate);
  page.endLine();
  page.endLine();
  const std::pair<int, const char*> headings[] = {{1, "Place"}, {7, "Team Name"}, {39, "Won"},
                                                  {45, "Lost"}, {52, "Pins"},     {57, "Games"},
                                                  {64, "Ave"},  {68, "Hi G"},     {73, "Hi S"}};
  for (const auto& [column, text] : headings) page.at(column, text);
  page.endLine();
  page.line(rule);
  int place = 0;
  for (const Standing& row : standings(l)) {
    page.at(3, ++place, "##");
    page.at(7, row.name);
    const std::pair<int, const char*> masks[] = {{37, "###.#"}, {44, "###.#"}, {50, "######"},
                                                 {59, "###"},   {63, "####"},  {68, "####"},
                                                 {73, "####"}};
    for (std::size_t c = 0; c < 7; ++c) page.at(masks[c].first, row.columns[c], masks[c].second);
    page.endLine();
  }
  page.endLine();

  // A handicap league's high scores, in four columns.
  page.line("High Scratch  Game  High Handicap Game High Scratch Series High Handicap Series");
  page.line(rule);
  highScoreRows(page, l, 1);
  highScoreRows(page, l, 13);
  // The sets start at 1 for teams, 13 for bowlers and 25 for the women of a mixed league.
  if (l.mixedLeague != "N") highScoreRows(page, l, 25);

  const std::pair<int, const char*> bowlerHeadings[] = {
      {1, "Bowler's Name"},  {19, "Hdcp"}, {25, "Tpins"}, {31, "Gms"}, {35, "Ave"},
      {40, "Bowler's Name"}, {59, "Hdcp"}, {65, "Tpins"}, {71, "Gms"}, {75, "Ave"}};
  for (const auto& [column, text] : bowlerHeadings) page.at(column, text);
  page.endLine();
  page.line(rule);
  page.endLine();
  // Teams stand side by side by number, half the count apart: with 8 teams, 1 beside 5 and 4
  // beside 8. This layout needs an even count.
  const int half = l.teamCount / 2;
  for (int r = 1; r <= half; ++r) {
    const int left = r;
    const int right = r + half;
    page.at(centredColumn(20, l.teamNames[left]), l.teamNames[left]);
    page.at(centredColumn(60, l.teamNames[right]), l.teamNames[right]);
    page.endLine();
    for (int b = 1; b <= l.bowlersPerTeam; ++b) {
      personColumns(page, 1, l.bowlerNames[left][b], l.figures[left][b]);
      personColumns(page, 41, l.bowlerNames[right][b], l.figures[right][b]);
      page.endLine();
    }
    // Four places from column 33 end at column 36, right under the bowlers' three-place averages
    // from 34.
    page.at(33, averagesOf(l, left), "####");
    page.at(73, averagesOf(l, right), "####");
    page.endLine();
  }
  if (l.subCount > 0) {
    page.line(std::string(35, '=') + "[ SUBS ]" + std::string(36, '='));
    for (int s = 1; s <= l.subCount; s += 2) {
      personColumns(page, 1, l.subNames[s], l.subFigures[s]);
      // With an odd number of subs the last line stays open here, and close puts the page's ending
      // straight behind it.
      if (s + 1 <= l.subCount) {
        personColumns(page, 41, l.subNames[s + 1], l.subFigures[s + 1]);
        page.endLine();
      }
    }
  }
  return page.close(l);
}

std::string recapPageModel(const League& l) {
  Page page;
  page.at(18, "League Name     : " + l.leagueName);
  page.endLine();
  page.at(59, "DATE :");
  page.endLine();
  page.at(59, l.weekDate);
  page.endLine();
  const std::pair<int, const char*> headings[] = {{1, "BOWLER"},  {23, "HNDCP"}, {30, "G1"},
                                                  {35, "G2"},     {40, "G3"},    {45, "TOTAL"},
                                                  {55, "GTOTAL"}, {65, "GAMES"}, {72, "AVERAGE"}};
  for (const auto& [column, text] : headings) page.at(column, text);
  page.endLine();
  page.line(rule);
  for (int t = 1; t <= l.teamCount; ++t) {
    const auto& f = l.figures[t][0];
    page.at(1, l.teamNames[t]);
    // Team games are printed with handicap, items 10 to 12 for the games and 13 for the series,
    // while the bowlers' lines below show scratch games.
    page.at(29, f[1] + f[10], "####");
    page.at(34, f[2] + f[11], "####");
    page.at(39, f[3] + f[12], "####");
    page.at(45, f[4] + f[13], "####");
    page.at(55, f[5], "#####");
    page.at(65, f[7], "##");
    page.at(74, averagesOf(l, t), "####");
    page.endLine();
    for (int b = 1; b <= l.bowlersPerTeam; ++b) {
      // Bowlers without a positive series are left out, which covers both those who sat out and
      // absentees, whose games the night model has set to 0.
      if (l.figures[t][b][4] > 0) recapPerson(page, l.bowlerNames[t][b], l.figures[t][b]);
    }
    page.endLine();
  }
  page.line(rule);
  page.at(38, "SUBS");
  page.endLine();
  for (int s = 1; s <= l.subCount; ++s) {
    const auto& f = l.subFigures[s];
    // The roster keeps its subs all season, so this limits the list to those with pins this week.
    if (f[1] + f[2] + f[3] > 0) recapPerson(page, l.subNames[s], f);
  }
  return page.close(l);
}

}  // namespace tallix::testing
