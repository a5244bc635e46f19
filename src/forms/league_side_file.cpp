/*
 * Reads and changes the side file for the screens, turning a run-time error into a message box and
 * a false or empty result. A change starts from a fresh read of the file, is written there, and
 * only then is made to ctx.league.side, so a failed write leaves the league's side as it was. The
 * two keep functions work the other way round: they copy what the league's side holds and hand it
 * over as the change.
 */
#include "forms/league_side_file.h"

#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "league/side_file.h"
#include "league/unearned_points.h"
#include "league/week_entries.h"

namespace tallix::forms {
namespace {

// The lines of the refusal fit a message box.
constexpr std::size_t lineWidth = 70;

const std::string sidePath(league::sideFileName);

// Runs what reads or writes the file; the refusal shown when it fails.
bool usingSideFile(ScreenContext& ctx, std::string_view outcome, const std::function<void()>& use) {
  // Only a RunTimeError becomes a refusal; any other exception passes through to the caller.
  try {
    use();
    return true;
  } catch (const platform::RunTimeError& failure) {
    messageBox(ctx, sideFileRefusal(failure, outcome));
    return false;
  }
}

}  // namespace

std::vector<std::string> sideFileRefusal(const platform::RunTimeError& failure,
                                         std::string_view outcome) {
  std::string reason = failure.what();
  // A damaged file's reason names the file first: the box names it already.
  const std::string named = failure.file() + ": ";
  if (failure.number() != platform::error::badLeagueFile) {
    reason = platform::problemText(failure.number());
  } else if (!failure.file().empty() && reason.starts_with(named)) {
    // With file() "A.TXT" and what() "A.TXT: bad line", "bad line" is left.
    reason = reason.substr(named.size());
  }
  std::vector<std::string> lines = {"The league's rules in " + sidePath + " cannot be used:"};
  for (std::string& piece : basics::wrapped(reason, lineWidth, 2)) lines.push_back(piece);
  if (failure.number() == platform::error::badLeagueFile) {
    lines.push_back("Mend it (or remove it for the program's own rules).");
  }
  if (!outcome.empty()) lines.emplace_back(outcome);
  return lines;
}

std::optional<league::LeagueSide> readSideFile(ScreenContext& ctx, std::string_view outcome) {
  std::optional<league::LeagueSide> side;
  usingSideFile(ctx, outcome, [&] { side = league::loadSideFile(ctx.tk.pc.files, sidePath); });
  return side;
}

bool changeSideFile(ScreenContext& ctx, const std::function<void(league::LeagueSide&)>& change,
                    std::string_view outcome) {
  const std::optional<league::LeagueSide> before = readSideFile(ctx, outcome);
  if (!before) return false;
  // A second handler, apart from usingSideFile's, because here the reading has already succeeded
  // and the message must not call the file unusable.
  try {
    league::changeSideFile(ctx.tk.pc.files, sidePath, *before, change);
  } catch (const platform::RunTimeError& failure) {
    // The file is sound and stays as it was: only this change is not kept.
    std::vector<std::string> lines = {sidePath + " cannot be written:",
                                      platform::problemText(failure.number())};
    if (!outcome.empty()) lines.emplace_back(outcome);
    messageBox(ctx, lines);
    return false;
  }
  // The change runs again on another object, so it must not use up or alter what it captured.
  change(ctx.league.side);
  return true;
}

bool keepBowlerNumbers(ScreenContext& ctx, const std::vector<league::BowlerNumber>& before) {
  // Equal lists count as success without touching the file.
  if (ctx.league.side.numbers == before) return true;
  const std::vector<league::BowlerNumber> numbers = ctx.league.side.numbers;
  return changeSideFile(
      ctx, [&](league::LeagueSide& side) { side.numbers = numbers; },
      "The bowlers' numbers are kept for this run only.");
}

bool keepWeekEntries(ScreenContext& ctx, std::string_view outcome) {
  const league::WeekKey week = league::weekKeyOf(ctx.league);
  // A copy, because the change also runs on ctx.league.side, which would otherwise be source and
  // target at once.
  const league::LeagueSide kept = ctx.league.side;
  return changeSideFile(
      ctx, [&](league::LeagueSide& side) { league::takeWeekEntries(kept, week, side); }, outcome);
}

}  // namespace tallix::forms
