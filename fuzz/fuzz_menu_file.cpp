// Feeds arbitrary bytes to the menu file reader: it must keep to the menu
// tables whatever the file says, what it read must write out and read back to
// the same bytes, and the menu must run on the tables without leaving them or
// the screen.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/errors.h"
#include "platform/headless_console.h"
#include "platform/headless_platform.h"
#include "textwin/byte_source.h"
#include "textwin/menu.h"
#include "textwin/menu_file.h"
#include "textwin/toolkit.h"

namespace textwin = tallix::textwin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  textwin::MemorySource file(std::span(data, size));
  textwin::MenuTables menus;
  textwin::ListColours listColours{};
  textwin::HelpSettings helpSettings;
  textwin::readMenuFile(file, menus, listColours, helpSettings);
  if (helpSettings.helpFileName.size() != 12 || helpSettings.topicExt.size() != 4) {
    __builtin_trap();
  }

  const std::vector<std::uint8_t> bytes = textwin::menuFileBytes(menus, listColours);
  textwin::MemorySource written(bytes);
  textwin::MenuTables again;
  textwin::ListColours listAgain{};
  textwin::readMenuFile(written, again, listAgain, helpSettings);
  if (textwin::menuFileBytes(again, listAgain) != bytes) __builtin_trap();

  // The help file named there does not exist, so F1 shows nothing.
  tallix::platform::HeadlessPlatform machine(
      "{Down}{Down}{F1}{End}{Right}{Up}{Space}{Left}{Home}a{Esc}{Right}{Down}z{Enter}");
  textwin::ToolkitVariables variables;
  textwin::Toolkit tk(machine.pc, variables.refs());
  tk.helpSettings = helpSettings;
  int selection = size > 0 ? data[0] * 13 : 0;
  try {
    textwin::pullDownMenu(tk, menus, selection, menus.menuColours);
    if (tk.windows.windowCount() != 0) __builtin_trap();
  } catch (const tallix::platform::ScriptExhausted&) {
  }
  return 0;
}
