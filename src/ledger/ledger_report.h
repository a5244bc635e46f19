#pragma once
// The treasurer's report to a week, every form built from the same
// accounts, as the standings are from their figures: arrears by team and
// bowler (and the subs), what each part of the fee collected and paid out
// and its balance, and the payouts and expenses one by one. As text (the
// printed page), CSV, PDF and HTML. The prize-fund statement at the end of
// the season is a page of its own. A treasurer's page is a private print:
// the league site never shows money.

#include <optional>
#include <string>
#include <vector>

#include "ledger/book.h"
#include "ledger/book_arithmetic.h"
#include "platform/paper.h"
#include "reports/csv_tables.h"
#include "reports/report_page.h"
#include "season/season.h"

namespace tallix::ledger {

struct LedgerReport {
  std::string leagueName;              // code page 437
  std::vector<std::string> teamNames;  // 1..; [0] unused, code page 437
  std::string seasonName;
  int toWeek = 0;
  FeeSettings settings;
  Accounts accounts;
  std::vector<PartAccount> parts;
  std::vector<Entry> paidOut;
  std::vector<int> missingWeeks;  // weeks up to toWeek without a week file: no fee counted
};

// The report to week toWeek (the season's latest week when none is given).
LedgerReport ledgerReport(const season::Season& season, const BookSeason& bookSeason,
                          const FeeSettings& settings, const std::vector<Entry>& entries,
                          std::optional<int> toWeek);

// "Lanes 11.00, Prize fund 3.00, League 1.00"
std::string feeText(const FeeSettings& settings);
// "Team 3", "Ann Lee (team 3)", "Sue Sub (sub 2)", or the name alone.
std::string partyText(const Party& party, const std::vector<std::string>& teamNames);

reports::ReportPage ledgerPage(const LedgerReport& report);

// The CSV heading row.
inline constexpr std::string_view ledgerCsvHeading =
    "Line,Team,Team name,Name,Weeks owed,Weeks paid,Owed,Paid,Arrears,Collected,Paid out,Balance";
// One table: a row per bowler, team and sub ("bowler", "team", "sub"), the
// whole league ("all"), then a row per part of the fee ("part") and their
// total ("parts"); each fills the columns it has.
std::string ledgerCsv(const LedgerReport& report);
std::string ledgerPdf(const LedgerReport& report, platform::Paper paper);
std::string ledgerHtml(const LedgerReport& report);

enum class LedgerFormat { text, csv, pdf, html };
// The report's bytes in a form; the text as scripts take it (UTF-8, LF line
// ends), the CSV with its mark as `mark` says. Throws RunTimeError as the
// PDF writer does.
std::string ledgerOutput(const LedgerReport& report, LedgerFormat format, platform::Paper paper,
                         reports::CsvMark mark = reports::CsvMark::byteOrderMark);

// The prize-fund statement as a printed page: the fund collected, each
// payout (a prorated share with its weeks), what is left.
reports::ReportPage prizeStatementPage(const PrizeStatement& statement,
                                       const std::string& leagueName,
                                       const std::vector<std::string>& teamNames);

// The statement as a document to keep: the page as PDF, a table as HTML,
// one CSV table's records (a row for what was collected, one per payout,
// then what was paid out and what is left; reports::csvFile makes them a
// file).
inline constexpr std::string_view prizeStatementCsvHeading =
    "Line,No.,Date,Paid to,Share,Weeks paid,Season weeks,Amount,Note";
std::string prizeStatementPdf(const PrizeStatement& statement, const std::string& leagueName,
                              const std::vector<std::string>& teamNames, platform::Paper paper);
std::string prizeStatementHtml(const PrizeStatement& statement, const std::string& leagueName,
                               const std::vector<std::string>& teamNames);
std::string prizeStatementCsv(const PrizeStatement& statement,
                              const std::vector<std::string>& teamNames);

}  // namespace tallix::ledger
