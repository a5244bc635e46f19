/*
 * Checks the choice of paper size: the territory in a locale name decides between letter and A4, a
 * locale without a territory gives A4, and paperNamed() reads a size by name, answering nullopt
 * for one it does not know.
 */
#include "platform/paper.h"

#include <gtest/gtest.h>

namespace tallix::platform {
namespace {

TEST(PaperTest, FromTheLocaleAndTheOption) {
  EXPECT_EQ(paperForLocale("en_US.UTF-8"), Paper::letter);
  EXPECT_EQ(paperForLocale("fr_CA"), Paper::letter);
  EXPECT_EQ(paperForLocale("es_MX.utf8@euro"), Paper::letter);
  EXPECT_EQ(paperForLocale("en_GB.UTF-8"), Paper::a4);
  EXPECT_EQ(paperForLocale("de_DE"), Paper::a4);
  EXPECT_EQ(paperForLocale("C.UTF-8"), Paper::a4);
  EXPECT_EQ(paperForLocale("POSIX"), Paper::a4);
  // LC_ALL, then LC_PAPER, then LANG; an empty one does not count.
  EXPECT_EQ(defaultPaper("", "en_US.UTF-8", "de_DE.UTF-8"), Paper::letter);
  // de_DE ends the search even though it gives the same answer as no locale at all; en_US behind
  // it is not consulted.
  EXPECT_EQ(defaultPaper("de_DE", "en_US.UTF-8", nullptr), Paper::a4);
  EXPECT_EQ(defaultPaper(nullptr, nullptr, "en_PH"), Paper::letter);
  EXPECT_EQ(defaultPaper(nullptr, nullptr, nullptr), Paper::a4);
  EXPECT_EQ(paperNamed("Letter"), Paper::letter);
  EXPECT_EQ(paperNamed("A4"), Paper::a4);
  EXPECT_EQ(paperNamed("legal"), std::nullopt);
}

}  // namespace
}  // namespace tallix::platform
