// A model unit that reaches up into a screen: the layering check must
// refuse it. Never compiled.
#include "league/league_file.h"

#include "screens/league/load_league.h"
