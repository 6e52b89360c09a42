/*
 * Reads settings whose numbers may come as JSON integers or as text, and flags the ones that are
 * neither.
 */
#include "game/pvp/PvPValues.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace VIrizuzu {

std::string UnquotedString(const nlohmann::json& value) {
  std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  std::erase(text, '"');
  return text;
}

int32_t JsonInt(const nlohmann::json& value, bool& ok) {
  if (value.is_number_integer()) return value.get<int32_t>();
  if (value.is_string()) {
    const std::string text = UnquotedString(value);
    int32_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return n;
  }
  // ok is cleared here and never set, so callers start it at true and may share it between reads.
  ok = false;
  return 0;
}

}  // namespace VIrizuzu
