#pragma once
// The league site from the command line, without the screen:
//   tallix site DIR -o OUTDIR [--title TEXT] [--honours game=N,series=N,...]
//               [--lang TAG] [--names full|first-initial|initials] [--hide FILE]
// The week files of the data directory DIR become a static site in OUTDIR,
// written whole: into a new directory beside it, which then takes its
// place, so that a failure leaves the site that was there as it was.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "shell/command_line/subcommands.h"

namespace tallix::shell {

// args are the words after "site". Returns exitStatus::done when the site
// was written (one line on out says where; each file left out of the
// season is a note on err), failed when DIR holds no league file, OUTDIR
// may not be replaced or cannot be written (one line on err), usage for a
// bad command line.
int runSiteCommand(std::span<const std::string> args, platform::FileSystem& files,
                   std::ostream& out, std::ostream& err, const CommandSettings& settings = {});

inline constexpr std::string_view siteUsage =
    "usage: tallix site DIR -o OUTDIR [--title TEXT] "
    "[--honours game=N,series=N,game-over=N,series-over=N] [--lang TAG] "
    "[--names full|first-initial|initials] [--hide FILE] [--no-bom]";

// The command's lines of the program's help, shown also by "site --help".
inline constexpr std::string_view siteHelp =
    "  site DIR -o OUTDIR          the league's web site from the week files\n"
    "                              of DIR, written whole into OUTDIR (a new\n"
    "                              or empty directory, or a site made before)\n"
    "  --title TEXT                the site's title (the league's name)\n"
    "  --honours game=N,series=N,game-over=N,series-over=N\n"
    "                              the honours' thresholds (300, 800, 100 and\n"
    "                              150 pins; 0 leaves one out)\n"
    "  --lang TAG                  the pages' language (en)\n"
    "  --names full|first-initial|initials\n"
    "                              how people's names are published\n"
    "  --hide FILE                 the people not to publish, one a line: a\n"
    "                              name, TEAM-PLACE or sub N\n";

}  // namespace tallix::shell
