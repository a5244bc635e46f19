#pragma once
// The toolkit's context: the machine, the window stack and the few records
// that every widget shares. The shell creates one for the run; each test makes
// a fresh one. lastKey is the toolkit's own: every widget, and every prompt
// built on them, leaves the key that ended it there. snowCheck and soundMode
// are the league's own settings, referred to here so that there is only one
// of each.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/key.h"
#include "platform/platform.h"
#include "textwin/low_level_services.h"
#include "textwin/window_stack.h"

namespace tallix::textwin {

struct HelpSettings {
  int helpMode = 1;          // 1 show and close, 2 show and leave open, 0 draw only
  int perTopicFiles = 0;     // 0 = one help file for all topics
  std::string helpFileName;  // 12 characters
  std::string helpDir;       // 52 characters
  std::string topicExt;      // 4 characters
  // A help file's own bytes, read in place of a single help file that is not
  // there (a start directory it could not be written into); empty for none.
  std::span<const std::uint8_t> builtInFile;
};

// The words of listColours (2 and 4 are not used by the lists).
namespace listColour {
inline constexpr int window = 0;  // the window and its items
inline constexpr int highlight = 1;
inline constexpr int border = 3;
inline constexpr int pointer = 5;  // shown left of the highlighted line without a border
inline constexpr int shadow = 6;
inline constexpr int opening = 7;
}  // namespace listColour

using ListColours = std::array<int, 8>;

// What lastKey holds after a field, list or menu: 0 for Enter (or a normal
// end), 27 for Esc, otherwise the scan code of the extended key that ended it.
namespace endKey {
inline constexpr int enter = 0;
inline constexpr int esc = platform::keys::esc;
inline constexpr int f1 = platform::scan::f1;
inline constexpr int f2 = platform::scan::f2;
inline constexpr int up = platform::scan::up;
inline constexpr int pgUp = platform::scan::pgUp;
inline constexpr int down = platform::scan::down;
inline constexpr int pgDn = platform::scan::pgDn;
}  // namespace endKey

struct SharedVariables {
  int& snowCheck;
  int& soundMode;
};

struct Toolkit {
  Toolkit(platform::Platform& machine, SharedVariables shared)
      : pc(machine),
        snowCheck(shared.snowCheck),
        soundMode(shared.soundMode),
        windows(machine, shared.snowCheck, shared.soundMode) {}
  Toolkit(const Toolkit&) = delete;
  Toolkit& operator=(const Toolkit&) = delete;

  platform::Platform& pc;
  int lastKey = 0;  // see endKey
  int& snowCheck;
  int& soundMode;
  WindowStack windows;
  DosServices dos{pc.files};  // the file services, their open files and the file search
  HelpSettings helpSettings;
  int toolkitHelpTopic = 0;
  ListColours listColours{};
};

// For toolkit tests and tools: the settings a toolkit refers to, where there
// is no league to hold them.
struct ToolkitVariables {
  int snowCheck = 0;
  int soundMode = 0;
  SharedVariables refs() { return {snowCheck, soundMode}; }
};

}  // namespace tallix::textwin
