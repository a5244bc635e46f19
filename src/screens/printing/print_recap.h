#pragma once
// The print-recap command: the week's recap sheet on the printer.

#include "forms/screen_context.h"

namespace tallix::screens {

// Unless the printer dialogue is abandoned, prints the sheet.
void printRecap(forms::ScreenContext& ctx);

}  // namespace tallix::screens
