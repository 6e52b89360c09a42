/*
 * Writes the text to a sibling ".tmp" file and renames that over the target, so a failed write
 * leaves the target as it was.
 */
#include "engine/device/DataFile.h"

#include <fstream>
#include <string>
#include <system_error>

namespace hm {

bool ReplaceFileContents(const std::filesystem::path& file, std::string_view text) {
  const std::filesystem::path side = file.string() + ".tmp";
  {
    // The inner scope closes the stream before the rename.
    std::ofstream out(side, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(side, file, ec);
  return !ec;
}

}  // namespace hm
