/*
 * Covers HTML colour parsing, hex output, byte conversion and colour arithmetic. Parsed colours
 * are compared as bytes, so small float differences in a channel do not matter. Malformed text has
 * to give an empty optional.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/math/Color.h"

namespace hm {
namespace {

TEST(Color, ParsesHtmlForms) {
  struct Case { const char* text; Color32 expected; };
  // Short forms double each digit: "#0F08" reads as 00 FF 00 88, so alpha is 136.
  const Case cases[] = {
      {"#FF0000", {255, 0, 0, 255}},  {"#00ff0080", {0, 255, 0, 128}}, {"1A2B3C", {26, 43, 60, 255}},
      {"1A2B3C4D", {26, 43, 60, 77}}, {"#fff", {255, 255, 255, 255}},  {"#0F08", {0, 255, 0, 136}},
      {"red", {255, 0, 0, 255}},      {"Grey", {128, 128, 128, 255}},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseHtmlColor(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(Color32::FromColor(*parsed), c.expected) << c.text;
  }
}

TEST(Color, RejectsMalformedText) {
  // The three-digit form needs its hash: "#fff" parses, "fff" does not.
  for (const char* bad : {"", "#", "#12345", "#1234567", "#GG0000", "FF00FG", "12345", "fff", "#ff 000",
                          "nonsense", "#FF0000FF00", "-FFFFF"}) {
    EXPECT_FALSE(ParseHtmlColor(bad).has_value()) << bad;
  }
}

TEST(Color, HexIsUpperCaseWithHalvesRoundedToEven) {
  // 0.5 * 255 is 127.5, which goes to the even 128, hex 80.
  EXPECT_EQ(ToHex({1, 0.5f, 0}), "FF8000");
  EXPECT_EQ(ToHex({1, 0.5f, 0, 0.25f}, true), "FF800040");
  EXPECT_EQ(ToHex({2, -1, 0}), "FF0000");  // out-of-range channels clamp
  const Color c = *ParseHtmlColor("#12AB9F");
  EXPECT_EQ(ToHex(c), "12AB9F");
}

TEST(Color, ByteFormRoundTripsAndClamps) {
  EXPECT_EQ(Color32::FromColor({2, -1, 0.5f, 1}), (Color32{255, 0, 128, 255}));
  const Color32 c{10, 20, 30, 40};
  EXPECT_EQ(Color32::FromColor(c.ToColor()), c);
}

TEST(Color, ArithmeticAndLerp) {
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 4.0f), Color::White());
  EXPECT_EQ(Color::White() * Color::Red(), Color::Red());
  // Scaling touches alpha too, so it drops from 1 to 0.5.
  EXPECT_EQ(Color::Red() * 0.5f, (Color{0.5f, 0, 0, 0.5f}));
  EXPECT_EQ((Color{1, 0, 0}).a, 1.0f);
  EXPECT_FLOAT_EQ(Color::White().Grayscale(), 1.0f);
}

}  // namespace
}  // namespace hm
