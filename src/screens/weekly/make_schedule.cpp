#include "screens/weekly/make_schedule.h"

#include <algorithm>
#include <string>
#include <vector>

#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "reports/schedule_documents.h"
#include "screens/printing/prepare_printer.h"
#include "textwin/key_input.h"
#include "textwin/text_viewer.h"
#include "weekly/schedule.h"
#include "weekly/schedule_file.h"
#include "weekly/season_halves.h"

namespace tallix::screens {
namespace {

constexpr int scheduleHelpTopic = 72;
constexpr int weeksHelpTopic = 73;
constexpr int firstLaneHelpTopic = 74;

constexpr int formRow = 8;
constexpr int formCol = 15;
constexpr int formWidth = 50;
// The window rows that say why an entry is refused: two, for the longest
// reasons ("36 teams from lane 65 end on lane 100, past lane 99").
constexpr int hintRow = 4;
constexpr int hintRows = 2;

// A field of the form: its label on window row `row` and the value edited
// between the label's last two colons.
struct FormField {
  int row;
  std::string label;
  int helpTopic;
};

// The screen column of the label's opening colon: the label stands at the
// window's column 2.
int colonColumn(const std::string& label) {
  return formCol + 2 + static_cast<int>(label.rfind(':', label.size() - 2));
}

std::string rangeLabel(std::string name, int least, int most) {
  std::string range = "(" + std::to_string(least) + " - " + std::to_string(most) + "):  :";
  name.resize(45 - range.size(), '.');
  return name + range;
}

forms::Entry editField(forms::ScreenContext& ctx, const FormField& field, int value,
                       forms::Pass pass = forms::Pass::edit) {
  return forms::numberField(ctx,
                            {formRow + field.row, colonColumn(field.label), 2, field.helpTopic},
                            basics::trimmedDecimal(value), "1234567890", pass);
}

// Says on the form's last lines why the entry is refused, or clears them.
void hint(forms::ScreenContext& ctx, const std::string& text) {
  constexpr std::size_t width = formWidth - 4;
  std::vector<std::string> lines = basics::wrapped(text, width, 0);
  lines.resize(hintRows);
  for (int r = 0; r < hintRows; ++r) {
    ctx.tk.windows.printInWindow(hintRow + r, 2,
                                 basics::fittedLeft(lines[static_cast<std::size_t>(r)], width));
  }
}

// Asks the weeks and the first lane into the request; false after Esc.
bool askRequest(forms::ScreenContext& ctx, weekly::ScheduleRequest& request) {
  auto& windows = ctx.tk.windows;
  const int lastFirstLane = weekly::maxScheduleLane - request.teamCount + 1;
  const std::vector<FormField> fields = {
      {2, rangeLabel("Number of weeks", 1, weekly::maxScheduleWeek - request.firstWeek + 1),
       weeksHelpTopic},
      {3, rangeLabel("First lane", 1, lastFirstLane), firstLaneHelpTopic}};
  windows.openWindow(formRow, formCol, 4 + hintRows + 1, formWidth, forms::mainAttr(ctx), 2, 1, 1);
  windows.windowTitle(2, "[ Schedule ]");
  windows.printInWindow(1, 2,
                        basics::trimmedDecimal(request.teamCount) + " teams, from week " +
                            basics::trimmedDecimal(request.firstWeek));
  int* values[] = {&request.weeks, &request.firstLane};
  for (std::size_t f = 0; f < fields.size(); ++f) {
    windows.printInWindow(fields[f].row, 2, fields[f].label);
    editField(ctx, fields[f], *values[f], forms::Pass::display);
  }
  std::size_t f = 0;
  bool done = false;
  while (!done) {
    const forms::Entry entry = editField(ctx, fields[f], *values[f]);
    if (entry.endKey == textwin::endKey::esc) break;
    if (entry.endKey == textwin::endKey::up) {  // back without storing
      editField(ctx, fields[f], *values[f], forms::Pass::display);
      f = f == 0 ? fields.size() - 1 : f - 1;
      continue;
    }
    // A refused entry is not stored: the field is entered again.
    const int stored = *values[f];
    *values[f] = static_cast<int>(basics::typedValue(entry.text));
    const std::string problem =
        f == 0 ? weekly::weeksProblem(request) : weekly::lanesProblem(request);
    if (!problem.empty()) {
      *values[f] = stored;
      forms::errorTone(ctx);
      hint(ctx, problem);
      continue;
    }
    hint(ctx, "");
    done = ++f == fields.size();
  }
  windows.closeWindow();
  return done;
}

bool fileIsThere(platform::FileSystem& files, const std::string& path) {
  platform::FileStatus status;
  return files.status(path, status) == 0;
}

// Esc keeps the file.
bool replaceAllowed(forms::ScreenContext& ctx) {
  return forms::askYesNo(ctx, "SCHEDULE.CSV holds a schedule: replace it (Y/N)?", "",
                         scheduleHelpTopic, forms::EscAtQuestion::leaves) == "Y";
}

// Writes the schedule whole, or says why not and what became of the file
// that was there (the write leaves it as it was); false then.
bool keepSchedule(forms::ScreenContext& ctx, const std::string& path, bool replacing,
                  const std::string& csv) {
  try {
    platform::writeFileAtomically(ctx.tk.pc.files, path, csv);
    return true;
  } catch (const platform::RunTimeError& failure) {
    std::string problem = platform::problemText(failure.number());
    problem[0] = basics::upperCase(problem[0]);
    forms::messageBox(ctx, problem + (replacing ? ": SCHEDULE.CSV is kept as it was"
                                                : ": SCHEDULE.CSV is not written"));
    return false;
  }
}

}  // namespace

void makeScheduleCommand(forms::ScreenContext& ctx) {
  const league::League& league = ctx.league;
  if (const std::string problem = weekly::teamCountProblem(league.teamCount); !problem.empty()) {
    forms::messageBox(ctx, "No schedule: " + problem);
    return;
  }
  // The league's position rounds have no games of the schedule.
  const std::vector<int> positionRounds = weekly::positionRoundWeeks(league.side.halves.rules);
  weekly::ScheduleRequest request{
      league.teamCount, league.weekNumber + 1,
      weekly::roundWeeks(league.teamCount, league.weekNumber + 1, positionRounds), 1,
      positionRounds};
  if (const std::string problem =
          weekly::weeksProblem({request.teamCount, request.firstWeek, 1, 1});
      !problem.empty()) {
    forms::messageBox(ctx, "No schedule: " + problem);
    return;
  }
  // One round, or the weeks that are left before week 99.
  request.weeks = std::min(request.weeks, weekly::maxScheduleWeek - request.firstWeek + 1);
  if (!askRequest(ctx, request)) {
    ctx.tk.lastKey = textwin::endKey::esc;
    return;
  }

  const reports::ScheduleReport report =
      reports::scheduleReport(league, weekly::makeSchedule(request));
  const std::string path(weekly::scheduleFileName);
  const bool replacing = fileIsThere(ctx.tk.pc.files, path);
  const bool kept = (!replacing || replaceAllowed(ctx)) &&
                    keepSchedule(ctx, path, replacing,
                                 reports::csvFile(reports::scheduleCsv(report), csvMarkOf(ctx)));

  textwin::TextView view;
  view.title = "Schedule, " + reports::scheduleSpan(report.schedule) +
               (kept ? ", kept in SCHEDULE.CSV" : ", not kept");
  for (const reports::PrintedLine& line : reports::schedulePage(report).printedLines()) {
    view.lines.push_back(line.text);
  }
  view.colour = forms::mainAttr(ctx);
  view.helpTopic = scheduleHelpTopic;
  textwin::viewText(ctx.tk, view);
}

}  // namespace tallix::screens
