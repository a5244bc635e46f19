// A write of one of the program's files killed part way leaves its
// temporary beside the file, the file itself as it was; the next start takes
// the temporary away and nothing is left behind.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "shell/start_files.h"
#include "support/killed_writer.h"
#include "support/scratch_directory.h"

namespace tallix::shell {
namespace {

using testing::FileCall;

TEST(LeftTemporaries, AWriterKilledPartWayLeavesNothingOnceTheProgramStartsAgain) {
  const std::string bytes(64 * 1024, 'x');  // written in blocks: the kill finds it part way
  for (const char* name : {"TALLIX.RCV", "SCHEDULE.CSV", "LEAGUE.TXT", "LEDGER.DB", "05MAR02.TLX",
                           "TALLIX.MNU", "TALLIX.HLP"}) {
    SCOPED_TRACE(name);
    testing::ScratchDirectory dir;
    dir.write(name, "as it was");
    const pid_t killed = testing::killWriterAt(FileCall::write, 3, [&](auto& files) {
      platform::writeFileAtomically(files, dir.file(name), bytes);
    });
    ASSERT_NE(killed, 0);
    const std::string left = "." + std::string(name) + "." + std::to_string(killed) + "-0.tmp";
    EXPECT_EQ(dir.names(), (std::vector<std::string>{left, name}));

    platform::SystemFileSystem files;
    removeLeftTemporaries(dir.dir(), files);
    EXPECT_EQ(dir.names(), std::vector<std::string>{name});
    EXPECT_EQ(dir.text(name), "as it was");
  }
}

}  // namespace
}  // namespace tallix::shell
