// Reading the bot settings "pvpbots".
#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/pvp/PvPBot.h"

namespace VIrizuzu {

namespace {

// Appends the list under key to out. A missing key succeeds and leaves out as it was, so these
// lists are optional. The loop stops at the first element that clears ok; out may then hold part
// of the list, which Parse drops along with its settings.
bool ReadIntList(const nlohmann::json& root, const char* key, std::vector<int32_t>& out, std::string& error) {
  const auto it = root.find(key);
  if (it == root.end()) return true;
  bool ok = it->is_array();
  if (ok) {
    for (const nlohmann::json& v : *it) {
      out.push_back(JsonInt(v, ok));
      if (!ok) break;
    }
  }
  if (!ok) error = std::string("\"") + key + "\" is not a list of whole numbers";
  return ok;
}

// A missing key fails here, unlike in ReadIntList: the text is then empty, no dash is found and
// the error is set. "0.5-1.5" splits at index 3 into 0.5 and 1.5, "-1-2" splits at index 2 into -1
// and 2, and "2-1" is refused because lo exceeds hi. Equal ends pass.
bool ReadFloatRange(const nlohmann::json& root, const char* key, float& lo, float& hi, std::string& error) {
  const auto it = root.find(key);
  const std::string text = it == root.end() ? std::string() : UnquotedString(*it);
  // The first "-" after the first character splits, so "0.5-1.5" reads as two numbers.
  const auto dash = text.find('-', 1);
  // The whole piece has to be consumed, so "1.5x" fails although from_chars reads 1.5 from it. The
  // isfinite test is needed because from_chars also accepts "inf" and "nan".
  const auto number = [](std::string_view s, float& f) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), f);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size() && std::isfinite(f);
  };
  const std::string_view all(text);
  if (dash == std::string::npos || !number(all.substr(0, dash), lo) || !number(all.substr(dash + 1), hi) || lo > hi) {
    error = std::string("\"") + key + "\" is not a range \"min-max\" of two numbers";
    return false;
  }
  return true;
}

int32_t IntOr0(const nlohmann::json& root, const char* key, bool& ok) {
  const auto it = root.find(key);
  return it == root.end() ? 0 : JsonInt(*it, ok);
}

}  // namespace

std::optional<PvPBotSettings> PvPBotSettings::Parse(std::string_view text, std::string& error) {
  // With exceptions switched off, malformed text comes back as a discarded value instead of a
  // throw.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  PvPBotSettings s;
  if (const auto it = root.find("botalias"); it != root.end()) {
    if (!it->is_array()) {
      error = "\"botalias\" is not a list";
      return std::nullopt;
    }
    for (const nlohmann::json& line : *it) {
      const std::string entries = UnquotedString(line);
      std::size_t from = 0;
      while (from <= entries.size()) {
        // With no further ';' find gives npos, and min turns that into the length, so the last
        // piece is taken and from then passes the end. "a;;b" gives "a" and "b"; the empty piece
        // is skipped.
        const std::size_t to = std::min(entries.find(';', from), entries.size());
        if (to > from) s.botAlias.push_back(entries.substr(from, to - from));
        from = to + 1;
      }
    }
  }
  if (!ReadIntList(root, "painpoint", s.painPointDefine, error)) return std::nullopt;
  bool ok = true;
  s.numBotPerBattle = IntOr0(root, "num_bot_per_battle", ok);
  s.fakeBot_Percent = IntOr0(root, "fakebot_percent", ok);
  s.maxRealBot = IntOr0(root, "max_real_bot", ok);
  if (!ok || s.numBotPerBattle < 0 || s.numBotPerBattle > 64) {
    error = "\"num_bot_per_battle\", \"fakebot_percent\" or \"max_real_bot\" is not a fitting whole number";
    return std::nullopt;
  }
  if (!ReadIntList(root, "gear_map", s.gearMaps, error)) return std::nullopt;
  // The list is flat, two numbers to a pair; a missing or empty one has size 0 and passes.
  if (s.gearMaps.size() % 2 != 0) {
    error = "\"gear_map\" does not hold pairs";
    return std::nullopt;
  }
  if (const auto it = root.find("bot_stronger_counter"); it != root.end()) {
    ok = it->is_array();
    for (std::size_t i = 0; ok && i < it->size(); ++i) {
      const nlohmann::json& rule = (*it)[i];
      // contains has to come first: on a const json, operator[] with a missing key is undefined
      // behaviour.
      ok = rule.is_object() && rule.contains("rMin") && rule.contains("rMax") && rule.contains("numbot");
      if (!ok) break;
      MinMaxValue v;
      v.min = JsonInt(rule["rMin"], ok);
      v.max = JsonInt(rule["rMax"], ok);
      v.value = JsonInt(rule["numbot"], ok);
      s.botStrongerGenRules.push_back(v);
    }
    if (!ok) {
      error = "\"bot_stronger_counter\" is not a list of {rMin, rMax, numbot}";
      return std::nullopt;
    }
  }
  for (auto [key, profile] : {std::pair{"bot_stronger", &s.botStronger}, std::pair{"bot_weaker", &s.botWeaker}}) {
    const auto it = root.find(key);
    if (it == root.end()) continue;
    *profile = BotStrength::Read(*it, error);
    if (!*profile) {
      error = std::string("\"") + key + "\": " + error;
      return std::nullopt;
    }
  }
  if (!ReadFloatRange(root, "accuracy", s.accuracyMin, s.accuracyMax, error) ||
      !ReadFloatRange(root, "target_time", s.targetTimeMin, s.targetTimeMax, error) ||
      !ReadFloatRange(root, "delay_time", s.delayTimeMin, s.delayTimeMax, error)) {
    return std::nullopt;
  }
  if (const auto it = root.find("percent_avoid_continuous_run"); it != root.end()) {
    // ok is still true on arrival, since every earlier failure has returned. Values out of range
    // are pulled in: 250 becomes 100 and -5 becomes 0.
    s.percent_avoid_continuous_run_state = std::clamp(JsonInt(*it, ok), 0, 100);
    if (!ok) {
      error = "\"percent_avoid_continuous_run\" is not a whole number";
      return std::nullopt;
    }
  }
  return s;
}

}  // namespace VIrizuzu
