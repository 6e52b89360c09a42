#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/ui/Font.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextShaping.h"

namespace hm {
namespace {

class LabelTest : public ::testing::Test {
 protected:
  UILabel* Make(std::string text, int w, int hgt, Overflow overflow, int size = 20) {
    auto* l = h.Create("Label")->AddComponent<UILabel>();
    l->SetOverflow(overflow);
    l->SetFontSize(size);
    l->SetDimensions(w, hgt);
    l->SetText(std::move(text));
    return l;
  }
  Harness h;
};

TEST_F(LabelTest, MeasuresWithTheFontsRealMetrics) {
  auto* narrow = Make("iiii", 1000, 100, Overflow::ClampContent);
  auto* wide = Make("WWWW", 1000, 100, Overflow::ClampContent);
  EXPECT_GT(narrow->printedSize().x, 0);
  EXPECT_GT(wide->printedSize().x, 2.5f * narrow->printedSize().x);
  EXPECT_FLOAT_EQ(wide->printedSize().y, 20);

  auto* big = Make("WWWW", 1000, 100, Overflow::ClampContent, 40);
  EXPECT_NEAR(big->printedSize().x, 2 * wide->printedSize().x, 0.01);

  // Markup takes no room; spacing adds between characters only.
  auto* marked = Make("[ff0000]WW[-]WW", 1000, 100, Overflow::ClampContent);
  EXPECT_FLOAT_EQ(marked->printedSize().x, wide->printedSize().x);
  marked->SetSpacing(3, 0);
  EXPECT_NEAR(marked->printedSize().x, wide->printedSize().x + 9, 0.01);
  EXPECT_EQ(marked->printedText(), "WWWW");
}

TEST_F(LabelTest, WrapsAtWordsWithinTheWidth) {
  auto* l = Make("alpha beta gamma delta epsilon", 120, 500, Overflow::ClampContent);
  l->SetSpacing(0, 4);
  EXPECT_GT(l->lineCount(), 1);
  EXPECT_LE(l->printedSize().x, 120.01f);
  EXPECT_FLOAT_EQ(l->printedSize().y, l->lineCount() * 20.0f + (l->lineCount() - 1) * 4.0f);
  // Words are not split: every line starts at a word's first letter.
  std::map<float, char32_t> firstOfLine;
  for (const PrintedGlyph& g : l->glyphs()) firstOfLine.emplace(g.origin.y, g.ch);
  for (const auto& [y, ch] : firstOfLine) EXPECT_NE(std::u32string(U"aebgde").find(ch), std::u32string::npos);
  // A word longer than the line breaks between letters instead of overflowing.
  auto* longWord = Make("abcdefghijklmnopqrstuvwxyz", 60, 500, Overflow::ClampContent);
  EXPECT_GT(longWord->lineCount(), 2);
  EXPECT_LE(longWord->printedSize().x, 60.01f);
  EXPECT_EQ(longWord->printedText(), "abcdefghijklmnopqrstuvwxyz");
}

// A line's width is where its last printed glyph ends: a break at a blank leaves the blank out,
// a break inside a long word or at a newline keeps every letter before it.
TEST_F(LabelTest, EachLineIsAsWideAsTheGlyphsItPrints) {
  for (const char* text : {"alpha beta gamma delta epsilon", "abcdefghijklmnopqrstuvwxyz", "one\ntwo three\n\nfour",
                           "Wave AV To"}) {
    SCOPED_TRACE(text);
    auto* l = Make(text, 70, 1000, Overflow::ClampContent);
    l->SetSpacing(2, 0);
    l->SetAlignment(TextAlignment::Left);
    std::map<float, std::pair<float, float>> lines;  // baseline -> first x, end x
    for (const PrintedGlyph& g : l->glyphs()) {
      auto [it, fresh] = lines.try_emplace(g.origin.y, g.origin.x, g.origin.x + g.advance);
      if (!fresh) it->second.second = g.origin.x + g.advance;
    }
    float widest = 0.0f;
    for (const auto& [y, span] : lines) widest = std::max(widest, span.second - span.first);
    EXPECT_NEAR(l->printedSize().x, widest, 1e-3f);
    EXPECT_GT(l->lineCount(), 1);
  }
}

TEST_F(LabelTest, ShrinkStepsDownToTheLargestSizeThatFits) {
  auto* l = Make("A rather long caption for a small box", 150, 40, Overflow::ShrinkContent, 30);
  ASSERT_LT(l->finalFontSize(), 30);
  EXPECT_LE(l->printedSize().y, 40.01f);
  EXPECT_LE(l->printedSize().x, 150.01f);
  // One size larger would not have fitted.
  auto* bigger = Make("A rather long caption for a small box", 150, 1000, Overflow::ClampContent,
                      l->finalFontSize() + 1);
  EXPECT_GT(bigger->printedSize().y, 40.0f);
  // Text that fits keeps its size; a line limit forces shrinking too.
  auto* fits = Make("OK", 150, 40, Overflow::ShrinkContent, 30);
  EXPECT_EQ(fits->finalFontSize(), 30);
  auto* limited = Make("one two three four", 80, 1000, Overflow::ShrinkContent, 30);
  limited->SetMaxLineCount(1);
  EXPECT_EQ(limited->lineCount(), 1);
  EXPECT_LT(limited->finalFontSize(), 30);
}

TEST_F(LabelTest, ClampDropsLinesAndResizeModesTakeThePrintedSize) {
  auto* clamp = Make("one two three four five six", 60, 45, Overflow::ClampContent);
  EXPECT_EQ(clamp->lineCount(), 2);  // a third line would need 60 px
  clamp->SetMaxLineCount(1);
  EXPECT_EQ(clamp->lineCount(), 1);

  auto* free = Make("no wrapping here at all", 10, 10, Overflow::ResizeFreely);
  EXPECT_EQ(free->lineCount(), 1);
  EXPECT_EQ(free->width(), static_cast<int>(std::ceil(free->printedSize().x)));
  EXPECT_EQ(free->height(), 20);

  auto* tall = Make("one two three four five six", 60, 10, Overflow::ResizeHeight);
  EXPECT_EQ(tall->width(), 60);
  EXPECT_EQ(tall->height(), tall->lineCount() * 20);
  EXPECT_GT(tall->lineCount(), 2);
}

TEST_F(LabelTest, KeyedLabelFollowsTheLanguage) {
  std::string language = "en";
  Localization::SetProvider([&](int id) -> std::optional<std::string> {
    if (id != 7) return std::nullopt;
    return language == "en" ? "Play" : "Jouer";
  });
  auto* l = Make("", 200, 30, Overflow::ClampContent);
  l->SetTextKey(7);
  EXPECT_EQ(l->text(), "Play");
  language = "fr";
  Localization::NotifyLanguageChanged();
  EXPECT_EQ(l->text(), "Jouer");
  // A disabled label does not listen; it catches up when enabled again.
  l->SetEnabled(false);
  language = "en";
  Localization::NotifyLanguageChanged();
  EXPECT_EQ(l->text(), "Jouer");
  l->SetEnabled(true);
  EXPECT_EQ(l->text(), "Play");
  Localization::SetProvider(nullptr);
}

TEST(FontTest, MissingOrBrokenFontIsNoneNotACrash) {
  EXPECT_EQ(Font::Load("Fonts/NoSuchFont"), nullptr);
  EXPECT_EQ(Font::FromBytes(Bytes{1, 2, 3, 4, 5, 6, 7, 8}, "junk"), nullptr);
  ASSERT_NE(Font::Default(), nullptr);
  EXPECT_TRUE(Font::Default()->HasGlyph(U'Ж'));
}

// A script without blanks: the shaping marks every break with "|", which takes no room and is not
// printed, and asks for another font.
class MarkedShaping final : public TextShaping {
 public:
  bool Active() const override { return on; }
  std::string MarkBreaks(std::string_view text) const override {
    std::string out;
    for (char c : text) out += out.empty() ? std::string(1, c) : std::string("|") + c;
    return out;
  }
  char32_t BreakChar() const override { return U'|'; }
  float GlyphWidth(char32_t c, float width) const override { return c == U'|' ? 0.0f : width; }
  bool Hidden(char32_t c) const override { return c == U'|'; }
  std::shared_ptr<const Font> FontFor(const std::shared_ptr<const Font>&) const override { return font; }
  bool on = true;
  std::shared_ptr<const Font> font;
};

TEST_F(LabelTest, AShapingBreaksAtItsMarksPrintsNoneAndMayChangeTheFont) {
  MarkedShaping shaping;
  shaping.font = Font::Load("Fonts/DejaVuSans-Bold");
  TextShaping::SetCurrent(&shaping);
  auto* l = Make("WWWWWWWW", 70, 500, Overflow::ClampContent);
  EXPECT_GT(l->lineCount(), 2);
  EXPECT_EQ(l->printedText(), "WWWWWWWW");
  EXPECT_EQ(l->printedFont(), shaping.font);
  // Every mark is a place to break: the lines end between whole letters, none wider than the label.
  EXPECT_LE(l->printedSize().x, 70.01f);
  shaping.on = false;  // an inactive shaping: the label's own font, nothing marked
  auto* plain = Make("WWWWWWWW", 1000, 500, Overflow::ClampContent);
  EXPECT_EQ(plain->lineCount(), 1);
  EXPECT_NE(plain->printedFont(), shaping.font);
  TextShaping::SetCurrent(nullptr);
}

}  // namespace
}  // namespace hm
