// Printing through the whole program: the Print menu's commands after a
// league file is loaded, and the printer's failures ending in the recovery.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/session.h"
#include "league/league_file.h"
#include "platform/printer_destination.h"
#include "reports/recap_sheet.h"
#include "reports/standings_report.h"

namespace tallix::shell {
namespace {

namespace fs = std::filesystem;

class PrintingTest : public ProgramTest {
 protected:
  PrintingTest() {
    const char* path = std::getenv("PATH");
    savedPath_ = path != nullptr ? path : "";
  }
  ~PrintingTest() override { ::setenv("PATH", savedPath_.c_str(), 1); }

  // Puts an lp first on PATH that runs the shell commands given.
  void fakeSpooler(const std::string& commands) {
    fs::create_directories(dir.path() / "bin");
    dir.write("bin/lp", "#!/bin/sh\n" + commands + "\n");
    fs::permissions(dir.path() / "bin/lp", fs::perms::owner_all);
    ::setenv("PATH", (dir.path().string() + "/bin:" + savedPath_).c_str(), 1);
  }

  std::string savedPath_;
};

TEST_F(PrintingTest, TheLoadedWeekIsPrintedFromThePrintMenu) {
  fs::copy_file(leagueFixturePath, dir.path() / "05MAR02.TLX");
  league::League week;
  league::parseLeagueFile(readBytes(leagueFixturePath), week);
  reports::prepareStandings(week);

  Session run;
  run.app->league.helpPanelOn = 0;
  run.start(std::string(pastTitle) + std::string(loadFirstFile) + "{Esc}PS{Enter}{Enter}" +
            "{Esc}PR{Enter}{Enter}");
  ASSERT_EQ(run.printer.jobCount(), 2);
  EXPECT_EQ(run.printer.jobs()[0], reports::standingsPage(week).text());
  EXPECT_EQ(run.printer.jobs()[1], reports::recapPage(week).text());
  // Back at the menu, on the last choice.
  EXPECT_EQ(run.shown(2), menuBar);
  EXPECT_TRUE(run.shows("Recap sheet"));
  EXPECT_FALSE(run.shows("Printing"));
}

// The printer's failures reach the one recovery: the message, then the menu.
TEST_F(PrintingTest, PrinterFailuresEndInTheRecovery) {
  dir.write("INVOICE.TXT", "Dues, \"paid\"\r\n");
  struct Failure {
    const char* what;
    std::string spooler;  // the fake lp's commands, or "" for an unusable file
    const char* answers;
    const char* message;
  };
  const Failure failures[] = {
      {"a file that cannot be opened, ignored", "", "{Enter}i{Enter}", "Device Unavailable"},
      {"a spooler that refuses the job", "cat > /dev/null; exit 1", "{Enter}", "Printer Error"},
      {"a spooler that says why",
       "cat > /dev/null; echo 'lp: The printer or class does not exist.' >&2; exit 1", "{Enter}",
       "Printer Error: lp: The printer or class does not exist."},
      {"a spooler that hangs", "exec sleep 60", "{Enter}", "Device Timeout"},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.what);
    std::unique_ptr<platform::Printer> destination;
    if (f.spooler.empty()) {
      destination = std::make_unique<platform::FilePrinter>(dir.file("nowhere/PRINTER.TXT"),
                                                            platform::PrinterEncoding::utf8, files);
    } else {
      fakeSpooler(f.spooler);
      destination = std::make_unique<platform::SpoolerPrinter>(
          "", platform::PrinterEncoding::utf8, files, std::chrono::milliseconds(300));
    }
    Session run;
    run.app->league.helpPanelOn = 0;
    run.printer.sendTo(*destination);
    run.start(std::string(pastTitle) + "PI{Enter}" + f.answers);
    EXPECT_EQ(run.shown(11), messageBoxLine(f.message));
    EXPECT_EQ(run.app->tk.windows.windowCount(), 3);  // desktop, message, "Press any key"
    EXPECT_EQ(run.printer.jobCount(), 0);
  }
}

}  // namespace
}  // namespace tallix::shell
