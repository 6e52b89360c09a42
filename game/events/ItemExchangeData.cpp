/*
 * Reads the text definition of an item-exchange event into an EventData, and offers small helpers
 * for reward sprites, picture addresses and cache file names. Parse is all or nothing: it checks
 * the fields in turn through the typed readers above it, and the first bad one is logged and ends
 * the reading with an empty result. Nothing here keeps state between calls.
 */
#include "game/events/ItemExchangeData.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace VIrizuzu {

namespace {

// Parse adds the list index to 'A', so index 25 gives 'Z' and a 27th entry would leave the
// alphabet.
constexpr std::size_t kMaxRequirements = 26;  // virtual ids "A" to "Z"

// Removes every leading and trailing c, not just one; a text made only of c becomes empty.
std::string Trim(std::string_view text, char c) {
  while (!text.empty() && text.front() == c) text.remove_prefix(1);
  while (!text.empty() && text.back() == c) text.remove_suffix(1);
  return std::string(text);
}

// A whole number written as decimal text (or as a JSON number).
std::optional<std::int32_t> Int(const nlohmann::json& node) {
  if (node.is_number_integer()) {
    const auto v = node.get<std::int64_t>();
    // Checked in 64 bits before narrowing, so 2147483648 is refused instead of wrapping to a
    // negative number.
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  if (!node.is_string()) return std::nullopt;
  const std::string& s = node.get_ref<const std::string&>();
  std::int32_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be used up: "12a" stops at the letter and is refused, as are "+5", " 5"
  // and a number too large for 32 bits.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

std::optional<float> Decimal(const nlohmann::json& node) {
  if (node.is_number()) return node.get<float>();
  if (!node.is_string()) return std::nullopt;
  const std::string& s = node.get_ref<const std::string&>();
  double v = 0;
  // from_chars ignores the locale, so "0.5" reads the same on every device, while "0,5" stops at
  // the comma and is refused.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return static_cast<float>(v);
}

bool IsLeap(std::int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// "yyyy/MM/dd" as days since 0001-01-01.
std::optional<std::int64_t> Date(const nlohmann::json& node) {
  if (!node.is_string()) return std::nullopt;
  const std::string& s = node.get_ref<const std::string&>();
  std::int32_t y = 0, m = 0, d = 0;
  char a = 0, b = 0;
  char tail = 0;
  // Exactly five conversions means nothing follows the day. "2024/1/005" also has ten characters,
  // but its last 5 fills tail, which makes six, and it is refused.
  if (s.size() != 10 || std::sscanf(s.c_str(), "%4d%c%2d%c%2d%c", &y, &a, &m, &b, &d, &tail) != 5 || a != '/' ||
      b != '/')
    return std::nullopt;
  static const std::int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it indexes the table. February gets its 29th day only in a leap
  // year.
  if (y < 1 || m < 1 || m > 12 || d < 1 || d > days[m - 1] + (m == 2 && IsLeap(y) ? 1 : 0)) return std::nullopt;
  std::int64_t total = 0;
  const std::int64_t py = y - 1;
  // Whole years before y with their leap days, then the full months, then the day. For 2024/03/01:
  // 2023 * 365 + 505 - 20 + 5 = 738885, plus 31 and 29 gives 738945, and the first of the month
  // adds 0.
  total = py * 365 + py / 4 - py / 100 + py / 400;
  for (std::int32_t i = 1; i < m; ++i) total += days[i - 1] + (i == 2 && IsLeap(y) ? 1 : 0);
  return total + d - 1;
}

}  // namespace

// ---------------------------------------------------------------- the definition

std::optional<EventData> ItemExchange::Parse(std::string_view text) {
  // An empty text and "noevent", with or without quotes around it, are the normal way to say there
  // is no event, so they return without an error in the log.
  if (text.empty() || Trim(text, '"') == "noevent") return std::nullopt;
  const auto fail = [](const std::string& why) -> std::optional<EventData> {
    hm::LogError("item exchange: the event definition cannot be read (" + why + "); no event");
    return std::nullopt;
  };
  // With exceptions turned off, malformed text gives a discarded value, which the next line tests.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
  EventData data;
  const auto str = [&](const char* key, std::string& out) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  };
  if (!str("mapicon", data.mapIcon) || !str("eventitemicon", data.eventItemIcon)) return fail("pictures");
  for (const auto& [key, out] : {std::pair{"startdate", &data.startDate},
                                 {"enddateitemdropping", &data.endDateItemDropping},
                                 {"enddateexchangingitem", &data.endDateExchangingItem}}) {
    const auto it = root.find(key);
    const auto date = it == root.end() ? std::nullopt : Date(*it);
    if (!date) return fail(std::string(key));
    *out = *date;
  }
  // The key is tested first because operator[] on a const JSON object must not be used with a
  // missing key. The requirement numbers below follow the same rule.
  const auto rate = root.contains("droppingrate") ? Decimal(root["droppingrate"]) : std::nullopt;
  if (!rate) return fail("droppingrate");
  data.droppingRate = *rate;
  const auto list = root.find("requirelist");
  if (list == root.end() || !list->is_array() || list->size() > kMaxRequirements) return fail("requirelist");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& r = (*list)[i];
    if (!r.is_object()) return fail("requirement " + std::to_string(i));
    EventItemData item;
    const auto id = r.find("eventitemid");
    if (id == r.end() || !(id->is_string() || id->is_number_integer())) return fail("requirement item id");
    // The id may be text or a number and is kept as text, so 12 and "12" give the same item.
    item.idEventItem = id->is_string() ? id->get<std::string>() : std::to_string(id->get<std::int64_t>());
    const auto need = r.contains("eventitemamout") ? Int(r["eventitemamout"]) : std::nullopt;
    const auto kind = r.contains("rewarditemid") ? Int(r["rewarditemid"]) : std::nullopt;
    const auto amount = r.contains("rewarditemamout") ? Int(r["rewarditemamout"]) : std::nullopt;
    if (!need || !kind || !amount) return fail("requirement " + std::to_string(i) + " numbers");
    item.numberEventItem = *need;
    item.rewardType = *kind;
    item.numberReward = *amount;
    // The letter keeps requirements for the same item apart: item "12" at index 1 becomes "12B".
    item.vitualIDEventItem = item.idEventItem + static_cast<char>('A' + i);
    data.requireList.push_back(std::move(item));
  }
  // The last requirement decides the current item; an empty list is accepted and leaves the field
  // at its default.
  if (!data.requireList.empty()) data.currentIdEventItem = data.requireList.back().idEventItem;
  // When the event runs and how items drop are not decided: a read definition stays inactive.
  data.isActive = false;
  return data;
}

std::string ItemExchange::SpriteOf(std::int32_t rewardType) {
  static const char* const sprites[] = {"Icon_Gold0", "ItemAID", "ItemGra",  "InfiBullet",  "50Dam",
                                        "DoubleCash", "NoReload", "30Firerate", "DoubleFatal", "NeverRepair"};
  // The reward type is the index into the table, so 3 gives "InfiBullet". A new sprite needs the
  // upper bound raised too; types outside the range give an empty name.
  return rewardType >= 0 && rewardType <= 9 ? sprites[rewardType] : "";
}

bool ItemExchange::IsFetchableAddress(std::string_view url) {
  const auto starts = [&](std::string_view p) {
    if (url.size() <= p.size()) return false;
    for (std::size_t i = 0; i < p.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

std::string ItemExchange::CacheNameFor(std::string_view url) {
  // 64-bit FNV-1a over the bytes of the address. The same address gives the same name in every
  // run, which std::hash does not promise; changing the hash would leave files stored under the
  // old names unfound.
  std::uint64_t h = 14695981039346656037ULL;
  for (const char c : url) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  // Sixteen hex digits and the terminator. Zero padding keeps the length fixed, so each name has
  // 26 characters.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return std::string("event_") + buf + ".img";
}

}  // namespace VIrizuzu
