/*
 * Checks where print jobs go: appended to a file, handed to the lp spooler, or refused by a
 * directory that takes finished documents only. A destination string is parsed against a start
 * directory, makePrinter builds the printer, and the tests compare what status and problem say
 * with what printJob then does. Each test has its own temporary directory. Spooler tests put a
 * small shell script named lp on PATH, which records its arguments and input, refuses the job or
 * hangs, so no real print queue is used.
 */
#include "platform/printer_destination.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/errors.h"
#include "support/error_number.h"
#include "support/faulty_file_system.h"

namespace tallix::platform {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text, so tests that care whether a file exists ask
// fs::exists instead.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The unnamed stream is closed at the end of the statement, so the text is fully written before
// the next step reads the file or runs it as a script. Earlier content is replaced.
void writeFile(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A fresh directory per test, and PATH as it was afterwards.
class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array, and it is
    // read only after the call.
    char pattern[] = "/tmp/tallix-printer-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    const char* path = std::getenv("PATH");
    // Copied into a string because a later setenv may invalidate the pointer that getenv returned.
    savedPath_ = path != nullptr ? path : "";
  }
  void TearDown() override {
    ::setenv("PATH", savedPath_.c_str(), 1);
    fs::remove_all(dir_);
  }

  // Ends in a slash, like the start directories given to parsePrinterDestination in the tests
  // below.
  std::string startDir() const { return dir_.string() + "/"; }

  SystemFileSystem files;

  // Puts a fake lp first on PATH: it records its arguments, one a line, and
  // its standard input, then runs `then` (the exit, for example).
  void fakeSpooler(std::string_view then = "exit 0") {
    const fs::path bin = dir_ / "bin";
    fs::create_directories(bin);
    const fs::path script = bin / "lp";
    // The recordings come before `then`, so they are complete even when the script goes on to exit
    // with an error. Without arguments the loop runs zero times but still creates argv, empty,
    // which later tests compare with "".
    writeFile(script, "#!/bin/sh\nfor a; do printf '%s\\n' \"$a\"; done > '" +
                          (dir_ / "argv").string() + "'\ncat > '" + (dir_ / "stdin").string() +
                          "'\necho request id is q-1\n" + std::string(then) + "\n");
    // The script must be executable to be found as lp. The old PATH stays behind bin because the
    // script itself needs cat.
    fs::permissions(script, fs::perms::owner_all);
    ::setenv("PATH", (bin.string() + ":" + savedPath_).c_str(), 1);
  }

  fs::path dir_;
  std::string savedPath_;
};

TEST_F(PrinterTest, DestinationsParse) {
  // An empty destination is valid: it means PRINTER.TXT in the start directory.
  const auto fallback = parsePrinterDestination("", "/home/x/");
  EXPECT_EQ(fallback.kind, PrinterDestination::Kind::file);
  EXPECT_EQ(fallback.path, "/home/x/PRINTER.TXT");
  EXPECT_EQ(parsePrinterDestination("file:out/p.txt", "/home/x/").path, "/home/x/out/p.txt");
  EXPECT_EQ(parsePrinterDestination("file:/tmp/p.txt", "/home/x/").path, "/tmp/p.txt");
  const auto spooler = parsePrinterDestination("lp", "/");
  EXPECT_EQ(spooler.kind, PrinterDestination::Kind::spooler);
  EXPECT_EQ(spooler.queue, "");
  EXPECT_EQ(parsePrinterDestination("lp:Office_Laser-2", "/").queue, "Office_Laser-2");

  // A queue name starting with "-" could be read by lp as an option, so it is refused here, before
  // any command is built. "LP" and "lpr" show that the word must match exactly, in case and in
  // length.
  for (std::string_view bad : {"lp:", "lp:-o", "lp:-dother", "lp:two words", "lp:a/b", "lp:a#b",
                               "file:", "printer", "LP", "lpr"}) {
    EXPECT_THROW(parsePrinterDestination(bad, "/"), std::invalid_argument) << bad;
  }
}

TEST_F(PrinterTest, DocumentDirectoriesParse) {
  const auto pdf = parsePrinterDestination("pdf:week/", "/home/x/");
  EXPECT_EQ(pdf.kind, PrinterDestination::Kind::documents);
  EXPECT_EQ(pdf.format, "pdf");
  // The trailing slash of "week/" is dropped, so the path can be joined and compared in one form.
  EXPECT_EQ(pdf.path, "/home/x/week");
  EXPECT_EQ(parsePrinterDestination("html:/srv/www", "/").path, "/srv/www");
  EXPECT_EQ(parsePrinterDestination("csv:.", "/home/x/").format, "csv");
  // Each format needs a colon and a directory after it, so "csv" alone fails, and so does
  // "pdfx:y", which merely begins with a known format.
  for (std::string_view bad : {"pdf:", "html", "csv", "PDF:x", "txt:x", "pdfx:y"}) {
    EXPECT_THROW(parsePrinterDestination(bad, "/"), std::invalid_argument) << bad;
  }
}

// A document directory is ready when it can be written in; it keeps
// documents only, never a plain job.
TEST_F(PrinterTest, DocumentDirectoryIsReadyWhenItCanBeWrittenIn) {
  fs::create_directory(dir_ / "out");
  writeFile(dir_ / "afile", "");
  const auto printer =
      makePrinter("pdf:out", PrinterEncoding::cp437, startDir(), files, Paper::letter);
  EXPECT_EQ(printer->status(), printerReady);
  ASSERT_NE(printer->documentFiles(), nullptr);
  EXPECT_EQ(printer->documentFiles()->directory, dir_.string() + "/out");
  EXPECT_EQ(printer->documentFiles()->paper, Paper::letter);
  EXPECT_EQ(printer->documentFiles()->format, "pdf");
  // Ready does not mean that plain jobs are accepted: this printer is ready for documents, yet
  // printJob fails as if no device were there. Callers have to look at documentFiles first.
  EXPECT_EQ(testing::errorNumberOf([&] { printer->printJob("x"); }), error::deviceUnavailable);
  for (const char* unusable : {"csv:missing", "html:afile"}) {
    EXPECT_NE(makePrinter(unusable, PrinterEncoding::utf8, startDir(), files)->status(),
              printerReady)
        << unusable;
  }
  // A null pointer is how the other kinds of printer say that they keep no documents.
  EXPECT_EQ(makePrinter("lp", PrinterEncoding::utf8, startDir(), files)->documentFiles(), nullptr);
}

TEST_F(PrinterTest, ADestinationThatIsNotReadySaysWhy) {
  fs::create_directory(dir_ / "out");
  writeFile(dir_ / "afile", "");
  fs::create_directories(dir_ / "empty");
  // An empty problem marks a destination that should be ready. "file:out/p.txt" is one although
  // p.txt does not exist, since its directory does. The texts name the path as the user gave it,
  // without the start directory.
  const struct {
    const char* destination;
    const char* problem;
  } cases[] = {
      {"pdf:pdfout", "pdfout: no such directory"},
      {"html:afile", "afile: not a directory"},
      {"file:nowhere/p.txt", "nowhere: no such directory"},
      {"file:out", "out: is a directory"},
      {"csv:out", ""},
      {"file:out/p.txt", ""},
  };
  for (const auto& c : cases) {
    const auto printer = makePrinter(c.destination, PrinterEncoding::utf8, startDir(), files);
    EXPECT_EQ(printer->status() == printerReady, std::string(c.problem).empty()) << c.destination;
    EXPECT_EQ(printer->problem(), c.problem) << c.destination;
  }
  ::setenv("PATH", (dir_ / "empty").c_str(), 1);
  // PATH now holds one empty directory and nothing else, so an lp installed on the machine cannot
  // be found either.
  const auto spooler = makePrinter("lp", PrinterEncoding::utf8, startDir(), files);
  EXPECT_NE(spooler->status(), printerReady);
  EXPECT_EQ(spooler->problem(), "lp: the print spooler is not installed");
}

TEST_F(PrinterTest, FileGetsEveryJobAppended) {
  // The old line must still be there at the end: a job is added to the file and never replaces it.
  writeFile(dir_ / "PRINTER.TXT", "old\n");
  const auto printer = makePrinter("", PrinterEncoding::utf8, startDir(), files);
  EXPECT_EQ(printer->status(), printerReady);
  EXPECT_EQ(printer->encoding(), PrinterEncoding::utf8);
  printer->printJob("╔═╗ Café\r\n\f\r\n");
  printer->printJob("second\r\n");
  EXPECT_EQ(readFile(dir_ / "PRINTER.TXT"), "old\n╔═╗ Café\r\n\f\r\nsecond\r\n");
}

TEST_F(PrinterTest, EmptyJobCreatesNothing) {
  const auto printer = makePrinter("file:new.txt", PrinterEncoding::cp437, startDir(), files);
  EXPECT_EQ(printer->encoding(), PrinterEncoding::cp437);
  EXPECT_EQ(printer->status(), printerReady);  // asking creates nothing either
  printer->printJob("");
  // Neither the status check nor the empty job may leave a file behind, so the file is created by
  // the first job that has content.
  EXPECT_FALSE(fs::exists(dir_ / "new.txt"));
}

TEST_F(PrinterTest, UnusableFileIsNotReadyAndFailsToPrint) {
  const auto missingDir =
      makePrinter("file:nowhere/p.txt", PrinterEncoding::utf8, startDir(), files);
  EXPECT_NE(missingDir->status(), printerReady);
  // printJob reports the failure by itself, so a caller that skips status still gets an error and
  // not a lost job.
  EXPECT_EQ(testing::errorNumberOf([&] { missingDir->printJob("x"); }), error::deviceUnavailable);

  fs::create_directory(dir_ / "adir");
  // A directory in the file's place gives the same error as a missing parent directory.
  const auto directory = makePrinter("file:adir", PrinterEncoding::utf8, startDir(), files);
  EXPECT_NE(directory->status(), printerReady);
  EXPECT_EQ(testing::errorNumberOf([&] { directory->printJob("x"); }), error::deviceUnavailable);
}

TEST_F(PrinterTest, FullDiskIsItsOwnError) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const auto printer = makePrinter("file:/dev/full", PrinterEncoding::utf8, "/", files);
  // /dev/full can be opened, but each write to it fails with no space left. The printer is
  // therefore ready, and the failure shows only when the job is written.
  EXPECT_EQ(printer->status(), printerReady);
  EXPECT_EQ(testing::errorNumberOf([&] { printer->printJob("a line\r\n"); }), error::diskFull);
}

TEST_F(PrinterTest, ReadOnlyFileIsPermissionDenied) {
  // The file system refuses the file whoever runs the test.
  testing::FaultyFileSystem readOnly;
  readOnly.failEvery(testing::FileCall::open, EACCES);
  writeFile(dir_ / "ro.txt", "");
  const auto printer = makePrinter("file:ro.txt", PrinterEncoding::utf8, startDir(), readOnly);
  EXPECT_NE(printer->status(), printerReady);
  // The error follows the errno value: EACCES gives permission denied, while a missing directory
  // gave device unavailable above.
  EXPECT_EQ(testing::errorNumberOf([&] { printer->printJob("x"); }), error::permissionDenied);
}

TEST_F(PrinterTest, SpoolerGetsEachJobOnItsInputWithTheQueueAsOneArgument) {
  fakeSpooler();
  const auto printer = makePrinter("lp:Office", PrinterEncoding::utf8, startDir(), files);
  EXPECT_EQ(printer->status(), printerReady);
  printer->printJob("╔═╗ Café\r\n\f\r\n");
  // Each argument is on its own line, so this shows four separate ones. The paper is A4 because
  // makePrinter was given none.
  EXPECT_EQ(readFile(dir_ / "argv"), "-d\nOffice\n-o\nmedia=A4\n");
  EXPECT_EQ(readFile(dir_ / "stdin"), "╔═╗ Café\r\n\f\r\n");

  const auto plain = makePrinter("lp", PrinterEncoding::cp437, startDir(), files);
  plain->printJob("\x82\r\n");
  // A code page 437 job without a queue runs lp with no arguments at all, not even a paper size,
  // and its bytes arrive unconverted.
  EXPECT_EQ(readFile(dir_ / "argv"), "");
  EXPECT_EQ(readFile(dir_ / "stdin"), "\x82\r\n");

  // lp refuses an empty job; it is not run for one.
  fs::remove(dir_ / "stdin");
  plain->printJob("");
  // The recording was removed just before, so its absence proves that lp was not run for the empty
  // job.
  EXPECT_FALSE(fs::exists(dir_ / "stdin"));
}

TEST_F(PrinterTest, SpoolerJobsCarryTheirTitleAndReportsGoAsPdfUnlessRaw) {
  fakeSpooler();
  const auto printer =
      makePrinter("lp:Office", PrinterEncoding::utf8, startDir(), files, Paper::letter);
  // A paper given here tells the caller that reports may be sent as PDF, and which size to lay
  // them out for.
  EXPECT_EQ(printer->pdfPaper(), Paper::letter);
  printer->printJob("%PDF-1.5 ...", "Tuesday Mixers week 5 standings");
  // The paper goes with the job, whatever the queue's own paper is.
  EXPECT_EQ(readFile(dir_ / "argv"),
            "-d\nOffice\n-t\nTuesday Mixers week 5 standings\n-o\nmedia=Letter\n");
  // One argument whatever the league is called; no control character in it.
  printer->printJob("x", "-o\x1b[2J\tCaf\xC3\xA9 $(rm) week 5 recap");
  // Escape and tab each become one space, so "-o", escape, "[2J", tab, "Caf" arrives as "-o [2J
  // Caf". The two bytes of é are kept. The leading "-o" does no harm, as it is the value of -t,
  // and "$(rm)" is plain text because it stays one argument.
  EXPECT_EQ(readFile(dir_ / "argv"),
            "-d\nOffice\n-t\n-o [2J Caf\xC3\xA9 $(rm) week 5 recap\n-o\nmedia=Letter\n");

  const auto raw = makePrinter("lp", PrinterEncoding::cp437, startDir(), files);
  // Raw jobs are finished bytes for the printer, so there is no PDF paper, and no media option
  // below either.
  EXPECT_EQ(raw->pdfPaper(), std::nullopt);
  raw->printJob("\x82\r\n", "Tuesday Mixers week 5 standings");
  EXPECT_EQ(readFile(dir_ / "argv"), "-t\nTuesday Mixers week 5 standings\n");
  EXPECT_EQ(makePrinter("", PrinterEncoding::utf8, startDir(), files)->pdfPaper(), std::nullopt);
}

TEST_F(PrinterTest, ShellCharactersInAQueueNameStayInTheArgument) {
  fakeSpooler();
  // These characters pass the check on queue names, so what keeps them harmless is that lp gets
  // its arguments directly, with no shell to expand them.
  const auto printer =
      makePrinter("lp:$(touch${IFS}pwned);x", PrinterEncoding::utf8, startDir(), files);
  printer->printJob("x");
  EXPECT_EQ(readFile(dir_ / "argv"), "-d\n$(touch${IFS}pwned);x\n-o\nmedia=A4\n");
  // Looked for in both places where a command run by the test could have created it: the working
  // directory and the test's own.
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists(dir_ / "pwned"));
}

TEST_F(PrinterTest, SpoolerMissingFromPathIsNotReady) {
  fs::create_directories(dir_ / "empty");
  ::setenv("PATH", (dir_ / "empty").c_str(), 1);
  const auto printer = makePrinter("lp", PrinterEncoding::utf8, startDir(), files);
  EXPECT_NE(printer->status(), printerReady);
  EXPECT_EQ(testing::errorNumberOf([&] { printer->printJob("x"); }), error::deviceUnavailable);
}

// A refused job says lp's first line of standard error, in the error and
// on the problem line of the next status (once: Retry hands the next job to
// lp again); without words, the exit status.
TEST_F(PrinterTest, SpoolerRefusingTheJobIsAPrinterErrorInItsOwnWords) {
  struct Case {
    const char* lp;
    std::string said;
    std::string problem;
  };
  // "lp: " is put in front only if the words lack it, and the second line, "more", is dropped. The
  // escape in the second case becomes a space next to the one already there, hence two spaces. In
  // the last case lp wrote its request line to standard output, which does not count as words, so
  // the error says nothing and the problem gives the exit status.
  const Case cases[] = {
      {"echo 'lp: The printer or class does not exist.' >&2; echo more >&2; exit 1",
       "lp: The printer or class does not exist.", "lp: The printer or class does not exist."},
      {"printf 'Unknown \\033[2Jqueue\\n' >&2; exit 1", "lp: Unknown  [2Jqueue",
       "lp: Unknown  [2Jqueue"},
      {"exit 1", "", "lp refused the job (exit status 1)"},
  };
  for (const Case& c : cases) {
    fakeSpooler(c.lp);
    const auto printer = makePrinter("lp:nosuch", PrinterEncoding::utf8, startDir(), files);
    // The refusal cannot be foreseen: lp is installed, so the printer is ready until a job has
    // been tried.
    EXPECT_EQ(printer->status(), printerReady) << c.lp;
    try {
      printer->printJob("x");
      ADD_FAILURE() << c.lp;
    } catch (const RunTimeError& refused) {
      EXPECT_EQ(refused.number(), error::printerError) << c.lp;
      EXPECT_EQ(refused.said(), c.said) << c.lp;
    }
    // The order of these four checks matters. The first status after the refusal reports it and
    // leaves its text for problem; the second status clears both, so a retry is not blocked by the
    // old refusal.
    EXPECT_NE(printer->status(), printerReady) << c.lp;
    EXPECT_EQ(printer->problem(), c.problem) << c.lp;
    EXPECT_EQ(printer->status(), printerReady) << c.lp;
    EXPECT_EQ(printer->problem(), "") << c.lp;
  }
}

TEST_F(PrinterTest, SpoolerThatStopsReadingDoesNotEndTheProgram) {
  const fs::path bin = dir_ / "bin";
  fs::create_directories(bin);
  // Not the usual fake, which reads all its input: this lp exits at once and leaves the pipe
  // without a reader.
  writeFile(bin / "lp", "#!/bin/sh\nexit 3\n");
  fs::permissions(bin / "lp", fs::perms::owner_all);
  ::setenv("PATH", bin.c_str(), 1);
  // Writing to such a pipe raises SIGPIPE, which ends a process by default. Coming back with a
  // printer error shows that the signal is held off and that lp's exit status 3 is still reported.
  // The job is 4 MiB, so it cannot simply fit in the pipe.
  const auto printer = makePrinter("lp", PrinterEncoding::utf8, startDir(), files);
  // far more than a pipe holds
  EXPECT_EQ(testing::errorNumberOf([&] { printer->printJob(std::string(4 << 20, 'x')); }),
            error::printerError);
}

// An lp that never ends is ended at the time limit and the job counts as
// timed out, whether the limit comes while the job is still going down the
// pipe (a job larger than the pipe holds) or while lp is awaited. The limit
// is 0 here, so the test waits for nothing; once printJob has returned the
// test process has no child left, so the hung lp was killed and reaped.
TEST_F(PrinterTest, SpoolerThatHangsIsEndedAtTheTimeLimit) {
  struct Case {
    const char* what;
    std::size_t jobSize;
  };
  // 1 MiB fills the pipe and blocks the writer, as sleep reads nothing; 100 bytes fit, so the
  // limit is met while waiting for lp to end.
  const Case cases[] = {{"limit while writing", 1 << 20}, {"limit while waiting", 100}};
  const fs::path bin = dir_ / "bin";
  fs::create_directories(bin);
  // With exec, sleep takes over the shell's process. Otherwise killing lp would end the shell
  // alone and leave the sleep running.
  writeFile(bin / "lp", "#!/bin/sh\nexec sleep 60\n");
  fs::permissions(bin / "lp", fs::perms::owner_all);
  ::setenv("PATH", (bin.string() + ":" + savedPath_).c_str(), 1);
  for (const Case& c : cases) {
    // Built directly because the time limit is an argument of this constructor; an empty name
    // means no particular queue.
    SpoolerPrinter printer("", PrinterEncoding::utf8, files, std::chrono::milliseconds(0));
    EXPECT_EQ(testing::errorNumberOf([&] { printer.printJob(std::string(c.jobSize, 'x')); }),
              error::deviceTimeout)
        << c.what;
    // waitpid would return 0 for a child still running and its number for one ended but not
    // reaped. Only -1 with ECHILD means that no child is left.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << c.what;
    EXPECT_EQ(errno, ECHILD) << c.what;
  }
}

}  // namespace
}  // namespace tallix::platform
