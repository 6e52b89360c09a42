#pragma once
// Where the application keeps its data (profile, logs, caches) and reads its built-in content.
#include <filesystem>
#include <string>

namespace hm {

class AppPaths {
 public:
  // Empty arguments take the defaults: the data folder is $XDG_DATA_HOME/hollowmark (or
  // ~/.local/share/hollowmark, or ./hollowmark-data without a home); the content folder is the
  // source tree's content/ (the installed copy once there is one).
  static void Configure(std::filesystem::path dataDir, std::filesystem::path contentDir);
  static const std::filesystem::path& dataDir();
  static const std::filesystem::path& contentDir();
  static std::filesystem::path logFile() { return dataDir() / "hollowmark.log"; }

  static std::filesystem::path DefaultDataDir();
  static std::filesystem::path DefaultContentDir();
};

}  // namespace hm
