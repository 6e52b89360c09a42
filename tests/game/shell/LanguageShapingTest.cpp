// The labels' line breaks by the player's language: Japanese breaks between characters at the
// marks, never before Latin letters, digits or punctuation, and prints no mark; English keeps
// breaking at blanks.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Harness.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextShaping.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/GameTypes.h"
#include "game/framework/util/CountryUseLang.h"
#include "game/shell/screens/LanguageShaping.h"

namespace VIrizuzu {
namespace {

class LanguageShapingTest : public testing::Test {
 protected:
  void SetUp() override {
    ConfigManager::instance().context.hasSystem = [] { return true; };
    ConfigManager::instance().context.langUseByCountry = [this] { return static_cast<int>(lang); };
    hm::TextShaping::SetCurrent(&shaping);
  }
  void TearDown() override {
    hm::TextShaping::SetCurrent(nullptr);
    ConfigManager::instance().context = {};
  }
  hm::UILabel* Make(const std::string& text, int width) {
    auto* l = h.Create("Label")->AddComponent<hm::UILabel>();
    l->SetOverflow(hm::Overflow::ClampContent);
    l->SetFontSize(20);
    l->SetDimensions(width, 500);
    l->SetText(text);
    return l;
  }

  Country_Use_Lang lang = Country_Use_Lang::JP;
  LanguageShaping shaping{hm::Font::Default(), hm::Font::Default()};
  hm::Harness h;
};

TEST_F(LanguageShapingTest, JapaneseBreaksAtTheMarksAndPrintsNone) {
  // Letters outside the Latin alphabet take a mark before them; digits never do, so "12" stays on
  // the line of the letter before it.
  const std::string text = "\u03b1\u03b212\u03b3\u03b4\u03b5";
  auto* label = Make(text, 40);
  EXPECT_GT(label->lineCount(), 1);
  EXPECT_EQ(label->printedText(), text);
  std::map<float, std::u32string> lines;
  for (const hm::PrintedGlyph& g : label->glyphs()) lines[g.origin.y].push_back(g.ch);
  bool digitsTogether = false;
  for (const auto& [y, line] : lines) digitsTogether |= line.find(U"\u03b212") != std::u32string::npos;
  EXPECT_TRUE(digitsTogether);

  lang = Country_Use_Lang::US;  // no marks: a word without blanks breaks only where it must
  auto* english = Make("ab cd", 1000);
  EXPECT_EQ(english->lineCount(), 1);
  EXPECT_EQ(english->printedText(), "ab cd");
}

}  // namespace
}  // namespace VIrizuzu
