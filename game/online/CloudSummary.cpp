/*
 * Reads a decoded server reply into level, gold and cash, turning the two amount texts into
 * numbers.
 */
#include "game/online/CloudSummary.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "game/online/FBDecode.h"

namespace VIrizuzu {
namespace {

constexpr std::int32_t kKeySuccess = 0;
constexpr std::int32_t kKeyLevel = 2;
constexpr std::int32_t kKeyGold = 9;
constexpr std::int32_t kKeyCash = 10;

std::int32_t AmountAt(const FBDecode& record, std::int32_t key) {
  const std::string text = record.getString(key, "");
  const std::int32_t amount = CloudAmountOf(text);
  // Only unreadable text gives a negative amount here, since "-5" becomes 0; an empty text stays
  // silent.
  if (amount < 0 && !text.empty()) hm::LogWarning("cloud summary: the amount at key " + std::to_string(key) + " is not a number");
  return amount;
}

}  // namespace

std::int32_t CloudAmountOf(std::string_view text) {
  if (text.empty()) return -1;
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" stops early and "2147483648" is out of range, so both
  // give -1.
  if (ec != std::errc() || end != text.data() + text.size()) return -1;
  return std::max(value, 0);
}

CloudSummary ReadCloudSummary(const FBDecode& record) {
  CloudSummary summary;
  // A missing key reads as -1 and also leaves everything unknown.
  if (record.getInt(kKeySuccess, -1) != 1) return summary;
  summary.level = record.getInt(kKeyLevel, -1);
  summary.gold = AmountAt(record, kKeyGold);
  summary.cash = AmountAt(record, kKeyCash);
  return summary;
}

}  // namespace VIrizuzu
