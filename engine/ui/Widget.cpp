/*
 * Keeps a widget's rectangle, depth and colour, and derives its local and world geometry and its
 * visibility from them. Size and pivot changes follow one path: store the value, bump the version,
 * refit the touch box if asked to, then call the derived kind's hook. ReadProperties sends size
 * and pivot through those setters but writes depth and colour directly.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiJson.h"

namespace hm {

Vector2 PivotOffset(Pivot pivot) {
  switch (pivot) {
    case Pivot::TopLeft: return {0.0f, 1.0f};
    case Pivot::Top: return {0.5f, 1.0f};
    case Pivot::TopRight: return {1.0f, 1.0f};
    case Pivot::Left: return {0.0f, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1.0f, 0.5f};
    case Pivot::BottomLeft: return {0.0f, 0.0f};
    case Pivot::Bottom: return {0.5f, 0.0f};
    case Pivot::BottomRight: return {1.0f, 0.0f};
  }
  // Reached only by a value outside the enumerators, which then counts as Center.
  return {0.5f, 0.5f};
}

void Widget::SetWidth(int width) { SetDimensions(width, height_); }
void Widget::SetHeight(int height) { SetDimensions(width_, height); }

void Widget::SetDimensions(int width, int height) {
  // Clamped before the comparison, so asking for width 0 on a widget already at kMinSize is no
  // change and bumps nothing.
  width = std::max(width, kMinSize);
  height = std::max(height, kMinSize);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  MarkChanged();
  // Needs the new size already stored, since it reads localRect(). The hook comes last, so an
  // override sees the new size and the refitted collider.
  ResizeCollider();
  OnDimensionsChanged();
}

void Widget::SetPivot(Pivot pivot) {
  if (pivot == pivot_) return;
  pivot_ = pivot;
  MarkChanged();
  // A new pivot shifts the rectangle around the origin without resizing it, so the collider's
  // centre has to move.
  ResizeCollider();
  OnDimensionsChanged();
}

Rect Widget::localRect() const {
  const Vector2 p = pivotOffset();
  const auto w = static_cast<float>(width_);
  const auto h = static_cast<float>(height_);
  // A 200 x 100 widget with pivot TopLeft (0, 1) gives x = 0, y = -100: it hangs below and to the
  // right of its origin.
  return {-p.x * w, -p.y * h, w, h};
}

std::array<Vector3, 4> Widget::worldCorners() const {
  const Rect r = localRect();
  const Transform* t = transform();
  return {t->TransformPoint({r.xMin(), r.yMin(), 0}), t->TransformPoint({r.xMin(), r.yMax(), 0}),
          t->TransformPoint({r.xMax(), r.yMax(), 0}), t->TransformPoint({r.xMax(), r.yMin(), 0})};
}

Rect Widget::worldRect() const {
  const auto c = worldCorners();
  // Starts from a real corner, so the bounds never take in a point outside the widget.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector3& v : c) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

void Widget::SetDepth(int depth) {
  if (depth == depth_) return;
  depth_ = depth;
  MarkChanged();
}

void Widget::SetColor(Color color) {
  // Stored without comparing, so setting an equal colour still bumps the version, unlike SetDepth.
  color_ = color;
  MarkChanged();
}

void Widget::SetAlpha(float alpha) {
  color_.a = alpha;
  MarkChanged();
}

float Widget::finalAlpha() const {
  const UIPanel* p = panel();
  // A widget with no panel above it uses its own alpha alone.
  return color_.a * (p ? p->finalAlpha() : 1.0f);
}

// The small threshold hides nearly transparent widgets too: alpha 0.05 under a panel at 0.01 gives
// 0.0005, not visible.
bool Widget::isVisible() const { return isActiveAndEnabled() && finalAlpha() > 0.001f; }

UIPanel* Widget::panel() const { return sceneObject()->GetComponentInParent<UIPanel>(true); }

void Widget::ResizeCollider() {
  if (!autoResizeBoxCollider || !sceneObject()) return;
  if (auto* box = sceneObject()->GetComponent<UIBoxCollider>()) {
    const Rect r = localRect();
    // Only x and y follow the widget; the box keeps its own z centre and depth. The TopLeft 200 x
    // 100 case puts the centre at (100, -50).
    box->center = {r.center().x, r.center().y, box->center.z};
    box->size = {r.width, r.height, box->size.z};
  }
}

void Widget::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // A missing key passes the present value, so a template may give width alone.
  SetDimensions(props.value("width", width_), props.value("height", height_));
  if (auto p = props.find("pivot"); p != props.end() && p->is_string()) {
    if (auto pivot = ParsePivot(p->get<std::string>())) SetPivot(*pivot);
  }
  depth_ = props.value("depth", depth_);
  if (auto c = ReadColor(props, "color")) color_ = *c;
  // Read after the colour, so a separate "alpha" wins over the one inside "color".
  if (props.contains("alpha")) color_.a = props.value("alpha", color_.a);
  autoResizeBoxCollider = props.value("autoResizeBoxCollider", autoResizeBoxCollider);
  // Covers the depth and colour fields written directly above, which bump nothing themselves.
  MarkChanged();
}

}  // namespace hm
