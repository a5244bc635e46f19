// The one runner of other programs (lp, sendmail): the words reach the
// program as they are, the input whole, the first line of its standard
// error comes back, and a program that stops reading, ends by a signal,
// leaves something running that holds its pipes or cannot be found is
// told as such. The lp runs are tested with the printer, the sendmail runs
// with the mail.

#include "platform/program_run.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/scratch_directory.h"

namespace tallix::platform {
namespace {

using std::chrono::milliseconds;

// Ten seconds that a sound run never reaches; a run that wrongly waits for
// the limit ends there and says so.
constexpr milliseconds limit{10000};

class ProgramRunTest : public ::testing::Test {
 protected:
  // A shell script of the scratch directory, run as a program of its own.
  std::string script(const std::string& name, const std::string& body) {
    dir_.write(name, "#!/bin/sh\n" + body + "\n");
    ::chmod(dir_.file(name).c_str(), 0700);
    return dir_.file(name);
  }

  testing::ScratchDirectory dir_;
  SystemFileSystem files;
};

TEST_F(ProgramRunTest, WordsAndInputReachTheProgramAsTheyAre) {
  // More than a pipe holds, with much said on standard error before any of
  // it is read: the runner takes both at once.
  const std::string input(1 << 20, 'x');
  const std::string program =
      script("echo",
             "printf '%s\\n' \"$@\" > argv\n"
             "echo 'the first line' >&2; head -c 300000 /dev/zero | tr '\\0' e >&2\n"
             "cat > stdin\nexit 3");
  const ProgramRun run =
      runProgram(files, {program, "-t", "$(touch pwned); x", "two words"}, input, limit);
  EXPECT_TRUE(run.started);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_EQ(run.inputFailure, 0);
  EXPECT_FALSE(run.succeeded());
  EXPECT_EQ(run.errorLine, "the first line");
  EXPECT_EQ(dir_.text("argv"), "-t\n$(touch pwned); x\ntwo words\n");
  EXPECT_EQ(dir_.text("stdin"), input);
  EXPECT_FALSE(std::filesystem::exists(dir_.file("pwned")));
}

TEST_F(ProgramRunTest, HowTheProgramEndedIsTold) {
  struct Case {
    const char* what;
    std::string body;
    std::size_t inputSize;
    int exitStatus;
    int signal;
    int inputFailure;
    const char* errorLine;
  };
  const Case cases[] = {
      {"all taken", "cat >/dev/null; printf 'fine\\r\\n' >&2", 100, 0, 0, 0, "fine"},
      // Not all of the input read, whatever its exit status says.
      {"stops reading", "exit 0", 1 << 20, 0, 0, EPIPE, ""},
      {"ended by a signal", "cat >/dev/null; echo going >&2; kill -TERM $$", 10, 128 + SIGTERM,
       SIGTERM, 0, "going"},
      // Something it leaves running holds its standard error: the run ends
      // with the program, not at the time limit.
      {"leaves a program running", "cat >/dev/null; sleep 30 & echo $! > left; exit 0", 10, 0, 0, 0,
       ""},
  };
  for (const Case& c : cases) {
    const ProgramRun run =
        runProgram(files, {script("p", c.body)}, std::string(c.inputSize, 'x'), limit);
    EXPECT_TRUE(run.started) << c.what;
    EXPECT_FALSE(run.timedOut) << c.what;
    EXPECT_EQ(run.exitStatus, c.exitStatus) << c.what;
    EXPECT_EQ(run.signal, c.signal) << c.what;
    EXPECT_EQ(run.inputFailure, c.inputFailure) << c.what;
    EXPECT_EQ(run.succeeded(), c.exitStatus == 0 && c.inputFailure == 0) << c.what;
    EXPECT_EQ(run.errorLine, c.errorLine) << c.what;
  }
  if (const std::string left = dir_.text("left"); !left.empty()) {
    ::kill(std::stoi(left), SIGKILL);
  }
}

TEST_F(ProgramRunTest, AProgramThatCannotBeRunIsNotStarted) {
  dir_.write("unrunnable", "#!/bin/sh\n");
  ::chmod(dir_.file("unrunnable").c_str(), 0600);
  struct Case {
    std::vector<std::string> arguments;
    int failure;
    std::string problem;
  };
  const Case cases[] = {
      {{"tallix-no-such-program", "-t"},
       ENOENT,
       "tallix-no-such-program: No such file or directory"},
      {{dir_.file("missing")}, ENOENT, dir_.file("missing") + ": No such file or directory"},
      {{dir_.file("unrunnable")}, EACCES, dir_.file("unrunnable") + ": Permission denied"},
      {{}, ENOENT, "no program to run"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = runProgram(files, c.arguments, "input", limit);
    EXPECT_FALSE(run.started) << c.problem;
    EXPECT_FALSE(run.succeeded()) << c.problem;
    EXPECT_EQ(run.failure, c.failure) << c.problem;
    EXPECT_EQ(run.problem, c.problem);
  }
}

}  // namespace
}  // namespace tallix::platform
