#pragma once
// What the imports of a night's scores and of a roster share on the screen:
// the question whether to take a file, the list of the data directory's CSV
// files (SCHEDULE.CSV, the schedule, is none of them; a night's scores may
// come from a lane system's export of another name too), the one reading
// of the chosen file, and its report in the text viewer.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basics/csv_reader.h"
#include "forms/screen_context.h"

namespace tallix::screens {

struct ImportFile {
  std::string name;
  std::string path;        // where it is: the data directory's path and the name
  std::string digest;      // of its bytes as they were read (basics/digest.h)
  basics::CsvTable table;  // the file as it was when it was read
};

// The files an import offers: CSV files, and for a night's scores a lane
// system's tab-separated export too.
enum class ImportFiles { csv, scores };

// Asks the question ("... (Y/N)?", N offered) when the data directory has
// files to import, and on Y lets the secretary pick one and reads it. None
// when there is no such file, the answer is N or the list is left with Esc.
// A file that cannot be read raises its run-time error.
std::optional<ImportFile> chooseImportFile(forms::ScreenContext& ctx, std::string_view question,
                                           int helpTopic, ImportFiles offered = ImportFiles::csv);

// The file's report in the text viewer under the title, until Esc.
void showImportReport(forms::ScreenContext& ctx, std::string title,
                      const std::vector<std::string>& lines, int helpTopic);

// A Y/N question of the imports, the answer offered N unless told (Esc:
// N); true for Y.
bool askImportQuestion(forms::ScreenContext& ctx, std::string_view question, int helpTopic,
                       std::string offered = "N");

}  // namespace tallix::screens
