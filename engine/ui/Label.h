#pragma once
// A text widget. The text may carry colour markup (Markup.h) when `supportEncoding` is on. Layout
// uses the font's real metrics: lines wrap at word boundaries inside the widget's width (a word
// longer than a line breaks between characters), lines are `fontSize + spacingY` apart, characters
// `spacingX` apart. The overflow mode decides what happens when the text does not fit:
//   ShrinkContent  the font size steps down (to 1 at least) until the text fits width, height and
//                  maxLineCount; finalFontSize() tells the size used
//   ClampContent   lines that do not fit (height or maxLineCount) are dropped
//   ResizeFreely   no wrapping; the widget takes the printed size
//   ResizeHeight   wraps at the width; the widget takes the printed height
// A label with a text key (>= 0) takes its text from Localization and refreshes when the language
// changes while it is enabled.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TextLayout.h"
#include "engine/ui/Widget.h"

namespace hm {

class Font;

enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

// One character as laid out: its pen position on the baseline in the label's local space.
struct PrintedGlyph {
  char32_t ch;
  Vector2 origin;  // left end of the glyph's advance, on the baseline
  float advance;
  Color color;     // the markup colour (white without one); draw with color * label colour * panel alpha
};

class UILabel : public Widget {
 public:
  UILabel();

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // The text with markup removed (what the player reads).
  std::string printedText() const;

  std::shared_ptr<const Font> font() const { return font_; }
  // The font of the last layout: the label's own, the built-in one, or the one its language needs.
  std::shared_ptr<const Font> printedFont() const { return printedFont_; }
  void SetFont(std::shared_ptr<const Font> font);  // null: the built-in font
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);  // at least 1
  int finalFontSize() const { return finalFontSize_; }

  int spacingX() const { return spacingX_; }
  int spacingY() const { return spacingY_; }
  void SetSpacing(int x, int y);
  int maxLineCount() const { return maxLineCount_; }
  void SetMaxLineCount(int lines);  // 0: no limit
  Overflow overflow() const { return overflow_; }
  void SetOverflow(Overflow overflow);
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment);
  bool supportEncoding() const { return supportEncoding_; }
  void SetSupportEncoding(bool on);

  int textKey() const { return textKey_; }
  // Keys the label to a localised text id (-1 removes the key) and reads the text now.
  void SetTextKey(int id);
  // Re-reads the keyed text (the language-change hook; also callable directly).
  void Localize();

  // Size of the printed text in pixels (widest line, all lines' height).
  Vector2 printedSize() const { return printedSize_; }
  int lineCount() const { return lineCount_; }
  const std::vector<PrintedGlyph>& glyphs() const { return glyphs_; }

  void MakePixelPerfect() override;  // the widget takes the printed size (rounded up)

  void OnEnable() override;
  void OnDisable() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 protected:
  void OnDimensionsChanged() override;

 private:
  void Relayout();

  std::string text_;
  std::shared_ptr<const Font> font_;
  std::shared_ptr<const Font> resolvedFont_;  // font_, or the built-in one
  std::shared_ptr<const Font> printedFont_;   // resolvedFont_, or the language's font
  int fontSize_ = 20;
  int finalFontSize_ = 20;
  int spacingX_ = 0;
  int spacingY_ = 0;
  int maxLineCount_ = 0;
  Overflow overflow_ = Overflow::ShrinkContent;
  TextAlignment alignment_ = TextAlignment::Automatic;
  bool supportEncoding_ = true;
  int textKey_ = -1;
  bool inLayout_ = false;

  Vector2 printedSize_;
  int lineCount_ = 0;
  std::vector<PrintedGlyph> glyphs_;
};

}  // namespace hm
