#include "league/recovery_copy_file.h"

#include <charconv>
#include <string>
#include <vector>

#include "basics/number_forms.h"
#include "league/league_file.h"
#include "platform/errors.h"

namespace tallix::league {
namespace {

using platform::RunTimeError;
namespace error = platform::error;

constexpr std::string_view firstLine = "TALLIX recovery copy 1";
constexpr std::string_view lineEnd = "\r\n";
constexpr int headerLines = 6;

// While a night's entry is under way, its new subs are not on the roster yet.
bool subsPending(const NightProgress& night) {
  return night.open && !night.entered;
}

std::string integers(std::initializer_list<int> values) {
  std::string line;
  for (int value : values) line += basics::integerField(value);
  return line;
}

[[noreturn]] void notACopy(const std::string& problem) {
  throw RunTimeError(error::badLeagueFile, "recovery copy: " + problem);
}

// The header's lines, and where the league file starts after them.
struct Header {
  std::vector<std::string_view> lines;
  std::size_t rest = 0;
};

Header splitHeader(std::string_view bytes) {
  Header header;
  std::size_t pos = 0;
  while (static_cast<int>(header.lines.size()) < headerLines) {
    const std::size_t end = bytes.find(lineEnd, pos);
    if (end == std::string_view::npos) {
      throw RunTimeError(error::inputPastEnd, "recovery copy: it ends in its first lines");
    }
    header.lines.push_back(bytes.substr(pos, end - pos));
    pos = end + lineEnd.size();
  }
  header.rest = pos;
  return header;
}

// A line of whole numbers, each with its blanks, as the file writes them.
std::vector<int> numbersOf(std::string_view line, std::size_t count, const char* what) {
  std::vector<int> values;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    if (pos == line.size()) break;
    int value = 0;
    const auto [end, failed] = std::from_chars(line.data() + pos, line.data() + line.size(), value);
    if (failed != std::errc() || (end != line.data() + line.size() && *end != ' ')) {
      notACopy(std::string("the ") + what + " are not numbers");
    }
    values.push_back(value);
    pos = static_cast<std::size_t>(end - line.data());
  }
  if (values.size() != count) notACopy(std::string("the ") + what + " are not all there");
  return values;
}

bool within(int value, int low, int high) {
  return value >= low && value <= high;
}

}  // namespace

std::string formatRecoveryCopy(const League& league, const RecoveryStamp& written) {
  std::string bytes(firstLine);
  bytes += lineEnd;
  bytes += integers({written.year, written.month, written.day, written.hour, written.minute});
  bytes += lineEnd;
  std::string name = league.leagueFileName;
  for (char& c : name) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  bytes += name;
  bytes += lineEnd;
  bytes += league.leagueLoaded == "T" ? "T" : "F";
  bytes += lineEnd;
  const NightProgress& night = league.night;
  bytes += integers({night.open ? 1 : 0, night.teamsConfirmed, night.subsAtStart, night.newSubs,
                     night.entered ? 1 : 0});
  bytes += lineEnd;
  for (int lane = 1; lane <= maxTeams; ++lane)
    bytes += basics::integerField(league.laneOrder[lane]);
  bytes += lineEnd;

  if (!subsPending(night)) return bytes + formatLeagueFile(league);
  // The records of the night's new subs go with the roster.
  League withNewSubs = league;
  withNewSubs.subCount = night.subsAtStart + night.newSubs;
  return bytes + formatLeagueFile(withNewSubs);
}

std::string_view recoveryCopyBody(std::string_view copy) {
  const std::size_t first = copy.find(lineEnd);
  if (first == std::string_view::npos) return copy;
  const std::size_t second = copy.find(lineEnd, first + lineEnd.size());
  return second == std::string_view::npos ? copy : copy.substr(second + lineEnd.size());
}

RecoveryCopy parseRecoveryCopy(std::string_view bytes, League& league) {
  const Header header = splitHeader(bytes);
  if (header.lines[0] != firstLine) notACopy("it does not start as one");

  RecoveryCopy copy;
  const auto stamp = numbersOf(header.lines[1], 5, "date and time");
  copy.written = {stamp[0], stamp[1], stamp[2], stamp[3], stamp[4]};
  copy.leagueFileName = std::string(header.lines[2]);
  copy.leagueLoaded = std::string(header.lines[3]);
  if (copy.leagueLoaded != "T" && copy.leagueLoaded != "F") notACopy("the loaded flag is neither");
  const auto night = numbersOf(header.lines[4], 5, "night's figures");
  copy.night = {night[0] == 1, night[1], night[2], night[3], night[4] == 1};
  const auto lanes = numbersOf(header.lines[5], maxTeams, "lanes");
  for (int lane = 1; lane <= maxTeams; ++lane) copy.laneOrder[lane] = lanes[lane - 1];

  League read = league;
  parseLeagueFile(bytes.substr(header.rest), read);
  // A night that the tables cannot hold is no night to go on with.
  const NightProgress& n = copy.night;
  if (n.open &&
      (!within(n.teamsConfirmed, 0, read.teamCount) || !within(n.subsAtStart, 0, maxSubs) ||
       !within(n.newSubs, 0, maxSubs - n.subsAtStart) ||
       (!n.entered && read.subCount != n.subsAtStart + n.newSubs))) {
    notACopy("the night's figures do not fit the league");
  }
  for (int lane = 1; lane <= maxTeams; ++lane) {
    if (!within(copy.laneOrder[lane], 0, maxTeams)) notACopy("a lane holds no team");
  }

  static_cast<SavedLeague&>(league) = std::move(static_cast<SavedLeague&>(read));
  league.leagueFileName = copy.leagueFileName;
  league.leagueLoaded = copy.leagueLoaded;
  league.night = copy.night;
  league.laneOrder = copy.laneOrder;
  league.dataChanged = "T";
  return copy;
}

}  // namespace tallix::league
