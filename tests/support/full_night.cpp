/*
 * Builds a full league with names that can be told apart and writes a night's scores for it as
 * text in one of three forms. fullNightFile walks the lanes in order, giving each team's bowlers
 * and then its sub, and takes the scores from fullNightGame. As that is a plain formula, a test
 * can work out the expected score of any person without reading the file.
 */
#include "support/full_night.h"

#include <functional>
#include <string>

#include "support/sample_leagues.h"

namespace tallix::testing {
namespace {

namespace item = league::item;
using league::League;

// 7 becomes "007". The number may take three characters at most, because the subtraction is
// unsigned and would wrap to a huge count.
std::string threeDigits(int number) {
  std::string text = std::to_string(number);
  return std::string(3 - text.size(), '0') + text;
}

}  // namespace

League namedFullLeague() {
  League league = fullLeague();
  // The empty first entry lets the names be indexed from 1, like the league. They cover up to 6
  // bowlers in a team and 10 subs.
  const char* bowlers[] = {"", "Alice", "Bruno", "Carmen", "Dmitri", "Esther", "Farouk"};
  const char* subs[] = {"",      "Gunnar", "Hiroko", "Ingrid", "Jasper", "Kwame",
                        "Lucia", "Mateo",  "Nadia",  "Oskar",  "Priya"};
  for (int t = 1; t <= league.teamCount; ++t) {
    for (int b = 1; b <= league.bowlersPerTeam; ++b) {
      // The team number keeps equal first names apart: bowler 2 of team 3 is "Bruno Ward 3".
      league.bowlerNames[t][b] = std::string(bowlers[b]) + " Ward " + std::to_string(t);
    }
  }
  for (int s = 1; s <= league.subCount; ++s) league.subNames[s] = std::string(subs[s]) + " Moss";
  return league;
}

int fullNightSub(int team) {
  return team <= league::maxSubs ? team : 0;
}

int fullNightGame(int team, int line, int game) {
  return 100 + (team * 7 + line * 13 + game * 29) % 150;
}

std::string fullNightFile(const League& league, FullNightForm form, int week, bool misspelt) {
  int row = 0;
  // A person of the night: his name, place, number of line, the record he
  // brings and whether he is a sub.
  using Person = std::function<void(int lane, int team, int line, std::string name,
                                    const league::Figures& record, bool sub)>;
  const auto eachPerson = [&](const Person& person) {
    for (int lane = 1; lane <= league.teamCount; ++lane) {
      const int team = league.laneOrder[lane];
      for (int b = 1; b <= league.bowlersPerTeam; ++b) {
        person(lane, team, b, league.bowlerNames[team][b], league.figures[team][b], false);
      }
      if (const int sub = fullNightSub(team); sub != 0) {
        person(lane, team, league.bowlersPerTeam + 1, league.subNames[sub], league.subFigures[sub],
               true);
      }
    }
  };
  const auto spelt = [&](std::string name) {
    // A letter dropped, as a lane system's operator may type it.
    if (misspelt && ++row % 7 == 0) name.erase(1, 1);
    return name;
  };
  std::string file;
  switch (form) {
    case FullNightForm::perBowler:
      file = "Lane,Team,Bowler,Game 1,Game 2,Game 3\r\n";
      eachPerson([&](int lane, int team, int line, std::string name, const league::Figures&, bool) {
        // Only the bowler's name is in quotes, so a team name must hold no comma.
        file += std::to_string(lane) + "," + league.teamNames[team] + ",\"" + spelt(name) + "\"";
        for (int g = 1; g <= 3; ++g) file += "," + std::to_string(fullNightGame(team, line, g));
        file += "\r\n";
      });
      break;
    case FullNightForm::perGame:
      file = "Bowler name,Scratch,Game number,Team name,Lane number\r\n";
      for (int g = 1; g <= 3; ++g) {
        eachPerson(
            [&](int lane, int team, int line, std::string name, const league::Figures&, bool) {
              file += "\"" + spelt(name) + "\"," + std::to_string(fullNightGame(team, line, g)) +
                      "," + std::to_string(g) + "," + league.teamNames[team] + "," +
                      std::to_string(lane) + "\r\n";
            });
      }
      break;
    case FullNightForm::laneExport: {
      file = "*03/21/1991 22:10\tScoreMaster\t" + league.leagueName + "\tWeek " +
             std::to_string(week) +
             "\t7:00 PM\t4411\tWinter league\r\n"
             "Team\tGame\tPlace\tRecord\tBowler ID\tSub\tMark\tScore\tLane\tName\tFrames\t"
             "Hdcp\tAvg\r\n";
      // Team rows and person rows share one running number. With 5 bowlers and a sub, the first
      // team row is 1, its people are 2 to 7 and the next game's team row is 8.
      int record = 0;
      for (int lane = 1; lane <= league.teamCount; ++lane) {
        const int team = league.laneOrder[lane];
        for (int g = 1; g <= 3; ++g) {
          const std::string start = threeDigits(team) + "\t" + std::to_string(g) + "\t";
          // The row for the team itself has place 0 and score 0, with the team's name in the Name
          // column.
          file += start + "0\t" + std::to_string(++record) + "\t\t\t\t0\t" + std::to_string(lane) +
                  "\t" + league.teamNames[team] + "\t\t\t\r\n";
          eachPerson(
              [&](int l, int t, int line, std::string name, const league::Figures& f, bool sub) {
                // eachPerson visits all lanes, so the others are skipped here, before spelt can
                // count their names.
                if (l != lane) return;
                // The casts drop any fraction, so the handicap and average appear as whole
                // numbers.
                file += start + std::to_string(line) + "\t" + std::to_string(++record) + "\t\t" +
                        (sub ? "S" : "") + "\t\t" + std::to_string(fullNightGame(t, line, g)) +
                        "\t" + std::to_string(lane) + "\t" + spelt(name) + "\tX|X|X|9/|8-\t" +
                        std::to_string(static_cast<int>(f[item::handicapNextWeek])) + "\t" +
                        std::to_string(static_cast<int>(f[item::average])) + "\r\n";
              });
        }
      }
      break;
    }
  }
  return file;
}

}  // namespace tallix::testing
