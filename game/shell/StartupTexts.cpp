/*
 * Turns short configuration texts into typed values and picks the loading tip for a given time.
 * The date parsers walk the text with a shared position that Number and Skip move forward, and
 * each parser gives up at the first mismatch. The parse functions return nullopt when the text as
 * a whole has the wrong form, while ParseCommonConfig keeps the default of a single unusable
 * field.
 */
#include "game/shell/StartupTexts.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"

namespace VIrizuzu::StartupTexts {
namespace {

// Reads a run of digits at `pos`; none when there is none or it is longer than `maxDigits`.
std::optional<int> Number(std::string_view text, std::size_t& pos, std::size_t maxDigits) {
  // The loop may take one digit more than allowed, which is how too long a run shows: with
  // maxDigits 4, "20261" stops after five digits and is refused. The position has moved even then,
  // so callers must not go on after a failure.
  const std::size_t start = pos;
  while (pos < text.size() && pos - start < maxDigits + 1 && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
  if (pos == start || pos - start > maxDigits) return std::nullopt;
  int value = 0;
  std::from_chars(text.data() + start, text.data() + pos, value);
  return value;
}

// Moves on only when the character matches, so a caller can try alternatives in turn or ignore the
// result for an optional one.
bool Skip(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

struct Parts {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// "2026-12-30 08:15:00" or "2026-12-30T08:15:00", a fraction and a "Z" allowed after the seconds.
std::optional<Parts> Iso(std::string_view t) {
  std::size_t p = 0;
  Parts d;
  const auto y = Number(t, p, 4);
  if (!y || !Skip(t, p, '-')) return std::nullopt;
  const auto mo = Number(t, p, 2);
  if (!mo || !Skip(t, p, '-')) return std::nullopt;
  const auto da = Number(t, p, 2);
  if (!da || !(Skip(t, p, ' ') || Skip(t, p, 'T'))) return std::nullopt;
  const auto h = Number(t, p, 2);
  if (!h || !Skip(t, p, ':')) return std::nullopt;
  const auto mi = Number(t, p, 2);
  if (!mi || !Skip(t, p, ':')) return std::nullopt;
  const auto s = Number(t, p, 2);
  if (!s) return std::nullopt;
  // A point needs one to seven digits after it; their value is dropped, so the result has whole
  // seconds.
  if (Skip(t, p, '.') && !Number(t, p, 7)) return std::nullopt;
  Skip(t, p, 'Z');
  // Anything left over refuses the text.
  if (p != t.size()) return std::nullopt;
  d = {*y, *mo, *da, *h, *mi, *s};
  return d;
}

// "12/30/2026 8:15:00 AM" (month first, hours 1 to 12).
std::optional<Parts> UsForm(std::string_view t) {
  std::size_t p = 0;
  const auto mo = Number(t, p, 2);
  if (!mo || !Skip(t, p, '/')) return std::nullopt;
  const auto da = Number(t, p, 2);
  if (!da || !Skip(t, p, '/')) return std::nullopt;
  const auto y = Number(t, p, 4);
  if (!y || !Skip(t, p, ' ')) return std::nullopt;
  const auto h = Number(t, p, 2);
  if (!h || !Skip(t, p, ':')) return std::nullopt;
  const auto mi = Number(t, p, 2);
  if (!mi || !Skip(t, p, ':')) return std::nullopt;
  const auto s = Number(t, p, 2);
  if (!s || !Skip(t, p, ' ')) return std::nullopt;
  const std::string_view half = t.substr(p);
  if ((half != "AM" && half != "PM") || *h < 1 || *h > 12) return std::nullopt;
  // 12 wraps to 0 before the half day is added: 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
  const int hour = *h % 12 + (half == "PM" ? 12 : 0);
  return Parts{*y, *mo, *da, hour, *mi, *s};
}

std::string_view Trim(std::string_view t) {
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  return t;
}

// Succeeds only if the number uses up the whole text, so "5x", "5 " and an empty text fail. `out`
// may already be changed on failure, as with the 5 of "5x".
template <class T>
bool WholeNumber(std::string_view text, T& out) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

}  // namespace

// The two forms differ in their first separator, so trying them in turn is never ambiguous. No
// time zone shift is made here: a "Z" is accepted but changes nothing.
std::optional<std::int64_t> ParseServerDate(std::string_view text) {
  text = Trim(text);
  if (text.empty() || text.size() > 40) return std::nullopt;
  auto parts = Iso(text);
  if (!parts) parts = UsForm(text);
  if (!parts) return std::nullopt;
  return hm::DateToTicks(parts->year, parts->month, parts->day, parts->hour, parts->minute, parts->second);
}

// Takes exactly two whole numbers around a single semicolon: "12;1" gives newest 12 and action 1.
// Spaces are not trimmed, so "12; 1" is refused.
std::optional<UpdateSignal> ParseUpdateSignal(std::string_view text) {
  const auto split = text.find(';');
  if (split == std::string_view::npos || text.find(';', split + 1) != std::string_view::npos) return std::nullopt;
  UpdateSignal signal;
  if (!WholeNumber(text.substr(0, split), signal.newest) || !WholeNumber(text.substr(split + 1), signal.action)) {
    return std::nullopt;
  }
  return signal;
}

// "AA,BB;enable" gives two countries and enable true; any other word after the semicolon gives
// false. An empty list still yields one empty country name, because the loop adds a piece before
// it looks for the end.
std::optional<TrackingSwitch> ParseTrackingSwitch(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto split = text.find(';');
  if (split == std::string_view::npos || text.find(';', split + 1) != std::string_view::npos) return std::nullopt;
  TrackingSwitch result;
  std::vector<std::string> countries;
  std::string_view list = text.substr(0, split);
  for (;;) {
    const auto comma = list.find(',');
    countries.emplace_back(list.substr(0, comma));
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  result.countries = std::move(countries);
  result.enable = text.substr(split + 1) == "enable";
  return result;
}

std::optional<CommonConfig> ParseCommonConfig(std::string_view text, std::size_t platform) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  // With exceptions turned off, malformed JSON comes back as a discarded value, which the object
  // test then turns away.
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  CommonConfig config;
  // Each key holds an array indexed by platform. A missing key, a non-array or too short an array
  // gives null, and the field keeps its default. The pointer refers into `doc`.
  const auto at = [&](const char* key) -> const nlohmann::json* {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_array() || platform >= it->size()) return nullptr;
    return &(*it)[platform];
  };
  if (const auto* v = at("version"); v && v->is_number_integer()) {
    const auto n = v->get<std::int64_t>();
    // The range is checked in 64 bits before narrowing, so an oversized version can't wrap into a
    // plausible one.
    if (n >= 0 && n <= INT32_MAX) config.serverVersion = static_cast<std::int32_t>(n);
  }
  if (const auto* v = at("popup"); v && v->is_boolean()) config.isHasPopup = v->get<bool>();
  if (const auto* v = at("imageurl"); v && v->is_string()) config.imageURL = v->get<std::string>();
  if (const auto* v = at("desturl"); v && v->is_string()) config.destURL = v->get<std::string>();
  return config;
}

// Each tip lasts three seconds and the list repeats: with 4 tips, 10 seconds gives 3 and 13
// seconds gives 0. An empty list also gives 0, so the caller must check for that before indexing.
std::size_t LoadingTipIndex(float seconds, std::size_t count) {
  if (count == 0 || !std::isfinite(seconds) || seconds < 0) return 0;
  const double turns = std::floor(static_cast<double>(seconds) / 3.0);
  // The remainder is taken as a double, so a huge time is brought below `count` before the
  // conversion to an integer.
  return static_cast<std::size_t>(std::fmod(turns, static_cast<double>(count)));
}

}  // namespace VIrizuzu::StartupTexts
