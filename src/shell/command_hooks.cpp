#include "shell/command_hooks.h"

#include "weekly/screens/high_score_editor.h"

namespace tallix::shell {

CommandHooks standardCommands() {
  CommandHooks hooks;
  hooks.editHighScores = weekly::editHighScores;
  return hooks;
}

}  // namespace tallix::shell
