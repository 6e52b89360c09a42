/*
 * Holds the look of an atlas sprite and turns it into textured quads: one for a plain sprite, up
 * to nine for a sliced one, and a cropped rectangle or a fan of triangles for a filled one.
 * Setters store a value and call MarkChanged, while BuildQuads works everything out from the
 * stored fields and keeps nothing between calls. Mapping ties a position in the drawn rectangle to
 * its place in the atlas, so partial shapes crop the picture instead of squeezing it. A name the
 * atlas lacks is reported at the end of the frame rather than when it is set. UITexture keeps a
 * texture's path, size and UV part.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Atlas.h"

namespace hm {

HM_REGISTER_COMPONENT(UISprite)
HM_REGISTER_COMPONENT(UITexture)

namespace {

// Linear map from local positions to atlas coordinates. With pos.x running 0..100, uv0.x = 0.5 and
// uvSize.x = -0.25, x = 20 maps to 0.45.
struct Mapping {
  Rect pos;
  Vector2 uv0, uvSize;  // signs carry the flip
  Vector2 Uv(Vector2 p) const {
    return {uv0.x + (p.x - pos.x) / pos.width * uvSize.x, uv0.y + (p.y - pos.y) / pos.height * uvSize.y};
  }
};

SpriteQuad Quad(const Mapping& m, float x0, float y0, float x1, float y1) {
  SpriteQuad q;
  // Corners run bottom-left, top-left, top-right, bottom-right; the sliced branch of BuildQuads
  // keeps the same order.
  q.position = {Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}};
  for (int i = 0; i < 4; ++i) q.uv[static_cast<std::size_t>(i)] = m.Uv(q.position[static_cast<std::size_t>(i)]);
  return q;
}

// Follows a ray from c, a point in or on the rectangle, to the nearest side it meets. The
// direction has length 1, so t is a distance.
Vector2 BoundaryPoint(const Rect& r, Vector2 c, float degrees) {
  const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  const Vector2 d{std::cos(rad), std::sin(rad)};
  float t = std::numeric_limits<float>::infinity();
  // The tolerance matters when c lies on a side: the cosine of 90 degrees comes out as a tiny
  // negative number, and without it a ray straight up along the left side would count as hitting
  // that side at distance 0 and collapse to c.
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
  if (!std::isfinite(t)) t = 0.0f;
  return {c.x + d.x * t, c.y + d.y * t};
}

// A fan from the centre over the swept part of the rectangle, split at its corners.
void Radial(const Mapping& m, Vector2 c, float start, float range, float fill, bool invert,
            std::vector<SpriteQuad>& out) {
  const float dir = invert ? 1.0f : -1.0f;  // clockwise unless inverted
  // An inverted sweep starts from the other end and runs back. With start 90, range 90 and fill
  // 0.5 the sweep is 90 to 45, or 0 to 45 when inverted.
  const float a0 = invert ? start - range : start;
  const float a1 = a0 + dir * range * fill;
  std::vector<float> angles{a0};
  const Rect& r = m.pos;
  for (Vector2 k : {r.min(), Vector2{r.xMin(), r.yMax()}, r.max(), Vector2{r.xMax(), r.yMin()}}) {
    // A corner that is itself the centre has no direction, as with Radial90, which turns about the
    // bottom-left corner.
    if (Vector2::Distance(k, c) < 1e-4f) continue;
    float a = std::atan2(k.y - c.y, k.x - c.x) * 180.0f / std::numbers::pi_v<float>;
    // atan2 gives -180..180, but a full circle from 90 runs down to -270, so the corner's angle is
    // shifted by whole turns: 135 becomes -225. Corners exactly at an end are left out, since they
    // would only add an empty triangle.
    const float lo = std::min(a0, a1), hi = std::max(a0, a1);
    while (a > hi) a -= 360.0f;
    while (a < lo) a += 360.0f;
    if (a > lo && a < hi) angles.push_back(a);
  }
  // Sorts the corners in sweep order. The start stays first and the end is added afterwards, so
  // neither takes part.
  std::sort(angles.begin() + 1, angles.end(), [dir](float x, float y) { return dir < 0 ? x > y : x < y; });
  angles.push_back(a1);
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    SpriteQuad q;
    const Vector2 p0 = BoundaryPoint(r, c, angles[i]), p1 = BoundaryPoint(r, c, angles[i + 1]);
    // A triangle stored as a quad by repeating its last corner. Both outer points lie on one side
    // of the rectangle because the sweep was split at the corners; otherwise the straight edge
    // between them would cut a corner off. A full Radial90 on a square gives two triangles, 90 to
    // 45 and 45 to 0.
    q.position = {c, p0, p1, p1};
    for (std::size_t k = 0; k < 4; ++k) q.uv[k] = m.Uv(q.position[k]);
    out.push_back(q);
  }
}

}  // namespace

void UISprite::SetAtlas(std::shared_ptr<const UIAtlas> atlas) {
  atlas_ = std::move(atlas);
  MarkChanged();
}

void UISprite::SetSpriteName(std::string name) {
  if (name == spriteName_) return;
  spriteName_ = std::move(name);
  // Nothing is checked while there is no atlas; the name is simply kept until one is set.
  if (atlas_ && !spriteName_.empty() && !atlas_->HasSprite(spriteName_)) CheckNameLater();
  MarkChanged();
}

// nameCheckPending_ says a check is wanted, nameCheckRunning_ that a routine is already waiting.
// Several names set in one frame therefore share one routine, and on an inactive object the
// request stays pending until OnEnable.
void UISprite::CheckNameLater() {
  nameCheckPending_ = true;
  if (nameCheckRunning_ || !sceneObject() || !sceneObject()->activeInHierarchy()) return;
  nameCheckRunning_ = true;
  StartRoutine(ReportMissingName());
}

void UISprite::OnEnable() {
  // A check stopped when the object went inactive (or asked for while it was) runs now.
  nameCheckRunning_ = false;
  if (nameCheckPending_) CheckNameLater();
}

Routine UISprite::ReportMissingName() {
  // Waiting lets the name and atlas be set in either order within a frame: only the final pair is
  // judged.
  co_await EndOfFrame{};
  // Both flags are cleared before the test, so the next unknown name can start a new check.
  nameCheckRunning_ = nameCheckPending_ = false;
  if (atlas_ && !spriteName_.empty() && !atlas_->HasSprite(spriteName_)) {
    LogWarning("sprite '" + spriteName_ + "' is not in the atlas of '" + this->name() + "'");
  }
}

const SpriteData* UISprite::spriteData() const { return atlas_ ? atlas_->GetSprite(spriteName_) : nullptr; }

void UISprite::SetType(SpriteType type) {
  type_ = type;
  MarkChanged();
}
void UISprite::SetFillDirection(FillDirection direction) {
  fillDirection_ = direction;
  MarkChanged();
}
void UISprite::SetFillAmount(float amount) {
  const float clamped = Mathf::Clamp01(amount);
  // Compared after clamping, so setting 1.2 on a full sprite causes no rebuild.
  if (clamped == fillAmount_) return;
  fillAmount_ = clamped;
  MarkChanged();
}
void UISprite::SetInvert(bool invert) {
  invert_ = invert;
  MarkChanged();
}
void UISprite::SetFlip(Flip flip) {
  flip_ = flip;
  MarkChanged();
}

void UISprite::MakePixelPerfect() {
  if (const SpriteData* s = spriteData()) {
    // Padding is counted in because BuildQuads takes it out again: 60 pixels with 4 and 6 of
    // padding make a widget 70 wide, whose picture is drawn at exactly 60.
    SetDimensions(s->width + s->paddingLeft + s->paddingRight, s->height + s->paddingBottom + s->paddingTop);
  }
}

std::vector<SpriteQuad> UISprite::BuildQuads() const {
  std::vector<SpriteQuad> out;
  const SpriteData* s = spriteData();
  if (!s) return out;
  // Padding is empty space around the sprite's pixels: the drawn part shrinks by its share.
  const Rect full = localRect();
  // Local units per sprite pixel, padding included. A widget 140 wide for 60 + 4 + 6 pixels gives
  // 2, so the picture runs from 8 to 128 within 0..140.
  const float sx = full.width / static_cast<float>(s->width + s->paddingLeft + s->paddingRight);
  const float sy = full.height / static_cast<float>(s->height + s->paddingBottom + s->paddingTop);
  const Rect r = Rect::MinMaxRect(full.xMin() + static_cast<float>(s->paddingLeft) * sx,
                                  full.yMin() + static_cast<float>(s->paddingBottom) * sy,
                                  full.xMax() - static_cast<float>(s->paddingRight) * sx,
                                  full.yMax() - static_cast<float>(s->paddingTop) * sy);
  const Rect uv = atlas_->UvRect(*s);
  Mapping m{r, uv.min(), uv.size()};
  // A flip starts at the far edge and walks back: 0.2..0.5 becomes a start of 0.5 with a size of
  // -0.3. The positions stay as they are.
  if (flip_ == Flip::Horizontally || flip_ == Flip::Both) {
    m.uv0.x = uv.xMax();
    m.uvSize.x = -uv.width;
  }
  if (flip_ == Flip::Vertically || flip_ == Flip::Both) {
    m.uv0.y = uv.yMax();
    m.uvSize.y = -uv.height;
  }

  // A sliced sprite without borders falls through to the single quad below.
  if (type_ == SpriteType::Sliced && s->hasBorder()) {
    auto bl = static_cast<float>(s->borderLeft), br = static_cast<float>(s->borderRight);
    auto bb = static_cast<float>(s->borderBottom), bt = static_cast<float>(s->borderTop);
    // Borders are drawn one local unit per pixel, whatever the widget's size. When they don't fit
    // they shrink together: 20 + 20 in a width of 30 become 15 + 15, which leaves no middle
    // column.
    if (bl + br > r.width) { const float k = r.width / (bl + br); bl *= k; br *= k; }
    if (bb + bt > r.height) { const float k = r.height / (bb + bt); bb *= k; bt *= k; }
    const float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
    // Source cuts in sprite pixels, taken from the unshrunk borders, so a shrunken corner still
    // shows its whole picture.
    const float us[4] = {0, static_cast<float>(s->borderLeft), static_cast<float>(s->width - s->borderRight),
                         static_cast<float>(s->width)};
    const float vs[4] = {0, static_cast<float>(s->borderBottom), static_cast<float>(s->height - s->borderTop),
                         static_cast<float>(s->height)};
    for (int yi = 0; yi < 3; ++yi) {
      for (int xi = 0; xi < 3; ++xi) {
        // Skips cells without area, such as the middle ones between shrunken borders.
        if (xs[xi + 1] - xs[xi] <= 0 || ys[yi + 1] - ys[yi] <= 0) continue;
        SpriteQuad q;
        q.position = {Vector2{xs[xi], ys[yi]}, Vector2{xs[xi], ys[yi + 1]}, Vector2{xs[xi + 1], ys[yi + 1]},
                      Vector2{xs[xi + 1], ys[yi]}};
        const float u0 = m.uv0.x + us[xi] / static_cast<float>(s->width) * m.uvSize.x;
        const float u1 = m.uv0.x + us[xi + 1] / static_cast<float>(s->width) * m.uvSize.x;
        const float v0 = m.uv0.y + vs[yi] / static_cast<float>(s->height) * m.uvSize.y;
        const float v1 = m.uv0.y + vs[yi + 1] / static_cast<float>(s->height) * m.uvSize.y;
        q.uv = {Vector2{u0, v0}, Vector2{u0, v1}, Vector2{u1, v1}, Vector2{u1, v0}};
        out.push_back(q);
      }
    }
    return out;
  }
  if (type_ != SpriteType::Filled) {
    out.push_back(Quad(m, r.xMin(), r.yMin(), r.xMax(), r.yMax()));
    return out;
  }
  if (fillAmount_ <= 0.0f) return out;
  switch (fillDirection_) {
    case FillDirection::Horizontal: {
      // Fills from the left, or from the right when inverted; Vertical does the same from the
      // bottom or the top.
      const float w = r.width * fillAmount_;
      out.push_back(invert_ ? Quad(m, r.xMax() - w, r.yMin(), r.xMax(), r.yMax())
                            : Quad(m, r.xMin(), r.yMin(), r.xMin() + w, r.yMax()));
      break;
    }
    case FillDirection::Vertical: {
      const float h = r.height * fillAmount_;
      out.push_back(invert_ ? Quad(m, r.xMin(), r.yMax() - h, r.xMax(), r.yMax())
                            : Quad(m, r.xMin(), r.yMin(), r.xMax(), r.yMin() + h));
      break;
    }
    // Radial90 turns about the bottom-left corner from straight up to the right, Radial180 about
    // the middle of the bottom side from left to right, and Radial360 about the centre, clockwise
    // from the top. Inverting reverses the turn and begins at the other end, which for the full
    // circle is the top again.
    case FillDirection::Radial90: Radial(m, r.min(), 90.0f, 90.0f, fillAmount_, invert_, out); break;
    case FillDirection::Radial180:
      Radial(m, {r.center().x, r.yMin()}, 180.0f, 180.0f, fillAmount_, invert_, out);
      break;
    case FillDirection::Radial360: Radial(m, r.center(), 90.0f, 360.0f, fillAmount_, invert_, out); break;
  }
  return out;
}

// Writes the fields directly instead of using the setters, so a single MarkChanged at the end
// covers them all. Names that match no case leave the value as it was.
void UISprite::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Widget::ReadProperties(props, ctx);
  if (auto a = props.find("atlas"); a != props.end() && a->is_string()) atlas_ = UIAtlas::Load(a->get<std::string>());
  spriteName_ = props.value("spriteName", spriteName_);
  // "type" names the component itself in a template.
  const std::string type = props.value("spriteType", std::string());
  if (type == "Simple") type_ = SpriteType::Simple;
  if (type == "Sliced") type_ = SpriteType::Sliced;
  if (type == "Filled") type_ = SpriteType::Filled;
  const std::string dir = props.value("fillDirection", std::string());
  if (dir == "Horizontal") fillDirection_ = FillDirection::Horizontal;
  if (dir == "Vertical") fillDirection_ = FillDirection::Vertical;
  if (dir == "Radial90") fillDirection_ = FillDirection::Radial90;
  if (dir == "Radial180") fillDirection_ = FillDirection::Radial180;
  if (dir == "Radial360") fillDirection_ = FillDirection::Radial360;
  fillAmount_ = Mathf::Clamp01(props.value("fillAmount", fillAmount_));
  invert_ = props.value("invert", invert_);
  const std::string flip = props.value("flip", std::string());
  if (flip == "Horizontally") flip_ = Flip::Horizontally;
  if (flip == "Vertically") flip_ = Flip::Vertically;
  if (flip == "Both") flip_ = Flip::Both;
  MarkChanged();
}

// The size comes from the caller and is stored as given; MakePixelPerfect relies on it.
void UITexture::SetTexture(std::string path, int width, int height) {
  texturePath = std::move(path);
  textureWidth = width;
  textureHeight = height;
  MarkChanged();
}

void UITexture::MakePixelPerfect() {
  // An unknown size (zero) leaves the widget's dimensions alone. Otherwise only the part shown
  // counts: a texture 256 wide with a uvRect width of 0.5 gives 128.
  if (textureWidth > 0 && textureHeight > 0) {
    SetDimensions(static_cast<int>(std::lround(static_cast<float>(textureWidth) * uvRect.width)),
                  static_cast<int>(std::lround(static_cast<float>(textureHeight) * uvRect.height)));
  }
}

void UITexture::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Widget::ReadProperties(props, ctx);
  texturePath = props.value("texture", texturePath);
  textureWidth = props.value("textureWidth", textureWidth);
  textureHeight = props.value("textureHeight", textureHeight);
}

}  // namespace hm
