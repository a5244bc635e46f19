// Feeds arbitrary bytes to the help viewer as its help file: damaged records
// show topic 0 or nothing, and the viewer never reads or writes outside its
// work buffers or leaves a window open that it should have closed.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/headless_console.h"
#include "platform/headless_platform.h"
#include "textwin/help_viewer.h"
#include "textwin/toolkit.h"

namespace textwin = tallix::textwin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string dir = "/tmp/";
  const std::string name = "tallix_fuzz_help_" + std::to_string(::getpid()) + ".hlp";
  {
    std::ofstream out(dir + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  tallix::platform::HeadlessPlatform machine;
  textwin::ToolkitVariables variables;
  textwin::Toolkit tk(machine.pc, variables.refs());
  tk.helpSettings.helpDir = dir;
  tk.helpSettings.helpFileName = name;
  const int topics[] = {0, 1, size > 0 ? data[0] : 2, 60000};
  for (const int mode : {1, 2, 0}) {
    for (int topic : topics) {
      tk.helpSettings.helpMode = mode;
      machine.console.type("{Down}{PgDn}{End}{Up}{PgUp}{Home}x{Esc}");
      try {
        const int result = textwin::showHelp(tk, topic, tk.helpSettings);
        const int expectedWindows = result >= 0 && mode == 2 ? 1 : 0;
        if (tk.windows.windowCount() != expectedWindows) __builtin_trap();
      } catch (const tallix::platform::ScriptExhausted&) {
      }
      while (machine.console.keysLeft() > 0) machine.pc.keyboard.waitKey();
      while (tk.windows.windowCount() > 0) tk.windows.closeWindow();
    }
  }
  ::unlink((dir + name).c_str());
  return 0;
}
