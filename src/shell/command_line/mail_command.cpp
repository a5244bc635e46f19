/*
 * Reads the season, picks a week, reads the contacts and builds one message for each recipient,
 * then either writes the messages as files or hands them to a sendmail command. All messages are
 * built before the first one goes out. The dry run returns before sendWeekMail is called, so it
 * runs no mail command. Contact rows with problems are reported and do not stop the others, but
 * they turn the exit status to failed.
 */
#include "shell/command_line/mail_command.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <new>
#include <optional>
#include <vector>

#include "basics/plain_text.h"
#include "platform/atomic_file.h"
#include "platform/directory_files.h"
#include "platform/errors.h"
#include "platform/program_run.h"
#include "season/season.h"
#include "season/week_mail.h"
#include "shell/command_line/argument_scanner.h"
#include "shell/command_line/command_files.h"
#include "shell/command_line/problem_report.h"
#include "weekly/import_columns.h"

namespace tallix::shell {
namespace {

// sendmail only queues or hands on a message; one that takes longer than
// this has hung.
constexpr std::chrono::seconds sendmailLimit{60};

struct Request {
  std::string dataDir;
  std::string contacts;
  std::optional<int> week;
  std::optional<std::string> dryRun;
  std::vector<std::string> sendmail;
  std::string from;
  bool again = false;
};

using ParsedRequest = ParsedWords<Request>;

// Checks the form of each value and opens no file. A wrong number of directories gives no request
// and no reason; everything else that is refused carries its reason.
ParsedRequest parseRequest(std::span<const std::string> args) {
  Request request;
  std::string problem;
  // The default command is split by the same function as one given with --sendmail, so
  // request.sendmail is a list of words in both cases.
  request.sendmail = platform::commandWords(season::defaultSendmail, problem);
  std::vector<std::string> words;
  ArgumentScanner scan(args);
  while (!scan.done()) {
    if (scan.option("--contacts")) {
      // An empty value is refused here because an empty `contacts` means further down that the
      // option was not given.
      if (!scan.value() || scan.value()->empty()) return {std::nullopt, "--contacts needs a file"};
      request.contacts = *scan.value();
    } else if (scan.option("--week")) {
      // The number is read as a long and its range tested before the cast, so a large value is
      // refused and not cut down to a wrong week. Week 0 is allowed here.
      const std::optional<long> week =
          scan.value() ? weekly::wholeNumber(*scan.value()) : std::nullopt;
      if (!week || *week < 0 || *week > 99) return {std::nullopt, "--week needs a week, 0 to 99"};
      request.week = static_cast<int>(*week);
    } else if (scan.option("--dry-run")) {
      if (!scan.value() || scan.value()->empty())
        return {std::nullopt, "--dry-run needs a directory"};
      request.dryRun = *scan.value();
    } else if (scan.option("--sendmail")) {
      if (!scan.value()) return {std::nullopt, "--sendmail needs a command"};
      // An empty list means the command could not be used, and `problem` then holds the reason
      // that goes into the message.
      request.sendmail = platform::commandWords(*scan.value(), problem);
      if (request.sendmail.empty()) return {std::nullopt, "--sendmail: " + problem};
    } else if (scan.option("--from")) {
      if (!scan.value() || !season::isMailAddress(*scan.value())) {
        return {std::nullopt, "--from needs a mail address"};
      }
      request.from = *scan.value();
    } else if (scan.flag("--again")) {
      request.again = true;
    } else if (scan.word().starts_with("-") && scan.word() != "-") {
      return {std::nullopt, "unknown mail option '" + scan.word() + "'"};
    } else {
      words.push_back(scan.take());
    }
  }
  if (words.size() != 1) return {};
  if (request.contacts.empty()) return {std::nullopt, "mail needs --contacts CONTACTS.CSV"};
  request.dataDir = words[0];
  return {request, {}};
}

// Gives the text after the first '@' of the From address. Without such an address it takes the
// host's name if that can stand in a mail address, else a fixed name under .invalid, a top-level
// domain reserved so that it never belongs to a real host.
std::string domainFor(const std::string& from) {
  if (const std::size_t at = from.find('@'); at != std::string::npos) return from.substr(at + 1);
  // The buffer starts as zeros and gethostname is offered one byte less than its size, so the name
  // stays terminated even when it is cut off at 255 characters.
  char host[256] = {};
  if (::gethostname(host, sizeof host - 1) == 0) {
    const std::string name(host);
    // The host's name is tested as the domain of a made-up address, because isMailAddress judges
    // whole addresses only.
    if (!name.empty() && season::isMailAddress("x@" + name)) return name;
  }
  return "tallix.invalid";
}

// Stops at the first message that cannot be written; the files written before it stay in the
// directory.
int writeDryRun(const std::string& dir, const std::vector<season::MailMessage>& messages,
                platform::FileSystem& files, std::ostream& out, std::ostream& err) {
  // mkdir makes only the last part of the path, so a missing parent is reported as a failure.
  // Where something other than a directory has the name, no mkdir is tried and the first write has
  // to fail instead.
  if (platform::fileKind(files, dir) == platform::FileKind::missing &&
      ::mkdir(dir.c_str(), 0777) != 0) {
    reportFailure(err, dir,
                  platform::RunTimeError(platform::errorNumberForPath(errno, dir), dir, dir));
    return exitStatus::failed;
  }
  for (std::size_t i = 0; i < messages.size(); ++i) {
    const std::string path =
        platform::pathInDirectory(dir, season::messageFileName(i, messages[i]));
    try {
      platform::writeFileAtomically(files, path, messages[i].bytes);
    } catch (const platform::RunTimeError& failure) {
      reportFailure(err, path, failure);
      return exitStatus::failed;
    }
  }
  out << basics::controlsEscaped("tallix: " + std::to_string(messages.size()) +
                                 " messages written to " + dir + ", none sent")
      << '\n';
  return exitStatus::done;
}

}  // namespace

int runMailCommand(std::span<const std::string> args, platform::FileSystem& files,
                   std::ostream& out, std::ostream& err, const CommandSettings& settings) {
  const ParsedRequest parsed = parseRequest(args);
  if (!parsed.request) return usageFailure(err, parsed.problem, mailUsage);
  const Request& request = *parsed.request;
  try {
    const season::Season season = season::readSeason(request.dataDir, files);
    // This must come before the next step: with no weeks, size() - 1 would wrap round to a huge
    // index.
    if (season.weeks.empty()) {
      reportProblem(err, request.dataDir, "no league file (*.TLX) with a week bowled to mail");
      return exitStatus::failed;
    }
    std::size_t week = season.weeks.size() - 1;
    // `week` is an index into season.weeks, while --week gives the number of a week. With weeks
    // numbered 3, 5 and 6, "--week 5" gives index 1, and no option gives index 2.
    if (request.week) {
      const auto found =
          std::find_if(season.weeks.begin(), season.weeks.end(),
                       [&](const season::SeasonWeek& w) { return w.number == *request.week; });
      if (found == season.weeks.end()) {
        reportProblem(err, request.dataDir,
                      "week " + std::to_string(*request.week) + " is not among its week files");
        return exitStatus::failed;
      }
      week = static_cast<std::size_t>(found - season.weeks.begin());
    }
    std::string bytes;
    if (!readForCommand(
            files, request.contacts, "contacts file",
            [&] { bytes = platform::readWholeFile(files, request.contacts); }, err)) {
      return exitStatus::failed;
    }
    const season::ContactList contacts = season::readContacts(bytes);
    // `failure` means the whole file is of no use and ends the command; `problems` holds faults of
    // single rows, which are reported while the rest goes on.
    if (!contacts.failure.empty()) {
      reportProblem(err, request.contacts, contacts.failure);
      return exitStatus::failed;
    }
    for (const std::string& problem : contacts.problems) {
      reportProblem(err, request.contacts, problem);
    }
    // A refused row fixes the status at failed from the start, even if every message is then sent.
    int status = contacts.problems.empty() ? exitStatus::done : exitStatus::failed;
    // Nobody to write to is no failure in itself: the status is still done when no row was
    // refused.
    if (contacts.recipients.empty()) {
      reportProblem(err, request.contacts, "nobody with Opt in Y: no mail");
      return status;
    }
    const platform::SystemClock systemClock;
    season::MailSettings mail;
    mail.from = request.from;
    mail.domain = domainFor(request.from);
    // A clock in the settings takes the place of the system's, which lets a caller fix the date
    // and zone of the messages. The reference may point at systemClock, so that object has to live
    // as long as it.
    const platform::Clock& clock = settings.clock != nullptr
                                       ? *settings.clock
                                       : static_cast<const platform::Clock&>(systemClock);
    mail.date = clock.today();
    mail.zoneMinutes = clock.zoneMinutes();
    mail.process = static_cast<long>(::getpid());
    mail.paper = settings.paper;
    const std::vector<season::MailMessage> messages =
        season::weekMessages(season, week, contacts.recipients, mail);
    if (request.dryRun) {
      const int written = writeDryRun(*request.dryRun, messages, files, out, err);
      // A failed write decides the status; otherwise the status from the contact rows stands.
      return written != exitStatus::done ? written : status;
    }
    // The lambda is how sendWeekMail hands over a message: it runs the command with the message's
    // text. The time limit is given to each run, so it does not bound the whole mailing.
    const season::MailOutcome outcome = season::sendWeekMail(
        request.dataDir, files, season, week, messages,
        [&](std::string_view message) {
          return platform::runProgram(files, request.sendmail, message, sendmailLimit);
        },
        request.again);
    for (const season::Contact& contact : outcome.sent) {
      out << "tallix: sent to " << contact.address << '\n';
    }
    // The line number is that of the contact's row in the contacts file, so the address can be
    // found and put right there.
    for (const season::MailFailure& failure : outcome.failed) {
      err << basics::controlsEscaped("tallix: not sent to " + failure.to.address + " (" +
                                     request.contacts + " line " + std::to_string(failure.to.line) +
                                     "): " + failure.why)
          << '\n';
    }
    const std::string subject = season::mailSubject(season, week);
    // With 10 sent, 1 failed and 3 from an earlier run this reads: 10 sent, 1 not sent, 3 sent
    // before (--again sends them too). The last part is left out when nobody was passed over.
    out << basics::controlsEscaped(
               "tallix: \"" + subject + "\": " + std::to_string(outcome.sent.size()) + " sent, " +
               std::to_string(outcome.failed.size()) + " not sent" +
               (outcome.sentBefore.empty() ? std::string()
                                           : ", " + std::to_string(outcome.sentBefore.size()) +
                                                 " sent before (--again sends them too)"))
        << '\n';
    // Running it again works because those already sent to are then passed over, unless --again is
    // given.
    if (!outcome.failed.empty()) {
      err << "tallix: run the same command again to send to those not sent to\n";
      status = exitStatus::failed;
    }
    return status;
  } catch (const platform::RunTimeError& failure) {
    reportFailure(err, failure.file().empty() ? request.dataDir : failure.file(), failure);
    return exitStatus::failed;
  } catch (const std::bad_alloc&) {
    err << "tallix: out of memory\n";
    return exitStatus::failed;
  }
}

}  // namespace tallix::shell
