/*
 * Turns a season's week files and book entries into a treasurer's report, and a prize-fund
 * statement into its printable forms. ledgerReport gathers the figures once, cut at a single week,
 * and the output functions then just lay them out. The PDF and the plain text both come from the
 * page ledgerPage builds, while CSV and HTML are written separately from the same report, so a new
 * figure has to be added in three places. The prize statement follows the same pattern with its
 * page, PDF, HTML and CSV. Team names travel as a vector indexed by team number, with an empty
 * entry at 0.
 */
#include "ledger/ledger_report.h"

#include <algorithm>
#include <set>

#include "platform/cp437.h"
#include "platform/print_job.h"
#include "reports/csv_tables.h"
#include "reports/html_document.h"
#include "reports/html_writer.h"
#include "reports/pdf_document.h"
#include "reports/report_output.h"

namespace tallix::ledger {
namespace {

using reports::Html;
using reports::ReportPage;

// Characters of a label before the figures begin. A person's label starts at column 3 and so ends
// by column 36, which leaves columns 37 to 40 for the weeks owed.
constexpr std::size_t kNameWidth = 34;

// Columns of the arrears and the parts: the last column of each amount.
constexpr int kWeeksOwedEnd = 40;
constexpr int kWeeksPaidEnd = 46;
// This column and the next two serve both the arrears and the parts tables. The headings give
// start columns by hand, so they must move with these: "Collected" starts at 49 and its 9 letters
// end at 57.
constexpr int kOwedEnd = 57;
constexpr int kPaidEnd = 68;
constexpr int kArrearsEnd = 79;

// Right-aligns by working back from the last column: a five-character amount ending at column 79
// starts at 75. The size is cast to int before subtracting, since an unsigned result would wrap
// instead of going below zero; a text too long for its place starts at column 1.
void atRight(ReportPage& page, int lastColumn, const std::string& text) {
  page.at(std::max(1, lastColumn - static_cast<int>(text.size()) + 1), text);
}

// Returns an empty string for a team number outside the list, which happens for every team when
// the season has no week files. A negative number becomes a huge index and ends up there too.
std::string teamName(const LedgerReport& report, int team) {
  const auto index = static_cast<std::size_t>(team);
  return index < report.teamNames.size() ? report.teamNames[index] : std::string();
}

std::string weeksHeading(const LedgerReport& report) {
  return "to week " + std::to_string(report.toWeek);
}

// Prints one person's figures under the arrears headings. The label is cut by bytes, which is by
// characters here because the texts are code page 437, one byte each.
void accountLine(ReportPage& page, const std::string& label, const PersonAccount& account) {
  page.at(3, label.substr(0, kNameWidth));
  atRight(page, kWeeksOwedEnd, std::to_string(account.weeksOwed));
  atRight(page, kWeeksPaidEnd, std::to_string(account.weeksPaid));
  atRight(page, kOwedEnd, centsText(account.owed));
  atRight(page, kPaidEnd, centsText(account.paid));
  atRight(page, kArrearsEnd, centsText(account.arrears()));
  page.endLine();
}

// A line of three amounts without the weeks columns, for teams and totals. At column 1 the label
// may be two characters longer than a person's and still end at column 36, like the indented ones.
void amountsLine(ReportPage& page, int column, const std::string& label, Cents owed, Cents paid,
                 Cents arrears) {
  page.at(column, label.substr(0, kNameWidth + 2));
  atRight(page, kOwedEnd, centsText(owed));
  atRight(page, kPaidEnd, centsText(paid));
  atRight(page, kArrearsEnd, centsText(arrears));
  page.endLine();
}

// Gives the number with the name after it, or the number alone when the name is not known, so that
// a team can still be told from the others.
std::string teamLabel(const LedgerReport& report, int team) {
  const std::string name = teamName(report, team);
  return std::to_string(team) + (name.empty() ? "" : " " + name);
}

void arrearsBlock(ReportPage& page, const LedgerReport& report) {
  page.at(1, "Arrears by team and bowler, " + weeksHeading(report));
  page.keepWithNext();
  page.endLine();
  // The start columns are chosen so that the figures' headings end where the figures do: "Weeks"
  // at 36 ends at 40, "Arrears" at 73 ends at 79.
  page.headingLine({{1, "Team / Bowler"},
                    {36, "Weeks"},
                    {43, "Paid"},
                    {54, "Owed"},
                    {65, "Paid"},
                    {73, "Arrears"}});
  for (const TeamAccount& team : report.accounts.teams) {
    // The team's sums come first, as the heading of its block, and its bowlers follow indented
    // under it.
    amountsLine(page, 1, teamLabel(report, team.team), team.owed(), team.paid(), team.arrears());
    page.keepWithNext();
    for (const PersonAccount& bowler : team.bowlers) {
      accountLine(page, bowler.party.name, bowler);
      page.keepWithNext();
    }
    // Money paid in the team's own name belongs to no bowler's line, so it gets a line of its own,
    // with the credit added when there is one. Neither is mentioned when it is zero.
    if (team.teamPaid != 0) {
      page.at(3, "Paid by the team " + centsText(team.teamPaid) +
                     (team.credit != 0 ? ", in credit " + centsText(team.credit) : ""));
      page.endLine();
    }
    page.endLine();
  }
  if (!report.accounts.subs.empty()) {
    page.at(1, "Subs");
    page.keepWithNext();
    page.endLine();
    for (const PersonAccount& sub : report.accounts.subs) {
      // Subs are listed by roster number and name. The HTML report labels them through partyText
      // instead, with the number after the name.
      accountLine(page, std::to_string(sub.party.sub) + " " + sub.party.name, sub);
    }
    page.endLine();
  }
  page.ruleLine();
  // The totals come from the accounts themselves and are not added up from the printed lines, so
  // cutting or leaving out a line cannot change them.
  amountsLine(page, 1, "All teams and subs", report.accounts.owed(), report.accounts.paid(),
              report.accounts.arrears());
  // Tells the reader why the amounts owed may be lower than expected. Weeks 3 and 5 missing are
  // joined as "3, 5", with the plural in the text before them.
  if (!report.missingWeeks.empty()) {
    std::string weeks;
    for (const int week : report.missingWeeks) {
      weeks += (weeks.empty() ? "" : ", ") + std::to_string(week);
    }
    page.at(1, "No week file for week" + std::string(report.missingWeeks.size() > 1 ? "s " : " ") +
                   weeks + ": no fee is counted for it");
    page.endLine();
  }
  page.endLine();
}

// Shows for each part of the fee what came in, what went out and what remains, under the same
// three amount columns as the arrears.
void partsBlock(ReportPage& page, const LedgerReport& report) {
  page.at(1, "The fee's parts, " + weeksHeading(report));
  page.keepWithNext();
  page.endLine();
  page.headingLine({{1, "Part"}, {49, "Collected"}, {61, "Paid out"}, {73, "Balance"}});
  Cents collected = 0;
  Cents paidOut = 0;
  for (const PartAccount& part : report.parts) {
    page.at(1, part.name + (part.prizeFund ? " (prize fund)" : ""));
    atRight(page, kOwedEnd, centsText(part.collected));
    atRight(page, kPaidEnd, centsText(part.paidOut));
    atRight(page, kArrearsEnd, centsText(part.balance()));
    page.endLine();
    collected += part.collected;
    paidOut += part.paidOut;
  }
  page.ruleLine();
  // The overall balance is worked out from the two running sums. Parts with 900 and 500 cents
  // collected and 400 and 0 paid out give 1400, 400 and a balance of 1000.
  amountsLine(page, 1, "All parts", collected, paidOut, collected - paidOut);
  page.endLine();
}

void paidOutBlock(ReportPage& page, const LedgerReport& report) {
  page.at(1, "Paid out, " + weeksHeading(report));
  page.keepWithNext();
  page.endLine();
  // With nothing paid out the block says so and stops before the headings, so no empty table is
  // printed.
  if (report.paidOut.empty()) {
    page.at(3, "Nothing");
    page.endLine();
    return;
  }
  page.headingLine({{1, "No."}, {7, "Date"}, {18, "Wk"}, {22, "To"}, {50, "From"}, {74, "Amount"}});
  for (const Entry& entry : report.paidOut) {
    atRight(page, 5, std::to_string(entry.id));
    page.at(7, entry.date);
    atRight(page, 19, std::to_string(entry.week));
    // The cuts keep neighbouring columns apart: 27 characters from column 22 end at 48, before
    // "From" at 50, and 18 from column 50 end at 67, which leaves room for the amount. A part name
    // may have 20 characters, so its last two can be lost here; the CSV and HTML forms give it
    // whole.
    page.at(22, partyText(entry.party, report.teamNames).substr(0, 27));
    page.at(50, entry.part.substr(0, 18));
    atRight(page, kArrearsEnd, centsText(entry.cents));
    page.endLine();
    // A note has no column in this table, so it goes on a line of its own under the payee.
    if (!entry.note.empty()) {
      page.at(22, entry.note);
      page.endLine();
    }
  }
}

std::string whole(int value) {
  return std::to_string(value);
}

// For the CSV forms, whose names and notes are held in code page 437 and must be converted field
// by field as the records are built.
std::string utf8(std::string_view cp437) {
  return platform::cp437ToUtf8(cp437);
}

// Writes one person's record of twelve fields. The last three belong to the fee's parts and stay
// empty here, so that people, teams and parts can share one heading. Team 0 means no team, as for
// a sub, and leaves the team number empty.
void csvAccount(std::string& out, const std::string& line, int team, const std::string& teamText,
                const std::string& name, const PersonAccount& account) {
  out += reports::csvRecord({line, team == 0 ? "" : whole(team), utf8(teamText), utf8(name),
                             whole(account.weeksOwed), whole(account.weeksPaid),
                             centsText(account.owed), centsText(account.paid),
                             centsText(account.arrears()), "", "", ""});
}

void htmlMoney(Html& html, Cents cents) {
  html.element("td", "n", centsText(cents));
}

}  // namespace

// Lists the parts in their order as name and amount, separated by commas; settings without parts
// give an empty string.
std::string feeText(const FeeSettings& settings) {
  std::string text;
  for (const FeePart& part : settings.parts) {
    text += (text.empty() ? "" : ", ") + part.name + " " + centsText(part.cents);
  }
  return text;
}

// Names a payer or payee for people to read. A team is known by its name alone, or as "Team 3"
// when the list has no name for it; a bowler and a sub carry their number in brackets, since names
// can repeat. Anyone else is just the name.
std::string partyText(const Party& party, const std::vector<std::string>& teamNames) {
  if (party.isTeam()) {
    const auto index = static_cast<std::size_t>(party.team);
    const std::string name = index < teamNames.size() ? teamNames[index] : std::string();
    return name.empty() ? "Team " + std::to_string(party.team) : name;
  }
  if (party.isBowler()) return party.name + " (team " + std::to_string(party.team) + ")";
  if (party.isSub()) return party.name + " (sub " + std::to_string(party.sub) + ")";
  return party.name;
}

// Builds the report that all the ledger's output forms read. Without toWeek it runs to the latest
// week found in either the week files or the entries. The week is settled first, because the
// missing weeks, accounts, parts and payouts are all cut at it.
LedgerReport ledgerReport(const season::Season& season, const BookSeason& bookSeason,
                          const FeeSettings& settings, const std::vector<Entry>& entries,
                          std::optional<int> toWeek) {
  LedgerReport report;
  report.seasonName = bookSeason.name;
  report.settings = settings;
  // An empty name at index 0 lets team numbers, which start at 1, index the list directly. It is
  // there even without week files, when the lookups fall back to the number.
  report.teamNames.emplace_back();
  // The league and team names come from the latest week's file; without week files the league name
  // stays empty and ledgerPage prints a general title.
  if (!season.weeks.empty()) {
    const league::League& latest = season.latest();
    report.leagueName = latest.leagueName;
    for (int t = 1; t <= latest.teamCount; ++t) report.teamNames.push_back(latest.teamNames[t]);
  }
  // Relies on the weeks being in ascending order, so that the last one has the highest number.
  // Entries are looked at too, as money may be posted for a week that has no file yet.
  int latestWeek = season.weeks.empty() ? 0 : season.weeks.back().number;
  for (const Entry& entry : entries) latestWeek = std::max(latestWeek, entry.week);
  // A week asked for is used as given, even beyond the latest one. Otherwise the result is at
  // least 1, so a new book with no files and no entries reports to week 1, not week 0.
  report.toWeek = toWeek.value_or(std::max(latestWeek, 1));
  std::set<int> present;
  for (const season::SeasonWeek& week : season.weeks) present.insert(week.number);
  const int lastFile = season.weeks.empty() ? 0 : season.weeks.back().number;
  // Only gaps before the last file count as missing; later weeks simply have no file yet. With
  // files for weeks 1, 2 and 4 and a report to week 6, just week 3 is listed.
  for (int week = 1; week <= std::min(report.toWeek, lastFile); ++week) {
    if (!present.contains(week)) report.missingWeeks.push_back(week);
  }
  // What is owed comes from the week files and the settings, what is paid from the entries. The
  // fee is one amount for the whole season to date: the settings passed in apply to past weeks as
  // well.
  report.accounts = accountsTo(report.toWeek, owedWeeks(season, settings), settings.fee(), entries);
  report.parts = partsTo(report.toWeek, settings, entries);
  report.paidOut = paidOutTo(report.toWeek, entries);
  return report;
}

// Lays out the whole report as one page object, which ledgerPdf and the text form of ledgerOutput
// both use, so those two cannot differ in content.
ReportPage ledgerPage(const LedgerReport& report) {
  ReportPage page;
  page.at(1, report.leagueName.empty() ? std::string("Treasurer's book") : report.leagueName);
  page.endLine();
  page.at(1, "Treasurer's book, season " + report.seasonName + ", " + weeksHeading(report));
  page.endLine();
  page.at(1, "Fee " + centsText(report.settings.fee()) + " a week: " + feeText(report.settings));
  page.endLine();
  page.endLine();
  arrearsBlock(page, report);
  partsBlock(page, report);
  paidOutBlock(page, report);
  page.close(false);
  return page;
}

// One table holds several kinds of record, told apart by the first field: bowler, team, sub, all,
// part and parts. Each record must keep the twelve fields of csvAccount in order, with empty ones
// where a figure does not apply. A reader summing a column has to pick one kind, because the team
// and total records repeat the bowlers' money.
std::string ledgerCsv(const LedgerReport& report) {
  std::string out(ledgerCsvHeading);
  out += "\r\n";
  for (const TeamAccount& team : report.accounts.teams) {
    const std::string name = teamName(report, team.team);
    for (const PersonAccount& bowler : team.bowlers) {
      csvAccount(out, "bowler", team.team, name, bowler.party.name, bowler);
    }
    out += reports::csvRecord({"team", whole(team.team), utf8(name), "", "", "",
                               centsText(team.owed()), centsText(team.paid()),
                               centsText(team.arrears()), "", "", ""});
  }
  for (const PersonAccount& sub : report.accounts.subs) {
    csvAccount(out, "sub", 0, "", sub.party.name, sub);
  }
  out += reports::csvRecord({"all", "", "", "", "", "", centsText(report.accounts.owed()),
                             centsText(report.accounts.paid()),
                             centsText(report.accounts.arrears()), "", "", ""});
  Cents collected = 0;
  Cents paidOut = 0;
  for (const PartAccount& part : report.parts) {
    // A part's name goes in the field that holds a person's name in the other records, and its
    // amounts in the last three fields.
    out += reports::csvRecord({"part", "", "", utf8(part.name), "", "", "", "", "",
                               centsText(part.collected), centsText(part.paidOut),
                               centsText(part.balance())});
    collected += part.collected;
    paidOut += part.paidOut;
  }
  out += reports::csvRecord({"parts", "", "", "", "", "", "", "", "", centsText(collected),
                             centsText(paidOut), centsText(collected - paidOut)});
  return out;
}

std::string ledgerPdf(const LedgerReport& report, platform::Paper paper) {
  return reports::pdfDocument(
      ledgerPage(report).printedLines(),
      {report.leagueName + "  Week " + std::to_string(report.toWeek), "Treasurer's book"}, paper);
}

std::string ledgerHtml(const LedgerReport& report) {
  Html html;
  reports::htmlDocumentStart(
      html, report.leagueName, "Treasurer's book, " + weeksHeading(report),
      "Treasurer's book, season " + report.seasonName + ", " + weeksHeading(report) + ". Fee " +
          centsText(report.settings.fee()) + " a week: " + feeText(report.settings));
  html.raw("<h2>Arrears by team and bowler</h2>\n");
  html.tableStart("ledger-arrears");
  html.headRow({{"Team / Bowler", false},
                {"Weeks owed", true},
                {"Weeks paid", true},
                {"Owed", true},
                {"Paid", true},
                {"Arrears", true}});
  html.raw("<tbody>\n");
  const auto personRow = [&](const std::string& label, const PersonAccount& account) {
    html.raw("<tr>");
    html.cell(label);
    html.figure(account.weeksOwed);
    html.figure(account.weeksPaid);
    htmlMoney(html, account.owed);
    htmlMoney(html, account.paid);
    htmlMoney(html, account.arrears());
    html.raw("</tr>\n");
  };
  // The two empty cells stand under the weeks columns, so that the label, the gap and three
  // amounts fill the table's six columns.
  const auto totalRow = [&](const std::string& label, Cents owed, Cents paid, Cents arrears) {
    html.raw("<tr class=\"team\"><th scope=\"row\">");
    html.text(label);
    html.raw("</th><td></td><td></td>");
    htmlMoney(html, owed);
    htmlMoney(html, paid);
    htmlMoney(html, arrears);
    html.raw("</tr>\n");
  };
  for (const TeamAccount& team : report.accounts.teams) {
    // As on the printed page, a team's sums stand above its bowlers and serve as their heading.
    totalRow(teamLabel(report, team.team), team.owed(), team.paid(), team.arrears());
    for (const PersonAccount& bowler : team.bowlers) personRow(bowler.party.name, bowler);
  }
  for (const PersonAccount& sub : report.accounts.subs) {
    personRow(partyText(sub.party, report.teamNames), sub);
  }
  totalRow("All teams and subs", report.accounts.owed(), report.accounts.paid(),
           report.accounts.arrears());
  html.raw("</tbody>\n");
  html.tableEnd();

  html.raw("<h2>The fee's parts</h2>\n");
  html.tableStart("ledger-parts");
  html.headRow({{"Part", false}, {"Collected", true}, {"Paid out", true}, {"Balance", true}});
  html.raw("<tbody>\n");
  for (const PartAccount& part : report.parts) {
    html.raw("<tr>");
    html.cell(part.name + (part.prizeFund ? " (prize fund)" : ""));
    htmlMoney(html, part.collected);
    htmlMoney(html, part.paidOut);
    htmlMoney(html, part.balance());
    html.raw("</tr>\n");
  }
  html.raw("</tbody>\n");
  html.tableEnd();

  html.raw("<h2>Paid out</h2>\n");
  html.tableStart("ledger-paid-out");
  html.headRow({{"No.", true},
                {"Date", false},
                {"Week", true},
                {"To", false},
                {"From", false},
                {"Amount", true},
                {"Note", false}});
  html.raw("<tbody>\n");
  for (const Entry& entry : report.paidOut) {
    html.raw("<tr>");
    // The conversion to double is exact for entry numbers up to 2 to the power 53.
    html.figure(static_cast<double>(entry.id));
    html.cell(entry.date);
    html.figure(entry.week);
    html.cell(partyText(entry.party, report.teamNames));
    html.cell(entry.part);
    htmlMoney(html, entry.cents);
    html.cell(entry.note);
    html.raw("</tr>\n");
  }
  html.raw("</tbody>\n");
  html.tableEnd();
  return reports::htmlDocumentEnd(html);
}

// Picks the form of the report. The paper matters just for PDF and the mark just for CSV; the
// other forms ignore them.
std::string ledgerOutput(const LedgerReport& report, LedgerFormat format, platform::Paper paper,
                         reports::CsvMark mark) {
  switch (format) {
    case LedgerFormat::csv:
      return reports::csvFile(ledgerCsv(report), mark);
    case LedgerFormat::pdf:
      return ledgerPdf(report, paper);
    case LedgerFormat::html:
      return ledgerHtml(report);
    // Text leaves the switch and is made below it, by printing the page into a job that encodes as
    // UTF-8 and taking its bytes.
    case LedgerFormat::text:
      break;
  }
  platform::PrintJob page(platform::PrinterEncoding::utf8);
  ledgerPage(report).printTo(page);
  return reports::scriptText(page.bytes());
}

// Reads from top to bottom as a sum: what was collected, each payout, then the total paid out and
// what is left. The statement brings its figures ready; nothing is added up here.
ReportPage prizeStatementPage(const PrizeStatement& statement, const std::string& leagueName,
                              const std::vector<std::string>& teamNames) {
  ReportPage page;
  page.at(1, leagueName);
  page.endLine();
  page.at(1, "Prize fund statement: " + statement.part);
  page.endLine();
  page.endLine();
  page.at(1, "Collected for the prize fund");
  atRight(page, kArrearsEnd, centsText(statement.collected));
  page.endLine();
  page.endLine();
  page.headingLine({{1, "No."}, {7, "Paid to"}, {49, "Share"}, {55, "Weeks paid"}, {74, "Amount"}});
  for (const Entry& payout : statement.payouts) {
    atRight(page, 5, std::to_string(payout.id));
    page.at(7, partyText(payout.party, teamNames).substr(0, 34));
    // Just a prorated payout has a whole share and weeks to show, for example "20 of 30"; for
    // others both columns stay blank. The amount is the one posted and is not worked out again
    // from the share.
    if (payout.prorated) {
      atRight(page, 53, centsText(payout.prorated->share));
      atRight(page, 64,
              std::to_string(payout.prorated->weeksPaid) + " of " +
                  std::to_string(statement.seasonWeeks));
    }
    atRight(page, kArrearsEnd, centsText(payout.cents));
    page.endLine();
    // The note takes its own line under the payee. At its full 60 characters it runs from column 7
    // to 66.
    if (!payout.note.empty()) {
      page.at(7, payout.note);
      page.endLine();
    }
  }
  page.ruleLine();
  page.at(1, "Paid out of the prize fund");
  atRight(page, kArrearsEnd, centsText(statement.paidOut));
  page.endLine();
  page.at(1, "Left in the prize fund");
  atRight(page, kArrearsEnd, centsText(statement.left()));
  page.endLine();
  page.close(false);
  return page;
}

std::string prizeStatementPdf(const PrizeStatement& statement, const std::string& leagueName,
                              const std::vector<std::string>& teamNames, platform::Paper paper) {
  return reports::pdfDocument(prizeStatementPage(statement, leagueName, teamNames).printedLines(),
                              {leagueName, "Prize fund statement"}, paper);
}

std::string prizeStatementHtml(const PrizeStatement& statement, const std::string& leagueName,
                               const std::vector<std::string>& teamNames) {
  Html html;
  reports::htmlDocumentStart(
      html, leagueName, "Prize fund statement",
      "Prize fund statement: " + statement.part + ", collected " + centsText(statement.collected));
  html.tableStart("prize-fund");
  html.headRow({{"No.", true},
                {"Date", false},
                {"Paid to", false},
                {"Share", true},
                {"Weeks paid", true},
                {"Amount", true},
                {"Note", false}});
  html.raw("<tbody>\n");
  for (const Entry& payout : statement.payouts) {
    html.raw("<tr>");
    html.figure(static_cast<double>(payout.id));
    html.cell(payout.date);
    html.cell(partyText(payout.party, teamNames));
    if (payout.prorated) {
      htmlMoney(html, payout.prorated->share);
      html.cell(whole(payout.prorated->weeksPaid) + " of " + whole(statement.seasonWeeks));
    } else {
      // Two empty cells replace the share and the weeks, so that the amount stays in its own
      // column.
      html.emptyCell();
      html.emptyCell();
    }
    htmlMoney(html, payout.cents);
    html.cell(payout.note);
    html.raw("</tr>\n");
  }
  // The label spans the five columns before the amount, and an empty cell fills the note column,
  // which makes up the table's seven.
  const auto totalRow = [&](const std::string& label, Cents cents) {
    html.raw("<tr class=\"team\"><th scope=\"row\" colspan=\"5\">");
    html.text(label);
    html.raw("</th>");
    htmlMoney(html, cents);
    html.raw("<td></td></tr>\n");
  };
  totalRow("Collected for the prize fund", statement.collected);
  totalRow("Paid out of the prize fund", statement.paidOut);
  totalRow("Left in the prize fund", statement.left());
  html.raw("</tbody>\n");
  html.tableEnd();
  return reports::htmlDocumentEnd(html);
}

// Writes the statement as records of nine fields whose first names the kind: collected, payout,
// paid out or left. The season's weeks are repeated in each record, so a payout's weeks paid can
// be read without looking at another line.
std::string prizeStatementCsv(const PrizeStatement& statement,
                              const std::vector<std::string>& teamNames) {
  std::string out(prizeStatementCsvHeading);
  out += "\r\n";
  // In a total the field that names the payee in a payout holds the name of the fee part, and the
  // fields for number, date, share, weeks paid and note are empty.
  const auto total = [&](const std::string& line, Cents cents) {
    out += reports::csvRecord({line, "", "", utf8(statement.part), "", "",
                               whole(statement.seasonWeeks), centsText(cents), ""});
  };
  total("collected", statement.collected);
  for (const Entry& payout : statement.payouts) {
    out += reports::csvRecord(
        {"payout", std::to_string(payout.id), payout.date, utf8(partyText(payout.party, teamNames)),
         payout.prorated ? centsText(payout.prorated->share) : "",
         payout.prorated ? whole(payout.prorated->weeksPaid) : "", whole(statement.seasonWeeks),
         centsText(payout.cents), utf8(payout.note)});
  }
  total("paid out", statement.paidOut);
  total("left", statement.left());
  return out;
}

}  // namespace tallix::ledger
