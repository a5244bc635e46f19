/*
 * Checks how command words and the printer environment value become an Options value, and how a
 * printer destination is tied to a directory. The tests hand parseOptions the words and an
 * optional second text, then read either the error, empty on success, or the parsed options. A
 * table covers printer choices and refusals; later tests cover help, byte-order mark, paper and
 * the split between program options and a command's own words. The last test skips parsing and
 * gives Options straight to resolvePrinter.
 */
#include "shell/command_line/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallix::shell {
namespace {

TEST(Options, CommandLineTable) {
  struct Case {
    std::vector<std::string> args;
    // nullopt stands for a variable that is not set, "" for one set to nothing; the table expects
    // an empty printer from both.
    std::optional<std::string_view> env;
    std::string printer;  // expected, when good
    platform::PrinterEncoding encoding;
    std::string errorPart;  // non-empty: the command line is refused with this in the message
  };
  const auto utf8 = platform::PrinterEncoding::utf8;
  const auto cp437 = platform::PrinterEncoding::cp437;
  // Rows that expect a refusal still carry a printer and an encoding to fill the struct, but the
  // loop does not compare them. The row "lp:a b" shows that a space inside a queue name is enough
  // to refuse it.
  const Case cases[] = {
      {{}, std::nullopt, "", utf8, ""},
      {{"--printer", "lp"}, std::nullopt, "lp", utf8, ""},
      {{"--printer=lp:office"}, std::nullopt, "lp:office", utf8, ""},
      {{"--printer", "pdf:week"}, std::nullopt, "pdf:week", utf8, ""},
      {{}, "html:/srv/www", "html:/srv/www", utf8, ""},
      {{"--printer", "csv:"}, std::nullopt, "", utf8, "no directory"},
      {{"--printer", "file:out/report.txt", "--printer-encoding", "cp437"},
       std::nullopt,
       "file:out/report.txt",
       cp437,
       ""},
      {{"--printer-encoding=utf8"}, std::nullopt, "", utf8, ""},
      {{}, "lp:hall", "lp:hall", utf8, ""},
      {{"--printer", "file:/tmp/p"}, "lp:hall", "file:/tmp/p", utf8, ""},  // option wins
      {{}, "", "", utf8, ""},
      {{"--printer"}, std::nullopt, "", utf8, "needs a destination"},
      {{"--printer", "lpt1"}, std::nullopt, "", utf8, "unknown printer destination"},
      {{"--printer", "file:"}, std::nullopt, "", utf8, "no file name"},
      {{"--printer", "lp:"}, std::nullopt, "", utf8, "queue"},
      {{"--printer", "lp:-o raw"}, std::nullopt, "", utf8, "queue"},
      {{"--printer", "lp:a b"}, std::nullopt, "", utf8, "queue"},
      {{}, "paper", "", utf8, "TALLIX_PRINTER"},
      {{"--printer-encoding", "latin1"}, std::nullopt, "", utf8, "utf8 or cp437"},
      {{"--printer-encoding"}, std::nullopt, "", utf8, "utf8 or cp437"},
      {{"--colour"}, std::nullopt, "", utf8, "unknown argument '--colour'"},
      {{"league.tlx"}, std::nullopt, "", utf8, "unknown argument"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    const ParsedOptions parsed = parseOptions(c.args, c.env);
    // The empty case needs its own branch: searching a message for "" succeeds at position 0, so
    // the find below would prove nothing.
    if (c.errorPart.empty()) {
      EXPECT_EQ(parsed.error, "") << line;
      EXPECT_EQ(parsed.options.printer, c.printer) << line;
      EXPECT_EQ(parsed.options.printerEncoding, c.encoding) << line;
    } else {
      EXPECT_NE(parsed.error.find(c.errorPart), std::string::npos) << line << ": " << parsed.error;
      EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << line;
    }
  }
}

TEST(Options, HelpAndVersion) {
  const std::vector<std::string> help{"--help"};
  EXPECT_TRUE(parseOptions(help, std::nullopt).options.help);
  const std::vector<std::string> version{"--version"};
  EXPECT_TRUE(parseOptions(version, std::nullopt).options.version);
  for (const char* part : {"--printer-encoding", "report [--as-printed] standings|recap FILE.TLX",
                           "LF line ends", "the exact bytes the printer gets", "Exit status",
                           "schedule FILE.TLX [--weeks N] [--first-lane L]"}) {
    EXPECT_NE(usageText().find(part), std::string::npos) << part;
  }
  // A bad TALLIX_PRINTER matters only to the run that prints.
  for (const auto& args : {help, version}) {
    EXPECT_EQ(parseOptions(args, "paper").error, "") << args.front();
  }
}

TEST(Options, NoBomLeavesTheMarkOutOfCsvFiles) {
  EXPECT_TRUE(parseOptions(std::vector<std::string>{}, std::nullopt).options.csvByteOrderMark);
  // Here --no-bom stands before the command word, so it is a program option; the report command
  // accepts the same word among its own arguments.
  const std::vector<std::string> noBom{"--no-bom", "report", "recap", "x.TLX"};
  const ParsedOptions parsed = parseOptions(noBom, std::nullopt);
  EXPECT_EQ(parsed.error, "");
  EXPECT_FALSE(parsed.options.csvByteOrderMark);
  EXPECT_EQ(parsed.options.command, "report");
}

TEST(Options, PaperForPdf) {
  const std::vector<std::string> letter{"--paper", "Letter"};
  // The capital L matters: the value is matched without regard to case here.
  EXPECT_EQ(parseOptions(letter, std::nullopt).options.paper, platform::Paper::letter);
  const std::vector<std::string> a4{"--paper=a4", "report", "recap", "x.TLX"};
  EXPECT_EQ(parseOptions(a4, std::nullopt).options.paper, platform::Paper::a4);
  // With no --paper the optional stays empty instead of holding a default, so a caller can still
  // tell that no choice was made.
  EXPECT_FALSE(parseOptions(std::vector<std::string>{}, std::nullopt).options.paper);
  const std::vector<std::string> legal{"--paper", "legal"};
  EXPECT_EQ(parseOptions(legal, std::nullopt).error, "--paper must be a4 or letter");
}

TEST(Options, ReportTakesTheWordsAfterItAndTheOptionsBefore) {
  const std::vector<std::string> args{"--printer-encoding", "cp437", "report",
                                      "--as-printed",       "recap", "05MAR02.TLX"};
  // "paper" is no printer destination, and the table above expects it to be refused when no
  // command is given. With a command named it must pass without an error.
  const ParsedOptions parsed = parseOptions(args, "paper");
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.printerEncoding, platform::PrinterEncoding::cp437);
  ASSERT_EQ(parsed.options.command, "report");
  EXPECT_EQ(parsed.options.commandArgs,
            (std::vector<std::string>{"--as-printed", "recap", "05MAR02.TLX"}));
  const std::vector<std::string> plain{"report", "standings", "x.TLX"};
  EXPECT_EQ(parseOptions(plain, std::nullopt).options.commandArgs.size(), 2u);
  EXPECT_EQ(parseOptions(std::vector<std::string>{}, std::nullopt).options.command, "");
  // The command word ends the program's own options: --paper is consumed before it, while
  // --weeks=3 after it is passed on whole and unjudged.
  const std::vector<std::string> schedule{"--paper", "letter", "schedule", "x.TLX", "--weeks=3"};
  const ParsedOptions scheduled = parseOptions(schedule, std::nullopt);
  EXPECT_EQ(scheduled.options.command, "schedule");
  EXPECT_EQ(scheduled.options.commandArgs, (std::vector<std::string>{"x.TLX", "--weeks=3"}));
}

TEST(Options, PrinterFileIsFixedToTheStartDirectory) {
  // A fresh Options has an empty printer, which resolves to PRINTER.TXT in the start directory.
  // Relative file: and pdf: paths are joined to that directory, absolute ones stay, and lp: names
  // a queue, so no path is added.
  Options options;
  EXPECT_EQ(resolvePrinter(options, "/home/sec/"), "file:/home/sec/PRINTER.TXT");
  options.printer = "file:out.txt";
  EXPECT_EQ(resolvePrinter(options, "/home/sec/"), "file:/home/sec/out.txt");
  options.printer = "file:/var/print/x";
  EXPECT_EQ(resolvePrinter(options, "/home/sec/"), "file:/var/print/x");
  options.printer = "lp:office";
  EXPECT_EQ(resolvePrinter(options, "/home/sec/"), "lp:office");
  // The closing slash is dropped in the result: "weeks/" becomes "/home/sec/weeks".
  options.printer = "pdf:weeks/";
  EXPECT_EQ(resolvePrinter(options, "/home/sec/"), "pdf:/home/sec/weeks");
}

}  // namespace
}  // namespace tallix::shell
