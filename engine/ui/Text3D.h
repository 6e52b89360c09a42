#pragma once
// Data for things the renderer draws in the 3D scene: text with rich-text colour tags, and lines
// and trails. The components only hold and update the data; drawing is the renderer's.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TextLayout.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/ui/Markup.h"

namespace hm {

class Font;

// Text in the world: "<color=#RRGGBB>" tags (richText), a base colour, a character size (world
// units per font pixel) and the anchor point of the text block at the object's origin.
class Text3D : public Component {
 public:
  std::string text;
  Color color = Color::White();
  float characterSize = 1.0f;
  int fontSize = 0;  // 0: the font's own size (renderer's choice)
  TextAnchor anchor = TextAnchor::UpperLeft;
  bool richText = true;
  std::shared_ptr<const Font> font;  // null: the built-in font

  // The characters to draw with their colours (tags removed when richText is on).
  std::vector<StyledChar> Characters() const;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
};

// A polyline with widths and colours from its start to its end.
class Line3D : public Component {
 public:
  std::vector<Vector3> positions;
  bool useWorldSpace = true;  // else positions are in the object's local space
  float startWidth = 1.0f, endWidth = 1.0f;
  Color startColor = Color::White(), endColor = Color::White();

  void SetPosition(std::size_t index, Vector3 p);  // grows the list when needed
  // Width and colour at a fraction 0..1 of the way along.
  float WidthAt(float t) const;
  Color ColorAt(float t) const;
};

// A trail the object leaves: a point every time it moved at least minVertexDistance; points older
// than `time` seconds (scaled) fall away.
class Trail3D : public Component {
 public:
  float time = 1.0f;
  float minVertexDistance = 0.1f;
  float startWidth = 1.0f, endWidth = 0.0f;
  Color startColor = Color::White(), endColor = Color::Clear();
  bool emitting = true;

  struct Point {
    Vector3 position;
    float age;  // seconds
  };
  const std::deque<Point>& points() const { return points_; }  // oldest first
  void Clear() { points_.clear(); }

  void LateUpdate() override;
  void OnDisable() override { Clear(); }

 private:
  std::deque<Point> points_;
};

}  // namespace hm
