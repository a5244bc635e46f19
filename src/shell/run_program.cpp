#include "shell/run_program.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "forms/prompts.h"
#include "platform/errors.h"
#include "screens/league/data_directory.h"
#include "shell/command_line/subcommands.h"
#include "shell/main_loop.h"
#include "shell/recovery_copy_keeper.h"
#include "textwin/attributes.h"
#include "textwin/default_resources.h"
#include "textwin/screen_primitives.h"

namespace tallix::shell {
namespace {

struct TitleWindow {
  int row;
  int col;
  int colour;
};

constexpr std::array<TitleWindow, 10> titleWindows{{
    {7, 31, 14},
    {14, 3, 48},
    {1, 60, 78},
    {1, 3, 166},
    {14, 60, 30},
    {4, 16, 75},
    {11, 46, 80},
    {9, 20, 159},
    {5, 42, 191},
    {7, 31, 112},
}};

constexpr std::string_view desktopStars =
    "*                   *                   *                   *";
constexpr std::array<int, 4> starRows{4, 10, 16, 22};

int whiteOnBlue() {
  int fg = 15;
  int bg = 1;
  return textwin::makeAttr(fg, bg);
}

int blackOnCyan() {
  int fg = 0;
  int bg = 3;
  return textwin::makeAttr(fg, bg);
}

void hideCursor(platform::CellScreen& screen) {
  screen.setCursor(1, 1);
  screen.setCursorShape(platform::CursorShape::hidden);
}

void drawDesktop(App& app) {
  const int colour = whiteOnBlue();
  app.tk.windows.openWindow(1, 1, 25, 80, colour, 0, 0, 1);
  for (const int row : starRows) textwin::putText(app.pc.screen, row, 10, colour, desktopStars);
}

// The ten small title windows, then the large one; each waits for a key that
// it leaves waiting, and the keys typed go at the end.
void showTitle(App& app) {
  auto& windows = app.tk.windows;
  for (const TitleWindow& title : titleWindows) {
    windows.openWindow(title.row, title.col, 10, 20, title.colour, 2, 1, 1);
    windows.printCentred(2, "TALLIX");
  }
  app.pc.keyboard.waitNewKey();
  for (std::size_t i = 0; i < titleWindows.size(); ++i) windows.closeWindow();

  windows.openWindow(6, 11, 12, 60, blackOnCyan(), 2, 1, 0);
  windows.windowTitle(2, "[ TALLIX ");
  app.pc.keyboard.waitNewKey();
  windows.closeWindow();
  app.pc.keyboard.discardKeys();
}

constexpr int dataDirectoryHelpTopic = 3;

// The directory another copy is using, and the question: true for Y.
bool chooseAnother(App& app, const platform::LockHolder& holder) {
  const auto lines = screens::busyDirectoryLines(currentDirectoryPath(), holder);
  auto& windows = app.tk.windows;
  windows.openWindow(8, 6, 6, 70, forms::dialogAttr(app.screen), 2, 1, 1);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    windows.printCentred(static_cast<int>(k) + 1, lines[k]);
  }
  windows.printCentred(4, "Choose another, or N to end TALLIX.");
  forms::errorTone(app.screen);
  const bool another = forms::askYesNo(app.screen, "Choose another data directory (Y/N)?", "Y",
                                       dataDirectoryHelpTopic, forms::EscAtQuestion::leaves) == "Y";
  windows.closeWindow();
  return another;
}

// The start directory is the data directory: no second copy works in it.
// A directory another copy is using is said; this copy chooses another or
// ends, and keeps its recovery copy where it works.
void takeDataDirectory(App& app) {
  for (;;) {
    const platform::LockAnswer answer = app.locks.useDataDirectory(currentDirectoryPath());
    if (answer.kind != platform::LockAnswer::Kind::busy) break;
    if (!chooseAnother(app, answer.holder)) {
      endProgram(app, platform::ProgramEnd(exitStatus::failed,
                                           "another TALLIX is using the data directory " +
                                               currentDirectoryPath() + " (" +
                                               screens::lockHolderText(answer.holder) + ")"));
    }
    app.hooks.run(screens::chooseDataDirectory, app.screen);
  }
  app.locks.endStart();
}

}  // namespace

std::string currentDirectoryPath() {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  // A start directory removed under the program has no name left: "/" then.
  std::string path = error ? std::string() : current.string();
  if (path.empty() || path.back() != '/') path.push_back('/');
  return path;
}

void startUp(App& app) {
  drawDesktop(app);
  // The league was constructed with its start values.
  hideCursor(app.pc.screen);
  showTitle(app);
  app.league.homeDir = currentDirectoryPath();
  auto& help = app.tk.helpSettings;
  help.helpMode = 1;
  help.perTopicFiles = 0;
  // The whole start directory: a path cut to the old 52 characters would name
  // a directory that does not exist, and help would never open.
  help.helpDir = app.league.homeDir;
  // Help is there also where the start directory could not take its file.
  help.builtInFile = textwin::defaultHelpFile();
  takeDataDirectory(app);
}

void runProgram(App& app) {
  try {
    startUp(app);
    runMainLoop(app);
  } catch (const platform::EndRequested&) {
    // Ended from outside: what is not saved is kept for the next start.
    keepRecoveryCopy(app, false);
    app.locks.release();
    throw;
  }
}

void endProgram(App& app, const platform::ProgramEnd& end) {
  app.locks.release();
  while (app.tk.windows.windowCount() > 0) app.tk.windows.closeWindow();
  app.pc.screen.setCursor(platform::screenRows, 1);
  throw end;
}

}  // namespace tallix::shell
