#pragma once
// The reports from the command line, without the screen:
//   tallix report standings FILE.TLX
//   tallix report recap FILE.TLX
// The page goes to standard output as UTF-8, exactly as it would be printed.

#include <ostream>
#include <span>
#include <string>

#include "platform/file_system.h"

namespace tallix::reports {

// args are the words after "report": the report's name and the league file.
// Returns 0 when the page was written, 1 when the file could not be read (one
// line on err names the file and the problem), 2 for a usage error.
int runBatchReport(std::span<const std::string> args, platform::FileSystem& files,
                   std::ostream& out, std::ostream& err);

}  // namespace tallix::reports
