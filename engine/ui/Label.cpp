/*
 * Turns a label's text into positioned, coloured glyphs. Setters store their value and call
 * Relayout, which picks the font, parses the markup, wraps the characters into lines, applies the
 * overflow mode and then places each visible glyph. Keyed text takes the same path, because
 * Localize hands it to SetText. Wrapping measures in font units scaled per size, and placement
 * repeats the same sums so that line widths and glyph positions agree.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Font.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Markup.h"
#include "engine/ui/TextShaping.h"

namespace hm {

HM_REGISTER_COMPONENT(UILabel)

namespace {

// A range of indices into the styled characters. The newline or break character that ended the
// line lies outside it and is not part of the width.
struct Line {
  std::size_t begin;
  std::size_t end;  // exclusive
  float width;
};

// The font units of each character and of the kerning before it, read once for every size a
// shrinking label tries.
struct GlyphUnits {
  std::vector<int> advance;
  std::vector<int> kerningBefore;  // 0 for the first character

  GlyphUnits(const Font& font, const std::vector<StyledChar>& chars) {
    advance.reserve(chars.size());
    kerningBefore.reserve(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
      advance.push_back(font.AdvanceUnits(chars[i].ch));
      kerningBefore.push_back(i > 0 ? font.KerningUnits(chars[i - 1].ch, chars[i].ch) : 0);
    }
  }
};

// Measures for one font size. It holds references, so the units and the shaping must outlive it,
// and plain must stay declared after shaping, which it is initialised from.
struct Metrics {
  const GlyphUnits& units;
  float scale;  // Font::UnitScale of the size
  float spacingX;
  const TextShaping& shaping;
  bool plain = !shaping.Active();  // the plain shaping keeps every width: no call per character

  // The same products as Font::Advance and Font::Kerning.
  float Advance(const std::vector<StyledChar>& chars, std::size_t i) const {
    const float width = static_cast<float>(units.advance[i]) * scale;
    return plain ? width : shaping.GlyphWidth(chars[i].ch, width);
  }
  float Kerning(std::size_t i) const { return static_cast<float>(units.kerningBefore[i]) * scale; }
};

// Greedy word wrap; maxWidth may be infinite. Explicit newlines always break.
std::vector<Line> Wrap(const std::vector<StyledChar>& chars, const Metrics& m, float maxWidth) {
  const char32_t breakChar = m.shaping.BreakChar();
  const auto breaks = [breakChar](char32_t c) { return c == U' ' || c == breakChar; };
  std::vector<Line> lines;
  lines.reserve(4);  // most labels print a few lines, and a shrinking one wraps once per size
  std::size_t begin = 0;
  // The bound includes chars.size() so that a trailing newline yields a last empty line: "a\n"
  // gives the ranges 0-1 and 2-2.
  while (begin <= chars.size()) {
    float pen = 0.0f;
    // The line's width so far, and as it stood before its last break character.
    float width = 0.0f;
    float widthAtSpace = 0.0f;
    std::size_t lastSpace = std::numeric_limits<std::size_t>::max();
    std::size_t i = begin;
    std::size_t next = chars.size() + 1;  // where the following line starts
    std::size_t end = chars.size();
    float endWidth = 0.0f;
    for (; i < chars.size(); ++i) {
      const char32_t c = chars[i].ch;
      if (c == U'\n') {
        end = i;
        next = i + 1;
        endWidth = width;
        break;
      }
      const float advance = m.Advance(chars, i);
      float step = advance;
      float grown = width;
      if (i > begin) {
        const float gap = m.spacingX + m.Kerning(i);
        step += gap;
        grown += gap;
      }
      // Break characters never trigger a wrap, so spaces may run past the edge. Requiring i >
      // begin keeps at least one character on a line, without which a width below one glyph would
      // loop forever. The 0.01 absorbs float rounding.
      if (!breaks(c) && pen + step > maxWidth + 0.01f && i > begin) {
        if (lastSpace != std::numeric_limits<std::size_t>::max()) {
          // With glyphs 10 wide and a maximum of 35, "ab cd" overflows at c (40). The line ends at
          // the space with width 20, and the next one starts after it at c.
          end = lastSpace;
          next = lastSpace + 1;
          endWidth = widthAtSpace;
        } else {
          // No break character on this line, so it splits before the current character, which
          // opens the next line and is not dropped.
          end = i;
          next = i;
          endWidth = width;
        }
        break;
      }
      if (breaks(c)) {
        lastSpace = i;
        widthAtSpace = width;
      }
      pen += step;
      width = grown + advance;
    }
    if (i == chars.size()) {
      end = chars.size();
      endWidth = width;
    }
    lines.push_back({begin, end, endWidth});
    if (next > chars.size()) break;
    begin = next;
  }
  return lines;
}

// Spacing counts only between lines: 3 lines of size 20 with spacing 4 take 68.
float BlockHeight(std::size_t lines, float size, float spacingY) {
  if (lines == 0) return 0.0f;
  return static_cast<float>(lines) * size + static_cast<float>(lines - 1) * spacingY;
}

}  // namespace

namespace {
// Not owned: an installed shaping must stay alive until it is replaced.
const TextShaping* g_shaping = nullptr;
}  // namespace

const TextShaping& TextShaping::Current() {
  static const TextShaping plain;
  // An inactive shaping counts as none. Labels ask for the current one at each layout, so a switch
  // reaches a label when it is next laid out.
  return g_shaping && g_shaping->Active() ? *g_shaping : plain;
}

void TextShaping::SetCurrent(const TextShaping* shaping) { g_shaping = shaping; }

UILabel::UILabel() { SetDimensions(100, 30); }

void UILabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Relayout();
}

// Built from the laid-out glyphs, so dropped lines, hidden characters and the characters that
// lines broke at are absent.
std::string UILabel::printedText() const {
  std::u32string out;
  for (const PrintedGlyph& g : glyphs_) out.push_back(g.ch);
  return EncodeUtf8(out);
}

void UILabel::SetFont(std::shared_ptr<const Font> font) {
  font_ = std::move(font);
  // Relayout resolves the font only when this is null; without the reset the previous font would
  // stay in use.
  resolvedFont_ = nullptr;
  Relayout();
}

void UILabel::SetFontSize(int size) {
  fontSize_ = std::max(1, size);
  Relayout();
}

void UILabel::SetSpacing(int x, int y) {
  spacingX_ = x;
  spacingY_ = y;
  Relayout();
}

void UILabel::SetMaxLineCount(int lines) {
  maxLineCount_ = std::max(0, lines);
  Relayout();
}

void UILabel::SetOverflow(Overflow overflow) {
  overflow_ = overflow;
  Relayout();
}

void UILabel::SetAlignment(TextAlignment alignment) {
  alignment_ = alignment;
  Relayout();
}

void UILabel::SetSupportEncoding(bool on) {
  supportEncoding_ = on;
  Relayout();
}

void UILabel::SetTextKey(int id) {
  textKey_ = id;
  Localize();
}

void UILabel::Localize() {
  // A negative key means the label is not localised. When the lookup has no text, the current text
  // stays.
  if (textKey_ < 0) return;
  if (auto t = Localization::Get(textKey_)) SetText(*t);
}

void UILabel::OnEnable() {
  // Language changes are not heard while disabled, so the text is read again here.
  Localize();
  Localization::languageChanged().Subscribe(this, [this] { Localize(); });
}

void UILabel::OnDisable() { Localization::languageChanged().UnsubscribeAll(this); }

void UILabel::OnDimensionsChanged() { Relayout(); }

void UILabel::MakePixelPerfect() {
  SetDimensions(static_cast<int>(std::ceil(printedSize_.x)), static_cast<int>(std::ceil(printedSize_.y)));
}

void UILabel::Relayout() {
  // The resize modes set the widget's size during layout, and OnDimensionsChanged leads back here;
  // the flag stops that recursion.
  if (inLayout_) return;
  inLayout_ = true;
  MarkChanged();
  glyphs_.clear();
  printedSize_ = {};
  lineCount_ = 0;
  finalFontSize_ = fontSize_;
  const TextShaping& shaping = TextShaping::Current();
  if (!resolvedFont_) resolvedFont_ = font_ ? font_ : Font::Default();
  printedFont_ = resolvedFont_;
  // Only printedFont_ takes the language's font. resolvedFont_ keeps the label's own, so it
  // returns once the shaping no longer asks for another.
  if (auto languageFont = shaping.FontFor(resolvedFont_)) printedFont_ = std::move(languageFont);
  if (!printedFont_) {
    // Leaving the flag set would block every later layout.
    inLayout_ = false;
    return;
  }
  const Font& font = *printedFont_;
  const std::string marked = shaping.MarkBreaks(text_);
  const std::vector<StyledChar> chars =
      supportEncoding_ ? ParseLabelMarkup(marked, Color::White()) : [&] {
        std::vector<StyledChar> plain;
        for (char32_t c : DecodeUtf8(marked)) plain.push_back({c, Color::White()});
        return plain;
      }();
  const bool wraps = overflow_ != Overflow::ResizeFreely;
  const float maxWidth = wraps ? static_cast<float>(width()) : std::numeric_limits<float>::infinity();
  const auto maxHeight = static_cast<float>(height());
  const auto spY = static_cast<float>(spacingY_);
  const auto spX = static_cast<float>(spacingX_);
  const auto lineLimit = static_cast<std::size_t>(maxLineCount_);

  int size = fontSize_;
  const GlyphUnits units(font, chars);
  const auto metrics = [&](int s) { return Metrics{units, font.UnitScale(static_cast<float>(s)), spX, shaping}; };
  std::vector<Line> lines;
  // Wrap returns one empty line even for no characters, so empty text skips it and counts zero
  // lines.
  if (!chars.empty()) lines = Wrap(chars, metrics(size), maxWidth);
  if (overflow_ == Overflow::ShrinkContent) {
    auto fits = [&](const std::vector<Line>& ls, int s) {
      return (lineLimit == 0 || ls.size() <= lineLimit) &&
             BlockHeight(ls.size(), static_cast<float>(s), spY) <= maxHeight + 0.01f &&
             std::all_of(ls.begin(), ls.end(), [&](const Line& l) { return l.width <= maxWidth + 0.01f; });
    };
    // Each size wraps again, since smaller glyphs can change the line breaks. Three lines without
    // spacing in a height of 50 need 60 at size 20 and first fit at 16 (48), if they stay three.
    // Size 1 is accepted even when it does not fit.
    while (size > 1 && !fits(lines, size)) {
      --size;
      lines = Wrap(chars, metrics(size), maxWidth);
    }
  } else {
    std::size_t keep = lines.size();
    // The line limit also applies to both resize modes; only ClampContent drops lines for height
    // as well.
    if (lineLimit > 0) keep = std::min(keep, lineLimit);
    if (overflow_ == Overflow::ClampContent) {
      while (keep > 0 && BlockHeight(keep, static_cast<float>(size), spY) > maxHeight + 0.01f) --keep;
    }
    lines.resize(keep);
  }
  finalFontSize_ = size;
  lineCount_ = static_cast<int>(lines.size());
  const auto fs = static_cast<float>(size);
  float widest = 0.0f;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  printedSize_ = {widest, BlockHeight(lines.size(), fs, spY)};

  // Resizing comes before localRect() is read below, so the glyphs are placed in the new
  // rectangle.
  if (overflow_ == Overflow::ResizeFreely) {
    SetDimensions(static_cast<int>(std::ceil(printedSize_.x)), static_cast<int>(std::ceil(printedSize_.y)));
  } else if (overflow_ == Overflow::ResizeHeight) {
    SetHeight(static_cast<int>(std::ceil(printedSize_.y)));
  }

  const Rect r = localRect();
  const Vector2 p = pivotOffset();
  // Aligns the text block with the widget's vertical pivot. For height 100 and text 40 high, the
  // top lies 100, 70 or 40 above yMin at p.y 1, 0.5 or 0.
  const float top = r.yMin() + r.height * p.y + printedSize_.y * (1.0f - p.y);
  TextAlignment align = alignment_;
  if (align == TextAlignment::Automatic) {
    align = p.x < 0.25f ? TextAlignment::Left : p.x > 0.75f ? TextAlignment::Right : TextAlignment::Center;
  }
  const float ascent = font.Ascent(fs);
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    float x = r.xMin();
    if (align == TextAlignment::Right) x = r.xMax() - l.width;
    if (align == TextAlignment::Center) x = r.xMin() + (r.width - l.width) / 2.0f;
    const float baseline = top - static_cast<float>(li) * (fs + spY) - ascent;
    for (std::size_t i = l.begin; i < l.end; ++i) {
      // Spacing and kerning are skipped at a line start, as in Wrap; otherwise right-aligned and
      // centred lines would be offset by a width they do not have.
      if (i > l.begin) x += spX + font.Kerning(chars[i - 1].ch, chars[i].ch, fs);
      const float adv = shaping.GlyphWidth(chars[i].ch, font.Advance(chars[i].ch, fs));
      // Hidden characters print nothing but still move the pen by their advance.
      if (!shaping.Hidden(chars[i].ch)) glyphs_.push_back({chars[i].ch, {x, baseline}, adv, chars[i].color});
      x += adv;
    }
  }
  inLayout_ = false;
}

// Writes the fields directly, so one Relayout at the end serves them all. An unknown overflow or
// alignment name keeps the current mode.
void UILabel::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Widget::ReadProperties(props, ctx);
  text_ = props.value("text", text_);
  fontSize_ = std::max(1, props.value("fontSize", fontSize_));
  spacingX_ = props.value("spacingX", spacingX_);
  spacingY_ = props.value("spacingY", spacingY_);
  maxLineCount_ = std::max(0, props.value("maxLineCount", maxLineCount_));
  supportEncoding_ = props.value("supportEncoding", supportEncoding_);
  textKey_ = props.value("textKey", textKey_);
  const std::string overflow = props.value("overflow", std::string());
  if (overflow == "ShrinkContent") overflow_ = Overflow::ShrinkContent;
  if (overflow == "ClampContent") overflow_ = Overflow::ClampContent;
  if (overflow == "ResizeFreely") overflow_ = Overflow::ResizeFreely;
  if (overflow == "ResizeHeight") overflow_ = Overflow::ResizeHeight;
  const std::string align = props.value("alignment", std::string());
  if (align == "Left") alignment_ = TextAlignment::Left;
  if (align == "Center") alignment_ = TextAlignment::Center;
  if (align == "Right") alignment_ = TextAlignment::Right;
  if (auto f = props.find("font"); f != props.end() && f->is_string()) {
    font_ = Font::Load(f->get<std::string>());
    resolvedFont_ = nullptr;
  }
  Relayout();
}

}  // namespace hm
