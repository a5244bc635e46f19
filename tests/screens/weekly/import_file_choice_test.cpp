#include "screens/weekly/import_file_choice.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "screens_fixture.h"
#include "support/scratch_directory.h"

namespace tallix::screens {
namespace {

class ImportFileChoiceTest : public WeeklyScreenTest {
 protected:
  ImportFileChoiceTest() {
    dir_.write("NIGHT.CSV", "Team,Bowler,Game 1,Game 2,Game 3\r\n1,Ann Lee,150,160,170\r\n");
  }
  testing::ScratchDirectory dir_;
};

// A data directory that cannot be listed offers no file: the question is
// not asked and the night is typed, as in a directory without CSV files.
TEST_F(ImportFileChoiceTest, ADirectoryThatCannotBeListedOffersNoFile) {
  files.failCall(testing::FileCall::list, 1, EACCES);
  EXPECT_FALSE(chooseImportFile(screen, "Import scores from a file (Y/N)?", 1));
  EXPECT_TRUE(console.shown.empty());
  EXPECT_EQ(windows(), 1);

  type("{Enter}");  // N, as offered
  EXPECT_FALSE(chooseImportFile(screen, "Import scores from a file (Y/N)?", 1));
  EXPECT_EQ(waitsShowing("Import scores from a file (Y/N)?"), 1u);
}

// A night's scores may come from a lane system's export, whatever it calls
// it; the program's own files are never offered, and a roster is CSV.
TEST_F(ImportFileChoiceTest, TheFilesOfferedForANightAndForARoster) {
  for (const char* name : {"EXPORT.TXT", "LANES.TAB", "SCHEDULE.CSV", "LEAGUE.TXT", "PRINTER.TXT",
                           "INVOICE.TXT", "MAILSENT.TXT", "CONTACTS.CSV", "NOTES.DOC"}) {
    dir_.write(name, "x");
  }
  type("Y{Enter}{Esc}");
  EXPECT_FALSE(
      chooseImportFile(screen, "Import scores from a file (Y/N)?", 1, ImportFiles::scores));
  const std::string list = platform::screenDump(console.lastPresented());
  for (const char* offered : {"EXPORT.TXT", "LANES.TAB", "NIGHT.CSV"}) {
    EXPECT_NE(list.find(offered), std::string::npos) << offered;
  }
  for (const char* own :
       {"SCHEDULE", "LEAGUE", "PRINTER", "INVOICE", "MAILSENT", "CONTACTS", "NOTES"}) {
    EXPECT_EQ(list.find(own), std::string::npos) << own << list;
  }
  type("Y{Enter}{Esc}");
  EXPECT_FALSE(chooseImportFile(screen, "Import the roster from a file (Y/N)?", 1));
  const std::string csv = platform::screenDump(console.lastPresented());
  EXPECT_NE(csv.find("NIGHT.CSV"), std::string::npos);
  EXPECT_EQ(csv.find("EXPORT.TXT"), std::string::npos);
}

}  // namespace
}  // namespace tallix::screens
