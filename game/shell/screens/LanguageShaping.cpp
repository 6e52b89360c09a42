/*
 * Adapts the game's language helpers to the engine's text shaping interface; the two fonts are
 * shared and never changed after construction.
 */
#include "game/shell/screens/LanguageShaping.h"

#include <utility>

#include "engine/core/Utf8.h"
#include "game/config/util/HUtilText.h"

namespace VIrizuzu {

LanguageShaping::LanguageShaping(std::shared_ptr<const hm::Font> trueTypFont,
                                 std::shared_ptr<const hm::Font> trueTypFontThai)
    : trueTypFont_(std::move(trueTypFont)), trueTypFontThai_(std::move(trueTypFontThai)) {}

// A split character other than a blank means that breaks are marked; Thai is named separately
// because it needs shaping whatever its split character is.
bool LanguageShaping::Active() const {
  return HUtil::GetSplitChar() != ' ' || HUtil::CurrentLanguage() == Country_Use_Lang::TH;
}

std::string LanguageShaping::MarkBreaks(std::string_view text) const { return HUtil::AutoBreakingLine(text); }

// Going through unsigned char keeps a byte above 127 from being sign-extended into a huge code
// point.
char32_t LanguageShaping::BreakChar() const { return static_cast<unsigned char>(HUtil::GetSplitChar()); }

float LanguageShaping::GlyphWidth(char32_t c, float width) const { return HUtil::GlyphWidth(c, width); }

bool LanguageShaping::Hidden(char32_t c) const {
  const std::u32string one(1, c);
  return HUtil::TrimText(hm::EncodeUtf8(one)).empty();
}

std::shared_ptr<const hm::Font> LanguageShaping::FontFor(const std::shared_ptr<const hm::Font>& font) const {
  // Only the interface's own font gives way; a label with a font of its own keeps it.
  if (font != trueTypFont_) return nullptr;
  const std::shared_ptr<const hm::Font>& chosen = HUtil::GetCurFontByLang(trueTypFont_, trueTypFontThai_);
  // Null tells the caller that the label's font stays.
  return chosen == font ? nullptr : chosen;
}

}  // namespace VIrizuzu
