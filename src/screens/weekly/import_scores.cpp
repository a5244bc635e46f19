#include "screens/weekly/import_scores.h"

#include <string>

#include "screens/weekly/import_file_choice.h"
#include "textwin/text_viewer.h"

namespace tallix::screens {
namespace {

constexpr int importHelpTopic = 80;
constexpr int reportHelpTopic = 82;
constexpr int useHelpTopic = 83;

}  // namespace

std::optional<weekly::ScoreImport> offerScoreImport(forms::ScreenContext& ctx, int week,
                                                    const LaneProposal& scheduled) {
  const auto file = chooseImportFile(ctx, "Import scores from a file (Y/N)?", importHelpTopic);
  if (!file) return std::nullopt;
  weekly::ScoreImport scores = weekly::matchScores(ctx.league, file->table);
  weekly::compareWithSchedule(scores, ctx.league, week, scheduled.firstLane, scheduled.teams);
  showImportReport(ctx, "How " + file->name + " matches the league",
                   scores.report(textwin::viewerCols), reportHelpTopic);
  if (!scores.problem.empty()) return std::nullopt;
  const std::string offered = scores.status() == 0 ? "Y" : "N";
  if (!askImportQuestion(ctx, "Use these scores (Y/N)?", useHelpTopic, offered)) {
    return std::nullopt;
  }
  return scores;
}

LaneProposal lanesFromFile(const forms::ScreenContext& ctx, const weekly::ScoreImport& scores) {
  LaneProposal proposal;
  proposal.firstLane = scores.startingLane;
  for (int lane = 1; lane <= ctx.league.teamCount; ++lane) {
    proposal.teams.push_back(scores.laneOrder[lane]);
  }
  return proposal;
}

}  // namespace tallix::screens
