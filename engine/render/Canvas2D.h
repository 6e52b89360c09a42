#pragma once
// Screen-space 2D drawing for the UI: textured, tinted quads in screen pixels (origin bottom-left),
// each with an optional clip rectangle and a depth. Drawn after every camera of the frame, lowest
// depth first (equal depths in submission order), alpha blended (or added), without depth testing.
// Submit during the frame (LateUpdate or an EngineSystem's OnRender added before the RenderSystem);
// the list is emptied once the frame is drawn.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"

namespace hm {

class Texture2D;

struct Quad2D {
  std::shared_ptr<const Texture2D> texture;  // null: plain colour
  std::array<Vector2, 4> corners;  // bottom-left, top-left, top-right, bottom-right (pixels)
  std::array<Vector2, 4> uv{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  Color color = Color::White();    // alpha included
  bool clipped = false;
  Rect clip;                       // pixels; used when `clipped`
  int depth = 0;
  bool additive = false;           // adds its light instead of covering (glows, sparks)

  // An axis-aligned quad over `rect` with texture coordinates `uvRect`.
  static Quad2D FromRect(Rect rect, Rect uvRect = {0, 0, 1, 1}, Color color = Color::White());
};

class Canvas2D {
 public:
  void Draw(Quad2D quad) { quads_.push_back(std::move(quad)); }
  void DrawRect(Rect rect, Color color, int depth = 0);
  const std::vector<Quad2D>& quads() const { return quads_; }
  // The quads in drawing order.
  std::vector<const Quad2D*> Sorted() const;
  void Clear() { quads_.clear(); }

 private:
  std::vector<Quad2D> quads_;
};

}  // namespace hm
