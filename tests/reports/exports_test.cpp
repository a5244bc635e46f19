// The PDF, HTML and CSV forms of the reports, each read back by a real
// reader: poppler's pdftotext and pdfinfo, Python's html.parser and csv
// module (tests/reports/readers). The figures they give back are compared
// with the report's own figures and the PDF's lines with the printed page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/csv_reader.h"
#include "document_readers.h"
#include "league/league.h"
#include "league/unearned_points.h"
#include "platform/cp437.h"
#include "platform/print_job.h"
#include "reports/csv_tables.h"
#include "reports/html_document.h"
#include "reports/pdf_document.h"
#include "reports/recap_sheet.h"
#include "reports/report_data.h"
#include "reports/report_export.h"
#include "reports/standings_report.h"
#include "support/sample_leagues.h"
#include "support/sample_nights.h"

namespace tallix::reports {
namespace {

using league::League;
using platform::cp437ToUtf8;

using ExportsTest = DocumentsTest;

// A league whose texts hold what must survive every form: accents and box
// characters of code page 437, markup characters, commas and quotes.
League awkwardLeague() {
  // Starts from a small sample league of four teams and overwrites some of its texts, so the
  // figures stay those of the sample and the tests can name them outright.
  League league = testing::thursdayMixed();
  league.leagueName = "Caf\x82 \xC9\xCD\xCD\xBB Mixed";  // Café ╔══╗ Mixed
  // This name carries all of <, >, & and the double quote, so HTML must escape it and CSV must
  // double its quotes. It has no comma; the names of Di and Kim bring that in.
  league.teamNames[1] = "<b>Pins & \"Needles\"</b>";
  // The literal is cut after \x82 because a hex escape takes every hex digit that follows: written
  // in one piece, the "e" of "Renée" would become part of the escape.
  league.bowlerNames[1][1] =
      "Ren\x82"
      "e M\x81ller";  // Renée Müller
  league.bowlerNames[2][2] = "O'Hara, \"Di\"";
  league.subNames[3] = "Kim, King & Co";
  league.highNames[13] =
      "Ren\x82"
      "e M\x81ller";
  league.weekNumber = 11;
  return league;
}

TEST_F(ExportsTest, PdfIsThePrintedPageUnderSheetHeadings) {
  League league = awkwardLeague();
  prepareStandings(league);
  const std::string left =
      "Caf\xC3\xA9 \xE2\x95\x94\xE2\x95\x90\xE2\x95\x90\xE2\x95\x97 Mixed  "
      "Week 11  03-14-1991";
  const std::string standings = write(
      "standings.pdf", reportDocument(league, ReportKind::standings, DocumentForm::pdf, Paper::a4));
  expectPdfOfPage(standings, standingsPage(standingsReport(league), PageForm::sheets), Paper::a4,
                  left, "Standings");
  EXPECT_EQ(pdfInfo(standings, "Pages"), "1");
  EXPECT_EQ(pdfInfo(standings, "Page size"), "595.28 x 841.89 pts (A4)");
  EXPECT_NE(pdfInfo(standings, "Title").find("Caf\xC3\xA9"), std::string::npos);

  const std::string recap = write(
      "recap.pdf", reportDocument(league, ReportKind::recap, DocumentForm::pdf, Paper::letter));
  expectPdfOfPage(recap, recapPage(league), Paper::letter, left, "Recap");
  EXPECT_EQ(pdfInfo(recap, "Page size"), "612 x 792 pts (letter)");
}

// On the PDF's sheets each high-score block has its label (the men's and
// the women's in a mixed league) and a name longer than the printed page's
// 14 characters is whole; the printed page is as it was.
TEST_F(ExportsTest, PdfHighScoresAreLabelledWithWholeNames) {
  const std::string longName =
      "Les Quilles Dor\x82"
      "es";  // 18 characters
  for (const bool mixed : {true, false}) {
    League league = awkwardLeague();
    league.mixedLeague = mixed ? "Y" : "N";
    league.highNames[4] = longName;
    league.highScores[4] = 612;
    prepareStandings(league);
    const std::string pdf = write(
        "high.pdf", reportDocument(league, ReportKind::standings, DocumentForm::pdf, Paper::a4));
    std::vector<std::string> body;
    for (const Sheet& sheet : sheetsOfPdf(pdf)) {
      body.insert(body.end(), sheet.body.begin(), sheet.body.end());
    }
    const auto has = [&](const std::string& line) { return std::ranges::count(body, line); };
    EXPECT_EQ(has("Teams"), 1) << mixed;
    EXPECT_EQ(has("Men"), mixed ? 1 : 0);
    EXPECT_EQ(has("Women"), mixed ? 1 : 0);
    EXPECT_EQ(has("Bowlers"), mixed ? 0 : 1);
    EXPECT_EQ(std::ranges::count_if(body,
                                    [&](const std::string& line) {
                                      return line.ends_with(cp437ToUtf8(longName) +
                                                            std::string(8, ' ') + "612");
                                    }),
              1)
        << mixed;
    const std::string printed = standingsPage(league).text();
    EXPECT_EQ(printed.find(longName), std::string::npos);
    EXPECT_NE(printed.find(longName.substr(0, 14) + "  612"), std::string::npos);
  }
}

// A full league of 36 teams runs to several sheets on either paper, a team
// never split between two of them, and every sheet after the first starts
// with the column headings of the lines it goes on with.
TEST_F(ExportsTest, FullLeagueRunsToSeveralSheets) {
  League league = testing::fullLeague();
  prepareStandings(league);
  const ReportPage page = standingsPage(standingsReport(league), PageForm::sheets);
  const ReportPage recap = recapPage(league);
  for (const Paper paper : {Paper::a4, Paper::letter}) {
    const std::string pdf =
        write("full.pdf", reportDocument(league, ReportKind::standings, DocumentForm::pdf, paper));
    const std::size_t expected = sheetsOf(page.printedLines(), linesPerSheet(paper)).size();
    EXPECT_GE(expected, 4u);
    EXPECT_EQ(pdfInfo(pdf, "Pages"), std::to_string(expected));
    const std::vector<Sheet> sheets =
        expectPdfOfPage(pdf, page, paper, "Benchmark League  Week 0  03-14-1991", "Standings");
    for (std::size_t s = 1; s < sheets.size(); ++s) {
      ASSERT_GE(sheets[s].body.size(), 2u);
      const std::string& first = sheets[s].body[0];
      EXPECT_TRUE(first == "High Scores" ||
                  first.starts_with("Bowler's Name     Hdcp  Tpins Gms Ave  Bowler's Name"))
          << "sheet " << s + 1 << ": " << first;
      EXPECT_EQ(sheets[s].body[1], std::string(79, '='));
    }

    const std::string recapPdf =
        write("recap.pdf", reportDocument(league, ReportKind::recap, DocumentForm::pdf, paper));
    const std::vector<Sheet> recapSheets =
        expectPdfOfPage(recapPdf, recap, paper, "Benchmark League  Week 0  03-14-1991", "Recap");
    EXPECT_GE(recapSheets.size(), 2u);
    for (std::size_t s = 1; s < recapSheets.size(); ++s) {
      EXPECT_TRUE(recapSheets[s].body[0].starts_with("BOWLER                HNDCP  G1   G2   G3"))
          << "sheet " << s + 1 << ": " << recapSheets[s].body[0];
    }

    for (const Sheet& sheet : sheets) {
      // A pair of teams has its first and its sixth bowlers on one sheet.
      int first = 0;
      int sixth = 0;
      for (const std::string& line : sheet.body) {
        first += line.starts_with("Bowler ") && line.find("-1 ") < 12;
        sixth += line.starts_with("Bowler ") && line.find("-6 ") < 12;
      }
      EXPECT_EQ(first, sixth) << platform::paperName(paper);
    }
  }
}

TEST(SheetsTest, LinesKeptTogetherMoveToTheNextSheet) {
  // Turns each mark into one printed line, so a case can be read as a column of lines laid on its
  // side. A 'k' line has text like any other and differs only in its keep flag.
  auto lines = [](const std::string& marks) {
    std::vector<PrintedLine> out;
    for (const char mark : marks) out.push_back({mark == ' ' ? "" : "x", mark == 'k'});
    return out;
  };
  struct Case {
    std::string marks;  // k: kept with the next line, ' ': empty, otherwise a line
    int perSheet;
    std::vector<SheetLines> sheets;
  };
  const Case cases[] = {
      {"", 3, {{0, 0}}},
      {"xxxxx", 3, {{0, 3}, {3, 5}}},
      {"xxkxx", 3, {{0, 2}, {2, 5}}},  // the kept pair starts the second sheet
      {"kkkkx", 3, {{0, 3}, {3, 5}}},  // longer than a sheet: broken where it must
      {"xxx  ", 3, {{0, 3}}},          // empty lines at the end make no sheet
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sheetsOf(lines(c.marks), c.perSheet), c.sheets) << "[" << c.marks << "]";
  }
}

// A sheet that goes on under a heading repeats it in its share of lines;
// one that starts past the heading's section, or at a heading, does not.
TEST(SheetsTest, ASheetGoingOnUnderAHeadingRepeatsIt) {
  auto lines = [](const std::string& marks) {
    std::vector<PrintedLine> out;
    int section = -1;
    for (const char mark : marks) {
      if (mark == 'H' && (out.empty() || !out.back().heading)) ++section;
      out.push_back({"x", mark == 'H', mark == 'H', mark == '.' ? -1 : section});
    }
    return out;
  };
  struct Case {
    std::string marks;  // H: a heading line, u: a line under it, '.': under none
    int perSheet;
    std::vector<SheetLines> sheets;
  };
  const Case cases[] = {
      {"HHuuuuu", 4, {{0, 4}, {4, 6, 0, 2}, {6, 7, 0, 2}}},
      {"HHuu..", 4, {{0, 4}, {4, 6}}},
      {"HHuuHHuuuu", 4, {{0, 4}, {4, 8}, {8, 10, 4, 6}}},
      {"HHHHuu", 4, {{0, 4}, {4, 6}}},  // a heading that fills a sheet is not repeated
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sheetsOf(lines(c.marks), c.perSheet), c.sheets) << "[" << c.marks << "]";
  }
}

TEST_F(ExportsTest, HtmlTablesHoldTheReportsFigures) {
  League league = awkwardLeague();
  prepareStandings(league);
  const StandingsReport report = standingsReport(league);
  const std::string html = htmlDocument(report);
  // Holds only while the document's own markup uses no <b> element; the team's name is then the
  // one place it could come from.
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  EXPECT_NE(html.find("&lt;b&gt;Pins &amp; &quot;Needles&quot;&lt;/b&gt;"), std::string::npos);
  EXPECT_NE(html.find("O&#39;Hara"), std::string::npos);
  // The reader undoes the escapes, so from here on the expected cells are plain text.
  const std::vector<std::string> lines = readBack("html_tables.py", write("s.html", html));

  // Officers, standings, the teams', bowlers' and women's high scores, the
  // four teams' bowlers, the subs.
  ASSERT_EQ(tableCaption(lines, 9), "");
  // Row 0 is already an officer: this table has no row of column titles, unlike the standings,
  // where row 0 is the titles.
  EXPECT_EQ(table(lines, 0)[0], cells({"League President", "Ann Archer"}));
  std::vector<std::string> standings = {
      cells({"Place", "Team Name", "Won", "Lost", "Pins", "Games", "Ave", "Hi G", "Hi S"})};
  for (const TeamStanding& t : report.teams) {
    // Games won and lost are shown with one decimal, as in 14.0; the other figures are whole.
    standings.push_back(
        cells({figureText(t.place), cp437ToUtf8(t.name), figureText(t.won, 1),
               figureText(t.lost, 1), figureText(t.pins), figureText(t.games),
               figureText(t.average), figureText(t.highGame), figureText(t.highSeries)}));
  }
  EXPECT_EQ(table(lines, 1), standings);
  // The rows above are built from the report itself, so a wrong figure there would match on both
  // sides. This fixed row ties them to known numbers.
  EXPECT_NE(standings[2].find("<b>Pins & \"Needles\"</b>\t14.0\t7.0\t5100"), std::string::npos);

  ASSERT_EQ(report.highScores.size(), 3u);  // a mixed league has the women's block
  // The three blocks are tables 2 to 4, in the report's order.
  for (std::size_t b = 0; b < 3; ++b) {
    const HighScoreBlock& block = report.highScores[b];
    EXPECT_EQ(tableCaption(lines, 2 + b), block.holders);
    // The row of titles, filled by the next loop. It has one cell for each category, while each
    // place below it has two, name and score.
    std::vector<std::string> rows(1);
    for (const HighScoreCategory& category : block.categories) {
      rows[0] += (rows[0].empty() ? "" : "\t") + std::string(category.title);
    }
    for (std::size_t place = 0; place < 3; ++place) {
      std::string row;
      for (const HighScoreCategory& category : block.categories) {
        row += (row.empty() ? "" : "\t") + cp437ToUtf8(category.places[place].name) + "\t" +
               figureText(category.places[place].score);
      }
      rows.push_back(row);
    }
    EXPECT_EQ(table(lines, 2 + b), rows) << block.holders;
  }
  // Row 1 is first place, under the titles. rfind from position 0 compares only the start of the
  // row, which goes on with the other categories.
  EXPECT_EQ(table(lines, 3)[1].rfind("Ren\xC3\xA9"
                                     "e M\xC3\xBCller\t245",
                                     0),
            0u);

  const auto teams = report.rostersByTeam();
  // The rosters follow the high scores, so team t is table 5 + t.
  for (std::size_t t = 0; t < teams.size(); ++t) {
    EXPECT_EQ(tableCaption(lines, 5 + t), cp437ToUtf8(teams[t]->name));
    std::vector<std::string> rows = {cells({"Bowler's Name", "Hdcp", "Tpins", "Gms", "Ave"})};
    for (const PersonSeason& p : teams[t]->bowlers) {
      rows.push_back(cells({cp437ToUtf8(p.name), figureText(p.handicap), figureText(p.totalPins),
                            figureText(p.games), figureText(p.average)}));
    }
    rows.push_back(cells({"Team average", std::to_string(teams[t]->averageSum)}));
    EXPECT_EQ(table(lines, 5 + t), rows) << teams[t]->name;
  }
  // The ampersand comes back whole, and the figures agree with each other: 465 pins in 3 games
  // average 155.
  EXPECT_EQ(table(lines, 9).back(), cells({"Kim, King & Co", "36", "465", "3", "155"}));
}

TEST_F(ExportsTest, HtmlRecapHoldsTeamsAndBowlersWhoBowled) {
  // The recap is built from the league as it stands, without prepareStandings, so it can be const
  // here.
  const League league = awkwardLeague();
  const RecapReport report = recapReport(league);
  const std::vector<std::string> lines =
      readBack("html_tables.py", write("r.html", htmlDocument(report)));
  std::vector<std::string> rows = {
      cells({"BOWLER", "HNDCP", "G1", "G2", "G3", "TOTAL", "GTOTAL", "GAMES", "AVERAGE"})};
  for (const RecapTeam& team : report.teams) {
    // A team has no handicap of its own; the empty cell keeps its games under the right titles.
    rows.push_back(
        cells({cp437ToUtf8(team.name), "", figureText(team.game1), figureText(team.game2),
               figureText(team.game3), figureText(team.series), figureText(team.totalPins),
               figureText(team.games), figureText(team.averageSum)}));
    for (const RecapLine& b : team.bowlers) {
      rows.push_back(cells({cp437ToUtf8(b.name), figureText(b.handicap), figureText(b.game1),
                            figureText(b.game2), figureText(b.game3), figureText(b.series),
                            figureText(b.totalPins), figureText(b.games), figureText(b.average)}));
    }
  }
  // The divider before the subs fills all nine columns, with empty cells after the first.
  rows.push_back(cells({"SUBS", "", "", "", "", "", "", "", ""}));
  // The games add up to the week's total, 140 + 150 + 145 = 435, and the season's total is the
  // same because these are the sub's only 3 games.
  rows.push_back(cells({"Ivy Irwin", "44", "140", "150", "145", "435", "435", "3", "145"}));
  rows.push_back(cells({"Kim, King & Co", "36", "150", "160", "155", "465", "465", "3", "155"}));
  EXPECT_EQ(table(lines, 0), rows);
  // Hal Hunt did not bowl this week.
  EXPECT_EQ(report.teams[3].bowlers.size(), 1u);
}

TEST_F(ExportsTest, CsvRecordsHoldTheReportsFigures) {
  League league = awkwardLeague();
  prepareStandings(league);
  const StandingsReport report = standingsReport(league);
  const std::string bowlers = csvBowlers(report);
  EXPECT_NE(bowlers.find("\"<b>Pins & \"\"Needles\"\"</b>\",Ren\xC3\xA9"
                         "e M\xC3\xBCller,9,"),
            std::string::npos);

  std::vector<std::string> rows = {cells(
      {"Team", "Bowler", "Games", "Pins", "Average", "Handicap", "High Game", "High Series"})};
  auto person = [&](const std::string& team, const PersonSeason& p) {
    rows.push_back(cells({team, cp437ToUtf8(p.name), figureText(p.games), figureText(p.totalPins),
                          figureText(p.average), figureText(p.handicap), figureText(p.highGame),
                          figureText(p.highSeries)}));
  };
  for (const TeamRoster* team : report.rostersByTeam()) {
    for (const PersonSeason& p : team->bowlers) person(cp437ToUtf8(team->name), p);
  }
  for (const PersonSeason& p : report.subs) person("", p);
  EXPECT_EQ(readBack("csv_rows.py", write("b.csv", bowlers)), rows);
  EXPECT_EQ(rows[4], cells({"Gutter Gang", "O'Hara, \"Di\"", "9", "1260", "140", "48", "0", "0"}));

  const std::vector<std::string> teams = readBack("csv_rows.py", write("t.csv", csvTeams(report)));
  ASSERT_EQ(teams.size(), 5u);
  EXPECT_EQ(teams[0], cells({"Place", "Team", "Won", "Lost", "Pins", "Games", "Average",
                             "High Game", "High Series"}));
  EXPECT_EQ(teams[2], cells({"2", "<b>Pins & \"Needles\"</b>", "14.0", "7.0", "5100", "9", "320",
                             "601", "1720"}));

  const RecapReport recap = recapReport(league);
  const std::vector<std::string> week = readBack("csv_rows.py", write("r.csv", csvBowlers(recap)));
  // The sample's team lines hold no sub's games: Kim's team is not known.
  EXPECT_EQ(week.front(), cells({"Team", "Bowler", "Sub", "Handicap", "Game 1", "Game 2", "Game 3",
                                 "Series", "Total Pins", "Games", "Average"}));
  EXPECT_EQ(week.back(), cells({"", "Kim, King & Co", "Y", "36", "150", "160", "155", "465", "465",
                                "3", "155"}));
  const std::vector<std::string> teamWeek =
      readBack("csv_rows.py", write("rt.csv", csvTeams(recap)));
  EXPECT_EQ(teamWeek[1],
            cells({"<b>Pins & \"Needles\"</b>", "384", "384", "384", "1152", "5100", "9", "320"}));
}

// Lu Lam, new, bowled for the Pin Pals and Ivy from the roster for the
// Spares: their rows say so while the night is in memory. From the week's
// file alone the figures tell it where a team's games beyond its bowlers'
// are its subs' (the Spares had an absentee: his score is not kept), and
// two subs who bowled the same games for two teams are not told apart.
TEST_F(ExportsTest, RecapCsvGivesASubsRowItsTeamAndTheSubColumn) {
  // The sub rows, read back by a strict reader behind the byte-order mark:
  // team by the Team column, the subs by the Sub column.
  const auto subRows = [&](const League& league) {
    const std::string csv =
        reportDocument(league, ReportKind::recap, DocumentForm::csvBowlers, Paper::a4);
    EXPECT_TRUE(csv.starts_with(utf8ByteOrderMark));
    std::vector<std::string> subs;
    for (const std::string& row : readBack("csv_rows.py", write("recap.csv", csv))) {
      const std::vector<std::string> fields = split(row, '\t');
      if (fields.size() > 2 && fields[2] == "Y") subs.push_back(fields[0] + "/" + fields[1]);
    }
    return subs;
  };
  const League night = testing::runThursdayNight(testing::thursdaySheets());
  EXPECT_EQ(subRows(night), (std::vector<std::string>{"Spares/Ivy Irwin", "Pin Pals/Lu Lam"}));

  League saved = night;
  saved.night = {};
  EXPECT_EQ(subRows(saved), (std::vector<std::string>{"/Ivy Irwin", "Pin Pals/Lu Lam"}));

  League twins = saved;
  twins.subFigures[2] = twins.subFigures[4];
  for (int g = 1; g <= 3; ++g) twins.figures[3][0][g] += twins.subFigures[4][g];
  EXPECT_EQ(subRows(twins), (std::vector<std::string>{
                                "/Ivy Irwin", "/" + cp437ToUtf8(twins.subNames[2]), "/Lu Lam"}));
}

// Every CSV the program writes for people begins with the UTF-8 byte-order
// mark, or leaves it out when asked; the program's own CSV reader reads the
// same table either way.
TEST_F(ExportsTest, CsvFilesBeginWithTheByteOrderMarkUnlessAskedNotTo) {
  League league = testing::runThursdayNight(testing::thursdaySheets());
  prepareStandings(league);
  for (const DocumentForm form : {DocumentForm::csvBowlers, DocumentForm::csvTeams}) {
    for (const ReportKind kind : {ReportKind::standings, ReportKind::recap}) {
      const std::string marked = reportDocument(league, kind, form, Paper::a4);
      const std::string plain = reportDocument(league, kind, form, Paper::a4, CsvMark::none);
      EXPECT_EQ(marked, std::string(utf8ByteOrderMark) + plain);
      EXPECT_FALSE(plain.starts_with(utf8ByteOrderMark));
      const basics::CsvTable read = basics::readCsv(marked);
      const basics::CsvTable unmarked = basics::readCsv(plain);
      EXPECT_TRUE(read.byteOrderMark);
      EXPECT_EQ(read.problem, "");
      ASSERT_EQ(read.records.size(), unmarked.records.size());
      for (std::size_t r = 0; r < read.records.size(); ++r) {
        EXPECT_EQ(read.records[r].cells, unmarked.records[r].cells);
      }
    }
  }
}

TEST(CsvRecordTest, TextsASpreadsheetWouldRunAsFormulasStayTexts) {
  // A field that begins with =, +, -, @, tab or carriage return gets an apostrophe in front,
  // unless it is a plain negative number: "-12" stays, "-2+3" and a lone "-" do not. "+1" is
  // marked although it is a number. Quoting comes after the mark, so the apostrophe stands inside
  // the quotes.
  const struct {
    const char* field;
    const char* written;
  } cases[] = {
      {"=1+2", "'=1+2"},
      {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"+1", "'+1"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tTab", "'\tTab"},
      {"\r=1", "\"'\r=1\""},
      {"-", "'-"},
      {"-12", "-12"},  // figures stay figures
      {"-0.5", "-0.5"},
      {"14.0", "14.0"},
      {"A=1", "A=1"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    // The second field shows that the mark and the quotes stay within the first, and that the
    // record ends in CR LF.
    EXPECT_EQ(csvRecord({c.field, "1"}), std::string(c.written) + ",1\r\n");
  }
}

// By rules of its own the league's HTML says them under the week, and its
// standings table and CSV give each team's unearned points and share won.
TEST_F(ExportsTest, TheRulesAndTheUnearnedPointsInHtmlAndCsv) {
  League league = testing::thursdayMixed();
  league.side.rules.byeTeam = 4;
  league.side.rules.earning = league::EarningRule::averageLessTen;
  league::TeamPoints unearned{};
  unearned[4] = 1.5f;
  league::keepUnearned(league.side, league::weekKeyOf(league), unearned);
  prepareStandings(league);
  const StandingsReport report = standingsReport(league);

  const std::string html = htmlDocument(report);
  EXPECT_NE(html.find("<p class=\"rules\">Bye: team 4; earning: average - 10 per bowler</p>"),
            std::string::npos);
  const std::vector<std::string> lines = readBack("html_tables.py", write("s.html", html));
  EXPECT_EQ(table(lines, 1)[0], cells({"Place", "Team Name", "Won", "Lost", "Unearned", "Pct",
                                       "Pins", "Games", "Ave", "Hi G", "Hi S"}));
  EXPECT_EQ(table(lines, 1)[4], cells({"4", "Spares", "3.5", "16.0", "1.5", "16.7", "4800", "9",
                                       "335", "560", "1650"}));

  const std::vector<std::string> teams = readBack("csv_rows.py", write("t.csv", csvTeams(report)));
  EXPECT_EQ(teams[0], cells({"Place", "Team", "Won", "Lost", "Unearned", "Percent Won", "Pins",
                             "Games", "Average", "High Game", "High Series"}));
  EXPECT_EQ(teams[4], cells({"4", "Spares", "3.5", "16.0", "1.5", "16.7", "4800", "9", "335", "560",
                             "1650"}));
}

TEST_F(ExportsTest, ASpreadsheetReadsFormulaNamesAsTheTextsTheyAre) {
  League league = awkwardLeague();
  league.teamNames[1] = "=1+2";
  league.bowlerNames[1][1] = "=HYPERLINK(\"x\")";
  league.subNames[3] = "@cmd";
  prepareStandings(league);
  const StandingsReport report = standingsReport(league);
  const std::vector<std::string> rows = readBack("csv_rows.py", write("b.csv", csvBowlers(report)));
  // Cuts the row at its second tab, which leaves the team and the bowler.
  EXPECT_EQ(rows[1].substr(0, rows[1].find("\t", rows[1].find('\t') + 1)),
            "'=1+2\t'=HYPERLINK(\"x\")");
  // Six characters are the tab after the empty team field and the marked name; the empty field
  // itself gets no apostrophe.
  EXPECT_EQ(rows.back().substr(0, 6), "\t'@cmd");
}

TEST(ExportNamesTest, APrintJobIsTitledByTheLeagueTheWeekAndTheReport) {
  League league;
  // The blanks around the name are dropped from the title, and the code page 437 accent becomes
  // UTF-8.
  league.leagueName = " Caf\x82 Mixers ";
  league.weekNumber = 5;
  EXPECT_EQ(printJobTitle(league, "standings"), "Caf\xC3\xA9 Mixers week 5 standings");
  // Without a name the title starts at the week, with no blank before it.
  league.leagueName.clear();
  EXPECT_EQ(printJobTitle(league, "recap"), "week 5 recap");
}

TEST(ExportNamesTest, AfterTheWeeksNumberAndDate) {
  League league;
  league.weekNumber = 2;
  league.weekDate = "January  14  2027";
  // Last week's save name says nothing of this week.
  league.leagueFileName = "JAN07";
  EXPECT_EQ(documentFileName(league, "standings", DocumentForm::pdf),
            "week02-2027-01-14-standings.pdf");
  EXPECT_EQ(documentFileName(league, "recap", DocumentForm::html), "week02-2027-01-14-recap.html");
  // The bowlers' file has the plain name and the teams' file adds "-teams", so both can lie in one
  // directory.
  EXPECT_EQ(documentFileName(league, "recap", DocumentForm::csvBowlers),
            "week02-2027-01-14-recap.csv");
  EXPECT_EQ(documentFileName(league, "standings", DocumentForm::csvTeams),
            "week02-2027-01-14-standings-teams.csv");

  // A date that can be read is turned round to year, month, day, so names sort by time. One that
  // cannot is kept as words, each run of blanks, dots and slashes becoming one hyphen and none
  // left at the end; an empty one is left out along with its hyphen.
  const struct {
    int week;
    const char* date;
    const char* name;
  } cases[] = {
      {12, "03-14-1991", "week12-1991-03-14-recap.pdf"},
      {5, "Mar 2- 2027", "week05-2027-03-02-recap.pdf"},   // "Mar 2, 2027" as the field keeps it
      {5, "Week of ../x/", "week05-Week-of-x-recap.pdf"},  // never a path of its own
      {5, "", "week05-recap.pdf"},
  };
  // The league's save name is still set from above, and none of these names may show it.
  for (const auto& c : cases) {
    league.weekNumber = c.week;
    league.weekDate = c.date;
    EXPECT_EQ(documentFileName(league, "recap", DocumentForm::pdf), c.name) << c.date;
  }
}

}  // namespace
}  // namespace tallix::reports
