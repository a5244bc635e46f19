#include "shell/start_files.h"

#include "textwin/default_files.h"
#include "textwin/default_resources.h"

namespace tallix::shell {

void provideStartFiles(const std::string& startDir, std::ostream& messages,
                       platform::FileSystem& files) {
  const struct {
    const char* name;
    std::span<const std::uint8_t> bytes;
  } defaults[] = {{menuFileName, textwin::defaultMenuFile()},
                  {helpFileName, textwin::defaultHelpFile()}};
  for (const auto& file : defaults) {
    switch (textwin::writeFileIfMissing(files, startDir, file.name, file.bytes)) {
      case textwin::DefaultFile::written:
        messages << "tallix: wrote the default " << file.name << " into " << startDir << '\n';
        break;
      case textwin::DefaultFile::failed:
        messages << "tallix: could not write the default " << file.name << " into " << startDir
                 << '\n';
        break;
      case textwin::DefaultFile::present:
        break;
    }
  }
}

}  // namespace tallix::shell
