/*
 * Gives the profile save and load typed access to a key/value preferences store. The writer passes
 * values straight through, turning 64-bit ones into text. The reader probes a present key for its
 * kind before it touches the caller's field, and each typed read ends in true with the field set
 * or false with it untouched. Text that needs parsing passes through one method that turns a
 * thrown exception into a logged and remembered key, so one bad value does not stop the load.
 */
#include "game/profile/save/ProfileStore.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/profile/save/TextForms.h"

namespace VIrizuzu {

void ProfileWriter::Int(std::string_view key, std::int32_t value) { store_.SetInt(key, value); }
void ProfileWriter::Float(std::string_view key, float value) { store_.SetFloat(key, value); }
void ProfileWriter::String(std::string_view key, std::string_view value) { store_.SetString(key, value); }
void ProfileWriter::Long(std::string_view key, std::int64_t value) { store_.SetString(key, TextForm::Num(value)); }

void ProfileWriter::StringOrRemove(std::string_view key, std::string_view value) {
  if (value.empty()) Remove(key);
  else store_.SetString(key, value);
}

void ProfileWriter::Remove(std::string_view key) {
  if (store_.HasKey(key)) store_.DeleteKey(key);
}

bool ProfileReader::Has(std::string_view key) const { return store_.HasKey(key); }

// A key of another kind reads as its fallback, so two different fallbacks tell it apart.
bool ProfileReader::Int(std::string_view key, std::int32_t& field) {
  if (!Has(key)) return false;
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  const std::int32_t value = store_.GetInt(key, lo);
  // A stored 7 comes back as 7 from both reads, while a key of another kind gives lo first and hi
  // second.
  if (value != store_.GetInt(key, hi)) {
    Unreadable(key, "not a whole number");
    return false;
  }
  field = value;
  return true;
}

bool ProfileReader::Int(std::string_view key, const std::function<void(std::int32_t)>& set) {
  std::int32_t value = 0;
  if (!Int(key, value)) return false;
  set(value);
  return true;
}

bool ProfileReader::Bool(std::string_view key, bool& field) {
  std::int32_t value = 0;
  if (!Int(key, value)) return false;
  // Exactly 1 means true; a stored 2 reads as false and still counts as a successful read.
  field = value == 1;
  return true;
}

bool ProfileReader::Float(std::string_view key, float& field) {
  if (!Has(key)) return false;
  const float value = store_.GetFloat(key, 1.f);
  // NaN never equals itself, so without the isnan test a stored NaN would be taken for a key of
  // another kind.
  if (value != store_.GetFloat(key, 2.f) && !std::isnan(value)) {
    Unreadable(key, "not a number");
    return false;
  }
  field = value;
  return true;
}

bool ProfileReader::String(std::string_view key, std::string& field) {
  if (!Has(key)) return false;
  std::string value = store_.GetString(key, "\x01");
  if (value != store_.GetString(key, "\x02")) {
    Unreadable(key, "not a text");
    return false;
  }
  field = std::move(value);
  return true;
}

bool ProfileReader::Long(std::string_view key, std::int64_t& field) {
  if (!Has(key)) return false;
  const float old = store_.GetFloat(key, 1.f);
  // Equal answers mean a float is stored; a text key answers 1 and then 2 and goes on to the
  // decimal path below.
  if (old == store_.GetFloat(key, 2.f)) {
    // The older float form of a time stamp.
    constexpr float kLimit = 9.2e18f;
    // Casting a float outside the 64-bit range is undefined, so the limit sits just under 2^63
    // (about 9.22e18).
    if (!std::isfinite(old) || std::fabs(old) > kLimit) {
      Unreadable(key, "a float out of range");
      return false;
    }
    field = static_cast<std::int64_t>(old);
    return true;
  }
  // ParseLong throws before the assignment happens, so bad text leaves the field alone.
  return Text(key, [&](std::string_view text) { field = TextForm::ParseLong(text); });
}

bool ProfileReader::Text(std::string_view key, const std::function<void(std::string_view)>& read) {
  std::string text;
  if (!String(key, text)) return false;
  try {
    read(text);
    return true;
  } catch (const std::exception& e) {
    Unreadable(key, e.what());
    return false;
  }
}

void ProfileReader::Unreadable(std::string_view key, std::string_view why) {
  hm::LogError("Profile: saved \"" + std::string(key) + "\" cannot be read (" + std::string(why) +
               "); it keeps the new-player value");
  unreadable_.emplace_back(key);
}

}  // namespace VIrizuzu
