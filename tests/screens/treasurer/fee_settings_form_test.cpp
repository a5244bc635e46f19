// Treasurer, Fee settings: a new book started from the form, Esc that
// leaves no book, entries refused where they are typed and settings the
// book refuses, and the questions before a season or a fee changes.

#include "screens/treasurer/fee_settings_form.h"

#include <filesystem>

#include "platform/directory_lock.h"
#include "screens/treasurer/treasurer_fixture.h"

namespace tallix::screens {
namespace {

using ledger::FeeSettings;

// The fee of three parts typed into a new form, and the question answered.
constexpr std::string_view typedFee =
    "{Enter}25{Enter}{Enter}"
    "Lanes{Enter}11{Enter}{Enter}Prize fund{Enter}3{Enter}Y{Enter}League{Enter}1{Enter}{Enter}"
    "{Enter}";

class FeeSettingsTest : public TreasurerTest {};

TEST_F(FeeSettingsTest, TheFirstSettingsStartTheBook) {
  type(std::string(typedFee) + "Y{Enter}");
  editFeeSettings(screen);
  EXPECT_EQ(windows(), 1);
  ASSERT_TRUE(std::filesystem::exists(dir.file("LEDGER.DB")));
  ledger::Book book = openBook(ledger::BookAccess::read);
  EXPECT_EQ(book.season()->name, "1988-89");  // the season of 1 March 1989
  const FeeSettings expected{
      {{"Lanes", 1100, false}, {"Prize Fund", 300, true}, {"League", 100, false}}, 25, true};
  EXPECT_EQ(book.feeSettings(), expected);
  // The form as it stood at the question: amounts with their cents, the fee.
  const std::string partLine = "      ║ 2  Prize Fund                  3.00         Y ";
  EXPECT_EQ(rowShowing("Prize Fund").substr(0, partLine.size()), partLine);
  EXPECT_TRUE(showed("The fee a week: 15.00"));
}

// Esc in a field or at the question: no book is made.
TEST_F(FeeSettingsTest, EscLeavesNoBook) {
  for (const std::string& keys : {std::string("{Enter}25{Esc}"), std::string(typedFee) + "{Esc}"}) {
    type(keys);
    editFeeSettings(screen);
    EXPECT_EQ(windows(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("LEDGER.DB"))) << keys;
  }
}

// A data directory this copy holds no lock on (none can be made there) gets
// no book: a second copy could be posting beside it.
TEST_F(FeeSettingsTest, NoBookWhereTheDataDirectoryIsNotHeld) {
  platform::RunLocks locks(files);  // takes no directory
  screen.locks = &locks;
  type(std::string(typedFee) + "Y{Enter}{Enter}");
  editFeeSettings(screen);
  EXPECT_TRUE(showed("holds: TALLIX.LCK cannot be made here."));
  EXPECT_EQ(windows(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("LEDGER.DB")));
}

// Each refused entry sounds the tone, says why and is typed again; settings
// the book would refuse are not kept.
TEST_F(FeeSettingsTest, WhatIsRefusedIsSaidAndTypedAgain) {
  const struct {
    const char* keys;
    const char* says;
  } cases[] = {
      {"{Enter}0{Enter}", "A season is 1 to 99 weeks"},
      {"{Enter}25{Enter}{Enter}Lanes{Enter}1.234{Enter}",
       "An amount is like 15 or 15.50, at most 1000000.00"},
      {"{Enter}25{Enter}{Enter}Lanes{Enter}11{Enter}Y{Enter}Fund{Enter}3{Enter}Y{Enter}",
       "Only one part is the prize fund"},
      {"{Enter}25{Enter}X{Enter}", "Type Y or N"},
      {"{Enter}25{Enter}{Enter}Lanes{Enter}0{Enter}{Enter}{Enter}Y{Enter}",
       "Not kept: the fee is 0"},
      {"{Enter}25{Enter}{Enter}{Enter}Y{Enter}", "Not kept: the fee has no parts"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    const long before = tones();
    console.shown.clear();
    type(std::string(c.keys) + "{Esc}");
    editFeeSettings(screen);
    EXPECT_EQ(tones(), before + 1);
    EXPECT_TRUE(showed(c.says));
    EXPECT_FALSE(std::filesystem::exists(dir.file("LEDGER.DB")));
  }
}

// In a book with entries: a new fee counts for every week, so it is asked
// (N goes back to the form, Esc then keeps the old); a season of another
// name is started only on its own Y, last season's entries kept apart.
TEST_F(FeeSettingsTest, AFeeOrASeasonChangedIsAskedFirst) {
  {
    ledger::Book book = startBook();
    book.post(ledger::testing::cashEntry(ledger::EntryKind::payment,
                                         ledger::Party::bowler(1, 2, "Bob"), 1, 1500));
  }
  const std::string lanesTo12 = "{Enter}{Enter}{Enter}{Enter}12{Enter}{PgDn}Y{Enter}";
  type(lanesTo12 + "N{Enter}{Esc}");
  editFeeSettings(screen);
  EXPECT_TRUE(showed("Every week's fee becomes 16.00 (Y/N)?"));
  EXPECT_EQ(openBook().feeSettings(), fees());

  type(lanesTo12 + "Y{Enter}");
  editFeeSettings(screen);
  FeeSettings raised = fees();
  raised.parts[0].cents = 1200;
  EXPECT_EQ(openBook().feeSettings(), raised);

  // Settings as they were: nothing more is written.
  const std::string before = dir.text("LEDGER.DB");
  type("{PgDn}Y{Enter}");
  editFeeSettings(screen);
  EXPECT_EQ(dir.text("LEDGER.DB"), before);

  type("1989-90{PgDn}Y{Enter}N{Enter}{Esc}");
  editFeeSettings(screen);
  EXPECT_TRUE(showed("Start the season 1989-90 in the book (Y/N)?"));
  EXPECT_EQ(openBook().season()->name, "1988-89");
  type("1989-90{PgDn}Y{Enter}Y{Enter}");
  editFeeSettings(screen);
  ledger::Book book = openBook();
  EXPECT_EQ(book.season()->name, "1989-90");
  EXPECT_TRUE(book.entries().empty());
  EXPECT_EQ(book.feeSettings(), raised);
  EXPECT_EQ(windows(), 1);
}

}  // namespace
}  // namespace tallix::screens
