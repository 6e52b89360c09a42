#pragma once
// Draws the UI: every visible widget under a UI camera, as screen-space quads on the renderer's 2D
// canvas. Order follows what takes touches (UICamera::Raycast): panel depth, then widget depth, then
// hierarchy order (later on top). Alpha is the widget's times its panels'; clipping panels clip to
// the screen rectangle around their region (hard edges: the canvas has no soft clip). Sprites come
// from their atlas texture, labels from a glyph cache baked at the label's size on screen, so text
// stays sharp whatever the UI root's scale. A sprite whose object has a mesh (MeshFilter) draws that
// mesh's triangles in local pixels instead, over the sprite's place in its atlas. Particle systems
// and lines (LineRenderer) under a UI camera draw as quads right after the widget they hang under
// (over the rest of their panel when none), in that widget's clip; cameras leave such lines alone.
// A texture that gave its pixels back is read again when it is drawn.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/World.h"

namespace hm {

class Canvas2D;
class Font;
class GlyphAtlas;

// Baked glyphs per font and pixel size, kept while the cache lives.
class UIGlyphCache {
 public:
  UIGlyphCache();
  ~UIGlyphCache();
  UIGlyphCache(const UIGlyphCache&) = delete;
  UIGlyphCache& operator=(const UIGlyphCache&) = delete;
  // Null when the font's bytes cannot be baked.
  GlyphAtlas* Get(const std::shared_ptr<const Font>& font, int pixelSize);

 private:
  struct Entry;
  std::map<std::pair<const Font*, int>, std::unique_ptr<Entry>> entries_;
};

// Every quad of the World's UI for this frame, at canvas depth `depth`; returns the widgets drawn.
std::size_t DrawUI(World& world, Canvas2D& canvas, UIGlyphCache& glyphs, int depth = 0);

// Draws the UI each frame (OnLateUpdate, so before any system's OnRender) onto the current
// RenderSystem's canvas; nothing when there is none.
class UIDrawSystem : public EngineSystem {
 public:
  // A system owned by an engine host object of `world` ("UIDraw"), ended with the World.
  static UIDrawSystem& Install(World& world);
  void OnLateUpdate(World& world) override;
  std::size_t lastWidgetCount() const { return lastCount_; }

 private:
  UIGlyphCache glyphs_;
  std::size_t lastCount_ = 0;
};

// Registers the components of this module (UIClickCounter) and the widget toolkit's for templates,
// so a program that names them only in content still has them; safe to repeat.
void RegisterUiDrawModule();

}  // namespace hm
