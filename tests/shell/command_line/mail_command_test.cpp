// The week's mail from the command line: the contacts read as the imports
// read their files, each message as a mail reader takes it (Python's email
// package, strictly: one recipient each, the headers decoded, a text, an
// HTML and a PDF part; the HTML through the reports' page checker, the PDF
// read back by pdftotext), and the messages handed to Debian's msmtp as
// the sendmail, which gives them to an SMTP server on 127.0.0.1 that the
// test starts (aiosmtpd). A server that goes away halfway: exit 1, the
// failed recipients named, and a second run sends only those.

#include "shell/command_line/mail_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "season/season_fixture.h"
#include "shell/command_line/command_outcome.h"
#include "support/readers.h"

namespace tallix::shell {
namespace {

using MailRun = CommandOutcome;

// Holds the clock at Wednesday 5 April 1989, 21:30, so that the Date header can be compared whole;
// the weekday is the 3, counted from Sunday as 0. The settings keep a pointer to the clock, which
// lives until the command has returned.
MailRun mail(const std::vector<std::string>& args) {
  const platform::FixedClock clock({5, 4, 1989, 3, 21, 30});
  CommandSettings settings;
  settings.clock = &clock;
  return runCommandLine(runMailCommand, args, settings);
}

const char* const kContacts =
    "Name;E-mail;Opt-in\r\n"
    "Ann Lee;ann@example.org;Y\r\n"
    "Bob Ray;bob@example.org;n\r\n"
    "Zo\xC3\xAB O'Brien;zoe@example.org;yes\r\n"
    "Carl Fox;carl at example.org;Y\r\n"
    "Dot \"Dash\" Smith;dot@example.net;Y\r\n";

// The facts mail_messages.py prints, message by message.
std::vector<std::map<std::string, std::string>> readMessages(const std::string& out,
                                                             const std::vector<std::string>& files,
                                                             int& status) {
  // The single quotes keep a path whole in the shell; a path with a single quote in it would break
  // the command.
  std::string names;
  for (const std::string& file : files) names += " '" + file + "'";
  const testing::CommandOutput read = testing::runCommand(
      testing::readerCommand("mail_messages.py", "season") + "'" + out + "'" + names);
  status = read.status;
  std::vector<std::map<std::string, std::string>> messages;
  std::istringstream lines(read.text);
  for (std::string line; std::getline(lines, line);) {
    // A line is a kind, a tab and the rest. Without a tab, find() gives npos and npos + 1 wraps to
    // 0, so both the kind and the rest are the whole line.
    const std::size_t tab = line.find('\t');
    const std::string kind = line.substr(0, tab);
    const std::string rest = line.substr(tab + 1);
    if (kind == "message") messages.emplace_back();
    // Facts ahead of the first message have no map to go into and are passed over.
    if (messages.empty()) continue;
    if (kind == "header") {
      // A header's rest is again a name, a tab and a value; if a name comes twice in a message,
      // the later value stays.
      messages.back()[rest.substr(0, rest.find('\t'))] = rest.substr(rest.find('\t') + 1);
    } else {
      // Kinds that repeat are joined with commas in the order they come, so the three part lines
      // of a message can be compared as one string.
      messages.back()[kind] += (messages.back()[kind].empty() ? "" : ",") + rest;
    }
  }
  return messages;
}

TEST(MailCommand, ADryRunWritesEachMessageAsAMailReaderReadsIt) {
  const testing::SeasonDirectory dir;
  dir.scratch().write("contacts.csv", kContacts);
  const std::string out = dir.scratch().file("outbox");
  const MailRun run = mail({dir.data(), "--contacts", dir.scratch().file("contacts.csv"),
                            "--dry-run", out, "--from", "secretary@example.org"});
  // Carl's row is said, and so the run is not a clean one.
  EXPECT_EQ(run.status, exitStatus::failed);
  EXPECT_EQ(run.err, "tallix: " + dir.scratch().file("contacts.csv") +
                         ": line 5: \"carl at example.org\" is not a mail address\n");
  EXPECT_EQ(run.out, "tallix: 3 messages written to " + out + ", none sent\n");
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(out)) {
    files.push_back(entry.path().string());
  }
  // The directory is listed in no fixed order. The names begin with the message's number, so
  // sorting them brings files[m] in line with to[m].
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files.size(), 3u);
  EXPECT_TRUE(files[0].ends_with("/01-ann_example.org.eml"));
  // Has to exist before the reader runs: it puts the text, HTML and PDF parts there, named by the
  // message's number from 1.
  const std::string parts = dir.scratch().file("parts");
  std::filesystem::create_directory(parts);
  int status = -1;
  const auto messages = readMessages(parts, files, status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(messages.size(), 3u);
  // In the order of the contacts. Quotes inside a name force the whole name into quotes, with the
  // inner ones escaped by backslashes.
  const char* const to[] = {"Ann Lee <ann@example.org>", "Zo\xC3\xAB O'Brien <zoe@example.org>",
                            "\"Dot \\\"Dash\\\" Smith\" <dot@example.net>"};
  std::set<std::string> ids;
  for (std::size_t m = 0; m < messages.size(); ++m) {
    SCOPED_TRACE(files[m]);
    const auto& message = messages[m];
    EXPECT_EQ(message.at("To"), to[m]);
    EXPECT_EQ(message.count("Cc") + message.count("Bcc"), 0u);
    EXPECT_EQ(message.at("From"), "secretary@example.org");
    EXPECT_EQ(message.at("Subject"), "Metro Mixed week 6 standings");
    EXPECT_EQ(message.at("Date"), "Wed, 05 Apr 1989 21:30:00 +0000");
    // The PDF part has no character set, so nothing follows its tab.
    EXPECT_EQ(message.at("part"), "text/plain\tutf-8,text/html\tutf-8,application/pdf\t");
    ids.insert(message.at("Message-ID"));
    const std::string n = std::to_string(m + 1);
    const std::string text = fileText(parts + "/" + n + ".txt");
    EXPECT_NE(text.find("Tonight's matches"), std::string::npos);
    EXPECT_NE(text.find("League Name     : Metro Mixed"), std::string::npos);
    const testing::CommandOutput html = testing::runCommand(
        testing::readerCommand("html_tables.py") + "'" + parts + "/" + n + ".html'");
    EXPECT_EQ(html.status, 0);
    EXPECT_NE(html.text.find("Place\tTeam\tWon\tLost\tPins"), std::string::npos);
    EXPECT_EQ(fileText(parts + "/" + n + ".html").find("href="), std::string::npos);
    // The lone dash sends the text to the standard output, and -layout keeps the spacing that the
    // search below counts on.
    const testing::CommandOutput pdf =
        testing::runCommand("pdftotext -layout '" + parts + "/" + n + ".pdf' - 2>/dev/null");
    EXPECT_EQ(pdf.status, 0);
    EXPECT_NE(pdf.text.find("League Name     : Metro Mixed"), std::string::npos);
  }
  // The clock stands still, so the time alone cannot tell the messages apart; three different ids
  // in the set show that something else does.
  EXPECT_EQ(ids.size(), 3u);
  // A dry run sends nothing and keeps no record.
  EXPECT_FALSE(std::filesystem::exists(dir.path("MAILSENT.TXT")));
}

TEST(MailCommand, SaysWhatIsWrongInOneLine) {
  const testing::SeasonDirectory dir;
  dir.scratch().write("contacts.csv", kContacts);
  // Without an opt-in column nobody is known to have agreed, so the file is refused as a whole
  // instead of Ann being taken as willing.
  dir.scratch().write("nocolumn.csv", "Name,Email\r\nAnn,ann@example.org\r\n");
  const std::string contacts = dir.scratch().file("contacts.csv");
  const std::string usage(mailUsage);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{dir.data()}, exitStatus::usage, "tallix: mail needs --contacts CONTACTS.CSV"},
      {{dir.data(), "--contacts", contacts, "--week", "x"},
       exitStatus::usage,
       "tallix: --week needs a week, 0 to 99"},
      {{dir.data(), "--contacts", contacts, "--sendmail", "msmtp \"-t"},
       exitStatus::usage,
       "tallix: --sendmail: a double quote not closed"},
      {{dir.data(), "--contacts", contacts, "--from", "me; rm -rf ~"},
       exitStatus::usage,
       "tallix: --from needs a mail address"},
      {{dir.data(), "--contacts", contacts, "--week", "9"},
       exitStatus::failed,
       "tallix: " + dir.data() + ": week 9 is not among its week files"},
      {{dir.data(), "--contacts", dir.scratch().file("nocolumn.csv")},
       exitStatus::failed,
       "tallix: " + dir.scratch().file("nocolumn.csv") + ": no Opt in column"},
      {{dir.data(), "--contacts", dir.scratch().file("missing.csv")},
       exitStatus::failed,
       "tallix: " + dir.scratch().file("missing.csv") + ": file not found"},
  };
  for (const Case& c : cases) {
    const MailRun run = mail(c.args);
    EXPECT_EQ(run.status, c.status) << c.err;
    // The first line alone is compared, since more may follow the reason.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.err);
  }
}

// An SMTP server of the test's own, on 127.0.0.1, that takes `limit`
// messages (0: any number) and then goes away.
class SmtpServer {
 public:
  // Starts the server and waits for its port file, the sign that it listens. If the file does not
  // come, the port stays empty, which a test has to check before it uses the server.
  SmtpServer(const std::string& dir, int limit) : dir_(dir) {
    std::filesystem::create_directories(dir);
    const std::string command = "/usr/bin/python3 '" + std::string(TALLIX_SOURCE_DIR) +
                                "/tests/season/readers/smtp_sink.py' '" + dir + "' " +
                                std::to_string(limit) + " >/dev/null 2>&1 &";
    // The & in the command lets this return at once, so its result tells nothing about whether the
    // server came up.
    std::system(command.c_str());
    // It listens within a second or two; a bounded wait, never a hang.
    for (int tries = 0; tries < 400 && !std::filesystem::exists(dir + "/port"); ++tries) {
      ::usleep(25000);
    }
    port_ = fileText(dir + "/port");
  }
  const std::string& port() const { return port_; }
  // The envelope recipients of every message taken.
  std::vector<std::string> recipients() const {
    std::vector<std::string> all;
    // Messages are numbered from 1, and the first missing number ends the list.
    for (int n = 1; std::filesystem::exists(dir_ + "/" + std::to_string(n) + ".rcpt"); ++n) {
      std::istringstream lines(fileText(dir_ + "/" + std::to_string(n) + ".rcpt"));
      for (std::string line; std::getline(lines, line);) all.push_back(line);
    }
    return all;
  }
  void waitGone() const {
    // At most 400 waits of 25 ms, about 10 seconds; it returns then even if the server is still
    // there, and the checks that follow show it.
    for (int tries = 0; tries < 400 && !std::filesystem::exists(dir_ + "/gone"); ++tries) {
      ::usleep(25000);
    }
  }

 private:
  std::string dir_;
  std::string port_;
};

// The server must be up already, because its port is written into the file. It speaks plain SMTP
// without a login, hence auth and tls off.
std::string msmtpConfig(const testing::SeasonDirectory& dir, const std::string& name,
                        const SmtpServer& server) {
  const std::string path = dir.scratch().file(name);
  dir.scratch().write(name, "account default\nhost 127.0.0.1\nport " + server.port() +
                                "\nfrom league@example.org\nauth off\ntls off\n");
  ::chmod(path.c_str(), 0600);  // msmtp reads no file that others may read
  return path;
}

// Three sendings share one season directory, and the record kept there links them: the first
// leaves Cy unsent, the second sends to Cy alone, and the third, with --again, sends to all three.
TEST(MailCommand, SendsThroughSendmailAndAgainOnlyWhatFailed) {
  if (::access("/usr/bin/msmtp", X_OK) != 0) GTEST_SKIP() << "no msmtp: run scripts/ensure-deps";
  const testing::SeasonDirectory dir;
  dir.scratch().write("contacts.csv",
                      "Name,Email,Opt in\r\nAnn Lee,ann@example.org,Y\r\n"
                      "Bob Ray,bob@example.org,Y\r\nCy Dee,cy@example.org,Y\r\n");
  const std::string contacts = dir.scratch().file("contacts.csv");

  // With a limit of 2, Ann and Bob are served and Cy, the third, finds the server gone.
  const SmtpServer first(dir.scratch().file("smtp1"), 2);
  ASSERT_FALSE(first.port().empty());
  // The command splits this line itself, so the quotes keep the path one word; -t makes msmtp take
  // the recipient from the message's headers.
  const std::string sendmail = "msmtp -C '" + msmtpConfig(dir, "msmtp1", first) + "' -t";
  const MailRun failing = mail({dir.data(), "--contacts", contacts, "--sendmail", sendmail});
  first.waitGone();
  EXPECT_EQ(failing.status, exitStatus::failed);
  EXPECT_EQ(first.recipients(), (std::vector<std::string>{"ann@example.org", "bob@example.org"}));
  EXPECT_TRUE(failing.err.starts_with("tallix: not sent to cy@example.org (" + contacts +
                                      " line 4): sendmail's exit status "))
      << failing.err;
  EXPECT_NE(failing.err.find("msmtp"), std::string::npos) << failing.err;
  EXPECT_NE(failing.out.find("2 sent, 1 not sent"), std::string::npos) << failing.out;

  // A directory of its own, so that its numbering starts at 1 and the first server's files are not
  // counted in.
  const SmtpServer second(dir.scratch().file("smtp2"), 0);
  const std::string again = "msmtp -C '" + msmtpConfig(dir, "msmtp2", second) + "' -t";
  const MailRun rest = mail({dir.data(), "--contacts", contacts, "--sendmail", again});
  EXPECT_EQ(rest.status, exitStatus::done) << rest.err;
  EXPECT_EQ(rest.out,
            "tallix: sent to cy@example.org\ntallix: \"Metro Mixed week 6 "
            "standings\": 1 sent, 0 not sent, 2 sent before (--again sends them "
            "too)\n");
  const MailRun everything =
      mail({dir.data(), "--contacts", contacts, "--sendmail", again, "--again"});
  EXPECT_EQ(everything.status, exitStatus::done) << everything.err;
  // Each recipient once by the second server, then once more each with --again.
  EXPECT_EQ(second.recipients(), (std::vector<std::string>{"cy@example.org", "ann@example.org",
                                                           "bob@example.org", "cy@example.org"}));
  int status = -1;
  const std::string parts = dir.scratch().file("parts");
  std::filesystem::create_directory(parts);
  // The first message the second server took, the one to Cy, read as it arrived after passing
  // through msmtp.
  const auto taken = readMessages(parts, {dir.scratch().file("smtp2/1.eml")}, status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].at("To"), "Cy Dee <cy@example.org>");
  EXPECT_NE(fileText(dir.path("MAILSENT.TXT")).find("week 6 \"April 5 1989\" cy@example.org <"),
            std::string::npos);
}

}  // namespace
}  // namespace tallix::shell
