#include "shell/command_line/subcommands.h"

#include <algorithm>
#include <array>

#include "shell/command_line/import_command.h"
#include "shell/command_line/ledger_command.h"
#include "shell/command_line/report_command.h"
#include "shell/command_line/schedule_command.h"
#include "shell/command_line/site_command.h"

namespace tallix::shell {
namespace {

constexpr std::array<Subcommand, 5> subcommandTable{{
    {"report", runReportCommand},
    {"site", runSiteCommand},
    {"schedule", runScheduleCommand},
    {"import", runImportCommand},
    {"ledger", runLedgerCommand},
}};

}  // namespace

const Subcommand* findSubcommand(std::string_view name) {
  const auto found = std::ranges::find(subcommandTable, name, &Subcommand::name);
  return found == subcommandTable.end() ? nullptr : &*found;
}

}  // namespace tallix::shell
