// A platform unit that reaches up into the shell: the layering check must
// refuse it. Never compiled.
#include "platform/clock.h"

#include "shell/app.h"
