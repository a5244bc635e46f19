#include "shell/recovery_copy_keeper.h"

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "basics/month_names.h"
#include "basics/number_forms.h"
#include "basics/plain_text.h"
#include "forms/league_side_file.h"
#include "forms/prompts.h"
#include "league/recovery_copy_file.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "screens/league/data_directory.h"
#include "shell/app.h"
#include "shell/error_recovery.h"
#include "textwin/choice_field.h"

namespace tallix::shell {
namespace {

// The widest line of the windows below.
constexpr std::size_t lineRoom = 60;

// The directory of the run's own lock: the start directory, or the one
// chosen at the start instead of a start directory another copy is using.
std::string copyDirectory(const App& app) {
  const std::string& own = app.locks.ownDirectory();
  return own.empty() ? app.league.homeDir : own;
}

std::string copyPath(const App& app) {
  return copyDirectory(app) + std::string(league::recoveryCopyName);
}

// The data directory the league is worked in, a full path ending in "/",
// when it is not the copy's own directory; "" when it is. A directory that
// can no longer be named is the one whose lock the run holds.
std::string workedIn(App& app) {
  std::string data;
  if (app.pc.files.resolvedPath(".", data) != 0) data = app.locks.directory();
  if (data.empty() || platform::sameFile(app.pc.files, data, copyDirectory(app))) return "";
  if (!data.ends_with('/')) data.push_back('/');
  return data;
}

// 5 gives "05" and 15 gives "15"; a negative number gets no zero in front.
std::string twoDigits(int number) {
  return (number >= 0 && number < 10 ? "0" : "") + basics::trimmedDecimal(number);
}

// A line of 70 characters keeps its first 57 and gets three dots, 60 in all; one of exactly 60
// stays whole.
std::string cut(std::string text) {
  if (text.size() > lineRoom) text = text.substr(0, lineRoom - 3) + "...";
  return text;
}

// "1 March 1989 at 20:15"
std::string whenWritten(const league::RecoveryStamp& at) {
  return basics::trimmedDecimal(at.day) + " " + std::string(basics::monthName(at.month)) + " " +
         basics::trimmedDecimal(at.year) + " at " + twoDigits(at.hour) + ":" + twoDigits(at.minute);
}

league::RecoveryStamp now(const App& app) {
  // Date and time come from one reading of the clock, so a copy written around midnight cannot
  // pair the old day with the new hour.
  const platform::Date today = app.pc.clock.today();
  return {today.year, today.month, today.day, today.hour, today.minute};
}

// Opens a window of the dialog colours at `row` with the lines centred.
void showLines(App& app, int row, const std::vector<std::string>& lines) {
  auto& windows = app.tk.windows;
  windows.openWindow(row, 8, static_cast<int>(lines.size()) + 2, 64, forms::dialogAttr(app.screen),
                     2, 1, 1);
  windows.windowTitle(2, "[ Recovery copy ]");
  for (std::size_t k = 0; k < lines.size(); ++k) {
    windows.printCentred(static_cast<int>(k) + 1, cut(lines[k]));
  }
}

// The lines until a key is pressed.
void tell(App& app, const std::vector<std::string>& lines) {
  showLines(app, 7, lines);
  forms::pressAnyKey(app.screen);
  app.tk.windows.closeWindow();
}

// Moves the copy to TALLIX-n.RCV, the first n free; the name, or "" when
// it cannot be moved (nothing is written over it then while the program runs).
std::string setAside(App& app) {
  for (int n = 1; n < 1000; ++n) {
    const std::string name = "TALLIX-" + basics::trimmedDecimal(n) + ".RCV";
    const std::string path = copyDirectory(app) + name;
    // A name that may be taken is passed over: nothing is written over it.
    if (platform::fileKind(app.pc.files, path) != platform::FileKind::missing) continue;
    if (app.pc.files.rename(copyPath(app), path) == 0) return name;
    break;
  }
  app.recoveryCopy.usable = false;
  return "";
}

// Callers pass setAside(app) as the argument for name, so the file has been moved, or usable
// cleared, before this window opens.
void reportSetAside(App& app, std::vector<std::string> lines, const std::string& name) {
  if (name.empty()) {
    lines.push_back("It stays as " + std::string(league::recoveryCopyName) +
                    ", and no new copy is kept this time.");
  } else {
    lines.push_back("It is kept as " + name + ".");
  }
  tell(app, lines);
}

// What the copy holds, in a few lines.
std::vector<std::string> contents(const league::League& held, const league::RecoveryCopy& copy) {
  std::vector<std::string> lines = {
      "TALLIX kept a copy of a league that was not saved,",
      "written on " + whenWritten(copy.written) + ":",
      "",
      held.leagueName + ", week " + basics::trimmedDecimal(held.weekNumber) + ", " +
          basics::trimmedDecimal(held.teamCount) + " teams" +
          (copy.leagueFileName.empty() ? "" : " (" + copy.leagueFileName + ")"),
  };
  const auto& night = copy.night;
  if (!copy.dataDirectory.empty()) {
    lines.push_back("worked in " + basics::shortenedAtFront(copy.dataDirectory, lineRoom - 10));
  }
  if (night.open) {
    lines.push_back(night.teamsConfirmed < held.teamCount
                        ? "its league night stopped after " +
                              basics::trimmedDecimal(night.teamsConfirmed) + " of " +
                              basics::trimmedDecimal(held.teamCount) + " teams"
                        : "its league night stopped after its last team");
  }
  lines.push_back("");
  lines.push_back("Taken, it is the league in memory, not saved yet.");
  return lines;
}

// Makes the copy's data directory the data directory, its lock taken as
// File, Data directory takes it; why it cannot be, when it cannot.
std::vector<std::string> enterDataDirectory(App& app, const std::string& dir) {
  const auto cannot = [](int errnoValue) {
    return std::vector<std::string>{
        "It cannot be used: " + platform::problemText(platform::errorNumberForErrno(errnoValue)) +
        "."};
  };
  // Asked without its "/", so that a file of that name is said as a file.
  const std::string named =
      dir.size() > 1 && dir.ends_with('/') ? dir.substr(0, dir.size() - 1) : dir;
  const platform::FileKind kind = platform::fileKind(app.pc.files, named);
  if (kind == platform::FileKind::unknown) return cannot(errno);
  if (kind == platform::FileKind::missing) return {"It is gone."};
  if (kind != platform::FileKind::directory) return {"It is not a directory."};
  const platform::LockAnswer answer = app.locks.useDataDirectory(dir);
  if (answer.kind == platform::LockAnswer::Kind::busy) {
    const auto lines = screens::busyDirectoryLines(dir, answer.holder);
    return {"Another TALLIX is using it:", lines[2]};
  }
  if (app.tk.dos.changeDir(dir) != 0) {
    const int errnoValue = errno;
    app.locks.useDataDirectory(copyDirectory(app));
    return cannot(errnoValue);
  }
  return {};
}

// The run's own directory is the data directory again.
void leaveDataDirectory(App& app) {
  app.tk.dos.changeDir(copyDirectory(app));
  app.locks.useDataDirectory(copyDirectory(app));
}

bool askToTake(App& app, const std::vector<std::string>& lines) {
  showLines(app, 3, lines);
  const auto& colours = app.menus.menuColours;
  int choice = 1;  // Yes is offered
  // The question sits below the window, which starts at row 3 and is two rows taller than its
  // lines: 7 lines fill rows 3 to 11, and the question goes to row 13.
  textwin::choiceField(app.tk, static_cast<int>(lines.size()) + 6, 28, 0, "Take it into memory?",
                       choice, colours[textwin::menuColour::pullDown],
                       colours[textwin::menuColour::itemHighlight], 1, 1);
  app.tk.windows.closeWindow();
  return choice == 1;
}

}  // namespace

void keepRecoveryCopy(App& app, bool tell) {
  auto& league = app.league;
  auto& state = app.recoveryCopy;
  if (!state.usable || copyDirectory(app).empty()) return;
  try {
    const bool unsaved = league.present() && league.dataChanged == "T";
    if (!unsaved) {
      if (state.onDisk) {
        if (app.pc.files.unlink(copyPath(app)) != 0 && errno != ENOENT) {
          throw platform::RunTimeError(platform::errorNumberForErrno(errno), copyPath(app),
                                       copyPath(app));
        }
        state.onDisk = false;
        state.writtenBody.clear();
      }
      // Nothing is left for a copy to keep.
      state.failure = 0;
      state.failureTold = false;
      return;
    }
    const std::string bytes = league::formatRecoveryCopy(league, now(app), workedIn(app));
    const std::string_view body = league::recoveryCopyBody(bytes);
    if (state.onDisk && body == state.writtenBody) return;
    platform::writeFileAtomically(app.pc.files, copyPath(app), bytes);
    state.onDisk = true;
    state.writtenBody = std::string(body);
    state.failure = 0;
    if (state.failureTold) {
      state.failureTold = false;
      if (tell) {
        forms::messageBox(app.screen, {"The recovery copy is written again:",
                                       "what is not saved is kept in it once more."});
      }
    }
  } catch (const platform::RunTimeError& failure) {
    state.failure = failure.number();
    if (tell && !state.failureTold) {
      state.failureTold = true;
      const std::string goesOn = league.night.open ? "The night goes on." : "TALLIX goes on.";
      forms::messageBox(
          app.screen,
          {"The recovery copy cannot be written:", errorMessage(state.failure, copyPath(app)),
           goesOn + " Until the copy is written again, an end",
           "from outside (a kill, a lost connection) loses what is not saved."});
    }
  }
}

bool offerRecoveryCopy(App& app) {
  if (copyDirectory(app).empty()) return false;
  std::string bytes;
  try {
    bytes = platform::readWholeFile(app.pc.files, copyPath(app));
  } catch (const platform::RunTimeError& failure) {
    if (failure.number() == platform::error::fileNotFound) return false;
    reportSetAside(app,
                   {std::string(league::recoveryCopyName) +
                        " cannot be read: " + errorMessage(failure.number(), copyPath(app)) + ".",
                    "TALLIX starts without it."},
                   setAside(app));
    return false;
  }
  // Read first into a league of its own, to say what it holds.
  const auto held = std::make_unique<league::League>();
  league::RecoveryCopy copy;
  try {
    copy = league::parseRecoveryCopy(bytes, *held);
  } catch (const platform::RunTimeError& failure) {
    reportSetAside(app,
                   {std::string(league::recoveryCopyName) + " is damaged:", failure.what(),
                    "TALLIX starts without it."},
                   setAside(app));
    return false;
  }
  const std::string waits = std::string(league::recoveryCopyName) +
                            " waits for the next start; no new copy is kept this time.";
  // The league goes on in the data directory it was worked in, by its
  // rules; until that directory and its rules can be used the copy waits
  // where it is, and nothing is written over it.
  const bool elsewhere = !copy.dataDirectory.empty();
  if (elsewhere) {
    const std::vector<std::string> why = enterDataDirectory(app, copy.dataDirectory);
    if (!why.empty()) {
      std::vector<std::string> lines = contents(*held, copy);
      lines.pop_back();  // it is not taken
      lines.emplace_back("Its data directory cannot be used:");
      lines.push_back(basics::shortenedAtFront(copy.dataDirectory, lineRoom));
      lines.insert(lines.end(), why.begin(), why.end());
      lines.push_back(std::string(league::recoveryCopyName) + " waits for the next start;");
      lines.emplace_back("no new copy is kept this time.");
      tell(app, lines);
      app.recoveryCopy.usable = false;
      return false;
    }
  }
  auto side = forms::readSideFile(app.screen, waits);
  if (!side) {
    if (elsewhere) leaveDataDirectory(app);
    app.recoveryCopy.usable = false;
    return false;
  }
  if (!askToTake(app, contents(*held, copy))) {
    if (elsewhere) leaveDataDirectory(app);
    reportSetAside(app, {"The recovery copy is not taken."}, setAside(app));
    return false;
  }
  league::parseRecoveryCopy(bytes, app.league);
  app.league.side = std::move(*side);
  app.recoveryCopy.onDisk = true;
  app.recoveryCopy.writtenBody = std::string(league::recoveryCopyBody(bytes));
  // Saves cut short there by the end leave temporaries no one else removes.
  if (elsewhere) screens::removeStaleDataTemporaries(app.pc.files, ".");
  return true;
}

}  // namespace tallix::shell
