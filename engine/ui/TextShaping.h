#pragma once
// How labels break lines in scripts written without blanks between words, and which font a language
// needs. Every label asks the current shaping when it lays its text out; the default breaks at
// blanks and keeps the label's own font.
#include <memory>
#include <string>
#include <string_view>

namespace hm {

class Font;

class TextShaping {
 public:
  virtual ~TextShaping() = default;

  // Whether the shaping changes anything now (labels then take the plain road, character by
  // character, without asking).
  virtual bool Active() const { return false; }

  // The text with break marks inserted where a line may break.
  virtual std::string MarkBreaks(std::string_view text) const { return std::string(text); }
  // The character at which a line may break (as a blank does).
  virtual char32_t BreakChar() const { return U' '; }
  // The width a character takes, given the font's own advance.
  virtual float GlyphWidth(char32_t c, float width) const {
    (void)c;
    return width;
  }
  // Whether the character is left out of the printed text (a break mark).
  virtual bool Hidden(char32_t c) const {
    (void)c;
    return false;
  }
  // The font to print with instead of `font`; null keeps it.
  virtual std::shared_ptr<const Font> FontFor(const std::shared_ptr<const Font>& font) const {
    (void)font;
    return nullptr;
  }

  // The installed shaping when it is active, else the plain one.
  static const TextShaping& Current();
  // Not owned; null restores the default. Labels already laid out keep their layout until their
  // text or size changes.
  static void SetCurrent(const TextShaping* shaping);
};

}  // namespace hm
