/*
 * Turns a running league, with the night being worked, into one text and reads that text back so
 * the night can go on. The text is a run of header lines, then the night's start as an embedded
 * league file with its sheets, then the current league as a second league file that takes up all
 * the rest. formatRecoveryCopy and parseRecoveryCopy must agree line for line, since lines are
 * known by position alone and the version line says which optional ones are there. Reading fills
 * separate objects and changes the caller's league only after the last check has passed.
 */
#include "league/recovery_copy_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "basics/number_forms.h"
#include "league/league_file.h"
#include "platform/errors.h"

namespace tallix::league {
namespace {

using platform::RunTimeError;
namespace error = platform::error;

// The version line decides the layout. The second adds the finished and saved flags and the
// night's start with its sheets, the third the week before, the fourth a line of 0/1 marks and the
// night's file, the fifth the data directory. All five are read; the first is no longer written.
constexpr std::string_view firstVersion = "TALLIX recovery copy 1";
constexpr std::string_view secondVersion = "TALLIX recovery copy 2";
constexpr std::string_view thirdVersion = "TALLIX recovery copy 3";
constexpr std::string_view fourthVersion = "TALLIX recovery copy 4";
constexpr std::string_view fifthVersion = "TALLIX recovery copy 5";
constexpr std::size_t digestLength = 16;
constexpr std::string_view lineEnd = "\r\n";

// While a night's entry is under way, its new subs are not on the roster yet.
bool subsPending(const NightProgress& night) {
  return night.open && !night.entered;
}

// Nothing is put between the fields here, so each integerField must bring its own blank: numbersOf
// splits the line at blanks.
std::string integers(std::initializer_list<int> values) {
  std::string line;
  for (int value : values) line += basics::integerField(value);
  return line;
}

// Ends the reading by exception, so the code after a failed check can rely on the value checked. A
// copy that merely stops too soon raises inputPastEnd from Lines::next instead.
[[noreturn]] void notACopy(const std::string& problem) {
  throw RunTimeError(error::badLeagueFile, "recovery copy: " + problem);
}

// A figure of a sheet, in the file form the league file gives its figures.
std::string real(float value) {
  // numbersOf refuses infinities and NaN, so such a figure is stopped at writing instead of making
  // a copy that cannot be read.
  if (!std::isfinite(value)) {
    throw RunTimeError(error::illegalFunctionCall, "not saved: a figure is not a number");
  }
  return basics::realField(value);
}

// formatLeagueFile takes a League, while the night's start is only the persistent part. The
// working state of the result is that of a new league.
League asLeague(const SavedLeague& saved) {
  League league;
  static_cast<SavedLeague&>(league) = saved;
  return league;
}

// One sheet as readSheet expects it: a line of counts, the subs, then a line of four figures for
// each bowler. With 4 regular bowlers and 1 new sub the counts are 1 and 5, and the sheet takes 1
// + 3 + 5 = 9 lines.
std::string sheetLines(const TeamSheet& sheet) {
  std::string bytes = integers({sheet.team, static_cast<int>(sheet.subs.size()),
                                static_cast<int>(sheet.lines.size())}) +
                      real(sheet.teamHandicap);
  bytes += lineEnd;
  for (const SheetSub& sub : sheet.subs) {
    bytes += integers({sub.rosterSub});
    bytes += lineEnd;
    // A sub from the roster is only a number. 0 marks a new one, whose name and figures follow on
    // two more lines.
    if (sub.rosterSub != 0) continue;
    // readSheet refuses a longer name, so it must not get into a copy.
    if (sub.name.size() > maxTextLength) {
      throw RunTimeError(error::illegalFunctionCall,
                         "not saved: a name of " + std::to_string(sub.name.size()) + " characters");
    }
    // storedText turns line ends into blanks, which keeps the name on its one line; a line end
    // left in it would shift every line after it.
    bytes += storedText(sub.name);
    bytes += lineEnd;
    for (int i = 1; i <= maxItem; ++i) bytes += real(sub.record[i]);
    bytes += lineEnd;
  }
  for (const SheetLine& line : sheet.lines) {
    bytes += real(line.handicap);
    for (int g = 1; g <= 3; ++g) bytes += real(line.games[g]);
    bytes += lineEnd;
  }
  return bytes;
}

// The copy line by line; what is left after the lines taken is a league file.
class Lines {
 public:
  // Keeps a view, not a copy: the bytes must outlive this object and every view it hands out.
  explicit Lines(std::string_view bytes) : bytes_(bytes) {}

  std::string_view next() {
    const std::size_t end = bytes_.find(lineEnd, pos_);
    // A last line without CR LF counts as cut off, even if it has text.
    if (end == std::string_view::npos) {
      throw RunTimeError(error::inputPastEnd, "recovery copy: it ends before its league file");
    }
    const std::string_view line = bytes_.substr(pos_, end - pos_);
    pos_ = end + lineEnd.size();
    return line;
  }

  // The next `count` lines whole, line ends included.
  std::string_view block(int count) {
    // A count of 0 gives an empty view and takes nothing. A count larger than the lines left fails
    // in next().
    const std::size_t start = pos_;
    for (int k = 0; k < count; ++k) next();
    return bytes_.substr(start, pos_ - start);
  }

  std::string_view rest() const { return bytes_.substr(pos_); }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// The blank-separated numbers of a line, as the file writes them.
std::vector<double> numbersOf(std::string_view line, std::size_t count, const char* what) {
  std::vector<double> values;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    // Blanks at the end of the line are not a missing number.
    if (pos == line.size()) break;
    const std::size_t end = std::min(line.find(' ', pos), line.size());
    double value = 0;
    // The limit is that of float because most of these figures are cast to float later, and a
    // larger double would not fit.
    if (!basics::parseNumber(line.substr(pos, end - pos), value) || !std::isfinite(value) ||
        std::fabs(value) > std::numeric_limits<float>::max()) {
      notACopy(std::string("the ") + what + " are not numbers");
    }
    values.push_back(value);
    pos = end;
  }
  // Too many numbers are refused as well as too few.
  if (values.size() != count) notACopy(std::string("the ") + what + " are not all there");
  return values;
}

std::vector<int> integersOf(std::string_view line, std::size_t count, const char* what) {
  std::vector<int> values;
  for (const double value : numbersOf(line, count, what)) {
    // Checked before the cast to int, so the value fits. 12.5 and 40000 are refused.
    if (value != std::trunc(value) || std::fabs(value) > std::numeric_limits<short>::max()) {
      notACopy(std::string("the ") + what + " are not whole numbers");
    }
    values.push_back(static_cast<int>(value));
  }
  return values;
}

bool within(int value, int low, int high) {
  return value >= low && value <= high;
}

// A sheet as written, checked against the night's start so that the night
// can be worked again from it: its lane's team, lines for its bowlers and
// subs, and only subs the roster had by then.
TeamSheet readSheet(Lines& in, const League& start, int lane, const RecoveryCopy& copy,
                    int& newSubsBefore) {
  // Read as doubles, not with integersOf, because the fourth number, the team's handicap, may have
  // a fraction.
  const auto head = numbersOf(in.next(), 4, "sheet's counts");
  const auto whole = [&](double value, int low, int high) {
    return value == std::trunc(value) && value >= low && value <= high;
  };
  const int bowlers = start.bowlersPerTeam;
  // The lane order must have been read before the sheets. The lines must be exactly the regular
  // bowlers plus the subs: with 4 bowlers and 1 sub, 5 passes and 6 does not. As the second count
  // is whole, this also makes the third whole, so both casts below are exact.
  if (!whole(head[0], 1, start.teamCount) || head[0] != copy.laneOrder[lane] ||
      !whole(head[1], 0, maxSlot - bowlers) || head[2] != bowlers + head[1]) {
    notACopy("sheet " + std::to_string(lane) + " does not fit its lane");
  }
  TeamSheet sheet{.team = static_cast<int>(head[0]), .teamHandicap = static_cast<float>(head[3])};
  const auto subs = static_cast<int>(head[1]);
  const auto lines = static_cast<int>(head[2]);
  int news = 0;
  for (int k = 1; k <= subs; ++k) {
    SheetSub sub{.rosterSub = integersOf(in.next(), 1, "sheet's subs")[0]};
    if (sub.rosterSub == 0) {
      ++news;
      sub.name = std::string(in.next());
      if (sub.name.size() > maxTextLength) notACopy("a new sub's name is too long");
      const auto record = numbersOf(in.next(), maxItem, "new sub's figures");
      for (int i = 1; i <= maxItem; ++i) sub.record[i] = static_cast<float>(record[i - 1]);
    } else if (!within(sub.rosterSub, 1,
                       std::min(maxSubs, copy.night.subsAtStart + newSubsBefore))) {
      // A sub added on an earlier lane may bowl again on a later one. With 12 subs at the start
      // and 2 new ones on the lanes before, this sheet may name 1 to 14; its own new subs are not
      // among them.
      notACopy("sheet " + std::to_string(lane) + " has a sub who is not on the roster");
    }
    sheet.subs.push_back(std::move(sub));
  }
  for (int n = 1; n <= lines; ++n) {
    const auto figures = numbersOf(in.next(), 4, "sheet's games");
    SheetLine line{.handicap = static_cast<float>(figures[0])};
    for (int g = 1; g <= 3; ++g) line.games[g] = static_cast<float>(figures[g]);
    sheet.lines.push_back(line);
  }
  // Added only after the whole sheet, so that the limit above counts the earlier lanes alone.
  newSubsBefore += news;
  return sheet;
}

// A text on a line of its own: no line end inside it.
std::string oneLine(std::string text) {
  // Each character is replaced by one blank, so a CR LF becomes two and the length stays the same.
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

// A directory the copy can name: a full path, with no line end in it.
bool isFullPathLine(std::string_view path) {
  return path.starts_with('/') && path.find_first_of("\r\n") == std::string_view::npos;
}

// Exactly 16 hexadecimal digits in lower case; capitals are refused.
bool isDigest(std::string_view text) {
  return text.size() == digestLength && std::ranges::all_of(text, [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// The night's file: its path on a line, then its digest and whether its
// exact teams were confirmed together.
NightFile readNightFile(Lines& in) {
  NightFile file{.path = std::string(in.next())};
  const std::string_view line = in.next();
  // The digest ends at the first blank. Without a blank the mark after it is empty, and the check
  // below refuses the line.
  const std::size_t blank = line.find(' ');
  const std::string_view digest = line.substr(0, blank);
  const std::string_view confirmed =
      blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  if (file.path.empty() || !isDigest(digest) || (confirmed != "0" && confirmed != "1")) {
    notACopy("the night's file is not one");
  }
  file.digest = std::string(digest);
  file.exactConfirmed = confirmed == "1";
  return file;
}

}  // namespace

// The order of the lines here is the order in which parseRecoveryCopy takes them. A line added,
// dropped or moved needs a new version and a matching branch there, or older copies are misread.
std::string formatRecoveryCopy(const League& league, const RecoveryStamp& written,
                               std::string_view dataDirectory) {
  const NightProgress& night = league.night;
  const bool directory = !dataDirectory.empty();
  if (directory && !isFullPathLine(dataDirectory)) {
    // A name the copy cannot hold on a line of its own would send the night
    // to another directory.
    throw RunTimeError(error::illegalFunctionCall,
                       "not saved: the data directory's name is not one line");
  }
  // A night that keeps neither a week before nor a file writes the copy the
  // second version wrote, one with only the week before the third's, and
  // one worked in the run's own directory no fifth.
  std::string bytes(directory          ? fifthVersion
                    : night.file       ? fourthVersion
                    : night.weekBefore ? thirdVersion
                                       : secondVersion);
  bytes += lineEnd;
  bytes += integers({written.year, written.month, written.day, written.hour, written.minute});
  bytes += lineEnd;
  bytes += oneLine(league.leagueFileName);
  bytes += lineEnd;
  // Any value but "T" is written as "F", as the reader accepts only these two.
  bytes += league.leagueLoaded == "T" ? "T" : "F";
  bytes += lineEnd;
  bytes += integers({night.open ? 1 : 0, night.teamsConfirmed, night.subsAtStart, night.newSubs,
                     night.entered ? 1 : 0, night.finished ? 1 : 0, night.saved ? 1 : 0});
  bytes += lineEnd;
  for (int lane = 1; lane <= maxTeams; ++lane)
    bytes += basics::integerField(league.laneOrder[lane]);
  bytes += lineEnd;
  if (directory) {
    // The last mark is always 1, as this version is chosen only when there is a directory. The
    // first two are needed because a fifth version may lack the week before or the file.
    bytes += integers({night.weekBefore ? 1 : 0, night.file ? 1 : 0, 1});
    bytes += lineEnd;
  } else if (night.file) {
    bytes += integers({night.weekBefore ? 1 : 0, 1}) + std::string(lineEnd);
  }
  // In a third version no line of marks comes first: the version itself says that these two lines
  // follow.
  if (night.weekBefore) {
    bytes += integers({night.weekBefore->week});
    bytes += lineEnd;
    bytes += oneLine(night.weekBefore->date);
    bytes += lineEnd;
  }
  if (night.file) {
    // The same test as in readNightFile, made here so that a copy with an unreadable file entry is
    // never produced.
    if (!isDigest(night.file->digest) || night.file->path.empty()) {
      throw RunTimeError(error::illegalFunctionCall, "not saved: the night's file is not one");
    }
    bytes += oneLine(night.file->path);
    bytes += lineEnd;
    bytes += night.file->digest + (night.file->exactConfirmed ? " 1" : " 0");
    bytes += lineEnd;
  }
  if (directory) {
    bytes += dataDirectory;
    bytes += lineEnd;
  }

  const std::string start = night.start ? formatLeagueFile(asLeague(*night.start)) : "";
  // The reader takes the start by its number of lines, so the count is made from the finished
  // text. Without a start it is 0, and no sheets are announced or written.
  const auto startLines = static_cast<int>(std::ranges::count(start, '\n'));
  bytes += integers({night.start ? static_cast<int>(night.sheets.size()) : 0, startLines});
  bytes += lineEnd;
  bytes += start;
  if (night.start) {
    for (const TeamSheet& sheet : night.sheets) bytes += sheetLines(sheet);
  }

  if (!subsPending(night)) return bytes + formatLeagueFile(league);
  // The records of the night's new subs go with the roster.
  League withNewSubs = league;
  // The count is raised on a private copy, leaving the caller's league alone. With 12 subs at the
  // start and 2 new ones it becomes 14, the sum the reader demands of a night not yet entered.
  withNewSubs.subCount = night.subsAtStart + night.newSubs;
  return bytes + formatLeagueFile(withNewSubs);
}

// Leaves out the version and the date and time, so two copies of the same state made at different
// minutes have the same body. Text with fewer than two line ends comes back whole.
std::string_view recoveryCopyBody(std::string_view copy) {
  const std::size_t first = copy.find(lineEnd);
  if (first == std::string_view::npos) return copy;
  const std::size_t second = copy.find(lineEnd, first + lineEnd.size());
  return second == std::string_view::npos ? copy : copy.substr(second + lineEnd.size());
}

RecoveryCopy parseRecoveryCopy(std::string_view bytes, League& league) {
  Lines in(bytes);
  const std::string_view version = in.next();
  const bool fifth = version == fifthVersion;
  const bool fourth = version == fourthVersion;
  const bool third = version == thirdVersion;
  // True for the second version and every later one, as they share the longer night line and the
  // start with its sheets.
  const bool second = fifth || fourth || third || version == secondVersion;
  if (!second && version != firstVersion) notACopy("it does not start as one");

  RecoveryCopy copy;
  const auto stamp = integersOf(in.next(), 5, "date and time");
  copy.written = {stamp[0], stamp[1], stamp[2], stamp[3], stamp[4]};
  copy.leagueFileName = std::string(in.next());
  copy.leagueLoaded = std::string(in.next());
  if (copy.leagueLoaded != "T" && copy.leagueLoaded != "F") notACopy("the loaded flag is neither");
  const auto night = integersOf(in.next(), second ? 7 : 5, "night's figures");
  // A reference into copy, so readSheet sees the figures set here through the copy it is given.
  NightProgress& n = copy.night;
  n.open = night[0] == 1;
  n.teamsConfirmed = night[1];
  n.subsAtStart = night[2];
  n.newSubs = night[3];
  n.entered = night[4] == 1;
  if (second) {
    n.finished = night[5] == 1;
    n.saved = night[6] == 1;
  }
  const auto lanes = integersOf(in.next(), maxTeams, "lanes");
  for (int lane = 1; lane <= maxTeams; ++lane) {
    copy.laneOrder[lane] = lanes[lane - 1];
    // 0 is accepted as well as the team numbers. The sheets read later are compared with this
    // order.
    if (!within(copy.laneOrder[lane], 0, maxTeams)) notACopy("a lane holds no team");
  }
  // A fourth version's copy says which of the week before and the file
  // follow, a fifth's whether the data directory does too.
  bool weekBefore = third;
  bool file = false;
  bool directory = false;
  // The earlier versions have no such line: the third always has the week before, the first two
  // have none of these parts.
  if (fourth || fifth) {
    const auto kept = integersOf(in.next(), fifth ? 3 : 2, "parts the night keeps");
    if (!std::ranges::all_of(kept, [](int part) { return within(part, 0, 1); }))
      notACopy("the night's parts are not 0 or 1");
    weekBefore = kept[0] == 1;
    file = kept[1] == 1;
    directory = fifth && kept[2] == 1;
  }
  if (weekBefore) {
    const int week = integersOf(in.next(), 1, "week before the night")[0];
    n.weekBefore = WeekKey{.week = week, .date = std::string(in.next())};
  }
  if (file) n.file = readNightFile(in);
  if (directory) {
    copy.dataDirectory = std::string(in.next());
    if (!isFullPathLine(copy.dataDirectory)) notACopy("the data directory is not a full path");
  }

  int sheets = 0;
  std::string_view startFile;
  if (second) {
    const auto kept = integersOf(in.next(), 2, "night's start and sheets");
    sheets = kept[0];
    // A negative count must be stopped here, because block would take it for no lines at all. Both
    // counts 0 is a night without a start.
    if (kept[1] < 0 || (kept[1] == 0 && sheets != 0)) notACopy("the night's sheets have no start");
    startFile = in.block(kept[1]);
  }
  std::optional<League> start;
  if (!startFile.empty()) {
    // Only what the file holds: the start kept in memory has nothing else.
    start.emplace();
    parseLeagueFile(startFile, *start);
    // There is one sheet for each confirmed team, in lane order. subsAtStart is checked before the
    // sheets because readSheet works out its highest roster number from it.
    if (sheets != n.teamsConfirmed || !within(sheets, 0, start->teamCount) ||
        !within(n.subsAtStart, 0, maxSubs)) {
      notACopy("the night's sheets are not one a team");
    }
    int newSubs = 0;
    for (int lane = 1; lane <= sheets; ++lane) {
      n.sheets.push_back(readSheet(in, *start, lane, copy, newSubs));
    }
    // The new subs are counted again from the sheets and must match the figure in the header. A
    // start with 12 and sheets with 2 new ones needs newSubs 2 and room for 14.
    if (newSubs != n.newSubs || n.subsAtStart + newSubs > maxSubs) {
      notACopy("the night's new subs are not those of its sheets");
    }
  }

  // Read over a copy of the current league, as a league file leaves entries beyond its counts as
  // they were.
  League read = league;
  parseLeagueFile(in.rest(), read);
  // A night that the tables cannot hold is no night to go on with.
  if (n.open &&
      (!within(n.teamsConfirmed, 0, read.teamCount) || !within(n.subsAtStart, 0, maxSubs) ||
       !within(n.newSubs, 0, maxSubs - n.subsAtStart) ||
       (!n.entered && read.subCount != n.subsAtStart + n.newSubs))) {
    // Only an open night is held to these limits. Until it is entered, the roster just read must
    // also hold exactly the subs at the start plus the new ones, as the writer raised the count to
    // that sum.
    notACopy("the night's figures do not fit the league");
  }
  // Must come before the night is handed to league below, or the league would get a night without
  // its start.
  if (start) n.start = static_cast<const SavedLeague&>(*start);

  // Takes over the persistent part only; of the working state, just the items set below change.
  static_cast<SavedLeague&>(league) = std::move(static_cast<SavedLeague&>(read));
  league.leagueFileName = copy.leagueFileName;
  league.leagueLoaded = copy.leagueLoaded;
  league.night = copy.night;
  league.laneOrder = copy.laneOrder;
  league.markChanged();
  return copy;
}

}  // namespace tallix::league
