/*
 * Runs an ArgumentScanner over fixed word lists and checks both its answers and how far it has
 * moved. A call that matches moves position() past the words it took; a call that does not match
 * leaves the position alone, so another can be tried on the same word.
 */
#include "shell/command_line/argument_scanner.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tallix::shell {
namespace {

// One word scanned for `--out`: whether it is the option, its value, and how
// many words that took.
TEST(ArgumentScanner, OptionsTakeTheirValueEitherWay) {
  struct Case {
    std::vector<std::string> args;
    bool matched;
    std::optional<std::string> value;
    std::size_t taken;
  };
  const Case cases[] = {
      {{"--out", "a.pdf", "x"}, true, "a.pdf", 2},
      {{"--out=a.pdf", "x"}, true, "a.pdf", 1},
      {{"--out=a=b"}, true, "a=b", 1},
      {{"--out="}, true, "", 1},
      {{"--out"}, true, std::nullopt, 1},  // the line ends: no value
      {{"--out", "--teams"}, true, "--teams", 2},
      {{"--output", "a.pdf"}, false, std::nullopt, 0},
      {{"--outa.pdf"}, false, std::nullopt, 0},
      {{"-out", "a.pdf"}, false, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    ArgumentScanner scan(c.args);
    EXPECT_EQ(scan.option("--out"), c.matched) << c.args[0];
    EXPECT_EQ(scan.position(), c.taken) << c.args[0];
    // After a failed match there is no option whose value could be asked for.
    if (c.matched) {
      EXPECT_EQ(scan.value(), c.value) << c.args[0];
    }
  }
}

TEST(ArgumentScanner, FlagsWordsAndTheRest) {
  const std::vector<std::string> args{"--teams", "--teams=1", "recap", "report", "-o", "x"};
  ArgumentScanner scan(args);
  EXPECT_FALSE(scan.flag("--team"));
  EXPECT_TRUE(scan.flag("--teams"));
  // The refused word stays in place, so the take() below still gets it whole.
  EXPECT_FALSE(scan.flag("--teams"));  // a flag takes no value
  EXPECT_EQ(scan.take(), "--teams=1");
  EXPECT_EQ(scan.word(), "recap");
  // word() looks without taking: two words are gone, and take() returns "recap" again.
  EXPECT_EQ(scan.position(), 2u);
  EXPECT_EQ(scan.take(), "recap");
  EXPECT_EQ(scan.rest(), (std::vector<std::string>{"report", "-o", "x"}));
  EXPECT_TRUE(scan.done());
  // rest() took "-o" with the others; at the end both calls answer false.
  EXPECT_FALSE(scan.flag("-o"));
  EXPECT_FALSE(scan.option("-o"));
}

}  // namespace
}  // namespace tallix::shell
