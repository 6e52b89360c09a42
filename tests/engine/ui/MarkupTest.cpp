/*
 * Checks how two markup dialects, square-bracket tags and angle-bracket colour tags, turn into
 * characters that each carry a colour, and how UTF-8 is decoded. The parser tests compare the
 * surviving text and the colours separately, through two small helpers.
 */
#include "engine/ui/Markup.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

std::string Plain(const std::vector<StyledChar>& chars) {
  std::u32string s;
  for (const auto& c : chars) s.push_back(c.ch);
  return EncodeUtf8(s);
}

// Finds the first match only, so a letter that occurs twice must be checked by index instead. A
// missing letter fails the test but lets it run on with a default colour.
Color ColorAt(const std::vector<StyledChar>& chars, char32_t ch) {
  for (const auto& c : chars) {
    if (c.ch == ch) return c.color;
  }
  ADD_FAILURE() << "no such character";
  return {};
}

const Color kOrange{1.0f, 0xbf / 255.0f, 0x3a / 255.0f, 1};

TEST(LabelMarkup, NestedColoursPopBackToTheOuterOne) {
  const auto chars = ParseLabelMarkup("a[ffffff]b[ffbf3a]c[-]d[-]e", Color::White());
  EXPECT_EQ(Plain(chars), "abcde");
  EXPECT_EQ(ColorAt(chars, U'b'), Color::White());
  EXPECT_EQ(ColorAt(chars, U'c'), kOrange);
  EXPECT_EQ(ColorAt(chars, U'd'), Color::White());
  EXPECT_EQ(ColorAt(chars, U'e'), Color::White());
}

// Each channel is multiplied by the base: red 1 * 0.5 = 0.5, green 0 * 1 = 0, and alpha 0x80 gives
// 128 / 255.
TEST(LabelMarkup, TagColourIsTintedByTheBaseAndCarriesAlpha) {
  const auto chars = ParseLabelMarkup("[FF000080]x", Color{0.5f, 1, 1, 1});
  EXPECT_EQ(ColorAt(chars, U'x'), (Color{0.5f, 0, 0, 128 / 255.0f}));
}

TEST(LabelMarkup, MalformedTagsStayText) {
  struct Case {
    const char* in;
    const char* plain;
  };
  const Case cases[] = {
      {"[ff00]x", "[ff00]x"},            // too short
      {"[gg0000]x", "[gg0000]x"},        // not hex
      {"[ff0000x", "[ff0000x"},          // never closed
      {"[-]x[-]", "x"},                  // pops with nothing pushed are dropped
      {"[b]bold[/b] [u]u[/u]", "bold u"},  // style tags go away
      {"a[]b", "a[]b"},
      {"[", "["},
  };
  for (const Case& c : cases) {
    const auto chars = ParseLabelMarkup(c.in, Color::White());
    EXPECT_EQ(Plain(chars), c.plain) << c.in;
    // A rejected tag must not colour the text after it either.
    for (const auto& ch : chars) EXPECT_EQ(ch.color, Color::White()) << c.in;
  }
}

TEST(LabelMarkup, StripKeepsMultibyteText) {
  EXPECT_EQ(StripLabelMarkup("[DFAE2E]Привет[-] 漢字"), "Привет 漢字");
}

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
  // The byte ff never occurs in UTF-8, and c3 opens a two-byte sequence that the string's end cuts
  // short; each yields one U+FFFD.
  const std::u32string decoded = DecodeUtf8("a\xff\xc3");
  EXPECT_EQ(decoded, (std::u32string{U'a', U'\uFFFD', U'\uFFFD'}));
}

TEST(RichTextMarkup, ColourTagsNestAndUnknownTagsStay) {
  const auto chars = ParseRichTextMarkup("<color=#FF0000>r<color=#00FF00>g</color>r</color>w <b>", Color::White());
  EXPECT_EQ(Plain(chars), "rgrw <b>");
  EXPECT_EQ(chars[0].color, Color::Red());
  EXPECT_EQ(chars[1].color, Color::Green());
  // The second r is red again because the inner closing tag pops one level only.
  EXPECT_EQ(chars[2].color, Color::Red());
  EXPECT_EQ(chars[3].color, Color::White());
  EXPECT_EQ(Plain(ParseRichTextMarkup("<color=#XYZ>a", Color::White())), "<color=#XYZ>a");
}

}  // namespace
}  // namespace hm
