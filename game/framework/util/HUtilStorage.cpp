/*
 * Writes a log text to a file in the data folder and sets single preference keys. SaveLogs checks
 * the name first, so a refused name creates neither folder nor file.
 */
#include "game/framework/util/HUtilStorage.h"

#include <filesystem>
#include <fstream>

#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace HUtil {
namespace {

// The name comes from callers that may pass outside text: it must not leave the data folder.
bool IsPlainFileName(std::string_view name) {
  // Any ".." is refused, even inside a name such as "a..b".
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find("..") == std::string_view::npos && !std::filesystem::path(name).is_absolute();
}

}  // namespace

std::string SaveLogs(std::string_view filename, std::string_view logs) {
  if (!IsPlainFileName(filename)) {
    hm::LogError("SaveLogs: refused the file name \"" + std::string(filename) + "\" (not a plain name)");
    return {};
  }
  std::error_code ignored;
  std::filesystem::create_directories(hm::AppPaths::dataDir(), ignored);
  const std::string path = hm::AppPaths::dataDir().generic_string() + "/" + std::string(filename) + ".txt";
  // Binary mode keeps the line ends exactly as they are in the text.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(logs.data(), static_cast<std::streamsize>(logs.size()));
  // Closing flushes the buffered text, so it must come before the test; that one test then covers
  // a failed open, write or flush.
  out.close();
  if (!out) {
    hm::LogError("SaveLogs: could not write " + path);
    return {};
  }
  return path;
}

void SaveSingleKeyToLocal(std::string_view key, std::string_view value) {
  hm::Prefs::Current().SetString(key, value);
}

}  // namespace HUtil
