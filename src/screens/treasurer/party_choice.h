#pragma once
// Whom a payment is from or money going out is for, chosen from lists: a
// team (then the team as a whole or one of its bowlers), or a sub, or, for
// money going out, someone else by name. A team's list holds every bowler
// the season knows on it, those who have left too, since money may still
// be owed to or by them.

#include <optional>
#include <string>
#include <vector>

#include "forms/screen_context.h"
#include "ledger/book_entries.h"
#include "screens/treasurer/treasurer_book.h"

namespace tallix::screens {

enum class Payees { payers, anyone };

// The party chosen, or none after Esc. "Someone else" comes back as a
// party named "", to be named by the caller.
std::optional<ledger::Party> chooseParty(forms::ScreenContext& ctx, const Treasury& treasury,
                                         Payees payees, const std::string& title);

// The bowlers of the team (team 0: the subs) the season's week files and
// the book know, in number order.
std::vector<ledger::Party> peopleOf(const Treasury& treasury, int team);

// "Ann Lee (team 3)", "Team 3", "Sue Ray (sub 2)", "Sunset Lanes".
std::string partyName(const Treasury& treasury, const ledger::Party& party);

// A pick list of the texts under the title, from (row, col), as many lines
// as the screen has room for; the item chosen (from 1), 0 after Esc.
int pickFrom(forms::ScreenContext& ctx, int row, int col, int width, const std::string& title,
             const std::vector<std::string>& items, int helpTopic);

}  // namespace tallix::screens
