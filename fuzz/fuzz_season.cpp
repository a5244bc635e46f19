// Feeds arbitrary bytes, as week files put into a data directory beside two
// good weeks of a season (the input split at each byte 0x1C into a file of
// its own), to the season and what is made of it: the league site, the
// honours and the season's texts. A damaged file is left out with its note,
// never a failure; every page made has a name of the site's.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "season/honours.h"
#include "season/season.h"
#include "season/season_text.h"
#include "season/site.h"

namespace {

using namespace tallix;

std::vector<season::WeekFile> goodWeeks;

void check(bool holds) {
  if (!holds) __builtin_trap();
}

std::string fixture(const std::string& name) {
  std::ifstream in(std::string(TALLIX_SOURCE_DIR) + "/tests/e2e/fixtures/season/new/" + name,
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  goodWeeks = {{"01Metro.TLX", fixture("01Metro.TLX"), 1},
               {"02Metro.TLX", fixture("02Metro.TLX"), 2}};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<season::WeekFile> files = goodWeeks;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (int n = 1; n <= 8; ++n) {
    const std::size_t end = rest.find('\x1c');
    const std::string name = "0" + std::to_string(n) + "DAMAGED.TLX";
    files.push_back({name, std::string(rest.substr(0, end)), 2 + n});
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  const std::size_t count = files.size();
  const season::Season season = season::buildSeason(std::move(files));
  check(!season.weeks.empty());  // the good weeks at least
  check(season.weeks.size() + season.notes.size() >= 1 && season.weeks.size() <= count);
  for (std::size_t w = 1; w < season.weeks.size(); ++w) {
    check(season.weeks[w - 1].number < season.weeks[w].number);
  }
  for (const auto& file : season::siteFiles(season, {})) check(season::isSiteFileName(file.name));
  const season::Honours honours = season::seasonHonours(season, {});
  (void)season::honoursCsv(season, honours);
  (void)season::honoursLines(season, honours);
  (void)season::seasonNoteLines(season);
  for (const auto& line : season.people) {
    (void)season::placeLines(season, line.kind, line.team, line.place);
  }
  for (int team = 1; team <= season.latest().teamCount; ++team)
    (void)season::teamLines(season, team);
  return 0;
}
