/*
 * Gathers a league's figures into a report and lays that report out as the weekly standings page.
 * standingsReport collects the week, ranked teams, high scores, rosters and subs as plain data;
 * standingsPage then writes them from top to bottom and reads nothing from the league itself.
 * standingOf builds each team's row, whether for the report, for a single team or for the work
 * copy that prepareStandings fills, so all three show the same figures. The choices that change
 * the columns (a season in halves, unearned points, last season's averages) are made while
 * gathering, and headings and rows must be given the same answer or they no longer line up.
 */
#include "reports/standings_report.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "basics/rounding.h"
#include "league/unearned_points.h"
#include "reports/report_page.h"
#include "reports/rules_line.h"
#include "weekly/earned_points.h"
#include "weekly/new_season.h"
#include "weekly/season_halves.h"
#include "weekly/standings_order.h"

namespace tallix::reports {
namespace {

using league::League;
namespace item = league::item;
namespace teamItem = league::teamItem;

constexpr std::string_view kFourColumnHeading =
    "High Scratch  Game  High Handicap Game High Scratch Series High Handicap Series";
constexpr std::string_view kTwoColumnHeading =
    "     High       Scratch       Game           High      Scratch      Series";
// First entries of the three groups in highNames and highScores. A group takes twelve entries,
// four categories of three places, which is why the starts lie 12 apart: 1 to 12, 13 to 24 and 25
// to 36.
constexpr int kTeamBlock = 1;
constexpr int kBowlerBlock = 13;
constexpr int kWomenBlock = 25;
// The names the standings cut to make room for the season's points and for
// last season's averages.
constexpr std::size_t seasonedNameLength = 20;
constexpr std::size_t lastSeasonNameLength = 16;

// Bowlers and subs both come through here, so the two lists read the same figures. Last season's
// average is looked up by the person's name, not by the id; when none is found the field stays
// empty, which later decides between the two column layouts.
PersonSeason personSeason(const League& league, const std::string& name, const league::Figures& f,
                          PersonId id) {
  PersonSeason person{name,
                      f[item::handicapNextWeek],
                      f[item::totalPins],
                      f[item::gamesBowled],
                      f[item::average],
                      f[item::highGame],
                      f[item::highSeries],
                      id};
  if (const auto last = weekly::lastSeasonAverage(league.side, league::weekKeyOf(league), name)) {
    person.lastSeason = last->average;
  }
  return person;
}

// The half of a season in halves that the league's week is in.
std::optional<weekly::WeekHalf> seasonHalf(const League& league) {
  // An empty result means the season's own figures are shown, without a season column or lines
  // about the halves.
  if (!weekly::inHalves(league.side.halves.rules)) return std::nullopt;
  return weekly::keptWeekHalf(league.side, league::weekKeyOf(league));
}

TeamStanding standingOf(const League& league, int team,
                        const std::optional<weekly::WeekHalf>& half) {
  // Slot 0 of a team holds the team's own figures; its bowlers start at slot 1.
  const auto& f = league.figures[team][0];
  TeamStanding row;
  row.name = league.teamNames[team];
  row.won = f[teamItem::gamesWon];
  // The unearned points have to be known before the lost ones, since pointsLost takes them into
  // account.
  row.unearned = league::unearnedUpTo(league.side, league::weekKeyOf(league))[team];
  row.lost = weekly::pointsLost(league, team, row.unearned);
  row.pins = f[teamItem::totalPins];
  row.games = f[teamItem::gamesBowled];
  row.average = teamAverageSum(league, team);
  row.highGame = f[teamItem::highGame];
  row.highSeries = f[teamItem::highSeries];
  row.team = team;
  if (half) {
    // The season's points must be saved before the half's figures overwrite row.won below. When
    // the half's start is not known, nothing is overwritten, and the season's points appear in
    // both columns. Average, high game and high series stay the season's in either case.
    row.seasonWon = row.won;
    if (half->startKnown) {
      const weekly::TeamHalf figures = weekly::teamHalf(league, *half, team, row.unearned);
      row.won = figures.won;
      row.unearned = figures.unearned;
      row.lost = figures.lost;
      row.pins = figures.pins;
      row.games = figures.games;
    }
  }
  return row;
}

StandingsHalf standingsHalf(const League& league, const weekly::WeekHalf& half) {
  StandingsHalf shown{half.half, half.firstWeek, half.startKnown, {}};
  for (const auto& [number, team] : half.winners) {
    // A winner whose team number is outside 1 to maxTeams is left out, so the number never indexes
    // past the names.
    if (team >= 1 && team <= league::maxTeams)
      shown.winners.emplace_back(number, league.teamNames[team]);
  }
  return shown;
}

// The team's sum of averages, rounded to a whole number after each addition.
int roundedAverageSum(const League& league, int team) {
  int sum = 0;
  for (int b = 1; b <= league.bowlersPerTeam; ++b) {
    // Rounding at each step can give another total than rounding once at the end. With two
    // averages of 150.5, the first step gives 150 and the second rounds 300.5 to 300, while
    // teamAverageSum gives 301. The rosters print this sum; the team rows carry the unrounded one.
    sum = basics::roundHalfEven(sum + static_cast<double>(league.figures[team][b][item::average]));
  }
  return sum;
}

// Makes an entry for each slot from 1 to bowlersPerTeam, so any two rosters of a league have
// equally many bowlers. The printing of team pairs relies on that.
TeamRoster teamRoster(const League& league, int team) {
  TeamRoster roster{team, league.teamNames[team], {}, roundedAverageSum(league, team)};
  for (int b = 1; b <= league.bowlersPerTeam; ++b) {
    roster.bowlers.push_back(
        personSeason(league, league.bowlerNames[team][b], league.figures[team][b], {team, b, 0}));
  }
  return roster;
}

// In the order the entries are stored, scratch and handicap alternating within game and series.
// Taking every second title therefore leaves the scratch categories.
constexpr std::array<std::string_view, 4> kCategoryTitles = {
    "High Scratch Game", "High Handicap Game", "High Scratch Series", "High Handicap Series"};

// The block whose first place of its first category is entry `first`. Four
// columns hold the four categories of a group, at entries first, first + 3,
// first + 6 and first + 9; two columns the scratch game and series only.
HighScoreBlock highScoreBlock(const League& league, std::string_view holders, int first,
                              bool fourColumns) {
  HighScoreBlock block{holders, fourColumns, {}};
  // Two columns step over the handicap categories, so c is 0 and 2, but the entry is still counted
  // from c. For the bowlers' block at 13, the second place of the scratch series is 13 + 3 * 2 + 1
  // = 20 in either layout.
  for (int c = 0; c < 4; c += fourColumns ? 1 : 2) {
    HighScoreCategory category{kCategoryTitles[static_cast<std::size_t>(c)], {}};
    for (int place = 0; place < 3; ++place) {
      const int entry = first + 3 * c + place;
      category.places[static_cast<std::size_t>(place)] = {league.highNames[entry],
                                                          league.highScores[entry], entry};
    }
    block.categories.push_back(std::move(category));
  }
  return block;
}

void header(ReportPage& page, const ReportWeek& week) {
  page.at(18, "League Name     : ");
  page.append(week.leagueName);
  page.endLine();
  page.at(18, "League President: ");
  page.append(week.presidentName);
  page.endLine();
  page.at(18, "League Secretary: ");
  page.append(week.secretaryName);
  // The label and the date share column 59 on successive lines, so the date stands beneath its
  // label.
  page.at(59, "Date:");
  page.endLine();
  page.at(18, "Association     : ");
  page.append(week.associationName);
  page.at(59, week.weekDate);
  page.endLine();
  rulesUnderHeading(page, week);
}

// The standings' column headings: with the season's points in a season in
// halves, and the unearned points and the share won where points may go
// unearned.
void teamsHeading(ReportPage& page, bool seasonColumn, bool showsUnearned) {
  // The columns here belong to those in standings: each of the four combinations of the two flags
  // has its own positions there, and a column moved in one place must be moved in the other.
  std::vector<Heading> headings = {{1, "Place"}, {7, "Team Name"}};
  if (showsUnearned) {
    if (seasonColumn) headings.push_back({21, "Season"});
    headings.insert(headings.end(), {{30, "Won"},
                                     {35, "Lost"},
                                     {40, "Unearned"},
                                     {51, "Pct"},
                                     {57, "Pins"},
                                     {62, "Gms"},
                                     {67, "Ave"},
                                     {71, "Hi G"},
                                     {76, "Hi S"}});
  } else {
    if (seasonColumn) headings.push_back({28, "Season"});
    headings.insert(headings.end(), {{39, "Won"},
                                     {45, "Lost"},
                                     {52, "Pins"},
                                     {57, "Games"},
                                     {64, "Ave"},
                                     {68, "Hi G"},
                                     {73, "Hi S"}});
  }
  page.headingLine(headings);
  page.repeatOnLaterSheets(2);
}

// With the unearned points and the share won, the columns after the team's
// name close up: a name of the 20 characters its field takes fits, a longer
// one is cut to the room there is.
constexpr std::size_t nameRoomBesideUnearned = 21;
// The name starts at column 7, so 14 characters end at column 20, just before the "Season" heading
// at 21. Without the season's points, 21 characters end at column 27 and the points won start at
// 28.
constexpr std::size_t nameRoomBesideSeasonAndUnearned = 14;

// Prints the rows in the order given and the places as already numbered, so the teams must have
// been through rankStandings. Whether a row has season points is asked of the row, while the
// heading goes by the report's half; both come from the same seasonHalf result.
void standings(ReportPage& page, const std::vector<TeamStanding>& teams, bool showsUnearned) {
  for (const TeamStanding& team : teams) {
    page.number(3, team.place, "##");
    if (showsUnearned) {
      // The season's points take the end of the name's room.
      if (team.seasonWon) {
        page.at(7, std::string_view(team.name).substr(0, nameRoomBesideSeasonAndUnearned));
        page.number(22, *team.seasonWon, "###.#");
      } else {
        page.at(7, std::string_view(team.name).substr(0, nameRoomBesideUnearned));
      }
      page.number(28, team.won, "###.#");
      page.number(34, team.lost, "###.#");
      page.number(43, team.unearned, "###.#");
      page.number(49, percentWon(team), "###.#");
      page.number(55, team.pins, "######");
      page.number(62, team.games, "###");
      page.number(66, team.average, "####");
      page.number(71, team.highGame, "####");
      page.number(76, team.highSeries, "####");
    } else {
      if (team.seasonWon) {
        // The season's points stand where a long name would end.
        page.at(7, std::string_view(team.name).substr(0, seasonedNameLength));
        page.number(29, *team.seasonWon, "###.#");
      } else {
        page.at(7, team.name);
      }
      page.number(37, team.won, "###.#");
      page.number(44, team.lost, "###.#");
      page.number(50, team.pins, "######");
      page.number(59, team.games, "###");
      page.number(63, team.average, "####");
      page.number(68, team.highGame, "####");
      page.number(73, team.highSeries, "####");
    }
    page.endLine();
  }
  page.endSection();
  page.endLine();
}

void highScore(ReportPage& page, const HighScorePlace& place, int nameColumn,
               std::size_t nameLength, int scoreColumn) {
  // A length of npos keeps the whole name. An empty name is fine too, since the cut starts at
  // position 0.
  page.at(nameColumn, std::string_view(place.name).substr(0, nameLength));
  page.number(scoreColumn, place.score, "####");
}

// The block's three rows and its empty line: four columns of names cut to 14
// characters, or two of whole names.
void highScoreRows(ReportPage& page, const HighScoreBlock& block) {
  for (std::size_t row = 0; row < 3; ++row) {
    const auto& categories = block.categories;
    if (block.fourColumns) {
      // Indexing up to categories[3] depends on fourColumns being set only for blocks with four
      // categories, as highScoreBlock builds them. A name cut to 14 from column 1 ends right
      // before its score at column 15; the other three have a column between.
      highScore(page, categories[0].places[row], 1, 14, 15);
      highScore(page, categories[1].places[row], 20, 14, 35);
      highScore(page, categories[2].places[row], 41, 14, 56);
      highScore(page, categories[3].places[row], 61, 14, 76);
    } else {
      highScore(page, categories[0].places[row], 6, std::string_view::npos, 31);
      highScore(page, categories[1].places[row], 46, std::string_view::npos, 71);
    }
    page.keepWithNext();
    page.endLine();
  }
  page.endLine();
}

void highScoreHeading(ReportPage& page, bool fourColumns) {
  page.at(1, fourColumns ? kFourColumnHeading : kTwoColumnHeading);
  page.keepWithNext();
  page.endLine();
  page.ruleLine();
  page.keepWithNext();
  // The two lines to repeat are the titles and the rule beneath them, so this call has to follow
  // both.
  page.repeatOnLaterSheets(2);
}

// A heading over the first block and wherever the layout changes.
void highScores(ReportPage& page, const std::vector<HighScoreBlock>& blocks) {
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    // The layout changes when the team handicap is manual: teams have four columns and bowlers
    // two, so a second heading appears above the bowlers. The women's block shares the bowlers'
    // layout and needs none of its own.
    if (b == 0 || blocks[b].fourColumns != blocks[b - 1].fourColumns) {
      highScoreHeading(page, blocks[b].fourColumns);
    }
    highScoreRows(page, blocks[b]);
  }
}

// Who holds a block's scores, as its label on a sheet: beside the women's,
// the other bowlers' block is the men's.
std::string_view holdersLabel(const HighScoreBlock& block, bool withWomen) {
  return withWomen && block.holders == "Bowlers" ? "Men" : block.holders;
}

// On sheets: each block under its label, two categories at a time with
// their titles and whole names, in the columns of the two-column layout.
void highScoreSheets(ReportPage& page, const std::vector<HighScoreBlock>& blocks) {
  // Looked up over all blocks beforehand, because the bowlers' block comes before the women's and
  // its label depends on whether one follows.
  const bool withWomen = std::ranges::any_of(
      blocks, [](const HighScoreBlock& block) { return block.holders == "Women"; });
  page.at(1, "High Scores");
  page.keepWithNext();
  page.endLine();
  page.ruleLine();
  page.keepWithNext();
  page.repeatOnLaterSheets(2);
  for (const HighScoreBlock& block : blocks) {
    page.at(1, holdersLabel(block, withWomen));
    page.keepWithNext();
    page.endLine();
    // Four categories give two passes, scratch and handicap game, then scratch and handicap
    // series. Two categories give one pass, scratch game beside scratch series.
    for (std::size_t c = 0; c + 1 < block.categories.size(); c += 2) {
      const HighScoreCategory& left = block.categories[c];
      const HighScoreCategory& right = block.categories[c + 1];
      page.at(6, left.title);
      page.at(46, right.title);
      page.keepWithNext();
      page.endLine();
      for (std::size_t row = 0; row < 3; ++row) {
        highScore(page, left.places[row], 6, std::string_view::npos, 31);
        highScore(page, right.places[row], 46, std::string_view::npos, 71);
        page.keepWithNext();
        page.endLine();
      }
    }
    page.endLine();
  }
}

// A bowler's or sub's handicap, pins, games and average, in the left half of
// a line (offset 0) or the right half (offset 40); with last season's
// average after them, the name shorter and the figures closer, to make room.
void personHalf(ReportPage& page, int offset, const PersonSeason& person, bool lastSeason) {
  // Without last season's averages a name is printed whole, and the handicap starts at column 21.
  // With them the name ends at column 16, the handicap moves to 18 and last season's average takes
  // columns 36 to 38, still clear of the right half at 41. A person without one leaves that field
  // blank but keeps the closer columns.
  if (!lastSeason) {
    page.at(1 + offset, person.name);
    page.number(21 + offset, person.handicap, "###");
    page.number(25 + offset, person.totalPins, "#####");
    page.number(31 + offset, person.games, "##");
    page.number(34 + offset, person.average, "###");
    return;
  }
  page.at(1 + offset, std::string_view(person.name).substr(0, lastSeasonNameLength));
  page.number(18 + offset, person.handicap, "###");
  page.number(22 + offset, person.totalPins, "#####");
  page.number(29 + offset, person.games, "##");
  page.number(32 + offset, person.average, "###");
  if (person.lastSeason) page.number(36 + offset, *person.lastSeason, "###");
}

int centredAt(int centre, const std::string& name) {
  // Half the name's length is taken from the centre, and a half column goes to the even one.
  // Around 20, ten characters start at 15, five at 18 (from 17.5) and seven at 16 (from 16.5).
  return basics::roundHalfEven(centre - static_cast<double>(name.size()) / 2);
}

void bowlersHeading(ReportPage& page, bool lastSeason) {
  if (lastSeason) {
    page.headingLine({{1, "Bowler's Name"},
                      {17, "Hdcp"},
                      {22, "Tpins"},
                      {28, "Gms"},
                      {32, "Ave"},
                      {36, "Last"},
                      {41, "Bowler's Name"},
                      {57, "Hdcp"},
                      {62, "Tpins"},
                      {68, "Gms"},
                      {72, "Ave"},
                      {76, "Last"}});
    return;
  }
  page.headingLine({{1, "Bowler's Name"},
                    {19, "Hdcp"},
                    {25, "Tpins"},
                    {31, "Gms"},
                    {35, "Ave"},
                    {40, "Bowler's Name"},
                    {59, "Hdcp"},
                    {65, "Tpins"},
                    {71, "Gms"},
                    {75, "Ave"}});
}

// Prints each pair of teams as a group: the names centred over their halves, a line per bowler,
// then the sums. The name and bowler lines are each kept with the next, which ties the group
// together down to its sums.
void bowlers(ReportPage& page, const std::vector<RosterPair>& pairs, bool lastSeason) {
  bowlersHeading(page, lastSeason);
  // The subs go on under it: their lines have the bowlers' columns.
  page.repeatOnLaterSheets(2);
  page.endLine();
  page.keepWithNext();

  for (const RosterPair& pair : pairs) {
    const TeamRoster& left = pair.left;
    page.at(centredAt(20, left.name), left.name);
    if (pair.right) page.at(centredAt(60, pair.right->name), pair.right->name);
    page.keepWithNext();
    page.endLine();
    for (std::size_t b = 0; b < left.bowlers.size(); ++b) {
      personHalf(page, 0, left.bowlers[b], lastSeason);
      // The left team's count drives the loop, so the right roster must have at least as many
      // bowlers; teamRoster sees to that.
      if (pair.right) personHalf(page, 40, pair.right->bowlers[b], lastSeason);
      page.keepWithNext();
      page.endLine();
    }
    // Under the averages.
    const int sumAt = lastSeason ? 31 : 33;
    // The sum has one digit more than an average, so it starts one column earlier to end in the
    // same one: 31 against 32 with last season's averages, 33 against 34 without.
    page.number(sumAt, left.averageSum, "####");
    if (pair.right) page.number(sumAt + 40, pair.right->averageSum, "####");
    page.endLine();
  }
}

void subs(ReportPage& page, const std::vector<PersonSeason>& subs, bool lastSeason) {
  // With no subs, not even the divider is printed. Otherwise they fill the page in pairs, the
  // first on the left and the second on the right, in the layout chosen for the bowlers, since no
  // new heading is printed.
  if (subs.empty()) return;
  page.at(1, std::string(35, '=') + "[ SUBS ]" + std::string(36, '='));
  page.keepWithNext();
  page.endLine();
  for (std::size_t s = 0; s < subs.size(); s += 2) {
    personHalf(page, 0, subs[s], lastSeason);
    // An odd last sub leaves the line open; the report's closing ends it.
    if (s + 1 == subs.size()) break;
    personHalf(page, 40, subs[s + 1], lastSeason);
    page.endLine();
  }
}

}  // namespace

// Adds slots 1 to bowlersPerTeam, leaving out the team's own figures in slot 0. An empty slot adds
// whatever average it holds.
float teamAverageSum(const League& league, int team) {
  float sum = 0;
  for (int b = 1; b <= league.bowlersPerTeam; ++b) sum += league.figures[team][b][item::average];
  return sum;
}

TeamStanding teamStanding(const League& league, int team) {
  return standingOf(league, team, seasonHalf(league));
}

// The rows are tested as they will be printed: in a season in halves whose start is known, that
// means the half's unearned points, not the season's.
bool unearnedShown(const League& league, const std::vector<TeamStanding>& teams) {
  return league.side.rules.earning != league::EarningRule::everyPoint ||
         std::ranges::any_of(teams, [](const TeamStanding& team) { return team.unearned != 0; });
}

// Sorts whatever the rows hold in won and pins, so in a season in halves the half's points decide.
// Teams equal on both still get different, consecutive places.
void rankStandings(std::vector<TeamStanding>& teams) {
  weekly::sortInStandingsOrder(
      teams, [](const TeamStanding& team) { return weekly::standingsKey(team.won, team.pins); });
  for (std::size_t p = 0; p < teams.size(); ++p) teams[p].place = static_cast<int>(p + 1);
}

std::vector<TeamStanding> rankedStandings(const League& league) {
  // Found once and handed to every row, so all the teams are measured over the same half.
  const std::optional<weekly::WeekHalf> half = seasonHalf(league);
  std::vector<TeamStanding> teams;
  for (int t = 1; t <= league.teamCount; ++t) teams.push_back(standingOf(league, t, half));
  rankStandings(teams);
  return teams;
}

// For a second half starting in week 17, the first line is "Half 2, from week 17", followed by a
// line such as "Half 1 won by" and the team's name for each winner kept. The first line is there
// even with no winners.
std::vector<std::string> standingsHalfLines(const StandingsHalf& half) {
  std::string first =
      "Half " + std::to_string(half.half) + ", from week " + std::to_string(half.firstWeek);
  if (!half.startKnown) first += ": its start is not kept, so the figures are the season's";
  std::vector<std::string> lines = {first};
  for (const auto& [number, team] : half.winners) {
    lines.push_back("Half " + std::to_string(number) + " won by " + team);
  }
  return lines;
}

void prepareStandings(League& league) {
  const std::vector<TeamStanding> teams = rankedStandings(league);
  for (int p = 1; p <= league.teamCount; ++p) {
    // Work copy rows count from 1 and the ranked list from 0, so place p is entry p - 1. The
    // team's number and the season's points have no column in the copy and are not carried over.
    const TeamStanding& team = teams[static_cast<std::size_t>(p - 1)];
    auto& row = league.standFigures[p];
    league.standNames[p] = team.name;
    row[standColumn::won] = team.won;
    row[standColumn::lost] = team.lost;
    row[standColumn::pins] = team.pins;
    row[standColumn::games] = team.games;
    row[standColumn::average] = team.average;
    row[standColumn::highGame] = team.highGame;
    row[standColumn::highSeries] = team.highSeries;
    row[standColumn::unearned] = team.unearned;
  }
}

std::vector<HighScoreBlock> highScoreBlocks(const League& league) {
  // A manual team handicap gives the teams four columns even in a scratch league, and the bowlers
  // two even in a handicap league. Without it both follow the league: two columns for a scratch
  // league, four otherwise.
  const bool manual = league.manualTeamHandicap == "Y";
  const bool teamFour = manual || league.scratchLeague != "Y";
  const bool bowlerFour = !manual && league.scratchLeague != "Y";
  std::vector<HighScoreBlock> blocks = {
      highScoreBlock(league, "Teams", kTeamBlock, teamFour),
      highScoreBlock(league, "Bowlers", kBowlerBlock, bowlerFour)};
  // Any value but "N" adds the women's block, an empty one included.
  if (league.mixedLeague != "N") {
    blocks.push_back(highScoreBlock(league, "Women", kWomenBlock, bowlerFour));
  }
  return blocks;
}

// Reads the league without changing it. The teams are ranked here afresh, so the result does not
// depend on prepareStandings having been called.
StandingsReport standingsReport(const League& league) {
  StandingsReport report;
  report.week = reportWeek(league);
  if (const auto half = seasonHalf(league)) report.half = standingsHalf(league, *half);
  // The work copy's rows, as prepareStandings ranks them, with the team's
  // number and the season's points beside them.
  report.teams = rankedStandings(league);
  report.showsUnearned = unearnedShown(league, report.teams);
  report.highScores = highScoreBlocks(league);
  // Team r beside team r + half; an odd last team stands alone on the left.
  const int half = (league.teamCount + 1) / 2;
  for (int left = 1; left <= half; ++left) {
    RosterPair pair{teamRoster(league, left), std::nullopt};
    if (left + half <= league.teamCount) pair.right = teamRoster(league, left + half);
    report.rosters.push_back(std::move(pair));
  }
  for (int s = 1; s <= league.subCount; ++s) {
    // A sub's id has team and slot 0 and the sub's number last, while a bowler's has team and slot
    // with 0 last, which tells the two apart.
    report.subs.push_back(
        personSeason(league, league.subNames[s], league.subFigures[s], {0, 0, s}));
  }
  const auto shown = [](const PersonSeason& person) { return person.lastSeason.has_value(); };
  // One bowler or sub with an average from last season is enough to switch all the rosters and
  // subs to the closer layout, because they share one heading.
  report.lastSeason = std::ranges::any_of(report.subs, shown) ||
                      std::ranges::any_of(report.rosters, [&](const RosterPair& pair) {
                        return std::ranges::any_of(pair.left.bowlers, shown) ||
                               (pair.right && std::ranges::any_of(pair.right->bowlers, shown));
                      });
  return report;
}

ReportPage standingsPage(const StandingsReport& report, PageForm form) {
  ReportPage page;
  header(page, report.week);
  if (report.half) {
    for (const std::string& line : standingsHalfLines(*report.half)) {
      page.at(1, line);
      page.endLine();
    }
  }
  page.endLine();
  teamsHeading(page, report.half.has_value(), report.showsUnearned);
  standings(page, report.teams, report.showsUnearned);
  if (form == PageForm::sheets) {
    highScoreSheets(page, report.highScores);
  } else {
    highScores(page, report.highScores);
  }
  // The subs must come straight after the bowlers, as they are read under the bowlers' heading.
  // Closing comes last because it also ends the line that an odd last sub leaves open.
  bowlers(page, report.rosters, report.lastSeason);
  subs(page, report.subs, report.lastSeason);
  page.close(report.week.formFeed);
  return page;
}

ReportPage standingsPage(const League& league) {
  return standingsPage(standingsReport(league));
}

}  // namespace tallix::reports
