#pragma once
// The week's mail: the standings of a week of the season, one message to
// each bowler who asked for it, handed to the system's sendmail. Each
// message has a text part and an HTML part (tonight's matches and the
// standings, the HTML as the site's week page on its own) and the
// standings' PDF attached; UTF-8 throughout, the headers as mail wants them
// (encoded words for what is not ASCII, lines of 78 at most), a Message-ID
// and a Date. No recipient sees another's address.
//
// Every message sent is kept in the data directory's MAILSENT.TXT, so that
// a run after a failure sends only what was not sent:
//
//   TALLIX mail sent 1
//   week 6 "April 5 1989" ann@example.org <...message id...>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/paper.h"
#include "platform/program_run.h"
#include "season/season.h"

namespace tallix::season {

inline constexpr std::string_view mailRecordName = "MAILSENT.TXT";
// The contacts the Print menu's mail takes, in the data directory.
inline constexpr std::string_view contactsFileName = "CONTACTS.CSV";
// The system's sendmail interface, which msmtp, exim and postfix provide.
inline constexpr std::string_view defaultSendmail = "/usr/sbin/sendmail -t -i";

struct Contact {
  int line = 0;         // in the contacts file
  std::string name;     // code page 437, as the CSV reader gives it
  std::string address;  // ASCII
};

// The contacts file: CSV with the columns Name, Email and Opt in (found as
// the imports find theirs). Only rows whose Opt in is Y get mail; a row
// whose address is no mail address is a problem with its line. failure is
// set when the file cannot be used at all.
struct ContactList {
  std::vector<Contact> recipients;
  std::vector<std::string> problems;
  std::string failure;
};
ContactList readContacts(std::string_view bytes);

// local@domain as mail takes it on the command line and in a header: no
// blanks, quotes, angle brackets or control characters, one "@".
bool isMailAddress(std::string_view address);

struct MailSettings {
  std::string from;     // the From address; empty leaves it to sendmail
  std::string domain;   // of the Message-IDs
  platform::Date date;  // now, from the program's clock
  int zoneMinutes = 0;  // the local time's distance from UTC
  long process = 0;     // makes the Message-IDs of two runs differ
  platform::Paper paper = platform::Paper::a4;
};

struct MailMessage {
  Contact to;
  std::string messageId;  // with its angle brackets
  std::string bytes;      // the whole message, CR LF line ends
};

// The week's subject: "<league> week N standings" (UTF-8).
std::string mailSubject(const Season& season, std::size_t week);

// One message per recipient. Raises RunTimeError when the PDF cannot be made.
std::vector<MailMessage> weekMessages(const Season& season, std::size_t week,
                                      const std::vector<Contact>& recipients,
                                      const MailSettings& settings);

// A message's file name for a dry run: "01-ann.lee_example.org.eml".
std::string messageFileName(std::size_t index, const MailMessage& message);

// Hands a message (LF line ends, as sendmail reads them) to sendmail.
using MailSender = std::function<platform::ProgramRun(std::string_view message)>;

struct MailFailure {
  Contact to;
  std::string why;  // the sendmail's own words and status
};

struct MailOutcome {
  std::vector<Contact> sent;
  std::vector<Contact> sentBefore;  // in MAILSENT.TXT already, not sent again
  std::vector<MailFailure> failed;
};

// Sends the week's messages one by one, each recorded in MAILSENT.TXT (written
// whole) as soon as sendmail took it; those recorded before are left out
// unless again. Raises RunTimeError when the record cannot be read or
// written (then nothing more is sent).
MailOutcome sendWeekMail(const std::string& dataDir, platform::FileSystem& files,
                         const Season& season, std::size_t week,
                         const std::vector<MailMessage>& messages, const MailSender& sender,
                         bool again);

}  // namespace tallix::season
