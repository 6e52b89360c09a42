/*
 * Turns the World's UI into quads on a 2D canvas once per late update. DrawUI collects the visible
 * widgets, then the particle systems and lines inside UI trees, sorts them all by panel and widget
 * depth, and hands each to the function that draws its kind. Those functions project points
 * through a UI camera to screen pixels and pass corners, texture coordinates and colour to an
 * Emitter, which adds the clip rectangle and the canvas depth. The developer overlay follows at a
 * much higher depth. Labels and overlay text share one glyph cache, which the system keeps from
 * frame to frame.
 */
#include "engine/uidraw/UIDraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/input/Screen.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Material.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Sprite.h"
#include "engine/uidraw/UIClickCounter.h"

namespace hm {

// The map's key holds the font's bare address. Owning the font here also keeps that address from
// being reused by another font while the entry exists.
struct UIGlyphCache::Entry {
  std::shared_ptr<const Font> font;  // kept alive while its glyphs are
  std::unique_ptr<GlyphAtlas> atlas;
};

// Constructor and destructor are defined here, below the full Entry, because destroying the map's
// unique_ptr values needs the complete type.
UIGlyphCache::UIGlyphCache() = default;
UIGlyphCache::~UIGlyphCache() = default;

// Bakes on the first request for a font and size and returns the same atlas afterwards. A failed
// bake is stored as well, as null, so it is not tried again every frame. The cache owns the
// result; callers only borrow it.
GlyphAtlas* UIGlyphCache::Get(const std::shared_ptr<const Font>& font, int pixelSize) {
  if (!font) return nullptr;
  const auto key = std::make_pair(font.get(), pixelSize);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    auto entry = std::make_unique<Entry>();
    entry->font = font;
    entry->atlas = GlyphAtlas::Create(font->data(), static_cast<float>(pixelSize), 1024);
    it = entries_.emplace(key, std::move(entry)).first;
  }
  return it->second->atlas.get();
}

namespace {

// Maps a widget's local space to screen pixels and clips to its panels.
struct Placement {
  const Transform* transform;
  const UICamera* camera;
  // Goes from local to world through the transform, then from world to pixels through the camera.
  // Widgets are flat, so local z is 0.
  Vector2 ToScreen(Vector2 local) const {
    return camera->WorldToScreen(transform->TransformPoint(Vector3(local.x, local.y, 0.0f)));
  }
  std::array<Vector2, 4> ToScreen(const std::array<Vector2, 4>& local) const {
    return {ToScreen(local[0]), ToScreen(local[1]), ToScreen(local[2]), ToScreen(local[3])};
  }
};

// The smallest upright rectangle around the four points. For a rotated panel it is larger than the
// panel itself, so a clip made from it lets through a little more than the panel's slanted shape.
Rect Bounds(const std::array<Vector2, 4>& p) {
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vector2& v : p) {
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

// The order is min-min, min-max, max-max, max-min. Positions and texture coordinates must use the
// same order, since corner i of a quad takes coordinate i.
std::array<Vector2, 4> Corners(Rect r) {
  return {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()},
          Vector2{r.xMax(), r.yMin()}};
}

// The screen rectangle every clipping panel above the widget leaves; none when nothing clips.
// An empty rectangle (width or height 0) means nothing is visible.
std::optional<Rect> ClipOf(const Widget& w, const UICamera& camera) {
  // Starts as "no clip", which differs from an empty one: the first clipping panel sets the
  // rectangle and each further one can only shrink it.
  std::optional<Rect> clip;
  for (const UIPanel* p = w.panel(); p; p = p->parentPanel()) {
    if (!p->hasClipping()) continue;
    const Rect r = Bounds(Placement{p->transform(), &camera}.ToScreen(Corners(p->localClipRect())));
    if (!clip) {
      clip = r;
      continue;
    }
    const float x0 = std::max(clip->xMin(), r.xMin()), x1 = std::min(clip->xMax(), r.xMax());
    const float y0 = std::max(clip->yMin(), r.yMin()), y1 = std::min(clip->yMax(), r.yMax());
    // Rectangles that do not overlap would put the right edge left of the left edge; the inner max
    // turns that into size 0. Spans of 0 to 100 and 150 to 200 give x0 = 150 and x1 = 100, so the
    // result runs from 150 to 150 and the caller skips the entry.
    clip = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
  }
  return clip;
}

// Holds what stays the same for all quads of one entry, so the drawing functions supply only
// geometry, texture and colour. It refers to the canvas without owning it and is built anew for
// each entry.
struct Emitter {
  Canvas2D& canvas;
  int depth;
  std::optional<Rect> clip;

  void Emit(std::shared_ptr<const Texture2D> texture, const std::array<Vector2, 4>& corners,
            const std::array<Vector2, 4>& uv, Color color, bool additive = false) const {
    // A picture given back while unseen is in memory again once it shows.
    if (texture && !texture->pixelsResident()) texture->RestorePixels();
    Quad2D q;
    q.additive = additive;
    q.texture = std::move(texture);
    q.corners = corners;
    q.uv = uv;
    q.color = color;
    q.depth = depth;
    if (clip) {
      q.clipped = true;
      q.clip = *clip;
    }
    canvas.Draw(std::move(q));
  }
};

// The final alpha replaces the colour's own alpha instead of being multiplied with it.
Color Tint(const Widget& w) {
  Color c = w.color();
  c.a = w.finalAlpha();
  return c;
}

// A mesh on the sprite's object, in local pixels, its texture coordinates mapped onto the sprite's
// place in the atlas; each triangle is a quad that repeats its last corner.
void DrawSpriteMesh(const Mesh& mesh, const UISprite& s, const std::shared_ptr<const Texture2D>& texture,
                    const Placement& at, const Emitter& out) {
  const std::vector<Vector3>& v = mesh.vertices();
  const std::vector<Vector2>& uv = mesh.uv();
  const Rect r = s.atlas()->UvRect(*s.spriteData());
  // Fetches one vertex as a screen position and an atlas coordinate. An index past the vertex list
  // gives false, and the loop then drops the whole triangle. A vertex without texture coordinates
  // takes (0, 0), the min corner of the sprite's place.
  const auto corner = [&](std::uint32_t i, Vector2& p, Vector2& t) {
    if (i >= v.size()) return false;
    p = at.ToScreen(Vector2{v[i].x, v[i].y});
    const Vector2 u = i < uv.size() ? uv[i] : Vector2{};
    // Mesh coordinates of 0 to 1 span the sprite's rectangle only: with r.x = 0.25 and r.width =
    // 0.5, a u of 0.5 becomes 0.5 and a u of 1 becomes 0.75.
    t = {r.x + u.x * r.width, r.y + u.y * r.height};
    return true;
  };
  const std::vector<std::uint32_t> tris = mesh.triangles();
  const Color tint = Tint(s);
  // The bound leaves out an incomplete triangle at the end: 7 indices give k = 0 and k = 3, and
  // the last index is ignored.
  for (std::size_t k = 0; k + 2 < tris.size(); k += 3) {
    std::array<Vector2, 4> p, t;
    if (!corner(tris[k], p[0], t[0]) || !corner(tris[k + 1], p[1], t[1]) || !corner(tris[k + 2], p[2], t[2])) continue;
    p[3] = p[2];
    t[3] = t[2];
    out.Emit(texture, p, t, tint);
  }
}

void DrawSprite(const UISprite& s, const Placement& at, const Emitter& out) {
  if (!s.isValid()) return;
  auto texture = Texture2D::Load(s.atlas()->texturePath());
  if (!texture) return;
  // The mesh takes the place of the sprite's own quads, yet the checks above still apply, since
  // the texture and the atlas rectangle come from the sprite.
  if (const auto* filter = s.sceneObject()->GetComponent<MeshFilter>(); filter && filter->current()) {
    DrawSpriteMesh(*filter->current(), s, texture, at, out);
    return;
  }
  const Color tint = Tint(s);
  for (const SpriteQuad& q : s.BuildQuads()) out.Emit(texture, at.ToScreen(q.position), q.uv, tint);
}

void DrawTexture(const UITexture& t, const Placement& at, const Emitter& out) {
  if (t.texturePath.empty()) return;
  auto texture = Texture2D::Load(t.texturePath);
  if (!texture) return;
  out.Emit(texture, at.ToScreen(Corners(t.localRect())), Corners(t.uvRect), Tint(t));
}

void DrawLabel(const UILabel& l, const Placement& at, const Emitter& out, UIGlyphCache& cache) {
  if (l.glyphs().empty()) return;
  // Screen pixels per local unit, so glyphs are baked at the size they show at.
  const std::array<Vector2, 4> probe = at.ToScreen(std::array<Vector2, 4>{
      Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}});
  // Measures how long one local unit along y is on screen. Only the vertical axis counts, so the
  // bake follows the text's height.
  const float scale = std::hypot(probe[1].x - probe[0].x, probe[1].y - probe[0].y);
  // Written as a negated comparison so that NaN fails too. The glyph metrics below are divided by
  // this value, so zero must not get through.
  if (!(scale > 0.0f) || !std::isfinite(scale)) return;
  // A font size of 20 at scale 1.5 bakes at 30 pixels. Rounding to whole pixels lets labels of
  // nearly the same size share one atlas instead of baking one each.
  const int bakeSize = std::clamp(static_cast<int>(std::lround(l.finalFontSize() * scale)), 1, 256);
  const auto font = l.printedFont() ? l.printedFont() : Font::Default();
  GlyphAtlas* atlas = cache.Get(font, bakeSize);
  if (!atlas) return;
  const Color tint = Tint(l);
  for (const PrintedGlyph& g : l.glyphs()) {
    const Glyph* glyph = atlas->Get(g.ch);
    // Skipping a glyph without area, such as a space, loses no spacing, because each printed glyph
    // brings its own origin.
    if (!glyph || glyph->size.x <= 0.0f || glyph->size.y <= 0.0f) continue;
    // Glyph metrics are in baked pixels. Dividing by the scale gives local units, which ToScreen
    // scales up again: at scale 1.5 a glyph 30 pixels high is 20 units here and covers 30 pixels
    // on screen.
    const Vector2 min{g.origin.x + glyph->offset.x / scale, g.origin.y + glyph->offset.y / scale};
    const Rect local{min.x, min.y, glyph->size.x / scale, glyph->size.y / scale};
    out.Emit(atlas->texture(), at.ToScreen(Corners(local)), Corners(glyph->uv), g.color * tint);
  }
}

// Particles in the UI: camera-facing quads in the canvas's screen space, tinted by the renderer's
// material and the alpha of the widget (or panel) they hang under.
void DrawParticles(const ParticleSystem& system, const UICamera& camera, float alpha, const Emitter& out) {
  const Transform* t = system.transform();
  const bool local = system.simulationSpace == SimulationSpace::Local;
  Color tint = Color::White();
  std::shared_ptr<const Texture2D> texture;
  Vector2 scale = Vector2::One(), offset;
  bool additive = false;
  if (const auto* renderer = system.sceneObject()->GetComponent<ParticleSystemRenderer>()) {
    // A disabled renderer hides the particles, while a missing one still lets them draw, in white
    // with the default texture.
    if (!renderer->enabled()) return;
    if (const auto material = renderer->sharedMaterial()) {
      tint = material->GetColor("_Color");
      texture = material->mainTexture();
      scale = material->GetTextureScale("_MainTex");
      offset = material->GetTextureOffset("_MainTex");
      additive = material->shader().blend == BlendMode::Additive;
    }
  }
  if (!texture) texture = DefaultParticleTexture();
  // Picks the particle's current frame in the texture first and applies the material's scale and
  // offset after that: a frame edge at u = 0.5 with scale 2 and offset 0.1 lands at 1.1.
  const auto frameUv = [&](const Particle& p) {
    const Rect f = system.FrameRect(system.CurrentFrame(p));
    const auto at = [&](float u, float v) { return Vector2{u * scale.x + offset.x, v * scale.y + offset.y}; };
    return std::array<Vector2, 4>{at(f.xMin(), f.yMin()), at(f.xMin(), f.yMax()), at(f.xMax(), f.yMax()),
                                  at(f.xMax(), f.yMin())};
  };
  for (const Particle& p : system.particles()) {
    const float half = system.CurrentSize(p) * 0.5f;
    Color c = system.CurrentColor(p) * tint;
    c.a *= alpha;
    // The first test is negated so that a NaN size is skipped as well; particles faded to nothing
    // add no quad.
    if (!(half > 0.0f) || c.a <= 0.0f) continue;
    // Size is in the units the particle moves in: the system's own below it, else the world's.
    const Vector3 at = local ? t->TransformPoint(p.position) : p.position;
    // A second point half a size away along x is projected together with the centre. Their
    // distance on screen is the half extent in pixels, so camera zoom and, for local systems, the
    // transform's scale are both included.
    const Vector3 side = local ? t->TransformPoint(p.position + Vector3{half, 0.0f, 0.0f}) : at + Vector3{half, 0.0f, 0.0f};
    const Vector2 centre = camera.WorldToScreen(at);
    const Vector2 edge = camera.WorldToScreen(side);
    const float r = std::hypot(edge.x - centre.x, edge.y - centre.y);
    if (!(r > 0.0f) || !std::isfinite(r)) continue;
    const float a = p.rotation * 3.14159265f / 180.0f;
    // `u` is the half extent turned by the particle's rotation and `v` is `u` turned a further 90
    // degrees, which keeps the quad square. With r = 10 and no rotation, u is (10, 0) and v is (0,
    // 10), so the corners lie 10 pixels from the centre on both axes.
    const Vector2 u{r * std::cos(a), r * std::sin(a)}, v{-u.y, u.x};
    const std::array<Vector2, 4> corners{Vector2{centre.x - u.x - v.x, centre.y - u.y - v.y},
                                         Vector2{centre.x - u.x + v.x, centre.y - u.y + v.y},
                                         Vector2{centre.x + u.x + v.x, centre.y + u.y + v.y},
                                         Vector2{centre.x + u.x - v.x, centre.y + u.y - v.y}};
    out.Emit(texture, corners, frameUv(p), c, additive);
  }
}

// A line in the UI: one screen quad per piece, as wide on screen as `width` is in the line's own
// units, its texture stretched once over the whole line, tinted from the start to the end colour.
void DrawLine(const LineRenderer& line, const UICamera& camera, float alpha, const Emitter& out) {
  const std::vector<Vector3> points = line.WorldPositions();
  if (points.size() < 2) return;
  Color tint = Color::White();
  std::shared_ptr<const Texture2D> texture;
  Vector2 scale = Vector2::One(), offset;
  bool additive = false;
  if (const auto material = line.sharedMaterial()) {
    tint = material->GetColor("_Color");
    texture = material->mainTexture();
    scale = material->GetTextureScale("_MainTex");
    offset = material->GetTextureOffset("_MainTex");
    additive = material->shader().blend == BlendMode::Additive;
  }
  // Screen pixels per unit of the space the points and widths are in.
  const Transform* t = line.transform();
  const Vector3 origin = line.useWorldSpace ? Vector3{} : t->position();
  // For a local line the step runs along the transform's x axis, so the object's scale widens the
  // line too; for a world-space line it is one plain world unit.
  const Vector3 unit = line.useWorldSpace ? Vector3{1, 0, 0} : t->TransformPoint(Vector3{1, 0, 0});
  const Vector2 o = camera.WorldToScreen(origin), u = camera.WorldToScreen(unit);
  const float pixels = std::hypot(u.x - o.x, u.y - o.y);
  if (!(pixels > 0.0f) || !std::isfinite(pixels)) return;
  std::vector<Vector2> screen;
  // Screen length from the start up to each point. The leading 0 makes along[i] belong to
  // screen[i]: points at (0, 0), (30, 0) and (30, 10) give 0, 30 and 40, hence fractions 0, 0.75
  // and 1.
  std::vector<float> along{0.0f};
  for (const Vector3& p : points) {
    screen.push_back(camera.WorldToScreen(p));
    if (screen.size() > 1) {
      const Vector2 a = screen[screen.size() - 2], b = screen.back();
      along.push_back(along.back() + std::hypot(b.x - a.x, b.y - a.y));
    }
  }
  const float total = along.back();
  // With all points on one spot there is no length to divide by when the fractions are made.
  if (!(total > 0.0f)) return;
  const auto lerp = [](float a, float b, float f) { return a + (b - a) * f; };
  for (std::size_t i = 0; i + 1 < screen.size(); ++i) {
    const Vector2 a = screen[i], b = screen[i + 1];
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    // Two equal neighbours have no direction, and the normal below would divide by zero. Skipping
    // the piece leaves no gap, since both ends are the same point.
    if (!(length > 0.0f)) continue;
    const float f0 = along[i] / total, f1 = along[i + 1] / total;
    // Half widths, because the corners go out to both sides of the centre line. With widths from 4
    // to 2, 10 pixels per unit and f0 = 0.75, the width is 2.5 units and w0 is 12.5 pixels.
    const float w0 = lerp(line.startWidth, line.endWidth, f0) * pixels / 2;
    const float w1 = lerp(line.startWidth, line.endWidth, f1) * pixels / 2;
    // The piece's direction turned by 90 degrees and brought to length 1; a piece running to the
    // right gets (0, 1).
    const Vector2 n{-(b.y - a.y) / length, (b.x - a.x) / length};
    const std::array<Vector2, 4> corners{
        Vector2{a.x - n.x * w0, a.y - n.y * w0}, Vector2{a.x + n.x * w0, a.y + n.y * w0},
        Vector2{b.x + n.x * w1, b.y + n.y * w1}, Vector2{b.x - n.x * w1, b.y - n.y * w1}};
    const auto at = [&](float uu, float vv) { return Vector2{uu * scale.x + offset.x, vv * scale.y + offset.y}; };
    const std::array<Vector2, 4> uv{at(f0, 0), at(f0, 1), at(f1, 1), at(f1, 0)};
    // A quad has one colour, so the gradient advances in steps, one per piece, taken at the
    // piece's middle. A line of two points therefore shows the halfway colour along its full
    // length.
    const float mid = (f0 + f1) / 2;
    Color c{lerp(line.startColor.r, line.endColor.r, mid), lerp(line.startColor.g, line.endColor.g, mid),
            lerp(line.startColor.b, line.endColor.b, mid), lerp(line.startColor.a, line.endColor.a, mid)};
    c = c * tint;
    c.a *= alpha;
    out.Emit(texture, corners, uv, c, additive);
  }
}

// One thing to draw, with what the sort and the draw loop need. Exactly one of `widget`,
// `particles` and `line` is set. `order` is an index into the widget list, or, for the other two
// kinds, the number of widgets plus an index into the lists that DrawUI keeps beside the entries.
struct Entry {
  Widget* widget;                     // null for a particle system or a line
  const ParticleSystem* particles;    // drawn right after the widget it hangs under
  const LineRenderer* line;           // likewise
  const UICamera* camera;
  int panelDepth;
  int depth;
  std::size_t order;
};

// Where a particle system sits in a UI tree: the widget it hangs under and its panel (either may be
// none); not in a UI tree when no widget, panel or UI root is above it.
struct ParticleHolder {
  bool inUi = false;
  const Widget* widget = nullptr;
  const UIPanel* panel = nullptr;
};
// Starts at the parent, so a widget on the system's own object does not count. The nearest widget
// or panel ends the climb, but a UI root only sets `inUi`, since a panel or widget may still sit
// above it.
ParticleHolder HolderOf(const Component& system) {
  ParticleHolder h;
  for (const Transform* t = system.transform()->parent(); t; t = t->parent()) {
    const SceneObject& o = *t->sceneObject();
    if (const auto* w = o.GetComponent<Widget>()) return {true, w, w->panel()};
    if (const auto* panel = o.GetComponent<UIPanel>()) return {true, nullptr, panel};
    if (o.GetComponent<UIRoot>()) h.inUi = true;
  }
  return h;
}

// UICamera::FindFor answers by the object's layer alone, and each call searches the World: asked
// once per layer in a frame instead of once per widget.
class CameraByLayer {
 public:
  const UICamera* For(const SceneObject& object) {
    const int layer = object.layer();
    // Layers without a slot in the arrays skip the cache and are searched for on each call.
    if (layer < 0 || layer >= 32) return UICamera::FindFor(object);
    const auto i = static_cast<std::size_t>(layer);
    // `known_` is kept apart from the pointer because null is a real answer: a layer without a
    // camera is searched for once as well.
    if (!known_[i]) {
      known_[i] = true;
      camera_[i] = UICamera::FindFor(object);
    }
    return camera_[i];
  }

 private:
  std::array<const UICamera*, 32> camera_{};
  std::array<bool, 32> known_{};
};

}  // namespace

// Collects, sorts, then draws. The result counts the entries that added at least one quad, so
// particle systems and lines count too, while an entry that is clipped away or has nothing to show
// does not.
std::size_t DrawUI(World& world, Canvas2D& canvas, UIGlyphCache& glyphs, int depth) {
  std::vector<Entry> entries;
  const std::vector<Widget*> widgets = world.FindObjectsOfType<Widget>();
  // Lives for this call only, so a camera that changes is picked up on the next frame.
  CameraByLayer cameras;
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    Widget* w = widgets[i];
    if (!w->isVisible()) continue;
    const UICamera* camera = cameras.For(*w->sceneObject());
    if (!camera) continue;
    const UIPanel* panel = w->panel();
    // A widget without a panel sorts as if its panel had depth 0.
    entries.push_back({w, nullptr, nullptr, camera, panel ? panel->depth() : 0, w->depth(), i});
  }
  // Particle systems and lines follow their widget; without one they go over the rest of their
  // panel (or tree).
  std::vector<float> particleAlpha;
  // Filled in step with `particleAlpha`, for lines as well as particles: index k in both belongs
  // to the entry whose `order` is widgets.size() + k.
  std::vector<const Widget*> particleHolder;
  // Queues one particle system or line. True means it belongs to a UI tree, even if nothing was
  // queued because it has no camera or is fully transparent; the line loop stores that answer in
  // `canvasDrawn`.
  const auto follow = [&](const Component& c, const ParticleSystem* system, const LineRenderer* line) {
    // Only those inside a UI tree: the 3D path draws the rest.
    const auto [inUi, holder, panel] = HolderOf(c);
    if (!inUi) return false;
    const UICamera* camera = cameras.For(*c.sceneObject());
    if (!camera) return true;
    const float alpha = holder ? holder->finalAlpha() : panel ? panel->finalAlpha() : 1.0f;
    if (alpha <= 0.0f) return true;
    // The largest int sorts a follower without a widget behind the widgets of its panel depth.
    const int widgetDepth = holder ? holder->depth() : std::numeric_limits<int>::max();
    // `order` uses the size of `particleAlpha` before the push below, which is the slot this entry
    // is about to fill. Pushing the alpha first would shift the index by one.
    entries.push_back({nullptr, system, line, camera, panel ? panel->depth() : 0, widgetDepth,
                       widgets.size() + particleAlpha.size()});
    particleAlpha.push_back(alpha);
    particleHolder.push_back(holder);
    return true;
  };
  for (const ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>()) {
    if (system->isActiveAndEnabled() && system->particleCount() > 0) follow(*system, system, nullptr);
  }
  for (LineRenderer* line : world.FindObjectsOfType<LineRenderer>()) {
    if (!line->isActiveAndEnabled()) continue;
    // The canvas draws it, so the cameras leave it.
    line->canvasDrawn = follow(*line, nullptr, line);
  }
  // At equal depths widgets come before particles and lines. Other ties compare as equal, so the
  // sort must be stable to keep the order in which entries were collected.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.widget && !b.widget;
  });
  std::size_t drawn = 0;
  // Quads drawn here share one canvas depth, so what lies on top rests on the order in which they
  // are added.
  for (const Entry& e : entries) {
    if (!e.widget) {
      // Undoes the offset given when the entry was queued: with 12 widgets, an `order` of 14 means
      // index 2.
      const std::size_t k = e.order - widgets.size();
      const Widget* holder = particleHolder[k];
      const std::optional<Rect> clip = holder ? ClipOf(*holder, *e.camera) : std::nullopt;
      if (clip && (clip->width <= 0.0f || clip->height <= 0.0f)) continue;
      const std::size_t before = canvas.quads().size();
      const Emitter out{canvas, depth, clip};
      if (e.particles) DrawParticles(*e.particles, *e.camera, particleAlpha[k], out);
      else DrawLine(*e.line, *e.camera, particleAlpha[k], out);
      drawn += canvas.quads().size() > before ? 1 : 0;
      continue;
    }
    const std::optional<Rect> clip = ClipOf(*e.widget, *e.camera);
    if (clip && (clip->width <= 0.0f || clip->height <= 0.0f)) continue;
    const Placement at{e.widget->transform(), e.camera};
    const Emitter out{canvas, depth, clip};
    const std::size_t before = canvas.quads().size();
    // A widget that is none of these three kinds draws nothing and is not counted.
    if (auto* label = dynamic_cast<const UILabel*>(e.widget)) {
      DrawLabel(*label, at, out, glyphs);
    } else if (auto* sprite = dynamic_cast<const UISprite*>(e.widget)) {
      DrawSprite(*sprite, at, out);
    } else if (auto* texture = dynamic_cast<const UITexture*>(e.widget)) {
      DrawTexture(*texture, at, out);
    }
    drawn += canvas.quads().size() > before ? 1 : 0;
  }
  return drawn;
}

// Spreads the items over three canvas depths: backgrounds at `depth`, the filled part of a slider
// one above, and text two above, so text stays readable whatever the order of the items.
static std::size_t DrawOverlay(Canvas2D& canvas, UIGlyphCache& glyphs, int depth) {
  const std::vector<OverlayItem>& items = Overlay::Items();
  if (items.empty()) return 0;
  // Overlay rectangles are top-left pixels; the canvas counts from the bottom.
  const float height = static_cast<float>(Screen::height());
  // Also moves the rectangle's origin from its top edge to its bottom edge: on a screen 720 high,
  // y = 10 with height 30 becomes 720 - 10 - 30 = 680.
  const auto flip = [height](Rect r) { return Rect{r.x, height - r.y - r.height, r.width, r.height}; };
  // May be null; the rectangles are still drawn then and only the text is left out.
  GlyphAtlas* atlas = glyphs.Get(Font::Default(), 16);
  for (const OverlayItem& item : items) {
    const Rect r = flip(item.rect);
    if (item.kind == OverlayItem::Kind::Button) canvas.DrawRect(r, {0.15f, 0.15f, 0.15f, 0.85f}, depth);
    if (item.kind == OverlayItem::Kind::Slider) {
      canvas.DrawRect(r, {0.3f, 0.3f, 0.3f, 0.85f}, depth);
      // The value is used as a fraction of the width: 0.25 on a slider 200 pixels wide fills 50.
      canvas.DrawRect({r.x, r.y, r.width * item.value, r.height}, {0.8f, 0.6f, 0.2f, 1.0f}, depth + 1);
    }
    if (!atlas || item.text.empty()) continue;
    // One line, centred for buttons, from the left for labels.
    float width = 0.0f;
    // Decoded once for two passes: the first adds up the advances, because centring needs the full
    // width before the first glyph is placed. Text 60 pixels wide in a button of 100 starts 20
    // pixels in.
    const std::u32string text = DecodeUtf8(item.text);
    for (const char32_t c : text) {
      if (const Glyph* g = atlas->Get(c)) width += g->advance;
    }
    float pen = item.kind == OverlayItem::Kind::Button ? r.x + (r.width - width) / 2.0f : r.x;
    // Puts the baseline a third of the ascent below the rectangle's middle, so the letters sit
    // around the middle instead of standing on it.
    const float baseline = r.y + r.height / 2.0f - atlas->ascent() / 3.0f;
    for (const char32_t c : text) {
      const Glyph* g = atlas->Get(c);
      if (!g) continue;
      if (g->size.x > 0.0f && g->size.y > 0.0f) {
        Quad2D q = Quad2D::FromRect({pen + g->offset.x, baseline + g->offset.y, g->size.x, g->size.y}, g->uv,
                                    Color::White());
        q.texture = atlas->texture();
        q.depth = depth + 2;
        canvas.Draw(std::move(q));
      }
      // Outside the size test above, so a space draws nothing but still moves the pen.
      pen += g->advance;
    }
  }
  return items.size();
}

// Without a render system the count goes back to 0, so lastWidgetCount() does not keep the number
// of an earlier frame.
void UIDrawSystem::OnLateUpdate(World& world) {
  RenderSystem* render = RenderSystem::Current();
  lastCount_ = render ? DrawUI(world, render->canvas(), glyphs_) : 0;
  // The developer overlay goes over everything else.
  if (render) DrawOverlay(render->canvas(), glyphs_, 1 << 20);
}

namespace {
// Owns the system, while the World is handed only a plain pointer. On destruction the system is
// taken out of the World first and freed second; the other way round the World would hold a
// dangling pointer.
class UIDrawHost : public Component {
 public:
  std::unique_ptr<UIDrawSystem> system;
  void OnDestroy() override {
    if (system) world()->RemoveSystem(system.get());
    system.reset();
  }
};
}  // namespace

// The returned reference is valid until the host object is destroyed.
UIDrawSystem& UIDrawSystem::Install(World& world) {
  auto* host = world.CreateEngineHost("UIDraw")->AddComponent<UIDrawHost>();
  host->system = std::make_unique<UIDrawSystem>();
  world.AddSystem(host->system.get());
  return *host->system;
}

void RegisterUiDrawModule() {
  // This one name stands for the whole set, so a repeated call returns before anything is
  // registered twice.
  if (ComponentRegistry::Find("UIClickCounter")) return;
  ComponentRegistry::Register<UIRoot>("UIRoot");
  ComponentRegistry::Register<UIAnchor>("UIAnchor");
  ComponentRegistry::Register<UICamera>("UICamera");
  ComponentRegistry::Register<UIPanel>("UIPanel");
  ComponentRegistry::Register<UISprite>("UISprite");
  ComponentRegistry::Register<UITexture>("UITexture");
  ComponentRegistry::Register<UILabel>("UILabel");
  ComponentRegistry::Register<UIBoxCollider>("UIBoxCollider");
  ComponentRegistry::Register<UIButton>("UIButton");
  ComponentRegistry::Register<UIClickCounter>("UIClickCounter");
  // Ties the message name to the method, so a click sent as "OnClick" reaches the counter.
  Messages<UIClickCounter>::On("OnClick", &UIClickCounter::OnClick);
}

}  // namespace hm
