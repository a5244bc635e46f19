#include "shell/main_loop.h"

#include <array>
#include <string>

#include "basics/plain_text.h"
#include "forms/prompts.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "screens/treasurer/night_payments.h"
#include "shell/app.h"
#include "shell/command_line/subcommands.h"
#include "shell/command_table.h"
#include "shell/error_recovery.h"
#include "shell/recovery_copy_keeper.h"
#include "shell/start_files.h"
#include "textwin/attributes.h"
#include "textwin/byte_source.h"
#include "textwin/default_files.h"
#include "textwin/default_resources.h"
#include "textwin/help_viewer.h"
#include "textwin/menu_file.h"
#include "textwin/screen_primitives.h"

namespace tallix::shell {
namespace {

constexpr int helpPanelTopic = 46;

// What is wrong with the menu file that did not load, and what mends it.
// The file is named in front of the problem: cut on the screen, whole on
// standard error when the program ends for it.
struct MenuFileTrouble {
  std::string problem;
  std::string remedy;
  std::string reason(const std::string& path, std::size_t room = std::string::npos) const {
    return basics::shortenedAtFront(path, room) + " " + problem + ".";
  }
};

MenuFileTrouble menuFileTrouble(platform::FileSystem& files, const std::string& path,
                                int dosError) {
  const std::string removeIt = "Remove it, and the shipped menu file is written again.";
  const platform::FileKind kind = platform::fileKind(files, path);
  // Gone again since the shipped one was written.
  if (kind == platform::FileKind::missing || kind == platform::FileKind::unknown) {
    return {"is not there", "Any key writes the shipped one and tries again."};
  }
  if (kind == platform::FileKind::directory) return {"is a directory", removeIt};
  if (dosError != 0) {
    const std::string why = dosError == platform::dosError::accessDenied
                                ? "access denied"
                                : "DOS error " + std::to_string(dosError);
    return {"cannot be read (" + why + ")",
            "Make it readable, or remove it: the shipped one is written again."};
  }
  return {"lacks menus TALLIX needs", removeIt};
}

// The program's own menus, for a start directory that has no menu file and
// cannot take one (read-only).
void loadBuiltInMenus(App& app) {
  textwin::clearMenus(app.menus, 1);
  textwin::MemorySource shipped(textwin::defaultMenuFile());
  textwin::readMenuFile(shipped, app.menus, app.tk.listColours, app.tk.helpSettings);
  app.tk.lastKey = 0;
  app.builtInMenus = true;
}

// Loads the menu file, asking for the disk until it loads. A file that lacks
// an item of the command table counts as not loaded. Where there is none,
// the shipped one is written, or where it cannot be, the program runs with
// its own menus. The message says what is wrong; another key tries again,
// Esc ends the program, with a failure status.
void loadMenus(App& app) {
  auto& league = app.league;
  const std::string menuFile = league.homeDir + menuFileName;
  app.builtInMenus = false;
  for (;;) {
    app.tk.lastKey = 0;
    textwin::clearMenus(app.menus, 1);
    textwin::loadMenuFile(app.tk, app.menus, menuFile);
    const int dosError = app.tk.lastKey < 0 ? -app.tk.lastKey : 0;
    const platform::FileKind kind = platform::fileKind(app.pc.files, menuFile);
    if (dosError != 0 &&
        (kind == platform::FileKind::missing || kind == platform::FileKind::unknown)) {
      if (textwin::writeFileIfMissing(app.pc.files, league.homeDir, menuFileName,
                                      textwin::defaultMenuFile()) ==
          textwin::DefaultFile::written) {
        continue;
      }
      loadBuiltInMenus(app);
      break;
    }
    // A file of an earlier version gains the items added since.
    if (dosError == 0) textwin::addMissingMenuItems(app.menus, menuItemsAddedSinceFirstVersion());
    if (dosError == 0 && menusHoldEveryCommand(app.menus)) break;

    const MenuFileTrouble trouble = menuFileTrouble(app.pc.files, menuFile, dosError);
    auto& windows = app.tk.windows;
    windows.openWindow(14, 5, 5, 72, forms::dialogAttr(app.screen), 2, 1, 1);
    windows.printCentred(1, trouble.reason(menuFile, 40));
    windows.printCentred(2, trouble.remedy);
    windows.printCentred(3, "Esc ends TALLIX; any other key tries again.");
    const platform::Key key = forms::messageBox(app.screen, "Please insert disk with TALLIX.MNU");
    windows.closeWindow();
    if (key == platform::plainKey(platform::keys::esc)) {
      const platform::ProgramEnd fault(exitStatus::failed,
                                       "ended without a menu file: " + trouble.reason(menuFile));
      if (league.dataChanged == "T") {
        confirmExit(app, fault);
      } else {
        endInStartDirectory(app, fault);
      }
    }
  }
  if (league.leagueLoaded == "F") disableLeagueMenus(app.menus);
}

void setOptionMarks(App& app) {
  const auto& league = app.league;
  const std::array<bool, 7> marked{
      league.snowCheck == 1,   league.recapFormFeed == "Y", league.nameCase == "P",
      league.nameCase == "U",  league.nameCase == "N",      league.soundMode == 1,
      league.helpPanelOn == 1,
  };
  for (int k = 0; k < 7; ++k) textwin::setMenuItem(app.menus, 5, 3 + k, marked[k] ? 2 : 1, "");
}

// The help panel stays open while the menu is; returns how many windows it opened.
int showHelpPanel(App& app) {
  if (app.league.helpPanelOn != 1) return 0;
  auto& windows = app.tk.windows;
  const int before = windows.windowCount();
  auto& settings = app.tk.helpSettings;
  settings.helpMode = 2;
  int topic = helpPanelTopic;
  textwin::showHelp(app.tk, topic, settings);
  settings.helpMode = 1;
  return windows.windowCount() - before;
}

void setListColours(App& app) {
  auto& list = app.tk.listColours;
  list[textwin::listColour::window] = app.menus.menuColours[textwin::menuColour::bar];
  list[textwin::listColour::highlight] = app.menus.menuColours[textwin::menuColour::barHighlight];
  list[textwin::listColour::border] = 16;
  list[textwin::listColour::pointer] = 0;
  list[textwin::listColour::shadow] = 1;
  list[textwin::listColour::opening] = 1;
}

// One pass of the main loop: returns where the loop goes on.
AfterCommand mainLoopPass(App& app, int& choice) {
  auto& league = app.league;
  auto& pc = app.tk.pc;
  textwin::splitAttr(app.menus.menuColours[textwin::menuColour::bar], app.state.mainFg,
                     app.state.mainBg);
  pc.screen.setCursor(1, 1);
  pc.screen.setCursorShape(platform::CursorShape::hidden);
  if (league.leagueLoaded == "T") enableLeagueMenus(app.menus);
  setOptionMarks(app);
  const int panelWindows = showHelpPanel(app);
  setListColours(app);

  pc.keyboard.discardKeys();
  textwin::putText(pc.screen, 25, 40, forms::mainAttr(app.screen),
                   "Press F1 for help F2 for Calculator");
  textwin::pullDownMenu(app.tk, app.menus, choice, app.menus.menuColours);
  for (int k = 0; k < panelWindows; ++k) app.tk.windows.closeWindow();

  const AfterCommand after = runCommand(app, choice);
  if (after != AfterCommand::withoutResets) {
    app.state.midSeasonAnswer.clear();
    app.state.rosterFromFile = false;
  }
  return after;
}

}  // namespace

void runMainLoop(App& app) {
  int choice = 0;
  bool reloadMenus = true;
  bool recoveryOffered = false;
  for (;;) {
    int errorNumber = 0;
    try {
      if (reloadMenus) {
        loadMenus(app);
        reloadMenus = false;
      }
      if (!recoveryOffered) {
        recoveryOffered = true;
        // A copy taken is a league loaded: the menu file again, as after a load.
        if (offerRecoveryCopy(app)) loadMenus(app);
        // A night's payments cut short are taken up again from the book.
        app.hooks.run(screens::sayWherePaymentsStopped, app.screen);
      }
      reloadMenus = mainLoopPass(app, choice) == AfterCommand::menuFile;
    } catch (...) {
      const Failure failure = currentFailure();
      errorNumber = failure.number;
      recoverFromError(app.screen, failure);
    }
    keepRecoveryCopy(app, true);
    if (app.commandEnded) app.commandEnded(choice, errorNumber);
  }
}

}  // namespace tallix::shell
