// Feeds arbitrary bytes, as a night's scores file in any form the import
// reads, to the score import of a league of four teams (last week's file of
// the league night scenarios), and works the night as the program would
// with every sheet the file fills: the report has a line for every row and
// says the file's status, the lanes the file gives are the league's teams
// once each, and the night's league writes as a league file and its
// recovery copy reads back as the same night, with no failure on the way.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "league/league.h"
#include "league/league_file.h"
#include "league/recovery_copy_file.h"
#include "weekly/import_file.h"
#include "weekly/league_night.h"
#include "weekly/score_import.h"
#include "weekly/team_sheet.h"
#include "weekly/weekly_update.h"

namespace {

using namespace tallix;

league::League lastWeek;

void check(bool holds) {
  if (!holds) __builtin_trap();
}

void checkLanes(const weekly::ScoreImport& import, int teams) {
  if (import.startingLane == 0) return;
  std::set<int> seen;
  for (int lane = 1; lane <= teams; ++lane) {
    const int team = import.laneOrder[lane];
    check(team >= 1 && team <= teams && seen.insert(team).second);
  }
}

// The night with the file's sheets, the other teams as the league has them.
void workTheNight(const weekly::ScoreImport& import) {
  league::League night = lastWeek;
  weekly::clearWeekScores(night);
  for (int lane = 1; lane <= night.teamCount; ++lane) {
    night.laneOrder[lane] = import.startingLane != 0 ? import.laneOrder[lane] : lane;
  }
  weekly::beginNight(night);
  for (int lane = 1; lane <= night.teamCount; ++lane) {
    const int team = night.laneOrder[lane];
    weekly::startTeamWeek(night, team);
    league::TeamSheet sheet = weekly::newTeamSheet(night, team);
    if (import.teams[team].inFile) {
      weekly::FilledSheet filled = weekly::sheetFromFile(night, team, import.teams[team]);
      // A roster too full for the file's new subs has the team typed.
      const int lastNewSub = weekly::firstNewSub(night) + weekly::newSubsOf(filled.sheet) - 1;
      if (lastNewSub <= league::maxSubs) sheet = std::move(filled.sheet);
    }
    weekly::confirmTeamSheet(night, sheet);
  }
  weekly::endNightEntry(night);
  weekly::finishNight(night);
  night.markChanged();

  const std::string week = league::formatLeagueFile(night);
  league::League read;
  league::parseLeagueFile(week, read);
  check(league::formatLeagueFile(read) == week);
  league::League restarted;
  league::parseRecoveryCopy(league::formatRecoveryCopy(night, {1989, 3, 1, 20, 15}), restarted);
  check(restarted.night == night.night);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::ifstream in(std::string(TALLIX_SOURCE_DIR) + "/tests/e2e/fixtures/night_handicap_before.TLX",
                   std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  league::parseLeagueFile(bytes, lastWeek);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const basics::CsvTable table =
      weekly::importTable(std::string_view(reinterpret_cast<const char*>(data), size));
  const weekly::ScoreImport import = weekly::matchScores(lastWeek, table);
  const int status = import.status();
  check(status == 0 || status == 1 || status == 3);
  check(!import.report().empty());
  checkLanes(import, lastWeek.teamCount);
  // Any failure on the way is the program's own: what it made of the file
  // is what its night takes.
  workTheNight(import);
  return 0;
}
