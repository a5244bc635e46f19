#pragma once
// The treasurer's screens on a headless machine, in a fresh data directory
// holding the small season of tests/ledger (two teams of two and a sub over
// three weeks: Ann leaves after week 2 and Cy takes her place) and, where a
// test asks, its book with the season's fee settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ledger/book.h"
#include "ledger/ledger_season.h"
#include "screens/printing/print_fixture.h"

namespace tallix::screens {

class TreasurerTest : public PrintTest {
 protected:
  TreasurerTest() { ledger::testing::writeCashSeason(dir.dir()); }

  static ledger::FeeSettings fees() { return ledger::testing::cashFees(); }
  ledger::Book openBook(ledger::BookAccess access = ledger::BookAccess::write) {
    return ledger::Book::open(dir.file("LEDGER.DB"), access, files, clock);
  }
  // A book of the season 1988-89 with the fees and nothing posted.
  ledger::Book startBook() {
    ledger::Book book = openBook();
    book.startSeason("1988-89", fees());
    return book;
  }
  std::vector<ledger::Entry> entries() { return openBook(ledger::BookAccess::read).entries(); }

  // Whether the screen showed the text at any key wait.
  bool showed(const std::string& text) const {
    for (const platform::CellScreen& shown : console.shown) {
      for (int r = 1; r <= platform::screenRows; ++r) {
        if (platform::rowText(shown, r).find(text) != std::string::npos) return true;
      }
    }
    return false;
  }
  // The row holding the text at the last key wait that showed it.
  std::string rowShowing(const std::string& text) const {
    for (auto it = console.shown.rbegin(); it != console.shown.rend(); ++it) {
      const platform::CellScreen& shown = *it;
      for (int r = 1; r <= platform::screenRows; ++r) {
        const std::string row = platform::rowText(shown, r);
        if (row.find(text) != std::string::npos) return row;
      }
    }
    return {};
  }
  // Closes what a run cut short left open, down to the desktop.
  void closeWindows() {
    while (tk.windows.windowCount() > 1) tk.windows.closeWindow();
  }
};

}  // namespace tallix::screens
