// A season unit that reaches up into a screen: the layering check must
// refuse it. Never compiled.
#include "season/site.h"

#include "screens/printing/season_view.h"
