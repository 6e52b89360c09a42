/*
 * Parses and compares short texts by fixed ASCII rules, whatever the locale. Numbers and booleans
 * lose their surrounding white space first and must then match as a whole. The number parsers
 * report failure as an empty optional, while the boolean falls back to false.
 */
#include "game/framework/util/Utils.h"

#include <charconv>

namespace GFramework {
namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string Utils::BitFieldDisplay(const std::vector<bool>& bits) {
  std::string out;
  out.reserve(bits.size());
  for (const bool b : bits) out += b ? '1' : '0';
  return out;
}

bool Utils::ParseAsBool(std::string_view text) {
  const auto t = Trim(text);
  if (t == "1") return true;
  return EqualsIgnoreCase(t, "true");
}

std::optional<std::int32_t> Utils::ParseInt32(std::string_view text) {
  auto t = Trim(text);
  // from_chars accepts no leading plus, so it is taken off here; the test after it keeps "+-5"
  // from being read as -5.
  if (t.starts_with('+')) {
    t.remove_prefix(1);
    if (t.starts_with('-')) return std::nullopt;
  }
  if (t.empty()) return std::nullopt;
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // Overflow and leftover characters, as in "12x", both give none instead of a partial value.
  if (ec != std::errc{} || end != t.data() + t.size()) return std::nullopt;
  return value;
}

std::optional<float> Utils::ParseFloat(std::string_view text) {
  auto t = Trim(text);
  if (t.starts_with('+')) {
    t.remove_prefix(1);
    if (t.starts_with('-')) return std::nullopt;
  }
  if (t.empty()) return std::nullopt;
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc{} || end != t.data() + t.size()) return std::nullopt;
  return value;
}

std::string Utils::EscapeTextForJavascript(std::string_view text) {
  std::string out;
  std::size_t start = 0;
  // The <= lets an empty text, or one that ends in a newline, still give a last empty line with
  // its marker.
  while (start <= text.size()) {
    const auto at = text.find('\n', start);
    const auto line = text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    out += std::string(line) + "\\n";
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return out;
}

bool Utils::NameMatches(std::string_view name, std::string_view pattern, StringMatchOptions options) {
  const bool ignoreCase = HasFlag(options, StringMatchOptions::IgnoreCase);
  const auto eq = [&](std::string_view a, std::string_view b) { return ignoreCase ? EqualsIgnoreCase(a, b) : a == b; };
  if (HasFlag(options, StringMatchOptions::StartWith)) return name.size() >= pattern.size() && eq(name.substr(0, pattern.size()), pattern);
  // The size test has to come first: for a name shorter than the pattern the subtraction would
  // wrap around and substr would throw.
  if (HasFlag(options, StringMatchOptions::EndWith))
    return name.size() >= pattern.size() && eq(name.substr(name.size() - pattern.size()), pattern);
  return eq(name, pattern);
}

}  // namespace GFramework
