#pragma once
// The reports from the command line, without the screen:
//   tallix report [--as-printed] standings FILE.TLX
//   tallix report [--as-printed] recap FILE.TLX
// The page goes to standard output for scripts: UTF-8 text with LF line ends
// and no form feed at its end. With --as-printed it is exactly the bytes the
// printer gets: CR LF line ends, the closing form feed where the league asks
// for one, in the printer encoding (UTF-8, or code page 437 unchanged).

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/printer_destination.h"

namespace tallix::reports {

// args are the words after "report": --as-printed, the report's name and the
// league file. Returns 0 when the page was written, 1 when the file could not
// be read (one line on err names the file and the problem, its control
// characters escaped), 2 for a usage error.
int runBatchReport(std::span<const std::string> args, platform::FileSystem& files,
                   std::ostream& out, std::ostream& err,
                   platform::PrinterEncoding encoding = platform::PrinterEncoding::utf8);

inline constexpr std::string_view batchReportUsage =
    "usage: tallix [--printer-encoding utf8|cp437] report [--as-printed] standings|recap "
    "FILE.TLX";

}  // namespace tallix::reports
