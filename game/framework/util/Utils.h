#pragma once
// Small general helpers: parsing, bit texts, arrays, country tests.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace GFramework {

// Bit flags.
enum class StringMatchOptions : std::uint32_t { Full = 0, StartWith = 1, EndWith = 2, IgnoreCase = 4 };
enum class SetParentOptions : std::uint32_t { None = 0, PreserveLocalTransform = 1, SetParentLayer = 2 };

template <class E>
  requires std::is_same_v<E, StringMatchOptions> || std::is_same_v<E, SetParentOptions>
constexpr E operator|(E a, E b) {
  return static_cast<E>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
template <class E>
  requires std::is_same_v<E, StringMatchOptions> || std::is_same_v<E, SetParentOptions>
constexpr bool HasFlag(E value, E flag) {
  return (static_cast<std::uint32_t>(value) & static_cast<std::uint32_t>(flag)) != 0;
}

class Utils {
 public:
  static constexpr bool IsWebPlayer = false;

  // One character per bit in order: "1" set, "0" clear.
  static std::string BitFieldDisplay(const std::vector<bool>& bits);
  // True for "1"; otherwise "true"/"false" in any case (trimmed); anything else false.
  static bool ParseAsBool(std::string_view text);
  // A 32-bit integer with optional surrounding white space and sign; none otherwise.
  static std::optional<std::int32_t> ParseInt32(std::string_view text);
  // A float in the invariant form ("1.5", "-2e3"); none otherwise.
  static std::optional<float> ParseFloat(std::string_view text);

  // None for empty text; int32, float, bool (ParseAsBool) and text; enumerations by number.
  template <class T>
  static std::optional<T> ParseStringToValue(std::string_view text);

  // Each line followed by the two characters "\n".
  static std::string EscapeTextForJavascript(std::string_view text);

  template <class T>
  static std::vector<T> AppendArray(std::vector<T> array, T element) {
    array.push_back(std::move(element));
    return array;
  }

  // Same length and every element of left has a match in right (multiplicity is not checked).
  template <class T>
  static bool IsArrayTheSameIgnoreOrder(const std::vector<T>& left, const std::vector<T>& right,
                                        const std::function<bool(const T&, const T&)>& compare);

  // The country tests for a detected country code.
  static bool is_JP_KR(std::string_view countryCode) { return countryCode == "JP" || countryCode == "KR"; }
  static bool isThailand(std::string_view countryCode) { return countryCode == "TH"; }

  // The name rule of the child searches: StartWith, else EndWith, else equal; IgnoreCase folds
  // ASCII letter case.
  static bool NameMatches(std::string_view name, std::string_view pattern,
                          StringMatchOptions options = StringMatchOptions::Full);
};

template <class T>
std::optional<T> Utils::ParseStringToValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if constexpr (std::is_same_v<T, bool>) {
    return ParseAsBool(text);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_same_v<T, float>) {
    return ParseFloat(text);
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return ParseInt32(text);
  } else if constexpr (std::is_enum_v<T>) {
    const auto v = ParseInt32(text);
    return v ? std::optional<T>(static_cast<T>(*v)) : std::nullopt;
  } else {
    static_assert(std::is_same_v<T, void>, "ParseStringToValue: unsupported type");
  }
}

template <class T>
bool Utils::IsArrayTheSameIgnoreOrder(const std::vector<T>& left, const std::vector<T>& right,
                                      const std::function<bool(const T&, const T&)>& compare) {
  if (left.size() != right.size()) return false;
  for (const auto& l : left) {
    bool found = false;
    for (const auto& r : right) {
      if (compare(l, r)) {
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace GFramework
