#pragma once
// Where league files are listed and saved: the user edits the current
// directory's path and the entered directory becomes current. The program's
// own files stay in the start directory.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "forms/screen_context.h"
#include "platform/directory_lock.h"
#include "platform/file_system.h"

namespace tallix::screens {

// The path box "Enter directory or drive", then "[ Current Directory ]" with
// the entry, or "Invalid Drive Or Directory" with nothing changed; Esc
// changes nothing. Absolute and relative paths are taken as they are typed
// (letter case kept); one trailing "/" is removed, except from "/" itself.
// The lock of the data directory moves with it: a directory another copy of
// the program is using is said (busyDirectoryLines) and not made current.
void chooseDataDirectory(forms::ScreenContext& ctx);

// The files the program keeps in a data directory: the week files, the side
// file LEAGUE.TXT, SCHEDULE.CSV, the treasurer's book LEDGER.DB and the
// recovery copy of a run that works there. A write of one of them cut short
// by a kill leaves its temporary (".SCHEDULE.CSV.1234-0.tmp"), which no one
// else removes.
bool isDataDirectoryFile(std::string_view name);
// Removes from dir the temporaries of those files whose process has ended;
// the names removed.
std::vector<std::string> removeStaleDataTemporaries(platform::FileSystem& files,
                                                    const std::string& dir);

// The holder of a lock as its file names it: "process 1234 on host lanes-pc".
std::string lockHolderText(const platform::LockHolder& holder);
// "Another TALLIX is using this data directory:", the directory, and the
// holder.
std::array<std::string, 3> busyDirectoryLines(const std::string& dir,
                                              const platform::LockHolder& holder);

}  // namespace tallix::screens
