#include "shell/command_hooks.h"

namespace tallix::shell {

CommandHooks standardCommands() {
  CommandHooks hooks;
  return hooks;
}

}  // namespace tallix::shell
