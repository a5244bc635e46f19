/*
 * Holds the table of commands and runs the one chosen. findSubcommand gives a row, and
 * runSubcommand either prints that row's help or calls its function; both ways end in
 * finishOutput, which makes a failed write to standard output count in the exit status.
 */
#include "shell/command_line/subcommands.h"

#include <algorithm>
#include <array>
#include <string>

#include "shell/command_line/averages_command.h"
#include "shell/command_line/import_command.h"
#include "shell/command_line/ledger_command.h"
#include "shell/command_line/mail_command.h"
#include "shell/command_line/report_command.h"
#include "shell/command_line/schedule_command.h"
#include "shell/command_line/site_command.h"

namespace tallix::shell {
namespace {

// The size is written out: a new row needs it raised, and a size too large would leave a row
// without a function.
constexpr std::array<Subcommand, 7> subcommandTable{{
    {"report", runReportCommand, reportUsage, reportHelp},
    {"site", runSiteCommand, siteUsage, siteHelp},
    {"schedule", runScheduleCommand, scheduleUsage, scheduleHelp},
    {"import", runImportCommand, importUsage, importHelp},
    {"ledger", runLedgerCommand, ledgerUsage, ledgerHelp},
    {"mail", runMailCommand, mailUsage, mailHelp},
    {"averages", runAveragesCommand, averagesUsage, averagesHelp},
}};

bool asksForHelp(std::span<const std::string> args) {
  // Looks at every word, even one meant as an option's value, so "-o -h" asks for help.
  return std::ranges::any_of(
      args, [](const std::string& word) { return word == "--help" || word == "-h"; });
}

}  // namespace

const Subcommand* findSubcommand(std::string_view name) {
  const auto found = std::ranges::find(subcommandTable, name, &Subcommand::name);
  // The pointer leads into the static table and stays valid for the whole run.
  return found == subcommandTable.end() ? nullptr : &*found;
}

std::span<const Subcommand> subcommands() {
  return subcommandTable;
}

int runSubcommand(const Subcommand& command, std::span<const std::string> args,
                  platform::FileSystem& files, std::ostream& out, std::ostream& err,
                  const CommandSettings& settings) {
  if (asksForHelp(args)) {
    out << command.usage << "\n\n" << command.help << "\nSee tallix --help and tallix(1).\n";
    return finishOutput(out, err, exitStatus::done);
  }
  return finishOutput(out, err, command.run(args, files, out, err, settings));
}

int finishOutput(std::ostream& out, std::ostream& err, int status) {
  // Buffered bytes may fail only now, so the stream is tested after the flush.
  out.flush();
  if (out) return status;
  // The stream keeps no reason: a write that failed long before the end
  // left errno to the calls after it.
  if (status != exitStatus::failed) err << "tallix: standard output could not be written\n";
  return exitStatus::failed;
}

}  // namespace tallix::shell
