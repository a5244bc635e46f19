/*
 * Puts the default menu and help files where they are missing, completes an older menu file, and
 * separately clears leftover temporaries. provideStartFiles reports through messages, and a failed
 * write does not stop it. The completing step parses the menu file in memory, adds the lacking
 * items to the tables and writes only if they then hold every command.
 */
#include "shell/start_files.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/stale_temporaries.h"
#include "screens/league/data_directory.h"
#include "shell/command_table.h"
#include "textwin/byte_source.h"
#include "textwin/default_files.h"
#include "textwin/default_resources.h"
#include "textwin/menu_file.h"

namespace tallix::shell {
namespace {

// A menu file of an earlier version, whole but for the items added since,
// is written again with them, its colours and its own items as they are. A
// file that lacks more than those is left to the menu-file loop, which says
// what is wrong with it.
void bringMenuFileUpToDate(const std::string& startDir, std::ostream& messages,
                           platform::FileSystem& files) {
  const std::string path = startDir + menuFileName;
  std::string bytes;
  try {
    bytes = platform::readWholeFile(files, path);
  } catch (const platform::RunTimeError&) {
    // Nothing is said here: a default that could not be written has already been reported by
    // provideStartFiles.
    return;
  }
  const std::vector<std::uint8_t> old(bytes.begin(), bytes.end());
  // The source keeps a span, not a copy, so old has to outlive it.
  textwin::MemorySource source(old);
  textwin::MenuTables menus;
  textwin::ListColours listColours{};
  textwin::HelpSettings helpSettings;
  textwin::readMenuFile(source, menus, listColours, helpSettings);
  // The order of the tests matters, because the middle one changes menus. A complete file stops at
  // the first; one that gains nothing, or still lacks a command afterwards, returns before the
  // write and stays as it was on disk.
  if (menusHoldEveryCommand(menus) ||
      textwin::addMissingMenuItems(menus, menuItemsAddedSinceFirstVersion()) == 0 ||
      !menusHoldEveryCommand(menus)) {
    return;
  }
  const std::vector<std::uint8_t> updated = textwin::menuFileBytes(menus, listColours);
  try {
    platform::writeFileAtomically(
        files, path,
        std::string_view(reinterpret_cast<const char*>(updated.data()), updated.size()));
    messages << "tallix: added this version's menu items to " << menuFileName << " in " << startDir
             << '\n';
  } catch (const platform::RunTimeError&) {
    messages << "tallix: could not add this version's menu items to " << menuFileName << " in "
             << startDir << "; they are added each time it is read\n";
  }
}

}  // namespace

void provideStartFiles(const std::string& startDir, std::ostream& messages,
                       platform::FileSystem& files) {
  const struct {
    const char* name;
    std::span<const std::uint8_t> bytes;
  } defaults[] = {{menuFileName, textwin::defaultMenuFile()},
                  {helpFileName, textwin::defaultHelpFile()}};
  for (const auto& file : defaults) {
    switch (textwin::writeFileIfMissing(files, startDir, file.name, file.bytes)) {
      case textwin::DefaultFile::written:
        messages << "tallix: wrote the default " << file.name << " into " << startDir << '\n';
        break;
      case textwin::DefaultFile::failed:
        messages << "tallix: could not write the default " << file.name << " into " << startDir
                 << "; the built-in one is used\n";
        break;
      case textwin::DefaultFile::present:
        break;
    }
  }
  // Comes after the loop, so that a menu file just written is there to be read.
  bringMenuFileUpToDate(startDir, messages, files);
}

void removeLeftTemporaries(const std::string& dir, platform::FileSystem& files) {
  // Only temporaries whose target passes this test are offered for removal; other names are
  // refused.
  platform::removeStaleTemporaries(files, dir, [](std::string_view target) {
    return screens::isDataDirectoryFile(target) || target == menuFileName || target == helpFileName;
  });
}

}  // namespace tallix::shell
