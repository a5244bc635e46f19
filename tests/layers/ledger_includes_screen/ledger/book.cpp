// The treasurer's book reaching up into a screen: the layering check must
// refuse it. Never compiled.
#include "ledger/book.h"

#include "screens/printing/print_standings.h"
