#include "shell/command_line/subcommands.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "basics/plain_text.h"
#include "shell/command_line/import_command.h"
#include "shell/command_line/ledger_command.h"
#include "shell/command_line/report_command.h"
#include "shell/command_line/schedule_command.h"
#include "shell/command_line/site_command.h"

namespace tallix::shell {
namespace {

constexpr std::array<Subcommand, 5> subcommandTable{{
    {"report", runReportCommand, reportUsage, reportHelp},
    {"site", runSiteCommand, siteUsage, siteHelp},
    {"schedule", runScheduleCommand, scheduleUsage, scheduleHelp},
    {"import", runImportCommand, importUsage, importHelp},
    {"ledger", runLedgerCommand, ledgerUsage, ledgerHelp},
}};

bool asksForHelp(std::span<const std::string> args) {
  return std::ranges::any_of(
      args, [](const std::string& word) { return word == "--help" || word == "-h"; });
}

// Why the last write failed, where the system said.
std::string writeProblem(int errnoValue) {
  if (errnoValue == 0) return {};
  std::string reason = std::strerror(errnoValue);
  if (!reason.empty()) reason[0] = basics::lowerCase(reason[0]);
  return ": " + reason;
}

}  // namespace

const Subcommand* findSubcommand(std::string_view name) {
  const auto found = std::ranges::find(subcommandTable, name, &Subcommand::name);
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
  // The system's reason is known only for a failure of this flush; a write
  // that failed before it left errno to later calls.
  const bool failedBefore = !out;
  errno = 0;
  out.flush();
  if (out) return status;
  const int failure = failedBefore ? 0 : errno;
  if (status != exitStatus::failed) {
    err << "tallix: standard output could not be written" << writeProblem(failure) << '\n';
  }
  return exitStatus::failed;
}

}  // namespace tallix::shell
