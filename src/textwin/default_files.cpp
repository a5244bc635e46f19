#include "textwin/default_files.h"

#include <filesystem>

#include "textwin/byte_files.h"

namespace tallix::textwin {

DefaultFile writeFileIfMissing(const std::string& directory, const std::string& name,
                               std::span<const std::uint8_t> bytes) {
  const std::string path = directory + name;
  std::error_code error;
  if (std::filesystem::exists(path, error)) return DefaultFile::present;
  try {
    return writeWholeFile(path, bytes) == 0 ? DefaultFile::written : DefaultFile::failed;
  } catch (const std::exception&) {
    return DefaultFile::failed;
  }
}

}  // namespace tallix::textwin
