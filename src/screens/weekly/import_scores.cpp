/*
 * Takes a night's scores from a file, either newly chosen or read again when the night is resumed.
 * offerScoreImport matches the file with the league, shows the report and asks whether to use it;
 * the path and digest it returns are what nightFileAgain needs to find the file and recognise it.
 * lanesFromFile turns the matched lane order into a proposal of the kind that takeProposedLanes
 * fills in.
 */
#include "screens/weekly/import_scores.h"

#include <string>

#include "basics/digest.h"
#include "basics/number_forms.h"
#include "forms/prompts.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "screens/weekly/import_file_choice.h"
#include "textwin/text_viewer.h"
#include "weekly/import_file.h"

namespace tallix::screens {
namespace {

constexpr int importHelpTopic = 80;
constexpr int reportHelpTopic = 82;
constexpr int useHelpTopic = 83;
constexpr int confirmHelpTopic = 130;

// The last part of a path, as the messages name a file.
std::string fileName(const std::string& path) {
  // The path /data/night.csv gives night.csv, and a path without a slash is returned whole.
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<ScoresFromFile> offerScoreImport(forms::ScreenContext& ctx, int week,
                                               const LaneProposal& scheduled) {
  const auto file = chooseImportFile(ctx, "Import scores from a file (Y/N)?", importHelpTopic,
                                     ImportFiles::scores);
  if (!file) return std::nullopt;
  ScoresFromFile taken{.scores = weekly::matchScores(ctx.league, file->table, week),
                       .file = {.path = file->path, .digest = file->digest}};
  weekly::ScoreImport& scores = taken.scores;
  // Has to come before the report is built, since the report shows how the file and the schedule
  // compare.
  weekly::compareWithSchedule(scores, ctx.league, week, scheduled.firstLane, scheduled.teams);
  showImportReport(ctx, "How " + file->name + " matches the league",
                   scores.report(textwin::viewerCols), reportHelpTopic);
  // Tested only after the report was shown, so the user has seen why the file cannot be used.
  if (!scores.problem.empty()) return std::nullopt;
  // Any status but 0 offers N, so scores with something to look at are not taken by just accepting
  // the offered answer.
  const std::string offered = scores.status() == 0 ? "Y" : "N";
  if (!askImportQuestion(ctx, "Use these scores (Y/N)?", useHelpTopic, offered)) {
    return std::nullopt;
  }
  const auto exact = scores.exactTeams({}, ctx.league.teamCount).size();
  if (exact > 0) {
    const std::string teams = std::to_string(exact) + (exact == 1 ? " team that" : " teams that");
    // N here does not drop the scores; it only leaves the exact matches unconfirmed.
    taken.file.exactConfirmed = askImportQuestion(
        ctx, "Confirm the " + teams + " matched exactly (Y/N)?", confirmHelpTopic, "Y");
  }
  return taken;
}

LaneProposal lanesFromFile(const forms::ScreenContext& ctx, const weekly::ScoreImport& scores) {
  LaneProposal proposal;
  proposal.firstLane = scores.startingLane;
  // laneOrder counts from 1 and teams from 0. With a starting lane of 5, teams[0] is laneOrder[1]
  // and is proposed for lane 5.
  for (int lane = 1; lane <= ctx.league.teamCount; ++lane) {
    proposal.teams.push_back(scores.laneOrder[lane]);
  }
  return proposal;
}

std::optional<weekly::ScoreImport> nightFileAgain(forms::ScreenContext& ctx) {
  auto& night = ctx.league.night;
  if (!night.file || !night.start) return std::nullopt;
  const std::string name = fileName(night.file->path);
  std::string bytes;
  std::string problem;
  try {
    bytes = platform::readWholeFile(ctx.tk.pc.files, night.file->path, weekly::importFileLimit);
    if (basics::digestText(bytes) != night.file->digest) problem = name + " has changed";
  } catch (const platform::RunTimeError& failure) {
    problem = failure.number() == platform::error::fileNotFound ? name + " is gone"
                                                                : name + " cannot be read";
  }
  if (!problem.empty()) {
    // With the file forgotten, a later call returns at the first test and the message is not
    // repeated.
    night.file.reset();
    forms::messageBox(ctx, problem + ": the teams left are typed");
    return std::nullopt;
  }
  // Matched against the league as it was when the night began, as the
  // file was the first time.
  league::League before;
  // The assignment replaces only the SavedLeague part, so side is copied separately from the
  // current league.
  static_cast<league::SavedLeague&>(before) = *night.start;
  before.side = ctx.league.side;
  return weekly::matchScores(before, weekly::importTable(bytes), ctx.league.weekNumber);
}

}  // namespace tallix::screens
