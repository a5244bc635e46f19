#include "screens/league/data_directory.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "basics/plain_text.h"
#include "forms/league_side_file.h"
#include "forms/prompts.h"
#include "league/recovery_copy_file.h"
#include "league/side_file.h"
#include "ledger/book.h"
#include "platform/stale_temporaries.h"
#include "textwin/field_editor.h"
#include "textwin/toolkit.h"
#include "weekly/league_night.h"
#include "weekly/schedule_file.h"

namespace tallix::screens {
namespace {

constexpr int dataDirectoryHelpTopic = 3;
constexpr int pathWidth = 68;

// "A:" to "J:", in either case: a drive, of which this system has none.
bool isBareDrive(const std::string& entry) {
  return entry.size() == 2 && entry[1] == ':' && basics::upperCase(entry[0]) >= 'A' &&
         basics::upperCase(entry[0]) <= 'J';
}

void showCurrentDirectory(forms::ScreenContext& ctx, const std::string& entry) {
  auto& w = ctx.tk.windows;
  w.openWindow(5, 5, 3, 70, forms::dialogAttr(ctx), 10, 1, 1);
  w.windowTitle(2, "[ Current Directory ]");
  const std::string shown = entry.ends_with('/') ? entry : entry + "/";
  w.printInWindow(1, 2, basics::shortenedAtFront(shown, pathWidth - 1));
  forms::pressAnyKey(ctx);
  w.closeWindow();
}

void showInvalid(forms::ScreenContext& ctx) {
  auto& w = ctx.tk.windows;
  w.openWindow(5, 25, 3, 30, forms::dialogAttr(ctx), 2, 1, 1);
  w.printCentred(1, "Invalid Drive Or Directory");
  forms::errorTone(ctx);
  forms::pressAnyKey(ctx);
  w.closeWindow();
}

// The directory the entry names, as an absolute path ending in "/".
std::string absoluteDirectory(platform::FileSystem& files, const std::string& entry) {
  std::string path;
  if (files.resolvedPath(entry, path) != 0) path = entry;
  if (!path.ends_with('/')) path.push_back('/');
  return path;
}

}  // namespace

bool isDataDirectoryFile(std::string_view name) {
  return league::isLeagueDataFile(name) || name == weekly::scheduleFileName ||
         name == league::recoveryCopyName || name == ledger::bookFileName;
}

std::vector<std::string> removeStaleDataTemporaries(platform::FileSystem& files,
                                                    const std::string& dir) {
  return platform::removeStaleTemporaries(files, dir, isDataDirectoryFile);
}

std::string lockHolderText(const platform::LockHolder& holder) {
  if (holder.process == 0) return "its lock file does not say which";
  return "process " + std::to_string(holder.process) + " on host " +
         basics::shortenedAtFront(holder.host, 40);
}

std::array<std::string, 3> busyDirectoryLines(const std::string& dir,
                                              const platform::LockHolder& holder) {
  std::string who = lockHolderText(holder) + ".";
  who.front() = basics::upperCase(who.front());
  return {"Another TALLIX is using this data directory:", basics::shortenedAtFront(dir, pathWidth),
          who};
}

void chooseDataDirectory(forms::ScreenContext& ctx) {
  auto& tk = ctx.tk;
  std::string current;
  tk.dos.currentDir(0, current);
  current.insert(0, 1, '/');
  // A path too long for the field shows its end; left as it is, it stays
  // the current directory.
  const std::string proposed = basics::shortenedAtFront(current, pathWidth);
  std::string text = basics::padded(proposed, pathWidth);

  tk.toolkitHelpTopic = dataDirectoryHelpTopic;
  int editFlag = 0;
  textwin::editField(tk, 5, 5, "Enter directory or drive", text, editFlag, forms::dialogAttr(ctx),
                     10, 1, 1);
  tk.pc.screen.setCursorShape(platform::CursorShape::hidden);
  if (tk.lastKey == textwin::endKey::esc) return;

  std::string entry = basics::withoutTrailingBlanks(text);
  if (entry.size() > 1 && entry.back() == '/') entry.pop_back();
  if (isBareDrive(entry)) {
    tk.dos.selectDrive(basics::upperCase(entry[0]) - 'A');
    tk.dos.changeDir(entry + "/");  // the drive's root, were there drives
  } else if (const bool keptAsCut = proposed != current && entry == proposed; !keptAsCut) {
    if (platform::fileKind(tk.pc.files, entry) != platform::FileKind::directory) {
      showInvalid(ctx);
      return;
    }
    // Another copy at work there keeps it to itself; this one stays where it is.
    if (ctx.locks != nullptr) {
      const std::string dir = absoluteDirectory(tk.pc.files, entry);
      const platform::LockAnswer answer = ctx.locks->useDataDirectory(dir);
      if (answer.kind == platform::LockAnswer::Kind::busy) {
        const auto lines = busyDirectoryLines(dir, answer.holder);
        forms::messageBox(ctx, {lines[0], lines[1], lines[2]});
        return;
      }
    }
    if (tk.dos.changeDir(entry) != 0) {
      if (ctx.locks != nullptr) ctx.locks->useDataDirectory(current);
      showInvalid(ctx);
      return;
    }
  }
  // The directory's rules come with it; one whose side file cannot be used
  // is not taken.
  auto side = forms::readSideFile(
      ctx, "The data directory stays " + basics::shortenedAtFront(current, pathWidth / 2) + ".");
  if (!side) {
    tk.dos.changeDir(current);
    if (ctx.locks != nullptr) ctx.locks->useDataDirectory(current);
    return;
  }
  // A night not yet saved keeps the rules it was worked by.
  if (!weekly::nightUnsaved(ctx.league)) ctx.league.side = std::move(*side);
  // Saves cut short there by a kill leave temporaries no one else removes.
  removeStaleDataTemporaries(tk.pc.files, ".");
  showCurrentDirectory(ctx, entry);
}

}  // namespace tallix::screens
