#include "engine/prefs/Prefs.h"

#include <bit>

namespace hm {
namespace {

// Floats compare by their bits: -0.f must not pass for 0.f, and NaN must equal itself.
bool SameValue(const PrefValue& a, const PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

}  // namespace

const PrefValue* PrefsBuffer::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void PrefsBuffer::Set(std::string_view key, PrefValue value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (SameValue(it->second, value)) {
    return;  // the store already holds it: the save has nothing to write for this key
  } else {
    it->second = std::move(value);
  }
  if (!dirty_.contains(key)) dirty_.emplace(key);
}

void PrefsBuffer::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PrefsBuffer::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsBuffer::SetString(std::string_view key, std::string_view value) {
  // A save hands every long text again; an unchanged one is compared in place, not copied first.
  const auto it = values_.find(key);
  const std::string* held = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  if (held && *held == value) return;
  Set(key, std::string(value));
}

std::int32_t PrefsBuffer::GetInt(std::string_view key, std::int32_t fallback) const {
  const PrefValue* v = Find(key);
  const std::int32_t* i = v ? std::get_if<std::int32_t>(v) : nullptr;
  return i ? *i : fallback;
}

float PrefsBuffer::GetFloat(std::string_view key, float fallback) const {
  const PrefValue* v = Find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : fallback;
}

std::string PrefsBuffer::GetString(std::string_view key, std::string_view fallback) const {
  const PrefValue* v = Find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(fallback);
}

bool PrefsBuffer::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PrefsBuffer::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  if (!dirty_.contains(key)) dirty_.emplace(key);
}

void PrefsBuffer::DeleteAll() {
  values_.clear();
  dirty_.clear();
  cleared_ = true;
}

bool MemoryPrefsStore::Save() {
  saved_ = values_;
  ForgetChanges();
  ++saveCount_;
  return true;
}

namespace {
PrefsStore* current = nullptr;  // the app's store; the in-memory one below while unset
}  // namespace

PrefsStore& Prefs::Current() {
  static MemoryPrefsStore fallback;
  return current ? *current : fallback;
}

PrefsStore* Prefs::SetCurrent(PrefsStore* store) {
  PrefsStore* previous = current;
  current = store;
  return previous;
}

}  // namespace hm
