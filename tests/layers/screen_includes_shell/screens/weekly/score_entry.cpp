// A screen that reaches up into the shell: the layering check must refuse
// it. Never compiled.
#include "screens/weekly/score_entry.h"

#include "shell/command_table.h"
