/*
 * Converts tagged text into a flat list of characters, each with its final colour, so later steps
 * need not know about tags. Both parsers decode to code points, scan once from left to right and
 * keep the open colours in a ColorStack. Whatever is not a recognised tag is copied through.
 */
#include "engine/ui/Markup.h"

#include <array>
#include <optional>

namespace hm {
namespace {

int HexDigit(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
  return -1;
}

// "RRGGBB" or "RRGGBBAA".
std::optional<Color> ParseHex(std::u32string_view s) {
  if (s.size() != 6 && s.size() != 8) return std::nullopt;
  // Alpha starts at 1, which is what the six-digit form keeps.
  std::array<float, 4> ch{1, 1, 1, 1};
  for (std::size_t i = 0; i < s.size(); i += 2) {
    const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two digits form one channel: "80" is 8 * 16 + 0 = 128, about 0.502.
    ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{ch[0], ch[1], ch[2], ch[3]};
}

// Matching is exact and case-sensitive, so "[B]" stays visible as text.
bool IsStyleTag(std::u32string_view tag) {
  static constexpr std::array<std::u32string_view, 14> kTags{
      U"b", U"/b", U"i", U"/i", U"u", U"/u", U"s", U"/s", U"sub", U"/sub", U"sup", U"/sup", U"c", U"/c"};
  for (auto t : kTags) {
    if (t == tag) return true;
  }
  return tag == U"/url" || tag.starts_with(U"url=");
}

struct ColorStack {
  Color base;
  std::vector<Color> pushed;
  Color top() const { return pushed.empty() ? base : pushed.back(); }
  // Multiplies by base and not by the current top, so nested colours do not darken each other.
  void Push(Color c) { pushed.push_back(c * base); }
  void Pop() {
    if (!pushed.empty()) pushed.pop_back();
  }
};

}  // namespace

std::vector<StyledChar> ParseLabelMarkup(std::string_view utf8, Color base) {
  const std::u32string text = DecodeUtf8(utf8);
  std::vector<StyledChar> out;
  out.reserve(text.size());
  ColorStack colors{base, {}};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'[') {
      const std::size_t close = text.find(U']', i + 1);
      if (close != std::u32string::npos) {
        const std::u32string_view tag(text.data() + i + 1, close - i - 1);
        bool consumed = true;
        if (tag == U"-") {
          colors.Pop();
        } else if (auto c = ParseHex(tag)) {
          colors.Push(*c);
        } else {
          // An unknown tag prints only its "[" and scanning resumes right after it, so a tag
          // inside is still found: "[x[b]y" gives "[xy".
          consumed = IsStyleTag(tag);
        }
        if (consumed) {
          // Lands on the "]", which the loop's increment then steps over.
          i = close;
          continue;
        }
      }
    }
    out.push_back({text[i], colors.top()});
  }
  return out;
}

std::vector<StyledChar> ParseRichTextMarkup(std::string_view utf8, Color base) {
  const std::u32string text = DecodeUtf8(utf8);
  std::vector<StyledChar> out;
  out.reserve(text.size());
  ColorStack colors{base, {}};
  constexpr std::u32string_view kOpen = U"<color=#";
  constexpr std::u32string_view kClose = U"</color>";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::u32string_view rest(text.data() + i, text.size() - i);
    if (rest.starts_with(kClose)) {
      colors.Pop();
      // One less than the tag's length, because the loop adds one.
      i += kClose.size() - 1;
      continue;
    }
    if (rest.starts_with(kOpen)) {
      const std::size_t end = rest.find(U'>');
      if (end != std::u32string_view::npos) {
        // A malformed colour leaves the whole opening tag as plain text.
        if (auto c = ParseHex(rest.substr(kOpen.size(), end - kOpen.size()))) {
          colors.Push(*c);
          i += end;
          continue;
        }
      }
    }
    out.push_back({text[i], colors.top()});
  }
  return out;
}

// Runs the label parser itself, so the result follows the same tag rules as a label with markup
// on.
std::string StripLabelMarkup(std::string_view utf8) {
  std::u32string plain;
  for (const StyledChar& c : ParseLabelMarkup(utf8, Color::White())) plain.push_back(c.ch);
  return EncodeUtf8(plain);
}

}  // namespace hm
