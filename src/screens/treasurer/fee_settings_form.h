#pragma once
// Treasurer, Fee settings: the season the book keeps, its weeks, whether a
// regular who is absent pays, and the weekly fee as its parts, each a name
// and an amount, one of them the prize fund. The book takes them only on
// Y at "Is this correct (Y/N)?": Esc leaves the book as it was. The first
// settings start the book (and its season); a season of another name is
// started only on its own Y, and a fee changed in a season with entries
// too, since every week's fee changes with it.

#include "forms/screen_context.h"

namespace tallix::screens {

void editFeeSettings(forms::ScreenContext& ctx);

}  // namespace tallix::screens
