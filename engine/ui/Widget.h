#pragma once
// Base of every drawn UI element: a rectangle of width x height virtual pixels placed by its
// object's transform around a pivot, with a depth (draw order within its panel), a colour and alpha,
// and visibility. Geometry for drawing comes from the derived kinds (labels, sprites, textures).
//
// Coordinates: the widget's local space is its object's local space; +y is up. The rectangle runs
// from -pivot.x * width to (1 - pivot.x) * width horizontally, likewise vertically.
// Setters are cheap and safe to call every frame (tweens do): each change bumps `version()`.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"

namespace hm {

class UIPanel;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// (0, 0) is the bottom-left corner, (1, 1) the top-right one.
Vector2 PivotOffset(Pivot pivot);

class Widget : public Component {
 public:
  static constexpr int kMinSize = 2;

  Widget() = default;

  // --- size and placement ---
  int width() const { return width_; }
  int height() const { return height_; }
  void SetWidth(int width);    // at least kMinSize
  void SetHeight(int height);  // at least kMinSize
  void SetDimensions(int width, int height);
  Pivot pivot() const { return pivot_; }
  void SetPivot(Pivot pivot);
  Vector2 pivotOffset() const { return PivotOffset(pivot_); }
  // The rectangle in local space.
  Rect localRect() const;
  // Local corners transformed to world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> worldCorners() const;
  // The world-space bounding rectangle (x, y) of the corners.
  Rect worldRect() const;

  // --- draw order ---
  int depth() const { return depth_; }
  void SetDepth(int depth);

  // --- colour ---
  Color color() const { return color_; }
  void SetColor(Color color);  // alpha included
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha);
  // Alpha times the alpha of every panel above the widget.
  float finalAlpha() const;
  // Active and enabled, under enabled panels only, and not fully transparent.
  bool isVisible() const;

  // The nearest panel on this object or above it; null when there is none.
  UIPanel* panel() const;

  // Sizes the widget to its content's natural pixel size (sprites: the sprite's; labels: the text's).
  virtual void MakePixelPerfect() {}

  // When set, a UIBoxCollider on the same object follows this widget's rectangle.
  bool autoResizeBoxCollider = false;

  // Bumped on every change that alters what is drawn (renderers cache by it).
  std::uint32_t version() const { return version_; }

  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 protected:
  void MarkChanged() { ++version_; }
  // Called after width, height or pivot changed.
  virtual void OnDimensionsChanged() {}

 private:
  void ResizeCollider();

  int width_ = 100;
  int height_ = 100;
  Pivot pivot_ = Pivot::Center;
  int depth_ = 0;
  Color color_ = Color::White();
  std::uint32_t version_ = 0;
};

}  // namespace hm
