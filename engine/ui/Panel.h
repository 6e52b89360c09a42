#pragma once
// A panel groups the widgets below it (down to the next panel): its alpha multiplies into theirs,
// its depth orders it against other panels, and it may clip them to a rectangle with soft edges.
// A disabled panel shows none of its widgets, and they take no touches.
#include "engine/core/Component.h"
#include "engine/core/EnabledListed.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"

namespace hm {

enum class Clipping { None, SoftClip };

// Enabled-listed: what asks for the panels up each frame pays nothing for screens put away.
class UIPanel : public Component, public EnabledListed<UIPanel> {
 public:
  UIPanel() = default;
  void OnEnable() override { Enlist(); }
  void OnDisable() override { Delist(); }

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  // Alpha times the alpha of the panels above (0 when this or one above is disabled).
  float finalAlpha() const;
  int depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }

  Clipping clipping = Clipping::None;
  // Clip region in the panel's local space: centre (x, y) and size (z, w); shifted by clipOffset.
  Vector4 baseClipRegion{0, 0, 300, 200};
  // Moves the region in local space; a scroll view moves the panel and shifts this the other way,
  // so the region stays put on screen while the content moves.
  Vector2 clipOffset;
  // Width of the fading border inside the region, in pixels (drawing only).
  Vector2 clipSoftness{4, 4};

  bool hasClipping() const { return clipping != Clipping::None; }
  // The clip region in local space (with the offset applied).
  Rect localClipRect() const;
  // Whether a world point lies inside this panel's clip region and those of every clipping panel
  // above it. Always true without clipping.
  bool IsVisible(Vector3 worldPoint) const;
  // The panel above this one (not this one), or null.
  UIPanel* parentPanel() const;

  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  float alpha_ = 1.0f;
  int depth_ = 0;
};

}  // namespace hm
