/*
 * Mails the standings of the last week in the season to the contacts read from the current
 * directory, then lists what happened to each. The season is read first and the contacts next, and
 * an empty or unusable source ends the command with a message before the question is put. After a
 * Y, the messages are built and passed to the program given by the sendmail words, and the outcome
 * becomes the text of the viewer.
 */
#include "screens/printing/mail_standings.h"

#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "forms/prompts.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/program_run.h"
#include "season/season.h"
#include "season/week_mail.h"
#include "textwin/text_viewer.h"

namespace tallix::screens {
namespace {

// Applies to one run of the program, which takes a single message, so a long list of recipients
// can take longer in total.
constexpr std::chrono::seconds sendmailLimit{60};

}  // namespace

void mailStandings(forms::ScreenContext& ctx) {
  std::string problem;
  mailStandingsThrough(ctx, platform::commandWords(season::defaultSendmail, problem));
}

void mailStandingsThrough(forms::ScreenContext& ctx, const std::vector<std::string>& sendmail) {
  auto& w = ctx.tk.windows;
  w.openWindow(12, 25, 3, 30, forms::dialogAttr(ctx), 2, 1, 1);
  w.printCentred(1, "Reading the week files");
  // A directory that cannot be read goes to the error recovery, which
  // closes this window with the rest.
  const season::Season season = season::readSeason(".", ctx.tk.pc.files);
  w.closeWindow();
  if (season.weeks.empty()) {
    forms::messageBox(ctx, "No league files in this directory");
    return;
  }
  const std::string contactsName(season::contactsFileName);
  // Tested before the read, so that a missing file is answered with the columns it needs.
  if (platform::fileKind(ctx.tk.pc.files, contactsName) == platform::FileKind::missing) {
    forms::messageBox(
        ctx, {"No CONTACTS.CSV in the data directory:", "its columns Name, Email and Opt in"});
    return;
  }
  const season::ContactList contacts =
      season::readContacts(platform::readWholeFile(ctx.tk.pc.files, contactsName));
  // A failure rules out the whole file, whereas entries in contacts.problems let the mailing go on
  // and are listed at the end.
  if (!contacts.failure.empty()) {
    forms::messageBox(ctx, {"CONTACTS.CSV cannot be used:", contacts.failure});
    return;
  }
  if (contacts.recipients.empty()) {
    forms::messageBox(ctx, "Nobody in CONTACTS.CSV has Opt in Y");
    return;
  }
  // The empty season has returned above, so the subtraction cannot wrap; with three weeks the
  // index is 2.
  const std::size_t week = season.weeks.size() - 1;
  const std::string question = "Mail week " + std::to_string(season.weeks[week].number) +
                               " standings to " + std::to_string(contacts.recipients.size()) +
                               " (Y/N)?";
  // Any answer but Y returns before a message is built or a program run.
  if (forms::askYesNo(ctx, question, "N", mailHelp::question, forms::EscAtQuestion::leaves) !=
      "Y") {
    return;
  }
  season::MailSettings settings;
  // The .invalid top-level domain is reserved, so this can't be a real host's name.
  settings.domain = "tallix.invalid";
  settings.date = ctx.tk.pc.clock.today();
  settings.zoneMinutes = ctx.tk.pc.clock.zoneMinutes();
  settings.process = static_cast<long>(::getpid());
  settings.paper = ctx.state.paper;
  w.openWindow(12, 25, 3, 30, forms::dialogAttr(ctx), 2, 1, 1);
  w.printCentred(1, "Mailing the standings");
  const season::MailOutcome outcome = season::sendWeekMail(
      ".", ctx.tk.pc.files, season, week,
      season::weekMessages(season, week, contacts.recipients, settings),
      [&](std::string_view message) {
        return platform::runProgram(ctx.tk.pc.files, sendmail, message, sendmailLimit);
      },
      false);
  w.closeWindow();
  std::vector<std::string> lines = {std::to_string(outcome.sent.size()) + " sent, " +
                                        std::to_string(outcome.failed.size()) + " not sent, " +
                                        std::to_string(outcome.sentBefore.size()) + " sent before",
                                    ""};
  // Failures come straight after the totals, ahead of what may be a long list of successes.
  for (const season::MailFailure& failure : outcome.failed) {
    lines.push_back("Not sent to " + failure.to.address + ": " + failure.why);
  }
  for (const season::Contact& contact : outcome.sent) lines.push_back("Sent to " + contact.address);
  for (const season::Contact& contact : outcome.sentBefore) {
    lines.push_back("Sent before to " + contact.address);
  }
  for (const std::string& refused : contacts.problems) lines.push_back("CONTACTS.CSV " + refused);
  textwin::viewText(
      ctx.tk, {season::mailSubject(season, week), lines, forms::mainAttr(ctx), {}, mailHelp::item});
}

}  // namespace tallix::screens
