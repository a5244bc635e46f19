/*
 * Turns a week of the season into mail and keeps track of who has had it. readContacts picks the
 * recipients from a CSV list, weekMessages builds a complete MIME message for each, and
 * sendWeekMail passes these to the given sender. The text, HTML and PDF bodies are made once and
 * shared by all the messages; only the headers and boundaries differ. The record file in the data
 * directory ties the runs together: it is read before anything is sent, decides who is skipped,
 * and is rewritten after each message that was taken.
 */
#include "season/week_mail.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

#include "basics/csv_reader.h"
#include "basics/plain_text.h"
#include "league/league_file.h"
#include "platform/atomic_file.h"
#include "platform/cp437.h"
#include "platform/directory_files.h"
#include "platform/errors.h"
#include "reports/report_data.h"
#include "reports/report_export.h"
#include "reports/standings_report.h"
#include "season/site.h"
#include "weekly/import_columns.h"

namespace tallix::season {
namespace {

// The record's first line; readRecord refuses a file that begins otherwise.
constexpr std::string_view kRecordHeading = "TALLIX mail sent 1";
constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64(std::string_view bytes) {
  std::string out;
  // Three bytes make 24 bits, read off as four groups of six. Bytes missing at the end count as
  // zero and their places are filled with '=': "Ma" becomes "TWE=".
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    unsigned value = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) value |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) value |= static_cast<unsigned char>(bytes[i + 2]);
    out += kBase64[(value >> 18) & 63];
    out += kBase64[(value >> 12) & 63];
    out += i + 1 < bytes.size() ? kBase64[(value >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kBase64[value & 63] : '=';
  }
  return out;
}

// Base64 in lines of 76, as a body part carries it.
std::string base64Lines(std::string_view bytes) {
  const std::string all = base64(bytes);
  std::string out;
  // The last line gets its CR LF too, so the boundary that follows starts a line of its own.
  for (std::size_t i = 0; i < all.size(); i += 76) out += all.substr(i, 76) + "\r\n";
  return out;
}

// Quoted-printable, lines of 76 at most with soft breaks; the text's own
// line ends (LF) become CR LF.
std::string quotedPrintable(std::string_view text) {
  std::string out;
  std::size_t column = 0;
  // A piece goes in whole, so that an escape such as "=C3" is never cut by a soft break. The limit
  // is 75 because the break's own '=' takes the 76th place.
  const auto put = [&](const std::string& piece) {
    if (column + piece.size() > 75) {
      out += "=\r\n";
      column = 0;
    }
    out += piece;
    column += piece.size();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      // A blank at a line's end would be lost on the way.
      if (!out.empty() && (out.back() == ' ' || out.back() == '\t')) {
        // The blank is taken out again and put back as "=20" or "=09". That is two characters
        // longer, so it goes through put, which may break the line first.
        const char last = out.back();
        out.pop_back();
        --column;
        char hex[4];
        std::snprintf(hex, sizeof hex, "=%02X", static_cast<unsigned char>(last));
        put(hex);
      }
      out += "\r\n";
      column = 0;
    } else if (c == '\r') {
      // Line ends are written at the LF alone, so a CR LF in the text does not come out doubled.
      continue;
    } else if ((c >= 33 && c <= 126 && c != '=') || c == ' ' || c == '\t') {
      put(std::string(1, static_cast<char>(c)));
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "=%02X", c);
      put(hex);
    }
  }
  if (!out.ends_with("\r\n")) out += "\r\n";
  return out;
}

// Control characters fail the test as well, so a text with a line end in it goes out as encoded
// words and cannot break its header line.
bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 127;
  });
}

// A UTF-8 text as encoded words, each a whole number of characters and at
// most 75 long, one to a line of the header after the first.
std::string encodedWords(std::string_view utf8) {
  // Up to 45 bytes go into a word: they make 60 characters of base64, and the 12 around them bring
  // it to 72.
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t end = i;
    while (end < utf8.size() && end - i < 45) {
      // Continuation bytes (10xxxxxx) belong to the character before them, so next moves past them
      // to the start of the next character.
      std::size_t next = end + 1;
      while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
      // A character that would pass the limit waits for the next word: after 44 plain letters a
      // two-byte "é" would make 46, so the word ends at 44.
      if (next - i > 45) break;
      end = next;
    }
    words.push_back("=?UTF-8?B?" + base64(utf8.substr(i, end - i)) + "?=");
    i = end;
  }
  std::string out;
  for (std::size_t w = 0; w < words.size(); ++w) out += (w == 0 ? "" : "\r\n ") + words[w];
  // Readers drop the line break and blank between neighbouring encoded words, so the text joins up
  // again without a gap.
  return out;
}

// A header of unstructured text: as it is where it is short plain ASCII,
// else as encoded words.
std::string textHeader(std::string_view name, std::string_view utf8) {
  // The 2 is for the colon and blank; a Subject may thus have 69 characters before it is encoded.
  if (isAscii(utf8) && name.size() + 2 + utf8.size() <= 78) {
    return std::string(name) + ": " + std::string(utf8) + "\r\n";
  }
  return std::string(name) + ": " + encodedWords(utf8) + "\r\n";
}

// "Name" <address>, the name quoted or encoded as it needs.
std::string mailbox(const Contact& contact) {
  const std::string name = basics::withoutBlanksAround(platform::cp437ToUtf8(contact.name));
  if (name.empty()) return contact.address;
  std::string phrase;
  if (isAscii(name)) {
    phrase = "\"";
    for (const char c : name) {
      // Inside the quotes a quote or backslash needs a backslash before it, or the name would end
      // early.
      if (c == '"' || c == '\\') phrase += '\\';
      phrase += c;
    }
    phrase += "\"";
    // The 8 covers "To: ", " <" and ">", with one to spare. A quoted name that makes the line too
    // long is encoded instead, since encoded words can be folded.
    if (phrase.size() + contact.address.size() + 8 > 78) phrase = encodedWords(name);
  } else {
    phrase = encodedWords(name);
  }
  // Where the name already runs over several lines, the address gets a folded line of its own.
  return phrase + (phrase.find('\n') != std::string::npos ? "\r\n <" : " <") + contact.address +
         ">";
}

std::string twoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// RFC 5322's date: "Wed, 05 Apr 1989 20:15:00 +0200".
std::string mailDate(const platform::Date& date, int zoneMinutes) {
  static constexpr std::string_view days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::string_view months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The sign is written separately, so hours and minutes are taken from the zone without it: -90
  // gives "-0130".
  const int zone = zoneMinutes < 0 ? -zoneMinutes : zoneMinutes;
  // The remainders keep both indexes within their tables; month 4 gives 15 % 12 = 3, "Apr".
  return std::string(days[(date.weekday % 7 + 7) % 7]) + ", " + twoDigits(date.day) + " " +
         std::string(months[(date.month + 11) % 12]) + " " + std::to_string(date.year) + " " +
         twoDigits(date.hour) + ":" + twoDigits(date.minute) + ":00 " +
         (zoneMinutes < 0 ? "-" : "+") + twoDigits(zone / 60) + twoDigits(zone % 60);
}

// The week as the record names it: its number and its date, so that last
// season's week 3 is never taken for this season's.
std::string weekKey(const league::League& league) {
  // readRecord takes the second double quote as the end of the key, so the date must not hold one.
  // The date is part of the key, so a week whose date is changed counts as not yet mailed.
  std::string date = platform::cp437ToUtf8(basics::withoutBlanksAround(league.weekDate));
  std::replace(date.begin(), date.end(), '"', '\'');
  return "week " + std::to_string(league.weekNumber) + " \"" + date + "\"";
}

// The matches and the standings as text, for the message's text part.
std::string textPart(const Season& season, std::size_t week, const league::League& prepared) {
  // Names and figures come from the season; the prepared copy serves only the standings page.
  const league::League& league = season.weeks[week].league;
  std::string text = mailSubject(season, week) + "\n" +
                     platform::cp437ToUtf8(basics::withoutBlanksAround(league.weekDate)) + "\n\n";
  const weekly::ScheduledWeek lanes = season.lanesOf(season.weeks[week].number);
  const auto teamLine = [&](int team) {
    // Team numbers start at 1: season.teams is indexed one lower, while teamNames takes the number
    // itself.
    const TeamWeek& w = season.teams[static_cast<std::size_t>(team - 1)].weeks[week];
    char figures[64];
    std::snprintf(figures, sizeof figures, " %5s %5s %5s %6s  ",
                  reports::figureText(w.games[0]).c_str(), reports::figureText(w.games[1]).c_str(),
                  reports::figureText(w.games[2]).c_str(), reports::figureText(w.series).c_str());
    std::string name = league.teamNames[team];
    // Padded while still in code page 437, where a character is one byte; in UTF-8 an accented
    // letter takes more and would shift the columns. A name longer than 24 is kept whole.
    name.resize(std::max<std::size_t>(name.size(), 24), ' ');
    return "  " + platform::cp437ToUtf8(name) + figures +
           (w.wonThisWeek ? reports::figureText(*w.wonThisWeek, 1) + " points" : "points unknown") +
           "\n";
  };
  text += "Tonight's matches (games and series with handicap)\n";
  if (lanes.found) {
    // Neighbouring entries are opponents. With firstLane 5, i = 2 gives lanes 7 and 8.
    for (std::size_t i = 0; i + 1 < lanes.lanes.size(); i += 2) {
      const int lane = lanes.firstLane + static_cast<int>(i);
      text += "Lanes " + std::to_string(lane) + " and " + std::to_string(lane + 1) + "\n" +
              teamLine(lanes.lanes[i]) + teamLine(lanes.lanes[i + 1]);
    }
  } else {
    // Without a schedule for the week nobody knows who met whom, so the teams are listed one after
    // another.
    for (const TeamLine& team : season.teams) text += teamLine(team.team);
  }
  text += "\nStandings\n\n";
  for (const reports::PrintedLine& line : reports::standingsPage(prepared).printedLines()) {
    text += platform::cp437ToUtf8(line.text) + "\n";
  }
  return text;
}

// The same messages in two forms: lines are written back as they were read, sent is for looking
// up. Whoever adds a message must add to both.
struct SentRecord {
  std::vector<std::string> lines;                      // as in the file, after its heading
  std::set<std::pair<std::string, std::string>> sent;  // week key, address
};

SentRecord readRecord(const std::string& path, platform::FileSystem& files) {
  SentRecord record;
  // No file means that nothing has been sent yet, which is no error.
  if (platform::fileKind(files, path) == platform::FileKind::missing) return record;
  const std::string bytes = platform::readWholeFile(files, path);
  std::size_t start = 0;
  int number = 0;
  while (start < bytes.size()) {
    // A last line without its line end still counts.
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1) {
      if (line != kRecordHeading) {
        throw platform::RunTimeError(platform::error::badLeagueFile,
                                     "line 1: not a record of mail sent by TALLIX", path);
      }
      continue;
    }
    if (line.empty()) continue;
    // week N "date" address <id>
    const std::size_t open = line.find('"');
    const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    const std::size_t space = close == std::string::npos ? close : line.find(' ', close + 2);
    if (!line.starts_with("week ") || close == std::string::npos || space == std::string::npos) {
      throw platform::RunTimeError(platform::error::badLeagueFile,
                                   "line " + std::to_string(number) + ": not a message sent", path);
    }
    record.sent.emplace(line.substr(0, close + 1), line.substr(close + 2, space - close - 2));
    record.lines.push_back(line);
  }
  return record;
}

// The whole record is written each time, not appended to, so the lines must still hold everything
// that was read.
void writeRecord(const std::string& path, platform::FileSystem& files, const SentRecord& record) {
  std::string bytes = std::string(kRecordHeading) + "\n";
  for (const std::string& line : record.lines) bytes += line + "\n";
  platform::writeFileAtomically(files, path, bytes);
}

}  // namespace

// Requires exactly one '@' with something on either side, and at most 254 characters in all. It is
// a test of form only: whether the address exists is not asked.
bool isMailAddress(std::string_view address) {
  const std::size_t at = address.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 >= address.size() ||
      address.find('@', at + 1) != std::string_view::npos || address.size() > 254) {
    return false;
  }
  if (address.front() == '-' || address.front() == '.' || address.back() == '.') return false;
  const std::string_view domain = address.substr(at + 1);
  if (domain.front() == '.' || domain.find("..") != std::string_view::npos) return false;
  // Blanks and angle brackets matter to the code here: readRecord ends an address at the first
  // space, and mailbox writes it between '<' and '>'.
  return std::all_of(address.begin(), address.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 32 && byte < 127 &&
           std::string_view("\"(),:;<>[\\]").find(c) == std::string_view::npos;
  });
}

// A failure concerns the whole list and leaves it without recipients; problems concern single
// rows, and the reading goes on after them.
ContactList readContacts(std::string_view bytes) {
  ContactList list;
  const basics::CsvTable table = basics::readCsv(bytes);
  if (!table.problem.empty()) {
    list.failure = "line " + std::to_string(table.problemLine) + ": " + table.problem;
    return list;
  }
  if (table.records.empty()) {
    list.failure = "no heading line (Name, Email, Opt in)";
    return list;
  }
  weekly::ImportColumns columns(table.records.front());
  // The Name column may be missing, as only the other two are required below.
  const int name = columns.find({"name"});
  const int email = columns.find({"email", "emailaddress", "mail"});
  const int optIn = columns.find({"optin"});
  if (!columns.problem().empty()) {
    list.failure = columns.problem();
    return list;
  }
  if (email < 0 || optIn < 0) {
    list.failure = email < 0 ? "no Email column" : "no Opt in column";
    return list;
  }
  std::set<std::string> seen;
  for (std::size_t r = 1; r < table.records.size(); ++r) {
    const basics::CsvRecord& record = table.records[r];
    if (weekly::blankRecord(record)) continue;
    // Opt in is judged before the address, so a bad address is reported only for someone who wants
    // mail. Anything but a clear yes means no mail.
    const std::optional<bool> wanted = weekly::yesOrNo(weekly::cellOf(record, optIn));
    if (!wanted) {
      list.problems.push_back("line " + std::to_string(record.line) +
                              ": Opt in is neither Y nor N; no mail for this row");
      continue;
    }
    if (!*wanted) continue;
    const std::string address = weekly::cellOf(record, email);
    if (!isMailAddress(address)) {
      list.problems.push_back("line " + std::to_string(record.line) + ": " +
                              basics::quotedForMessage(address) + " is not a mail address");
      continue;
    }
    // Addresses are compared exactly, so two that differ only in case both stay. Of equal ones the
    // first row wins, with its name.
    if (!seen.insert(address).second) continue;  // one message an address
    list.recipients.push_back({record.line, weekly::cellOf(record, name), address});
  }
  return list;
}

// Also the first line of the message's text part.
std::string mailSubject(const Season& season, std::size_t week) {
  const league::League& league = season.weeks[week].league;
  return platform::cp437ToUtf8(basics::withoutBlanksAround(league.leagueName)) + " week " +
         std::to_string(season.weeks[week].number) + " standings";
}

// The addresses go into the headers as they stand, so the recipients should have passed
// isMailAddress, as those from readContacts have.
std::vector<MailMessage> weekMessages(const Season& season, std::size_t week,
                                      const std::vector<Contact>& recipients,
                                      const MailSettings& settings) {
  // The season is const, so the standings are prepared on a copy, which then serves both the PDF
  // and the text part.
  league::League prepared = season.weeks[week].league;
  reports::prepareStandings(prepared);
  const std::string pdf = reports::reportDocument(prepared, reports::ReportKind::standings,
                                                  reports::DocumentForm::pdf, settings.paper);
  const std::string text = quotedPrintable(textPart(season, week, prepared));
  // The empty braces mean the default SiteSettings, so this page has the league's name as its
  // title and shows names in full.
  const std::string html = quotedPrintable(weekPageOnItsOwn(season, week, {}));
  const std::string pdfName =
      reports::documentFileName(prepared, "standings", reports::DocumentForm::pdf);
  const std::string stamp = std::to_string(settings.date.year) + twoDigits(settings.date.month) +
                            twoDigits(settings.date.day) + twoDigits(settings.date.hour) +
                            twoDigits(settings.date.minute);
  const std::string subject = textHeader("Subject", mailSubject(season, week));
  std::vector<MailMessage> messages;
  for (std::size_t i = 0; i < recipients.size(); ++i) {
    MailMessage message;
    message.to = recipients[i];
    // The stamp goes no finer than the minute; the process number tells apart two runs within it,
    // and the last number the messages of one run.
    message.messageId = "<tallix." + stamp + ".week" + std::to_string(season.weeks[week].number) +
                        "." + std::to_string(settings.process) + "." + std::to_string(i + 1) + "@" +
                        settings.domain + ">";
    // No body line can look like a boundary: "=_" does not occur in quoted-printable, where '='
    // comes before two hex digits or a line end, nor in base64, where '=' only fills up the end.
    const std::string mixed = "=_tallix_mixed_" + stamp + "_" + std::to_string(i + 1);
    const std::string alternative = "=_tallix_alternative_" + stamp + "_" + std::to_string(i + 1);
    std::string& m = message.bytes;
    if (!settings.from.empty()) m += "From: " + settings.from + "\r\n";
    m += "To: " + mailbox(message.to) + "\r\n";
    m += subject;
    m += "Date: " + mailDate(settings.date, settings.zoneMinutes) + "\r\n";
    m += "Message-ID: " + message.messageId + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed;\r\n boundary=\"" + mixed + "\"\r\n\r\n";
    m += "--" + mixed + "\r\nContent-Type: multipart/alternative;\r\n boundary=\"" + alternative +
         "\"\r\n\r\n";
    // The plain text comes before the HTML because a mail reader shows the last alternative it can
    // handle.
    m += "--" + alternative +
         "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: "
         "quoted-printable\r\n\r\n" +
         text;
    m += "--" + alternative +
         "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: "
         "quoted-printable\r\n\r\n" +
         html;
    // The alternatives close here, inside the mixed part, so that the PDF is an attachment beside
    // them and not a third version of the text.
    m += "--" + alternative + "--\r\n\r\n";
    m += "--" + mixed + "\r\nContent-Type: application/pdf; name=\"" + pdfName +
         "\"\r\nContent-Disposition: attachment; filename=\"" + pdfName +
         "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n" + base64Lines(pdf);
    m += "--" + mixed + "--\r\n";
    messages.push_back(std::move(message));
  }
  return messages;
}

std::string messageFileName(std::size_t index, const MailMessage& message) {
  // The index counts from 0, the names from "01-". The number keeps files apart whose addresses
  // become alike once other characters, such as the '@', turn into '_'.
  std::string name = twoDigits(static_cast<int>(index + 1)) + "-";
  for (const char c : message.to.address) {
    name += basics::isLetter(c) || basics::isDigit(c) || c == '.' || c == '-' ? c : '_';
  }
  return name + ".eml";
}

MailOutcome sendWeekMail(const std::string& dataDir, platform::FileSystem& files,
                         const Season& season, std::size_t week,
                         const std::vector<MailMessage>& messages, const MailSender& sender,
                         bool again) {
  const std::string path = platform::pathInDirectory(dataDir, std::string(mailRecordName));
  // Read before the first message goes out, so a damaged record stops the run with nothing sent.
  SentRecord record = readRecord(path, files);
  const std::string key = weekKey(season.weeks[week].league);
  MailOutcome outcome;
  for (const MailMessage& message : messages) {
    // With again set, nobody is skipped; a repeated message gets a further line in the record.
    if (!again && record.sent.contains({key, message.to.address})) {
      outcome.sentBefore.push_back(message.to);
      continue;
    }
    // The sender is given plain LF line ends. The encoded bodies have a CR only at their line
    // ends, so dropping each one changes nothing else.
    std::string lf;
    for (const char c : message.bytes) {
      if (c != '\r') lf += c;
    }
    const platform::ProgramRun run = sender(lf);
    // One failure does not stop the rest, and as it is not recorded, the next run tries that
    // address again. The reason is chosen in order: a program that never ran or was cut off has no
    // exit status worth reporting.
    if (!run.succeeded()) {
      // A sendmail that ended well without reading the whole message has
      // not taken it: it is sent again next time.
      std::string why = !run.started || run.failure != 0 ? run.problem
                        : run.timedOut                   ? "sendmail gave no answer in time"
                        : run.exitStatus == 0
                            ? "sendmail did not take the whole message"
                            : "sendmail's exit status " + std::to_string(run.exitStatus);
      if (run.started && !run.errorLine.empty()) {
        // This text comes from the other program, so its control characters are escaped before it
        // joins the message.
        why += ": " + basics::controlsEscaped(run.errorLine);
      }
      outcome.failed.push_back({message.to, why});
      continue;
    }
    // Must keep the form that readRecord takes apart: key, one space, address, one space, message
    // id.
    record.lines.push_back(key + " " + message.to.address + " " + message.messageId);
    record.sent.emplace(key, message.to.address);
    // Written after each message, not once at the end, so that if the run breaks off, those
    // already served are not mailed again.
    writeRecord(path, files, record);
    outcome.sent.push_back(message.to);
  }
  return outcome;
}

}  // namespace tallix::season
