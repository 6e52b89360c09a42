/*
 * Cuts a text at each separator with one shared loop; the two public functions differ only in
 * whether empty parts are kept.
 */
#include "game/framework/util/TextSplit.h"

namespace GFramework {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator, bool keepEmpty) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t at = text.find(separator);
    const std::string_view part = text.substr(0, at);
    if (keepEmpty || !part.empty()) parts.push_back(part);
    if (at == std::string_view::npos) return parts;
    // The npos case has returned already, so at + 1 stays within the text, and a trailing
    // separator leaves one last empty part.
    text.remove_prefix(at + 1);
  }
}

}  // namespace

std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
  return Split(text, separator, true);
}

std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
  return Split(text, separator, false);
}

}  // namespace GFramework
