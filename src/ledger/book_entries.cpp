/*
 * Holds the rules that fee settings and new entries must meet, and the words the kinds of entry
 * are known by. Each check returns the first problem it finds as text, or an empty string when
 * there is none, so the order of the tests decides which message is given. entryProblem judges an
 * entry against the settings passed to it and leaves whom it concerns to partyProblem.
 */
#include "ledger/book_entries.h"

#include <algorithm>
#include <set>

#include "basics/date_text.h"
#include "basics/plain_text.h"
#include "league/league.h"

namespace tallix::ledger {
namespace {

bool blank(const std::string& text) {
  return basics::withoutBlanksAround(text).empty();
}

std::string partyProblem(const NewEntry& entry) {
  const Party& who = entry.party;
  // The slot can be left out here, because a slot without a team is refused before this is used.
  const bool someone = who.team != 0 || who.sub != 0;
  if (who.team < 0 || who.team > league::maxTeams) return "a team is numbered 1 to 36";
  if (who.slot < 0 || who.slot > league::maxSlot) return "a bowler's place is 1 to 10";
  if (who.sub < 0 || who.sub > league::maxSubs) return "a sub is numbered 1 to 10";
  if (who.slot != 0 && who.team == 0) return "a bowler is on a team";
  if (who.sub != 0 && who.team != 0) return "a sub is on the roster, not on a team";
  if (entry.kind == EntryKind::payment && !someone)
    return "a payment is by a bowler, a sub or a team";
  // A payout falls under neither of these two rules: it may go to a bowler, sub or team, or to
  // someone known by name alone.
  if (entry.kind == EntryKind::expense && someone) return "an expense is paid to someone by name";
  if (who.isTeam() && !who.name.empty()) return "a team is named by its number";
  if (!who.isTeam() && blank(who.name)) return "whom it is for has no name";
  if (who.name.size() > maxNameText) return "the name is longer than 60 characters";
  return {};
}

}  // namespace

Cents FeeSettings::fee() const {
  Cents fee = 0;
  for (const FeePart& part : parts) fee += part.cents;
  return fee;
}

// The pointer leads into parts, so it is good only while these settings live and their parts are
// unchanged.
const FeePart* FeeSettings::prizeFundPart() const {
  const auto found = std::ranges::find_if(parts, &FeePart::prizeFund);
  return found == parts.end() ? nullptr : &*found;
}

std::string feeSettingsProblem(const FeeSettings& settings) {
  if (settings.parts.empty()) return "the fee has no parts";
  if (settings.parts.size() > static_cast<std::size_t>(maxFeeParts))
    return "the fee has more than 9 parts";
  std::set<std::string> names;
  int prizeFunds = 0;
  for (const FeePart& part : settings.parts) {
    if (blank(part.name)) return "a part of the fee has no name";
    if (part.name.size() > maxPartName) return "a part's name is longer than 20 characters";
    // Entries refer to a part by its name, so two alike could not be told apart.
    if (!names.insert(part.name).second) return "two parts are named " + part.name;
    // A part of 0 is allowed as long as the whole fee comes to more than 0, which is tested after
    // the loop.
    if (part.cents < 0 || part.cents > maxEntryCents) return "a part is 0 to 1000000.00";
    prizeFunds += part.prizeFund ? 1 : 0;
  }
  if (prizeFunds > 1) return "only one part is the prize fund";
  if (settings.fee() <= 0) return "the fee is 0";
  if (settings.seasonWeeks < 1 || settings.seasonWeeks > 99) return "a season is 1 to 99 weeks";
  return {};
}

std::string entryProblem(const NewEntry& entry, const FeeSettings& settings) {
  // The text must come back from isoDateOf exactly as it went in, so a day written in another form
  // is refused as well.
  if (basics::isoDateOf(entry.date) != entry.date) return "the date is not a day of the calendar";
  if (entry.week < 1 || entry.week > 99) return "the week is 1 to 99";
  // Amounts are above 0 for every kind; the kind alone says whether money comes in or goes out.
  if (entry.cents < 1 || entry.cents > maxEntryCents) return "the amount is 0.01 to 1000000.00";
  if (std::string problem = partyProblem(entry); !problem.empty()) return problem;
  const bool goingOut = entry.kind != EntryKind::payment;
  if (goingOut &&
      std::ranges::find(settings.parts, entry.part, &FeePart::name) == settings.parts.end()) {
    return "it is paid from a part of the fee";
  }
  if (!goingOut && !entry.part.empty()) return "a payment is not paid from a part";
  if (entry.method.size() > maxMethodText) return "how it was paid is longer than 20 characters";
  if (entry.note.size() > maxNoteText) return "the note is longer than 60 characters";
  if (entry.prorated) {
    if (entry.kind != EntryKind::payout) return "only a payout is a prorated share";
    if (entry.prorated->share < 1 || entry.prorated->share > maxEntryCents ||
        entry.prorated->weeksPaid < 0) {
      return "the prorated share is not a share";
    }
  }
  return {};
}

std::string kindName(EntryKind kind) {
  switch (kind) {
    case EntryKind::payment:
      return "payment";
    case EntryKind::payout:
      return "payout";
    case EntryKind::expense:
      return "expense";
  }
  // Reached only by a value outside the three kinds; the switch has no default.
  return {};
}

std::optional<EntryKind> kindNamed(std::string_view name) {
  // Goes through kindName so the two directions cannot disagree. A new kind has to be added to
  // this list too, or its name will not be recognised.
  for (const EntryKind kind : {EntryKind::payment, EntryKind::payout, EntryKind::expense}) {
    if (kindName(kind) == name) return kind;
  }
  return std::nullopt;
}

}  // namespace tallix::ledger
