#include "basics/digest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallix::basics {
namespace {

// The published FNV-1a test values, and a change of one byte or of the
// length telling one file from another.
TEST(Digest, IsFnv1aOf64Bits) {
  struct Case {
    std::string bytes;
    std::string digest;
  };
  const std::vector<Case> cases = {
      {"", "cbf29ce484222325"},
      {"a", "af63dc4c8601ec8c"},
      {"foobar", "85944171f73967e8"},
      {std::string("\0", 1), "af63bd4c8601b7df"},
  };
  for (const auto& c : cases) EXPECT_EQ(digestText(c.bytes), c.digest) << c.bytes;
  EXPECT_NE(digestText("Team,Bowler\r\n1,Ann,150"), digestText("Team,Bowler\r\n1,Ann,151"));
  EXPECT_NE(digestText("150\r\n"), digestText("150\r\n\r\n"));
}

}  // namespace
}  // namespace tallix::basics
