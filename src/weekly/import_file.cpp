/*
 * Reads an import's file whole, within importFileLimit, and hands its text to the CSV reader.
 */
#include "weekly/import_file.h"

#include "platform/atomic_file.h"

namespace tallix::weekly {

basics::CsvTable readImportFile(platform::FileSystem& files, const std::string& path) {
  return basics::readCsv(platform::readWholeFile(files, path, importFileLimit));
}

}  // namespace tallix::weekly
