/*
 * Turns a league into the bytes of a league file and back, and keeps track of which file on the
 * disk the league belongs to. formatLeagueFile and parseLeagueFile go through the same items in
 * the same order, one through Writer and the other through Reader; the file has no names for its
 * items, so their order alone says what each is. saveLeagueFile and loadLeagueFile add the disk,
 * clear the changed mark and remember the file's identity, which checkWeekFile later compares
 * before a save. storedPart gives a league cut down to what the file can hold.
 */
#include "league/league_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/file_identity.h"

namespace tallix::league {
namespace {

using platform::RunTimeError;
namespace error = platform::error;
using basics::integerField;
using basics::realField;

constexpr std::string_view lineEnd = "\r\n";

// Bowlers carry item 0 in the file only when the league's flag says so.
int firstBowlerItem(const SavedLeague& league) {
  // The answer hangs on a setting that is itself in the file, so the reader must have read
  // bowlerItemZeroStored before its first bowler.
  return league.bowlerItemZeroStored != 0 ? 0 : 1;
}

// Raised before the first byte is written, so the week already on the disk stays.
[[noreturn]] void refuseToWrite(const std::string& problem) {
  throw RunTimeError(error::illegalFunctionCall, "not saved: " + problem);
}

// Writes only what the reader gives back as it was: a text never holds its
// delimiters (a "," becomes "-", a line end a blank) nor the leading blanks
// the reader skips; an integer stays in the range the reader takes, and a
// figure is finite.
class Writer {
 public:
  void text(const std::string& value) {
    // The length is taken before storedText, which only replaces characters or drops leading ones,
    // so what is written is never longer than the reader allows.
    if (value.size() > maxTextLength) {
      refuseToWrite("a text of " + std::to_string(value.size()) + " characters");
    }
    bytes_ += storedText(value);
  }
  void comma() { bytes_ += ','; }
  void integer(int value) {
    // A short runs from -32768 to 32767, the range Reader::integer checks as well; 40000 would be
    // written well enough but refused at the next load.
    if (value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max()) {
      refuseToWrite("the whole number " + std::to_string(value) + " is out of range");
    }
    bytes_ += integerField(value);
  }
  void real(float value) {
    if (!std::isfinite(value)) refuseToWrite("a figure is not a number");
    bytes_ += realField(value);
  }
  void endLine() { bytes_ += lineEnd; }
  void textLine(const std::string& value) {
    text(value);
    endLine();
  }
  void realLine(float value) {
    real(value);
    endLine();
  }
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Walks the bytes as the file was written: a text runs to the next "," or line
// end after its leading blanks; a number runs to the next blank, "," or line end
// after leading blanks and line ends. Each item then takes its delimiter (for a
// number, after its trailing blanks): one "," or one line end.
class Reader {
 public:
  // Only a view is kept: the bytes must outlive the Reader.
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  std::string text() {
    skip(" ");
    // An empty text still has its delimiter ahead and is read as ""; only when nothing at all is
    // left does the file end too early.
    if (pos_ == bytes_.size()) endsEarly();
    const auto start = pos_;
    while (pos_ < bytes_.size() && !isOneOf(bytes_[pos_], ",\r\n")) ++pos_;
    if (pos_ - start > maxTextLength) {
      refuse("a text of " + std::to_string(pos_ - start) + " characters, more than the " +
             std::to_string(maxTextLength) + " a league file holds");
    }
    std::string value(bytes_.substr(start, pos_ - start));
    takeDelimiter();
    return value;
  }

  float real() {
    const double value = number();
    // Checked before the cast, since a double beyond a float's range has no defined result there.
    if (std::fabs(value) > std::numeric_limits<float>::max()) refuse("too large a figure");
    return static_cast<float>(value);
  }

  int integer() {
    // Rounded to the nearest whole number before the range is checked: 12.4 is read as 12, and in
    // the usual rounding mode a half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    const double value = std::nearbyint(number());
    if (value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max()) {
      refuse("a whole number out of range");
    }
    return static_cast<int>(value);
  }

  // Raises badLeagueFile naming the line of the last item read; withoutBytes
  // says the problem where it quotes the file.
  [[noreturn]] void refuse(const std::string& problem, const std::string& withoutBytes = {}) const {
    const std::string line = "line " + std::to_string(lineOf(itemStart_)) + ": ";
    throw LeagueFileRefused(error::badLeagueFile, line + problem,
                            line + (withoutBytes.empty() ? problem : withoutBytes));
  }

 private:
  static bool isOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
  }

  void skip(std::string_view set) {
    while (pos_ < bytes_.size() && isOneOf(bytes_[pos_], set)) ++pos_;
    // Set after the skipping, so that refuse names the line the item stands on, not the one where
    // the blanks or line ends before it began.
    itemStart_ = pos_;
  }

  double number() {
    // Line ends are skipped here but not in text(), where a line end straight away means an empty
    // text.
    skip(" \r\n");
    if (pos_ == bytes_.size()) endsEarly();
    const auto start = pos_;
    while (pos_ < bytes_.size() && !isOneOf(bytes_[pos_], " ,\r\n")) ++pos_;
    const auto token = bytes_.substr(start, pos_ - start);
    double value = 0;
    if (!basics::parseNumber(token, value)) {
      refuse(basics::quotedForMessage(token) + " where a number belongs",
             "a text where a number belongs");
    }
    while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
    // Takes the line end after a number, so that a text on the next line starts at its own first
    // character: after "12 \r\nAnn" the next text is "Ann". Left in place, the line end would be
    // read as an empty text and every item after it would shift by one.
    takeDelimiter();
    return value;
  }

  // Takes one delimiter at most, with "\r\n" counted as one, so two commas in a row still enclose
  // an empty text. At the end of the file nothing is needed, and where the next number follows
  // after blanks, as in "12 34", nothing is taken.
  void takeDelimiter() {
    if (pos_ == bytes_.size()) return;
    if (bytes_[pos_] == ',') {
      ++pos_;
    } else if (bytes_[pos_] == '\r') {
      ++pos_;
      if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    } else if (bytes_[pos_] == '\n') {
      ++pos_;
    }
  }

  [[noreturn]] void endsEarly() const {
    const std::string problem =
        "the file ends at line " + std::to_string(lineOf(pos_)) + " too early";
    // Carries its own error number, so that a file cut short can be told from one with a wrong
    // item in it.
    throw LeagueFileRefused(error::inputPastEnd, problem, problem);
  }

  int lineOf(std::size_t pos) const {
    // Lines count from 1 by the "\n" before the position.
    return 1 + static_cast<int>(std::count(bytes_.begin(), bytes_.begin() + pos, '\n'));
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::size_t itemStart_ = 0;
};

// Counts above a table's size, where the loader has no cut for them, and
// negative counts are refused.
void checkCount(const Reader& in, const char* name, int count, int largest) {
  if (count < 0) in.refuse(std::string(name) + " " + std::to_string(count) + " is negative");
  if (count > largest) {
    in.refuse(std::string(name) + " " + std::to_string(count) + " is above " +
              std::to_string(largest));
  }
}

// Everything the file holds, from a league read in full into the one in memory.
void takePersistentPart(League&& from, League& to) {
  // The casts move the SavedLeague part alone; the night, the side file's data, the work tables
  // and the file names of the league in memory stay as they are.
  static_cast<SavedLeague&>(to) = std::move(static_cast<SavedLeague&>(from));
}

std::string absolutePath(const std::string& path) {
  std::error_code failed;
  const std::filesystem::path full = std::filesystem::absolute(path, failed);
  // When the system cannot give an absolute path, the path serves as it was given. Otherwise "."
  // and ".." are worked out in the text alone: from /data, "weeks/../07MON.TLX" becomes
  // "/data/07MON.TLX". checkWeekFile makes its path the same way, so the two can be compared.
  return failed ? path : full.lexically_normal().string();
}

// The week file at path as it is now, for the league that was read from it
// or written to it.
void rememberWeekFile(League& league, const std::string& path, platform::FileSystem& files,
                      bool saved) {
  const auto identity = platform::fileIdentity(files, path);
  if (!identity) {
    // Without an identity the old record goes too, so that a later check does not compare with a
    // file the league no longer stands for.
    league.weekFile.reset();
    return;
  }
  league.weekFile = WeekFileSeen{absolutePath(path), *identity, saved};
}

std::string replaced(std::string_view text, std::string_view characters) {
  std::string out(text);
  std::replace_if(
      out.begin(), out.end(),
      [characters](char c) { return characters.find(c) != std::string_view::npos; }, '0');
  return out;
}

}  // namespace

std::string storedText(std::string_view text) {
  std::string plain(text);
  for (char& c : plain) {
    if (c == ',') c = '-';
    if (c == '\r' || c == '\n') c = ' ';
  }
  // Leading blanks go last, so that line ends turned into blanks go with them: "\r\nAnn, Lee"
  // becomes "Ann- Lee". For a text of blanks alone nothing is found, and the min turns that into
  // the text's size, which gives "" where substr would otherwise throw.
  return plain.substr(std::min(plain.find_first_not_of(' '), plain.size()));
}

std::string sanitiseBaseName(std::string_view typed) {
  // Each character is replaced by one 0, so the length stays: "Mon. Night" becomes "Mon00Night".
  return replaced(typed, " ./\\");
}

std::string leagueFileName(int weekNumber, std::string_view baseName) {
  std::string week = std::to_string(weekNumber);
  // Two digits at least, which isWeekFileOf counts on: week 7 of MON is "07MON.TLX", week 12
  // "12MON.TLX".
  if (weekNumber >= 0 && weekNumber < 10) week = "0" + week;
  return week + replaced(baseName, "/\\") + ".TLX";
}

bool isWeekFileOf(std::string_view name, std::string_view baseName) {
  // The "00" only holds the place of the week's two digits: the length counts them, but the
  // comparison starts after them. For MON, "07mon.tlx" is a week file and "100MON.TLX", one
  // character longer, is not.
  const std::string wanted = "00" + sanitiseBaseName(baseName) + ".TLX";
  if (name.size() != wanted.size() || !basics::isDigit(name[0]) || !basics::isDigit(name[1])) {
    return false;
  }
  return std::equal(name.begin() + 2, name.end(), wanted.begin() + 2,
                    [](char a, char b) { return basics::upperCase(a) == basics::upperCase(b); });
}

bool isLeagueFileName(std::string_view name) {
  constexpr std::string_view extension = ".TLX";
  // A name that is nothing but the extension is no league file, hence <= and not <.
  if (name.size() <= extension.size()) return false;
  const std::string_view end = name.substr(name.size() - extension.size());
  return std::equal(end.begin(), end.end(), extension.begin(),
                    [](char a, char b) { return basics::upperCase(a) == b; });
}

// Follows the loops and bounds of formatLeagueFile, so an item added to the file has to be added
// here as well. Places outside the counts get a new league's values.
SavedLeague storedPart(const SavedLeague& league) {
  // The settings as they are, the tables filled again from a new league's.
  SavedLeague kept = league;
  for (std::string* text :
       {&kept.leagueName, &kept.presidentName, &kept.secretaryName, &kept.associationName,
        &kept.weekDate, &kept.mixedLeague, &kept.scratchLeague, &kept.manualTeamHandicap,
        &kept.nameCase, &kept.recapFormFeed, &kept.reservedText}) {
    *text = storedText(*text);
  }
  const SavedLeague fresh;
  kept.reservedNames = fresh.reservedNames;
  kept.reservedValues = fresh.reservedValues;
  for (int i = 1; i <= 4; ++i) {
    kept.reservedNames[i] = storedText(league.reservedNames[i]);
    kept.reservedValues[i] = league.reservedValues[i];
  }
  kept.teamNames = fresh.teamNames;
  kept.bowlerNames = fresh.bowlerNames;
  kept.figures = fresh.figures;
  // The counts are held to the tables for the loops only; the count in the result stays as it was,
  // while formatLeagueFile refuses one that does not fit.
  for (int t = 1; t <= std::clamp(league.teamCount, 0, maxTeams); ++t) {
    kept.teamNames[t] = storedText(league.teamNames[t]);
    for (int i = 1; i <= maxItem; ++i) kept.figures[t][0][i] = league.figures[t][0][i];
    for (int k = 1; k <= std::clamp(league.bowlersPerTeam, 0, maxBowlersPerTeam); ++k) {
      kept.bowlerNames[t][k] = storedText(league.bowlerNames[t][k]);
      // Without stored item 0 the bowler's stays at the new league's 0. Item 0 of a team's own
      // line and of a sub is left out in either case.
      for (int i = firstBowlerItem(league); i <= maxItem; ++i)
        kept.figures[t][k][i] = league.figures[t][k][i];
    }
  }
  kept.highNames = fresh.highNames;
  kept.highScores = fresh.highScores;
  for (int n = 1; n <= highScoreEntries; ++n) {
    kept.highNames[n] = storedText(league.highNames[n]);
    kept.highScores[n] = league.highScores[n];
  }
  kept.subNames = fresh.subNames;
  kept.subFigures = fresh.subFigures;
  for (int m = 1; m <= std::clamp(league.subCount, 0, maxSubs); ++m) {
    kept.subNames[m] = storedText(league.subNames[m]);
    for (int i = 1; i <= maxItem; ++i) kept.subFigures[m][i] = league.subFigures[m][i];
  }
  return kept;
}

std::string formatLeagueFile(const League& league, const LeagueProgress& progress) {
  // Counts the reader would refuse or cut.
  for (const auto& [name, count, largest] :
       {std::tuple{"teamCount", league.teamCount, maxTeams},
        std::tuple{"bowlersPerTeam", league.bowlersPerTeam, maxBowlersPerTeam},
        std::tuple{"subCount", league.subCount, maxSubs}}) {
    // The loops below index the tables with these counts, so they are checked before anything
    // else.
    if (count < 0 || count > largest) {
      refuseToWrite(std::string(name) + " " + std::to_string(count) + " does not fit the tables");
    }
  }
  Writer out;
  out.text(league.leagueName);
  for (const auto* name :
       {&league.presidentName, &league.secretaryName, &league.associationName, &league.weekDate}) {
    out.comma();
    out.text(*name);
  }
  out.endLine();

  out.text(league.manualTeamHandicap);
  for (const auto* flag : {&league.recapFormFeed, &league.mixedLeague, &league.scratchLeague}) {
    out.comma();
    out.text(*flag);
  }
  out.endLine();

  // Five texts share this line: the reserved text twice, an empty one, nameCase and another empty
  // one before the line end. The reader takes all five, so the bare commas must stay.
  out.text(league.reservedText);
  out.comma();
  out.text(league.reservedText);
  out.comma();
  out.comma();
  out.text(league.nameCase);
  out.comma();
  out.endLine();

  out.real(league.handicapPercent);
  for (int value : {league.handicapBase, league.teamCount, league.bowlersPerTeam, league.subCount,
                    league.pointsPerGame, league.pointsPerSeries, league.averageGames}) {
    out.integer(value);
  }
  out.endLine();

  // The three zeros at the end fill places the reader reads and drops.
  for (int value : {league.snowCheck, league.soundMode, league.helpPanelOn, league.weekNumber,
                    league.bowlerItemZeroStored, 0, 0, 0}) {
    out.integer(value);
  }
  out.endLine();

  for (int i = 1; i <= 4; ++i) {
    if (i > 1) out.comma();
    out.text(league.reservedNames[i]);
  }
  out.endLine();
  for (int i = 1; i <= 4; ++i) out.real(league.reservedValues[i]);
  out.endLine();

  for (int t = 1; t <= league.teamCount; ++t) {
    out.textLine(league.teamNames[t]);
    for (int i = 1; i <= maxItem; ++i) out.realLine(league.figures[t][0][i]);
    for (int k = 1; k <= league.bowlersPerTeam; ++k) {
      if (progress) progress(t, k);
      out.textLine(league.bowlerNames[t][k]);
      for (int i = firstBowlerItem(league); i <= maxItem; ++i)
        out.realLine(league.figures[t][k][i]);
    }
  }

  // The whole high-score table is written whatever it holds, since the file has no count for it.
  for (int n = 1; n <= highScoreEntries; ++n) {
    out.textLine(league.highNames[n]);
    out.realLine(league.highScores[n]);
  }

  for (int m = 1; m <= league.subCount; ++m) {
    out.textLine(league.subNames[m]);
    for (int i = 1; i <= maxItem; ++i) out.realLine(league.subFigures[m][i]);
  }
  return out.take();
}

void parseLeagueFile(std::string_view bytes, League& league, const LeagueProgress& progress) {
  // Everything is read into a copy, so a refusal halfway leaves the league in memory untouched. As
  // the copy starts from that league, table places beyond the file's counts keep what they held.
  League fresh = league;
  Reader in(bytes);

  fresh.leagueName = in.text();
  fresh.presidentName = in.text();
  fresh.secretaryName = in.text();
  fresh.associationName = in.text();
  fresh.weekDate = in.text();

  fresh.manualTeamHandicap = in.text();
  fresh.recapFormFeed = in.text();
  fresh.mixedLeague = in.text();
  fresh.scratchLeague = in.text();

  fresh.reservedText = in.text();
  fresh.reservedText = in.text();  // written twice; the second one counts
  in.text();
  fresh.nameCase = in.text();
  in.text();

  fresh.handicapPercent = in.real();
  fresh.handicapBase = in.integer();
  fresh.teamCount = in.integer();
  // Each count is checked straight after it is read, while refuse still names its line, and before
  // a loop uses it: 40 teams would run past the tables.
  checkCount(in, "teamCount", fresh.teamCount, maxTeams);
  fresh.bowlersPerTeam = in.integer();
  // Cut to the table first, so 9 becomes 6 and the check after it can only meet a negative count;
  // subCount is treated alike.
  fresh.bowlersPerTeam = std::min(fresh.bowlersPerTeam, maxBowlersPerTeam);
  checkCount(in, "bowlersPerTeam", fresh.bowlersPerTeam, maxBowlersPerTeam);
  fresh.subCount = in.integer();
  fresh.subCount = std::min(fresh.subCount, maxSubs);
  checkCount(in, "subCount", fresh.subCount, maxSubs);
  fresh.pointsPerGame = in.integer();
  fresh.pointsPerSeries = in.integer();
  fresh.averageGames = in.integer();

  fresh.snowCheck = in.integer();
  fresh.soundMode = in.integer();
  fresh.helpPanelOn = in.integer();
  fresh.weekNumber = in.integer();
  fresh.bowlerItemZeroStored = in.integer();
  for (int reserved = 0; reserved < 3; ++reserved) in.integer();

  for (int i = 1; i <= 4; ++i) fresh.reservedNames[i] = in.text();
  for (int i = 1; i <= 4; ++i) fresh.reservedValues[i] = in.real();

  for (int t = 1; t <= fresh.teamCount; ++t) {
    fresh.teamNames[t] = in.text();
    for (int i = 1; i <= maxItem; ++i) fresh.figures[t][0][i] = in.real();
    for (int k = 1; k <= fresh.bowlersPerTeam; ++k) {
      if (progress) progress(t, k);
      fresh.bowlerNames[t][k] = in.text();
      // Asks fresh, not league: the flag that counts is the one just read from this file.
      for (int i = firstBowlerItem(fresh); i <= maxItem; ++i) fresh.figures[t][k][i] = in.real();
    }
  }

  for (int n = 1; n <= highScoreEntries; ++n) {
    fresh.highNames[n] = in.text();
    fresh.highScores[n] = in.real();
  }

  for (int m = 1; m <= fresh.subCount; ++m) {
    fresh.subNames[m] = in.text();
    for (int i = 1; i <= maxItem; ++i) fresh.subFigures[m][i] = in.real();
  }

  // Reached only when every item was read; from here on the league is the file's and holds no
  // unsaved change.
  takePersistentPart(std::move(fresh), league);
  league.dataChanged = "F";
}

void saveLeagueFile(League& league, const std::string& path, platform::FileSystem& files,
                    const LeagueProgress& progress) {
  // The bytes are complete before the file is touched, so a league that cannot be written raises
  // its error with the old file still there. The changed mark goes only after the write has
  // succeeded.
  platform::writeFileAtomically(files, path, formatLeagueFile(league, progress));
  league.dataChanged = "F";
  // Taken after the write, so that the identity is the new file's and the next save over it does
  // not ask.
  rememberWeekFile(league, path, files, true);
  // A night's week once saved is final: no correction works the night again.
  auto& night = league.night;
  // A night whose points and high scores are still to come keeps its start and sheets through a
  // save.
  if (night.finished) {
    night.saved = true;
    night.start.reset();
    night.sheets.clear();
  }
}

void loadLeagueFile(const std::string& path, League& league, platform::FileSystem& files,
                    const LeagueProgress& progress) {
  std::string bytes;
  try {
    bytes = platform::readWholeFile(files, path);
  } catch (const RunTimeError& failure) {
    // No league fits the tables and takes that much room.
    if (failure.number() != error::fileTooLarge) throw;
    // A file too large to read is reported as a bad league file, with the text and file name of
    // the first failure kept.
    throw RunTimeError(error::badLeagueFile, failure.what(), failure.file());
  }
  try {
    parseLeagueFile(bytes, league, progress);
  } catch (const RunTimeError& failure) {
    // The parser knows only lines, so the path is put before its message here; the error number
    // stays the same.
    throw RunTimeError(failure.number(), path + ": " + failure.what(), path);
  }
  // Comes after the parsing, so a refused file leaves the record of the earlier week file in
  // place.
  rememberWeekFile(league, path, files, false);
}

WeekFileCheck checkWeekFile(const League& league, const std::string& path,
                            platform::FileSystem& files) {
  const auto identity = platform::fileIdentity(files, path);
  if (!identity) return WeekFileCheck::free;
  const auto& seen = league.weekFile;
  // The identity decides first, whatever the path. Only when it differs does the path matter: the
  // league's own path means the file was changed since, any other path, or a league with no file
  // remembered, means another file.
  if (seen && seen->identity == *identity) return WeekFileCheck::seen;
  return seen && seen->path == absolutePath(path) ? WeekFileCheck::changed : WeekFileCheck::another;
}

}  // namespace tallix::league
