// A treasurer's screen reaching up into the shell: the layering check must
// refuse it. Never compiled.
#include "screens/treasurer/night_payments.h"

#include "shell/app.h"
