// Feeds arbitrary bytes to a night's scores import, in whichever form they
// read as (a row per bowler, a row per bowler and game, a lane system's
// export), against a league of four teams with subs and bowler numbers: it
// must end on every input, report every row it takes or refuses, and call a
// team exact only when the file has it and the report is no problem's.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "league/bowler_numbers.h"
#include "league/league.h"
#include "weekly/import_file.h"
#include "weekly/score_import.h"
#include "weekly/team_sheet.h"
#include "weekly/weekly_update.h"

namespace {

tallix::league::League fuzzLeague() {
  tallix::league::League league;
  league.teamCount = 4;
  league.bowlersPerTeam = 3;
  league.subCount = 2;
  league.handicapBase = 200;
  league.handicapPercent = 0.8f;
  league.averageGames = 9;
  for (int t = 1; t <= 4; ++t) {
    league.teamNames[t] = "Team " + std::to_string(t);
    for (int b = 1; b <= 3; ++b) {
      league.bowlerNames[t][b] = "Bowler " + std::to_string(t * 10 + b);
      league.figures[t][b][tallix::league::item::average] = static_cast<float>(100 + 10 * b);
    }
  }
  league.bowlerNames[4][3] = "";
  league.subNames[1] = "Sue Ray";
  league.subNames[2] = "Tom Dunn";
  league.side.rules.vacancyScore = 120;
  tallix::league::keepBowlerNumber(league, {1, 1}, "8142");
  tallix::league::keepBowlerNumber(league, {0, 1}, "77");
  return league;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallix::weekly;
  static const tallix::league::League league = fuzzLeague();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ScoreImport import = matchScores(league, importTable(bytes), 5);
  const auto lines = import.report(78);
  if (lines.empty()) __builtin_trap();
  for (int team = 1; team <= league.teamCount; ++team) {
    const ImportedTeam& given = import.teams[static_cast<std::size_t>(team)];
    if (given.exact && (!given.inFile || !import.problem.empty())) __builtin_trap();
    if (!given.inFile) continue;
    tallix::league::League night = league;
    startSubsWeek(night);
    startTeamWeek(night, team);
    // Every sheet the file fills is one the night can commit.
    putTeamSheet(night, sheetFromFile(night, team, given).sheet, night.subCount + 1);
  }
  return 0;
}
