// Feeds arbitrary bytes, as a roster file, to the roster import of two
// set-ups (a mixed league of two teams of two, a league of four teams of
// three with subs): the report has a line for every row and says the file's
// status, and a roster taken fills a league that writes as a league file
// and reads back as written.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "basics/csv_reader.h"
#include "league/league.h"
#include "league/league_file.h"
#include "weekly/roster_import.h"

namespace {

using namespace tallix;

std::vector<league::League> setUps;

void check(bool holds) {
  if (!holds) __builtin_trap();
}

league::League fixture(const char* name) {
  std::ifstream in(std::string(TALLIX_SOURCE_DIR) + "/tests/e2e/fixtures/" + name,
                   std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  league::League league;
  league::parseLeagueFile(bytes, league);
  return league;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setUps = {fixture("new_season_04MAR02.TLX"), fixture("night_handicap_before.TLX")};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const basics::CsvTable table =
      basics::readCsv(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const league::League& setUp : setUps) {
    const weekly::RosterImport roster = weekly::readRoster(setUp, table);
    const int status = roster.status();
    check(status == 0 || status == 1);
    check(!roster.report().empty());
    if (status != 0) continue;
    league::League filled = setUp;
    weekly::fillRoster(filled, roster);
    check(filled.teamCount == setUp.teamCount && filled.bowlersPerTeam == setUp.bowlersPerTeam);
    // Any failure here is the program's own: a roster it took must save.
    const std::string bytes = league::formatLeagueFile(filled);
    league::League read;
    league::parseLeagueFile(bytes, read);
    check(league::formatLeagueFile(read) == bytes);
  }
  return 0;
}
