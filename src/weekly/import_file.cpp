/*
 * Reads an import's file whole, up to importFileLimit, and picks the parser by the bytes
 * themselves, not by the file's name.
 */
#include "weekly/import_file.h"

#include "platform/atomic_file.h"
#include "weekly/score_rows.h"

namespace tallix::weekly {

basics::CsvTable importTable(std::string_view bytes) {
  return isLaneExport(bytes) ? basics::readTabLines(bytes) : basics::readCsv(bytes);
}

basics::CsvTable readImportFile(platform::FileSystem& files, const std::string& path) {
  return importTable(platform::readWholeFile(files, path, importFileLimit));
}

}  // namespace tallix::weekly
