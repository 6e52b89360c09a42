#pragma once
// Typed access to the profile's keys in a preferences store, for the save and the load.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hm {
class PrefsStore;
}

namespace VIrizuzu {

// Writes one key per value: bools as 1 / 0, 64-bit values as decimal text.
class ProfileWriter {
 public:
  explicit ProfileWriter(hm::PrefsStore& store) : store_(store) {}
  void Int(std::string_view key, std::int32_t value);
  void Bool(std::string_view key, bool value) { Int(key, value ? 1 : 0); }
  void Float(std::string_view key, float value);
  void String(std::string_view key, std::string_view value);
  void Long(std::string_view key, std::int64_t value);
  // A key kept only while it has something: an empty text removes it, so that an older value
  // cannot come back on the next load.
  void StringOrRemove(std::string_view key, std::string_view value);
  void Remove(std::string_view key);

 private:
  hm::PrefsStore& store_;
};

// Reads keys that are present. A value of the wrong kind or that does not parse leaves its field
// as it was; the key is logged and noted, and the load goes on.
class ProfileReader {
 public:
  explicit ProfileReader(const hm::PrefsStore& store) : store_(store) {}
  bool Has(std::string_view key) const;
  // Each answers whether the field was set.
  bool Int(std::string_view key, std::int32_t& field);
  bool Int(std::string_view key, const std::function<void(std::int32_t)>& set);
  bool Bool(std::string_view key, bool& field);
  bool Float(std::string_view key, float& field);
  bool String(std::string_view key, std::string& field);
  // Decimal text; an older store's float value of the key is read too (truncated).
  bool Long(std::string_view key, std::int64_t& field);
  // The key's text handed to `read`; a TextForm::Error (or any other error) it throws is caught.
  bool Text(std::string_view key, const std::function<void(std::string_view)>& read);
  // Notes a key that could not be read.
  void Unreadable(std::string_view key, std::string_view why);

  const std::vector<std::string>& unreadable() const { return unreadable_; }

 private:
  const hm::PrefsStore& store_;
  std::vector<std::string> unreadable_;
};

}  // namespace VIrizuzu
