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

}  // namespace
}  // namespace tallix::screens
