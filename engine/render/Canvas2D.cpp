/*
 * Builds axis-aligned quads and gives the submitted ones in drawing order, while the stored list
 * stays in submission order.
 */
#include "engine/render/Canvas2D.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace hm {

Quad2D Quad2D::FromRect(Rect r, Rect uv, Color color) {
  Quad2D q;
  q.corners = {{{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}}};
  q.uv = {{{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}}};
  q.color = color;
  return q;
}

void Canvas2D::DrawRect(Rect rect, Color color, int depth) {
  Quad2D q = Quad2D::FromRect(rect, {0, 0, 1, 1}, color);
  q.depth = depth;
  Draw(std::move(q));
}

// The pointers lead into quads_, so a later Draw or Clear can leave them dangling; finish with the
// result before either.
std::vector<const Quad2D*> Canvas2D::Sorted() const {
  std::vector<const Quad2D*> out;
  out.reserve(quads_.size());
  for (const Quad2D& q : quads_) out.push_back(&q);
  std::stable_sort(out.begin(), out.end(), [](const Quad2D* a, const Quad2D* b) { return a->depth < b->depth; });
  return out;
}

}  // namespace hm
