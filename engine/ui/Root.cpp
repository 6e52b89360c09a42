#include "engine/ui/Root.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/ViewChanges.h"
#include "engine/input/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/Widget.h"

namespace hm {

HM_REGISTER_COMPONENT(UIRoot)
HM_REGISTER_COMPONENT(UIAnchor)
HM_REGISTER_COMPONENT(UIStretch)

int UIRoot::screenWidth() { return Screen::width(); }
int UIRoot::screenHeight() { return Screen::height(); }
float UIRoot::screenRatio() { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

int UIRoot::activeHeight() const {
  if (scalingStyle == Scaling::PixelPerfect) {
    return std::clamp(Screen::height(), std::max(1, minimumHeight), std::max(minimumHeight, maximumHeight));
  }
  return std::max(1, manualHeight);
}

float UIRoot::pixelSizeAdjustment() const {
  return static_cast<float>(activeHeight()) / static_cast<float>(Screen::height());
}

Vector2 UIRoot::virtualSize() const {
  const float h = static_cast<float>(activeHeight());
  return {h * screenRatio(), h};
}

UIRoot* UIRoot::FindFor(const Component& c) {
  return c.sceneObject() ? c.sceneObject()->GetComponentInParent<UIRoot>(true) : nullptr;
}

void UIRoot::ApplyScale() {
  const float s = 2.0f / static_cast<float>(activeHeight());
  transform()->SetLocalScale({s, s, s});
}

void UIRoot::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  const std::string style = props.value("scalingStyle", std::string());
  if (style == "PixelPerfect") scalingStyle = Scaling::PixelPerfect;
  if (style == "FixedSize") scalingStyle = Scaling::FixedSize;
  if (style == "FixedSizeOnMobiles") scalingStyle = Scaling::FixedSizeOnMobiles;
  manualHeight = props.value("manualHeight", manualHeight);
  minimumHeight = props.value("minimumHeight", minimumHeight);
  maximumHeight = props.value("maximumHeight", maximumHeight);
}

namespace {
Vector2 SidePoint(AnchorSide side) {
  switch (side) {
    case AnchorSide::BottomLeft: return {0, 0};
    case AnchorSide::Left: return {0, 0.5f};
    case AnchorSide::TopLeft: return {0, 1};
    case AnchorSide::Top: return {0.5f, 1};
    case AnchorSide::TopRight: return {1, 1};
    case AnchorSide::Right: return {1, 0.5f};
    case AnchorSide::BottomRight: return {1, 0};
    case AnchorSide::Bottom: return {0.5f, 0};
    case AnchorSide::Center: return {0.5f, 0.5f};
  }
  return {0.5f, 0.5f};
}
}  // namespace

UIAnchor::Placed UIAnchor::Inputs(const UICamera& cam) const {
  return {&cam, cam.orthographicSize(), Screen::width(), Screen::height(), side_, relativeOffset_, pixelOffset_};
}

// Bit for bit, so any change at all places again. Inline: each anchor asks it every frame.
inline bool UIAnchor::Same(const Placed& a, const Placed& b) {
  const auto bits = [](const Placed& p) {
    return std::tuple{p.camera, std::bit_cast<std::uint32_t>(p.orthographicSize), p.screenWidth, p.screenHeight,
                      p.side, std::bit_cast<std::uint64_t>(p.relativeOffset), std::bit_cast<std::uint64_t>(p.pixelOffset)};
  };
  return bits(a) == bits(b);
}

// Whether no transform on the anchor's chain or the camera's moved since the placement. When other
// chains were forgotten, the chain stamps tell, and the answer is kept from the count seen then.
inline bool UIAnchor::Still(const UICamera& cam) {
  if (placed_.forgotten == Transform::ChainsForgotten()) return true;
  if (transform()->ChainStamp() > placed_.stamp || cam.transform()->ChainStamp() > placed_.stamp) return false;
  Keep(cam);
  return true;
}

void UIAnchor::Place() { PlaceOn(); }

void UIAnchor::Update() {
  if (runOnlyOnce_) return RestUpdate();  // only a change of that setting wakes it
  const UICamera* cam = PlaceOn();
  // Several cameras listening: the answer is the first in the world's walk, and a reorder moves
  // it without telling anyone, so such an anchor keeps asking every frame.
  if (camera_.byOrder) return;
  // The anchors of a still screen were a tenth of a lobby frame even when each only checked that
  // nothing it reads had changed: now whatever could change it wakes it instead.
  WakeOnViewChange(*this);
  transform()->WakeOnMove(*this);
  if (cam) cam->transform()->WakeOnMove(*this);
  RestUpdate();
}

void UIAnchor::SetSide(AnchorSide side) {
  side_ = side;
  WakeUpdate();
}

void UIAnchor::SetRelativeOffset(Vector2 offset) {
  relativeOffset_ = offset;
  WakeUpdate();
}

void UIAnchor::SetPixelOffset(Vector2 offset) {
  pixelOffset_ = offset;
  WakeUpdate();
}

void UIAnchor::SetRunOnlyOnce(bool once) {
  runOnlyOnce_ = once;
  WakeUpdate();
}

const UICamera* UIAnchor::PlaceOn() {
  const UICamera* cam = UICamera::FindFor(*sceneObject(), camera_);
  if (!cam) return nullptr;
  // The anchors of a still screen were a tenth of a lobby frame: nothing they read moved, so they
  // would land where they are.
  const Placed now = Inputs(*cam);
  if (placed_.stamp != 0 && Same(now, placed_) && Still(*cam)) return cam;
  const Vector2 v = SidePoint(side_) + relativeOffset_;
  const Vector3 world = cam->ScreenToWorld({v.x * static_cast<float>(Screen::width()),
                                            v.y * static_cast<float>(Screen::height())});
  Transform* t = transform();
  Vector3 local = t->parent() ? t->parent()->InverseTransformPoint(world) : world;
  local.x = std::round(local.x + pixelOffset_.x);
  local.y = std::round(local.y + pixelOffset_.y);
  local.z = t->localPosition().z;
  t->SetLocalPosition(local);
  placed_ = now;
  placed_.stamp = Transform::LatestStamp();
  Keep(*cam);
  return cam;
}

// Both chains kept, so that a move on either counts as a forgotten one.
void UIAnchor::Keep(const UICamera& cam) {
  transform()->ChainStamp();
  cam.transform()->ChainStamp();
  placed_.forgotten = Transform::ChainsForgotten();
}

void UIAnchor::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  static constexpr std::pair<const char*, AnchorSide> kSides[] = {
      {"BottomLeft", AnchorSide::BottomLeft}, {"Left", AnchorSide::Left}, {"TopLeft", AnchorSide::TopLeft},
      {"Top", AnchorSide::Top}, {"TopRight", AnchorSide::TopRight}, {"Right", AnchorSide::Right},
      {"BottomRight", AnchorSide::BottomRight}, {"Bottom", AnchorSide::Bottom}, {"Center", AnchorSide::Center}};
  const std::string s = props.value("side", std::string());
  for (const auto& [n, v] : kSides) {
    if (s == n) side_ = v;
  }
  relativeOffset_ = ReadVector2(props, "relativeOffset", relativeOffset_);
  pixelOffset_ = ReadVector2(props, "pixelOffset", pixelOffset_);
  runOnlyOnce_ = props.value("runOnlyOnce", runOnlyOnce_);
}

void UIStretch::Apply() {
  Widget* w = sceneObject()->GetComponent<Widget>();
  const UIRoot* root = UIRoot::FindFor(*this);
  if (!w || !root || style == StretchStyle::None) return;
  const Vector2 screen = root->virtualSize();
  const int sw = static_cast<int>(std::lround(screen.x * relativeSize.x - borderPadding.x));
  const int sh = static_cast<int>(std::lround(screen.y * relativeSize.y - borderPadding.y));
  switch (style) {
    case StretchStyle::Horizontal: w->SetWidth(sw); break;
    case StretchStyle::Vertical: w->SetHeight(sh); break;
    case StretchStyle::Both: w->SetDimensions(sw, sh); break;
    case StretchStyle::BasedOnHeight:
      w->SetDimensions(static_cast<int>(std::lround(screen.y * relativeSize.x - borderPadding.x)), sh);
      break;
    case StretchStyle::None: break;
  }
}

void UIStretch::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  const std::string s = props.value("style", std::string());
  if (s == "None") style = StretchStyle::None;
  if (s == "Horizontal") style = StretchStyle::Horizontal;
  if (s == "Vertical") style = StretchStyle::Vertical;
  if (s == "Both") style = StretchStyle::Both;
  if (s == "BasedOnHeight") style = StretchStyle::BasedOnHeight;
  relativeSize = ReadVector2(props, "relativeSize", relativeSize);
  borderPadding = ReadVector2(props, "borderPadding", borderPadding);
}

}  // namespace hm
