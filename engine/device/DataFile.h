#pragma once
// Small state files of the desktop stand-ins, replaced whole so a kill mid-write leaves the old one.
#include <filesystem>
#include <string_view>

namespace hm {

bool ReplaceFileContents(const std::filesystem::path& file, std::string_view text);

}  // namespace hm
