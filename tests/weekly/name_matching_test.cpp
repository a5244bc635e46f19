/*
 * Checks the two helpers that compare typed names: foldedName brings spellings of a name to one
 * form, and nameDistance counts the letters to change between two names, up to a limit.
 */
#include "weekly/name_matching.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallix::weekly {
namespace {

TEST(NameMatching, FoldedNames) {
  struct Case {
    std::string name;
    std::string folded;
  };
  // Code page 437's accented letters: é, ñ; Ä, Ö, Ü, ß.
  const std::vector<Case> cases = {
      {"  Ann   LEE ", "ann lee"},   {"Jos\x82 Mu\xA4oz", "jose munoz"},
      {"\x8E\x99\x9A\xE1", "aouss"}, {"Smith, Bob", "smith- bob"},
      {"Smith- Bob", "smith- bob"},  {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(foldedName(c.name), c.folded) << c.name;
}

TEST(NameMatching, LettersToChange) {
  struct Case {
    const char* a;
    const char* b;
    int distance;
  };
  const std::vector<Case> cases = {
      {"ann lee", "ann lee", 0},
      {"ann lee", "an lee", 1},
      {"ann lee", "ann leee", 1},
      {"ann lee", "anne lea", 2},
      {"carl fox", "karl foxx", 2},
      {"jon smith", "jan smith", 1},
      {"ann lee", "bob ray", 3},
      {"al", "alexander", 3},
      {"", "ab", 2},
      {"ab", "ba", 2},
  };
  for (const auto& c : cases) {
    // The limit is 2, so a pair further apart comes back as 3, one past it: al needs seven more
    // letters to become alexander and still gives 3.
    EXPECT_EQ(nameDistance(c.a, c.b, 2), c.distance) << c.a << " / " << c.b;
    EXPECT_EQ(nameDistance(c.b, c.a, 2), c.distance) << c.b << " / " << c.a;
  }
}

}  // namespace
}  // namespace tallix::weekly
