/*
 * Runs the report command on real files in a scratch directory and checks its exit status,
 * standard output and error text. A typical test saves a small league, runs the command through
 * the fixture, and compares the output with a page or document built directly from the same league
 * in memory. Status 0 means the report was delivered, 1 a problem with a file, 2 a refused command
 * line. The fixture owns the directory and both streams, and its run helpers empty the streams
 * first, so checks see the latest run alone.
 */
#include "shell/command_line/report_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "league/league.h"
#include "league/league_file.h"
#include "platform/atomic_file.h"
#include "platform/print_job.h"
#include "reports/csv_tables.h"
#include "reports/html_document.h"
#include "reports/recap_sheet.h"
#include "reports/standings_report.h"
#include "support/faulty_file_system.h"
#include "support/sample_leagues.h"
#include "support/scratch_directory.h"

namespace tallix::shell {
namespace {

namespace fs = std::filesystem;
using league::League;

// Builds two teams of one bowler each. Teams and bowlers count from 1; row 0 of a team's figures
// holds the team's own items. Team 2 has 4 games won against 3 for team 1, so a standings page
// left in file order would fail the test that looks for "Spares" before "Pin Pals".
League smallLeague() {
  League league = testing::handicapLeague(2, 1);
  league.leagueName = "M\x81ller Cup";  // code page 437 u-umlaut
  league.weekDate = "03-14-1991";
  league.mixedLeague = "N";
  league.scratchLeague = "N";
  league.manualTeamHandicap = "N";
  league.weekNumber = 5;
  league.teamNames[1] = "Pin Pals";
  league.teamNames[2] = "Spares";
  league.bowlerNames[1][1] = "Al Adams";
  league.bowlerNames[2][1] = "Gus Gray";
  league.figures[1][0][league::teamItem::gamesWon] = 3;
  league.figures[2][0][league::teamItem::gamesWon] = 4;
  league.figures[1][1][league::item::game1] = 180;
  league.figures[1][1][league::item::series] = 180;
  return league;
}

// Prints the page into an in-memory job and returns what a printer would be sent, CR LF line ends
// and any form feed included. Tests use it as the expected text for --as-printed.
std::string bytesOf(const reports::ReportPage& page, platform::PrinterEncoding encoding) {
  platform::PrintJob job(encoding);
  page.printTo(job);
  return job.bytes();
}

// A page as scripts get it: UTF-8, each CR LF a LF, the closing form feed left out.
std::string scriptPage(const reports::ReportPage& page) {
  const std::string bytes = bytesOf(page, platform::PrinterEncoding::utf8);
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Only the first byte of a match is skipped, and the loop then looks again from the next one.
    // For "\f\r\n" the form feed goes, then "\r\n" matches and the CR goes, and the LF is copied.
    // A lone CR or form feed would be kept and so show up in a comparison. Near the end compare
    // clips to the bytes that remain.
    if (bytes.compare(i, 2, "\r\n") == 0 || bytes.compare(i, 3, "\f\r\n") == 0) continue;
    text += bytes[i];
  }
  return text;
}

// Gives each test its own scratch directory, file system and pair of streams, with helpers to save
// a league, write raw bytes, run the command and read a file back.
class ReportCommandTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return dir_.file(name); }

  // The name is fixed, so a second call in one test writes to the same path as the first. Tests
  // that need another file choose a name through path.
  std::string saved(League league) {
    const std::string file = path("05CUP00.TLX");
    league::saveLeagueFile(league, file, files_);
    return file;
  }

  void writeBytes(const std::string& file, const std::string& bytes) {
    // Binary mode keeps CR LF and control bytes as given. The temporary stream is destroyed at the
    // end of the statement, which flushes and closes the file before the command reads it.
    std::ofstream(file, std::ios::binary) << bytes;
  }

  int run(std::vector<std::string> args,
          platform::PrinterEncoding encoding = platform::PrinterEncoding::utf8) {
    return runWith(args, CommandSettings{encoding});
  }
  // A null files means the fixture's real file system; tests of failing writes pass a faulty one
  // instead.
  int runWith(std::vector<std::string> args, const CommandSettings& settings,
              platform::FileSystem* files = nullptr) {
    out_.str("");
    err_.str("");
    return runReportCommand(args, files != nullptr ? *files : files_, out_, err_, settings);
  }
  // A missing file reads as "" just like an empty one, so a check for the old content also proves
  // that the file is still there.
  std::string contentOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  testing::ScratchDirectory dir_;
  platform::SystemFileSystem files_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(ReportCommandTest, WritesEitherPageForScripts) {
  League league = smallLeague();
  league.recapFormFeed = "Y";
  const std::string file = saved(league);
  // prepareStandings works on a copy, because the recap check further down needs the league as it
  // was saved.
  League expected = league;
  reports::prepareStandings(expected);

  EXPECT_EQ(run({"standings", file}), 0);
  EXPECT_EQ(out_.str(), scriptPage(reports::standingsPage(expected)));
  // The saved name holds the single code page 437 byte 81 hex; the script output must carry the
  // same letter as the two UTF-8 bytes C3 BC.
  EXPECT_NE(out_.str().find("M\xC3\xBCller Cup"), std::string::npos);
  EXPECT_LT(out_.str().find("Spares"), out_.str().find("Pin Pals"));  // more points first
  EXPECT_EQ(out_.str().find_first_of("\r\f"), std::string::npos);
  EXPECT_EQ(err_.str(), "");

  EXPECT_EQ(run({"recap", file}), 0);
  EXPECT_EQ(out_.str(), scriptPage(reports::recapPage(league)));
  EXPECT_EQ(err_.str(), "");
}

TEST_F(ReportCommandTest, AsPrintedGivesThePrintersBytes) {
  League league = smallLeague();
  league.recapFormFeed = "Y";
  const std::string file = saved(league);
  EXPECT_EQ(run({"--as-printed", "recap", file}), 0);
  EXPECT_EQ(out_.str(), bytesOf(reports::recapPage(league), platform::PrinterEncoding::utf8));
  EXPECT_TRUE(out_.str().ends_with("\f\r\n"));
  // The encoding comes from the settings, not from the report's own words, so the same arguments
  // give different bytes here.
  EXPECT_EQ(run({"--as-printed", "recap", file}, platform::PrinterEncoding::cp437), 0);
  EXPECT_EQ(out_.str(), bytesOf(reports::recapPage(league), platform::PrinterEncoding::cp437));
}

// A form feed or an escape in league data is printed as its glyph: only the
// page's own closing is a form feed.
TEST_F(ReportCommandTest, ControlCodesInLeagueDataAreNotSentAsControls) {
  League league = smallLeague();
  // Code page 437 draws byte 0C hex as ♀ and byte 1B hex as ←. The "[2J" after the escape must
  // stay as plain text, so a terminal or printer gets no command from a team name.
  league.leagueName = "Big\x0cTen";
  league.teamNames[1] = "Pin\x1b[2JPals";
  league.recapFormFeed = "Y";
  const std::string file = saved(league);
  for (const std::string report : {"standings", "recap"}) {
    EXPECT_EQ(run({"--as-printed", report, file}), 0) << report;
    const std::string page = out_.str();
    // Exactly one form feed, together with the check that the page ends in one, proves that the
    // name's own 0C byte was not sent as a control.
    EXPECT_EQ(std::count(page.begin(), page.end(), '\f'), 1) << report;
    EXPECT_TRUE(page.ends_with("\f\r\n")) << report;
    EXPECT_EQ(page.find('\x1b'), std::string::npos) << report;
    EXPECT_NE(page.find("Big♀Ten"), std::string::npos) << report;
    EXPECT_NE(page.find("Pin←[2JPals"), std::string::npos) << report;
    EXPECT_EQ(run({report, file}), 0) << report;
    EXPECT_EQ(out_.str().find_first_of("\f\x1b"), std::string::npos) << report;
  }
}

TEST_F(ReportCommandTest, UsageErrorsReturnTwo) {
  const std::string file = saved(smallLeague());
  // The last row has the same words as a good command in another order: --as-printed counts only
  // before the report's name. The row with two files' worth of words, "recap", file, "extra",
  // shows that surplus words are refused rather than ignored.
  for (const auto& args : std::vector<std::vector<std::string>>{{},
                                                                {"standings"},
                                                                {"invoice", file},
                                                                {"recap", file, "extra"},
                                                                {"--as-printed"},
                                                                {"recap", "--as-printed", file}}) {
    EXPECT_EQ(run(args), 2) << args.size();
    // The whole text is compared, so these cases give the usage alone, with no reason in front of
    // it.
    EXPECT_EQ(err_.str(), std::string(reportUsage) + "\n");
    EXPECT_EQ(out_.str(), "");
  }
}

TEST_F(ReportCommandTest, FailuresNameTheFileAndTheProblem) {
  const std::string good = saved(smallLeague());
  std::ifstream in(good, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string whole = bytes.str();

  const std::string cut = path("01SHORT.TLX");
  writeBytes(cut, whole.substr(0, whole.size() / 2));
  std::string letters;
  // These lines are complete but hold no number, which must be reported differently from a file
  // that is cut short.
  for (int i = 0; i < 200; ++i) letters += "x\r\n";
  const std::string notNumbers = path("03BAD.TLX");
  writeBytes(notNumbers, letters);

  struct Case {
    std::string file;
    std::string problem;
  };
  const std::string huge = path("05HUGE.TLX");
  // A good league comes first and the spaces carry the file past the limit, so size is the reason
  // the message must give.
  writeBytes(huge, whole + std::string(platform::userFileLimit, ' '));
  const std::string pipe = path("06PIPE.TLX");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // no one writes to it: it must not be waited on

  // /dev/zero never comes to an end, so like the pipe it has to be refused for its kind and not by
  // reading it through.
  const Case cases[] = {
      {path("04NONE.TLX"), "file not found"},
      {path("missing/04NONE.TLX"), "directory not found"},
      {cut, "the file is cut short"},
      {notNumbers, "not a valid league file"},
      {dir_.dir(), "a directory, not a league file"},
      {huge, "not a valid league file (larger than 1 MiB)"},
      {pipe, "not a regular file"},
      {"/dev/zero", "not a regular file"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run({"standings", c.file}), 1) << c.file;
    EXPECT_EQ(out_.str(), "");
    const std::string message = err_.str();
    // rfind with position 0 can match only at the very start, which makes this a prefix check;
    // details may follow the problem text. The next check wants the first line feed to be the last
    // byte, so the message is a single line.
    EXPECT_EQ(message.rfind("tallix: " + c.file + ": " + c.problem, 0), 0u) << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
  }
}

TEST_F(ReportCommandTest, MessagesShowNoControlBytesAndCutLongTokens) {
  // A league file whose first number holds what the file gave.
  const auto withFirstNumber = [&](const std::string& name, const std::string& token) {
    std::string bytes = league::formatLeagueFile(smallLeague());
    std::size_t line4 = 0;
    for (int line = 1; line < 4; ++line) line4 = bytes.find("\r\n", line4) + 2;
    bytes.insert(line4, " " + token + " ");
    writeBytes(path(name), bytes);
    return path(name);
  };
  struct Case {
    std::string token;
    std::string shown;
  };
  // Control bytes must appear as visible \x codes. The third literal is split so that the 2 is not
  // read as part of the octal escape, and its length 3 is given because a plain C string would end
  // at the null. The last token is 100000 sevens and an x: 32 bytes are shown, then the full
  // length of 100001.
  const Case cases[] = {
      {"\x1B[2J", "\"\\x1B[2J\""},
      {"\x1B]0;TITLE\a", "\"\\x1B]0;TITLE\\x07\""},
      {std::string("1\0"
                   "2",
                   3),
       "\"1\\x002\""},
      {std::string(100000, '7') + "x", "\"" + std::string(32, '7') + "...\" (100001 bytes)"},
  };
  for (const Case& c : cases) {
    const std::string file = withFirstNumber("02BAD.TLX", c.token);
    EXPECT_EQ(run({"standings", file}), 1);
    EXPECT_EQ(err_.str(), "tallix: " + file + ": not a valid league file (line 4: " + c.shown +
                              " where a number belongs)\n");
  }
  // A name with control characters is shown escaped too.
  const std::string odd = path("05\x1B[31m.TLX");
  // No such file is made, so the name reaches the message through the not-found path and not
  // through a parse error.
  EXPECT_EQ(run({"standings", odd}), 1);
  EXPECT_EQ(err_.str().find('\x1B'), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("05\\x1B[31m.TLX: file not found"), std::string::npos) << err_.str();
}

TEST_F(ReportCommandTest, UnreadableFileIsPermissionDenied) {
  const std::string file = saved(smallLeague());
  // The file system refuses the file whoever runs the test.
  testing::FaultyFileSystem unreadable;
  unreadable.failEvery(testing::FileCall::open, EACCES);
  // This test calls the command directly, without the helper that empties the streams, so it
  // clears the error text itself. The settings are left at their defaults.
  err_.str("");
  EXPECT_EQ(runReportCommand(std::vector<std::string>{"recap", file}, unreadable, out_, err_), 1);
  EXPECT_EQ(err_.str().rfind("tallix: " + file + ": permission denied", 0), 0u) << err_.str();
}

TEST_F(ReportCommandTest, DocumentFormatsToStandardOutputOrAFile) {
  const League league = smallLeague();
  const std::string file = saved(league);
  League expected = league;
  reports::prepareStandings(expected);

  EXPECT_EQ(run({"standings", file, "--format", "html"}), 0);
  EXPECT_EQ(out_.str(), reports::htmlDocument(reports::standingsReport(expected)));
  // A CSV begins with the UTF-8 byte-order mark unless --no-bom, given
  // to the command or to the program (the settings).
  const std::string mark(reports::utf8ByteOrderMark);
  EXPECT_EQ(run({"standings", file, "--format=csv"}), 0);
  EXPECT_EQ(out_.str(), mark + reports::csvBowlers(reports::standingsReport(expected)));
  // Options may stand on either side of the file name. Here --no-bom comes from the command's
  // words; the runWith call below gets the same effect from the settings.
  EXPECT_EQ(run({"standings", "--format", "csv", "--teams", file, "--no-bom"}), 0);
  EXPECT_EQ(out_.str(), reports::csvTeams(reports::standingsReport(expected)));
  EXPECT_EQ(run({"recap", file, "--format", "csv", "--teams"}), 0);
  EXPECT_EQ(out_.str(), mark + reports::csvTeams(reports::recapReport(league)));
  EXPECT_EQ(runWith({"recap", file, "--format", "csv"}, {.csvMark = reports::CsvMark::none}), 0);
  EXPECT_EQ(out_.str(), reports::csvBowlers(reports::recapReport(league)));
  EXPECT_EQ(run({"recap", file, "--format", "text"}), 0);
  EXPECT_EQ(out_.str(), scriptPage(reports::recapPage(league)));

  // A PDF goes to a pipe or a file, never to a terminal.
  EXPECT_EQ(runWith({"recap", file, "--format", "pdf"}, {.outputIsTerminal = true}), 2);
  EXPECT_EQ(out_.str(), "");
  EXPECT_NE(err_.str().find("give -o FILE"), std::string::npos) << err_.str();
  EXPECT_EQ(run({"recap", file, "--format", "pdf"}), 0);
  EXPECT_TRUE(out_.str().starts_with("%PDF-")) << out_.str().substr(0, 20);

  const std::string pdf = path("out/05-recap.pdf");
  // The directory has to exist before the run: the command reports a missing one as an error
  // instead of creating it.
  fs::create_directory(path("out"));
  EXPECT_EQ(runWith({"recap", file, "--format", "pdf", "--paper", "letter", "-o", pdf},
                    {.outputIsTerminal = true}),
            0);
  EXPECT_EQ(out_.str() + err_.str(), "");
  EXPECT_TRUE(contentOf(pdf).starts_with("%PDF-"));
  // Letter paper is 8.5 by 11 inches; at 72 points to the inch that gives 612 by 792.
  EXPECT_NE(contentOf(pdf).find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
  // The text report to a file too; the old file is replaced whole.
  EXPECT_EQ(run({"standings", file, "--output=" + pdf}), 0);
  EXPECT_EQ(contentOf(pdf), scriptPage(reports::standingsPage(expected)));
}

TEST_F(ReportCommandTest, BadFormatWordsAreUsageErrors) {
  const std::string file = saved(smallLeague());
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // Two kinds of refusal are mixed here: a missing or unknown value, and options that do not go
  // together, such as --teams without csv or --as-printed with a PDF.
  const Case cases[] = {
      {{"standings", file, "--format", "doc"}, "--format must be text, pdf, html or csv"},
      {{"standings", file, "--format"}, "--format must be text, pdf, html or csv"},
      {{"standings", file, "--teams"}, "--teams is for --format csv only"},
      {{"standings", file, "--format", "html", "--teams"}, "--teams is for --format csv only"},
      {{"--as-printed", "recap", file, "--format", "pdf"}, "--as-printed is for the text report"},
      {{"recap", file, "--paper", "legal"}, "--paper must be a4 or letter"},
      {{"recap", file, "-o"}, "-o needs a file name"},
      {{"recap", file, "--colour"}, "unknown report option '--colour'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), 2) << c.reason;
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str().rfind("tallix: " + c.reason, 0), 0u) << err_.str();
    // The reason comes first and the usage text closes the message, unlike the bare usage given
    // for a wrong number of words.
    EXPECT_TRUE(err_.str().ends_with(std::string(reportUsage) + "\n")) << err_.str();
  }
}

// An output that cannot be written is refused with the reason, and whatever
// was there before stays as it was: no half-written report, no stray file.
TEST_F(ReportCommandTest, OutputThatCannotBeWrittenLeavesNothingHalfWritten) {
  const std::string file = saved(smallLeague());
  const std::string leagueBytes = contentOf(file);
  const std::string old = path("report.html");
  writeBytes(old, "the old report");

  testing::FaultyFileSystem fullDisk;
  // The limit is smaller than the HTML page, so writing fails partway, which is when a
  // half-written file could be left behind.
  fullDisk.limitWrites(100);
  EXPECT_EQ(runWith({"standings", file, "--format", "html", "-o", old}, {}, &fullDisk), 1);
  EXPECT_EQ(err_.str().rfind("tallix: " + old + ": the disk is full", 0), 0u) << err_.str();
  EXPECT_EQ(contentOf(old), "the old report");

  const std::string readOnly = path("locked.csv");
  writeBytes(readOnly, "kept");
  // POSIX lets a rename replace a read-only file if the directory can be written, so this refusal
  // has to rest on the file's own permissions.
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(run({"standings", file, "--format", "csv", "-o", readOnly}), 1);
  EXPECT_EQ(err_.str().rfind("tallix: " + readOnly + ": permission denied", 0), 0u) << err_.str();
  EXPECT_EQ(contentOf(readOnly), "kept");

  const std::string nowhere = path("missing/report.pdf");
  EXPECT_EQ(run({"standings", file, "--format", "pdf", "-o", nowhere}), 1);
  EXPECT_EQ(err_.str().rfind("tallix: " + nowhere + ": directory not found", 0), 0u) << err_.str();

  // Nor of a directory, a device or a pipe.
  fs::create_directory(path("adir"));
  EXPECT_EQ(run({"standings", file, "--format", "html", "-o", path("adir")}), 1);
  EXPECT_EQ(err_.str(), "tallix: " + path("adir") + ": a directory, not a file\n");
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  EXPECT_EQ(run({"standings", file, "--format", "csv", "-o", path("pipe")}), 1);
  EXPECT_EQ(err_.str(), "tallix: " + path("pipe") + ": bad file name (not a regular file)\n");
  // The pipe must still be a pipe: a report moved into its place would have turned it into a
  // regular file.
  EXPECT_TRUE(fs::is_fifo(path("pipe")));
  // Removed so that the listing at the end holds only what the test means to leave.
  fs::remove(path("pipe"));
  fs::remove(path("adir"));

  // A report never takes the place of a league file, this one or another.
  for (const std::string& target : {file, path("06CUP00.tlx")}) {
    EXPECT_EQ(run({"recap", file, "--format", "csv", "-o", target}), 1) << target;
    EXPECT_EQ(err_.str(), "tallix: " + target + ": a league file is not replaced by a report\n");
  }
  EXPECT_EQ(contentOf(file), leagueBytes);

  // Listing the whole directory also catches temporary files left by the failed runs, and shows
  // that 06CUP00.tlx was not created. The order of a directory listing is unspecified, hence the
  // sort.
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir_.path())) {
    left.push_back(entry.path().filename().string());
  }
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"05CUP00.TLX", "locked.csv", "report.html"}));
}

}  // namespace
}  // namespace tallix::shell

namespace tallix::shell {
namespace {

// The week's page works by the rules of the side file beside it; one that
// cannot be used is said with its line, exit 1, and no output replaces it.
TEST_F(ReportCommandTest, TheSideFileBesideTheWeekGivesItsRules) {
  const std::string file = saved(smallLeague());
  writeBytes(path("LEAGUE.TXT"), "TALLIX league side file 1\n[rules]\nhandicap cap = 51\n");
  EXPECT_EQ(run({"standings", file}), 0);
  // The line feeds on both sides pin the whole line, so a cap such as 510 could not match by its
  // first digits.
  EXPECT_NE(out_.str().find("\nHandicap 80 % of 200, at most 51\n"), std::string::npos);

  const std::string damaged = "TALLIX league side file 1\n[rules]\nhandicap cap = 51\n[rules]\n";
  writeBytes(path("LEAGUE.TXT"), damaged);
  EXPECT_EQ(run({"standings", file}), 1);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(), "tallix: " + path("LEAGUE.TXT") +
                            ": the league's rules cannot be used (line 4: the section [rules] "
                            "twice)\n");

  // The side file is made good again first, so that the refusal is about the output's target and
  // not about damaged rules.
  writeBytes(path("LEAGUE.TXT"), "TALLIX league side file 1\n");
  EXPECT_EQ(run({"standings", file, "-o", path("LEAGUE.TXT")}), 1);
  EXPECT_NE(err_.str().find("the league's side file is not replaced by a report"),
            std::string::npos);
  EXPECT_EQ(contentOf(path("LEAGUE.TXT")), "TALLIX league side file 1\n");
}

}  // namespace
}  // namespace tallix::shell
