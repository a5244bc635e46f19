// Print, Mail standings on a headless machine, over the generated season's
// week files and a CONTACTS.CSV in the data directory, with a sendmail of
// the test's own: a script that keeps every message it is given and refuses
// one recipient with its own words. The question, each recipient's outcome
// in the viewer, what each message held, and a second run that sends only
// what was not sent; the messages that say why nothing can be mailed.

#include "screens/printing/mail_standings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "league/league_file.h"
#include "screens/printing/print_fixture.h"
#include "support/season_plan.h"

namespace tallix::screens {
namespace {

class MailStandingsTest : public PrintTest {
 protected:
  MailStandingsTest() {
    for (const auto& run : testing::season::seasonRuns(testing::season::Start::newSeason)) {
      dir.write(run.weekFile, league::formatLeagueFile(run.league));
    }
    // Stands in for `sendmail -t -i`: its words, then each message kept as
    // sentN.eml; bob's is refused as a mail server would refuse it.
    dir.write("sendmail",
              "#!/bin/sh\n"
              "echo \"$@\" >> words\n"
              "n=1; while [ -e sent$n.eml ]; do n=$((n+1)); done\n"
              "cat > sent$n.eml\n"
              "if grep -q '^To: .*<bob@example.org>' sent$n.eml; then\n"
              "  echo 'mailbox unavailable' >&2; exit 75\n"
              "fi\n");
    ::chmod(dir.file("sendmail").c_str(), 0700);
  }

  void mail() { mailStandingsThrough(screen, {dir.file("sendmail"), "-t", "-i"}); }

  // The first screen shown at a key wait that holds text, as rows 1 to rows.
  std::vector<std::string> screenWith(const std::string& text, int rows) const {
    for (const platform::CellScreen& shown : console.shown) {
      for (int r = 1; r <= platform::screenRows; ++r) {
        if (platform::rowText(shown, r).find(text) == std::string::npos) continue;
        std::vector<std::string> found;
        for (int k = 1; k <= rows; ++k) found.push_back(platform::rowText(shown, k));
        return found;
      }
    }
    return {};
  }
  bool showed(const std::string& text) const { return !screenWith(text, 1).empty(); }

  // The messages the stand-in was given, in order, each after a line end
  // so that every header line stands after one.
  std::vector<std::string> sent() const {
    std::vector<std::string> messages;
    for (int n = 1; std::filesystem::exists(dir.file("sent" + std::to_string(n) + ".eml")); ++n) {
      messages.push_back("\n" + fileText("sent" + std::to_string(n) + ".eml"));
    }
    return messages;
  }
};

TEST_F(MailStandingsTest, EachRecipientIsMailedAndOneRefusedIsSaid) {
  clock.set({5, 4, 1989, 3, 21, 30});
  dir.write("CONTACTS.CSV",
            "Name,Email,Opt in\r\nAnn Lee,ann@example.org,Y\r\nBob Ray,bob@example.org,Y\r\n"
            "Cy Dee,cy@example.org,N\r\nDot Fox,dot@example.org,Y\r\n");
  type("Y{Enter}{Esc}");
  mail();
  EXPECT_EQ(windows(), 1);
  EXPECT_TRUE(showed("Mail week 6 standings to 3 (Y/N)?"));
  const std::vector<std::string> viewer = screenWith("1 not sent", 8);
  ASSERT_FALSE(viewer.empty());
  EXPECT_NE(viewer[0].find("Metro Mixed week 6 standings"), std::string::npos) << viewer[0];
  EXPECT_NE(viewer[1].find("2 sent, 1 not sent, 0 sent before"), std::string::npos);
  EXPECT_NE(
      viewer[3].find("Not sent to bob@example.org: sendmail's exit status 75: mailbox unavailable"),
      std::string::npos)
      << viewer[3];
  EXPECT_NE(viewer[4].find("Sent to ann@example.org"), std::string::npos) << viewer[4];
  EXPECT_NE(viewer[5].find("Sent to dot@example.org"), std::string::npos) << viewer[5];

  // One message to each, only its own address, the date with the clock's
  // distance from UTC.
  const std::vector<std::string> messages = sent();
  ASSERT_EQ(messages.size(), 3u);
  const char* const to[] = {"\"Ann Lee\" <ann@example.org>", "\"Bob Ray\" <bob@example.org>",
                            "\"Dot Fox\" <dot@example.org>"};
  for (std::size_t k = 0; k < messages.size(); ++k) {
    EXPECT_NE(messages[k].find(std::string("\nTo: ") + to[k] + "\n"), std::string::npos) << k;
    EXPECT_EQ(messages[k].find('\r'), std::string::npos) << k;  // sendmail reads LF lines
    EXPECT_NE(messages[k].find("\nSubject: Metro Mixed week 6 standings\n"), std::string::npos);
    EXPECT_NE(messages[k].find("\nDate: Wed, 05 Apr 1989 21:30:00 +0000\n"), std::string::npos);
    EXPECT_NE(messages[k].find("Content-Type: application/pdf"), std::string::npos) << k;
    for (const char* other : {"ann@", "bob@", "dot@"}) {
      if (std::string(to[k]).find(other) == std::string::npos) {
        EXPECT_EQ(messages[k].find(other), std::string::npos) << k << " " << other;
      }
    }
  }
  EXPECT_EQ(fileText("words"), "-t -i\n-t -i\n-t -i\n");

  // Again: only bob's is sent, the others said as sent before.
  type("Y{Enter}{Esc}");
  mail();
  EXPECT_TRUE(showed("0 sent, 1 not sent, 2 sent before"));
  EXPECT_TRUE(showed("Sent before to ann@example.org"));
  ASSERT_EQ(sent().size(), 4u);
  EXPECT_NE(sent()[3].find("\nTo: \"Bob Ray\" <bob@example.org>\n"), std::string::npos);
}

// The Date says the local time's distance from UTC, as the clock tells it.
TEST_F(MailStandingsTest, TheDateHasTheClocksZone) {
  clock.set({5, 4, 1989, 3, 21, 30});
  clock.setZoneMinutes(120);
  dir.write("CONTACTS.CSV", "Name,Email,Opt in\r\nAnn Lee,ann@example.org,Y\r\n");
  type("Y{Enter}{Esc}");
  mail();
  ASSERT_EQ(sent().size(), 1u);
  EXPECT_NE(sent()[0].find("\nDate: Wed, 05 Apr 1989 21:30:00 +0200\n"), std::string::npos);
}

// The attached standings are on the paper the program was told of.
TEST_F(MailStandingsTest, TheStandingsAreOnTheProgramsPaper) {
  dir.write("CONTACTS.CSV", "Name,Email,Opt in\r\nAnn Lee,ann@example.org,Y\r\n");
  state.paper = platform::Paper::letter;
  type("Y{Enter}{Esc}");
  mail();
  ASSERT_EQ(sent().size(), 1u);
  const std::string message = sent()[0];
  const std::size_t part = message.find("Content-Type: application/pdf");
  ASSERT_NE(part, std::string::npos);
  const std::size_t body = message.find("\n\n", part);
  ASSERT_NE(body, std::string::npos);
  // The part's base64, decoded up to its closing boundary.
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string pdf;
  unsigned bits = 0;
  int count = 0;
  for (std::size_t k = body + 2; k < message.size() && message[k] != '-'; ++k) {
    const std::size_t value = alphabet.find(message[k]);
    if (value == std::string::npos) continue;
    bits = (bits << 6) | static_cast<unsigned>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      pdf += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
}

TEST_F(MailStandingsTest, NothingIsMailedWithoutAYOrSomeoneToMail) {
  struct Case {
    const char* contacts;  // nullptr: no CONTACTS.CSV
    const char* keys;
    const char* said;
  };
  const Case cases[] = {
      {nullptr, "{Enter}", "No CONTACTS.CSV in the data directory:"},
      {"Name,Email\r\nAnn,ann@example.org\r\n", "{Enter}", "CONTACTS.CSV cannot be used:"},
      {"Name,Email,Opt in\r\nAnn,ann@example.org,N\r\n", "{Enter}",
       "Nobody in CONTACTS.CSV has Opt in Y"},
      {"Name,Email,Opt in\r\nAnn,ann@example.org,Y\r\n", "N{Enter}", "(Y/N)?"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir.file("CONTACTS.CSV"));
    if (c.contacts != nullptr) dir.write("CONTACTS.CSV", c.contacts);
    console.shown.clear();
    type(c.keys);
    mail();
    EXPECT_EQ(windows(), 1) << c.said;
    EXPECT_TRUE(showed(c.said)) << c.said;
    EXPECT_TRUE(sent().empty()) << c.said;
  }
}

}  // namespace
}  // namespace tallix::screens
