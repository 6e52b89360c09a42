// Reading a strength profile from the bot settings.
#include "game/pvp/BotStrength.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace VIrizuzu {

namespace {

// This function itself only clears `ok`, for a missing key, so a caller starts with it true and
// tests it before each further read; the 0 returned for a missing key carries no meaning.
int32_t IntKey(const nlohmann::json& object, const char* key, bool& ok) {
  const auto it = object.find(key);
  if (it == object.end()) {
    ok = false;
    return 0;
  }
  return JsonInt(*it, ok);
}

// "a-b" with two whole numbers; a negative first number is not a level.
bool ReadRange(const std::string& text, int32_t& from, int32_t& to) {
  // The first dash splits the text: "3-5" gives 3 and 5, while "-3-5" is refused because its dash
  // is at position 0. "3--5" splits into 3 and -5 and then fails the order test.
  const auto dash = text.find('-');
  if (dash == std::string::npos || dash == 0) return false;
  const auto whole = [](std::string_view s, int32_t& n) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The whole part must be consumed, so "5x" or "5 " is no number. A failed range can leave
    // `from` or `to` already written, so the caller must drop the result.
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
  };
  const std::string_view all(text);
  return whole(all.substr(0, dash), from) && whole(all.substr(dash + 1), to) && from <= to;
}

bool ReadPercentRules(const nlohmann::json& profile, const char* key, const char* valueKey,
                      std::vector<PercentValue>& out, std::string& error) {
  const auto it = profile.find(key);
  // An absent list is valid and adds nothing to `out`; a value that is present but not a list is
  // an error.
  if (it == profile.end()) return true;
  if (!it->is_array()) {
    error = std::string("\"") + key + "\" is not a list";
    return false;
  }
  for (const nlohmann::json& rule : *it) {
    bool ok = rule.is_object();
    PercentValue value;
    if (ok) value.percent = IntKey(rule, "percent", ok);
    if (ok) value.value = IntKey(rule, valueKey, ok);
    if (!ok) {
      error = std::string("a rule of \"") + key + "\" lacks a whole \"percent\" or \"" + valueKey + "\"";
      return false;
    }
    // Rules keep their list order. Those read before a bad rule stay in `out`, so the caller has
    // to discard the profile on false.
    out.push_back(value);
  }
  return true;
}

}  // namespace

std::optional<BotGunRule> BotGunRule::Read(const nlohmann::json& rule, std::string& error) {
  bool ok = rule.is_object();
  BotGunRule gun;
  if (ok) gun.percent = IntKey(rule, "percent", ok);
  if (ok) gun.minRegion = IntKey(rule, "min_region", ok);
  if (!ok) {
    error = "a gun rule lacks a whole \"percent\" or \"min_region\"";
    return std::nullopt;
  }
  const auto upgraded = rule.find("upgraded");
  if (upgraded == rule.end() || !ReadRange(UnquotedString(*upgraded), gun.upgradedFrom, gun.upgradedTo)) {
    error = "a gun rule's \"upgraded\" is not two whole numbers joined by \"-\"";
    return std::nullopt;
  }
  return gun;
}

std::optional<BotStrength> BotStrength::Read(const nlohmann::json& profile, std::string& error) {
  if (!profile.is_object()) {
    error = "a strength profile is not an object";
    return std::nullopt;
  }
  BotStrength strength;
  if (const auto it = profile.find("gun_rules"); it != profile.end()) {
    if (!it->is_array()) {
      error = "\"gun_rules\" is not a list";
      return std::nullopt;
    }
    for (const nlohmann::json& rule : *it) {
      auto gun = BotGunRule::Read(rule, error);
      // `error` was already filled by BotGunRule::Read; one bad rule refuses the whole profile.
      if (!gun) return std::nullopt;
      strength.gunRules.push_back(*gun);
    }
  }
  // The || stops at the first failing list, so `error` describes that one.
  if (!ReadPercentRules(profile, "gear_rules", "deltaMinuslevel", strength.gearRules, error) ||
      !ReadPercentRules(profile, "aidkit", "number", strength.aidKitRules, error) ||
      !ReadPercentRules(profile, "grenade", "number", strength.grenadeRules, error)) {
    return std::nullopt;
  }
  return strength;
}

}  // namespace VIrizuzu
