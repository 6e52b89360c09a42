#pragma once
// The labels' line breaking and font by the player's language: languages written without blanks
// break at marks (HUtil's break-mark functions), Thai prints with the interface's Thai font.
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/TextShaping.h"

namespace VIrizuzu {

class LanguageShaping final : public hm::TextShaping {
 public:
  LanguageShaping(std::shared_ptr<const hm::Font> trueTypFont, std::shared_ptr<const hm::Font> trueTypFontThai);

  bool Active() const override;
  std::string MarkBreaks(std::string_view text) const override;
  char32_t BreakChar() const override;
  float GlyphWidth(char32_t c, float width) const override;
  bool Hidden(char32_t c) const override;
  std::shared_ptr<const hm::Font> FontFor(const std::shared_ptr<const hm::Font>& font) const override;

 private:
  std::shared_ptr<const hm::Font> trueTypFont_;
  std::shared_ptr<const hm::Font> trueTypFontThai_;
};

}  // namespace VIrizuzu
