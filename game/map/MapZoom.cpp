/*
 * Turns touches, drags and the mouse wheel into a zoom and a centre for the world map, then
 * applies them as a scale and an offset on the map's content. PinchZoom decides the zoom within
 * limits computed from the screen size and passes it through ControlMap2D::ZoomMe to MapView,
 * whose Apply writes the transform. Drags reach MapView directly through its press and drag
 * messages. Both gestures are held back while an NPC tutorial runs.
 */
#include "game/map/MapZoom.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Root.h"
#include "game/map/ControlMap2D.h"
#include "game/shell/screens/ShellServices.h"
#include "game/tutorial/HTutorialManager.h"

namespace VIrizuzu {

namespace {

// The map's picture stands for 1445 x 932 map units; the view shows 600 units of height per unit
// of zoom.
constexpr float kMapWidth = 1445.0f;
constexpr float kMapHeight = 932.0f;
constexpr float kViewHeight = 600.0f;

bool NpcTutorialRuns() {
  const ShellServices& shell = ShellServices::Current();
  return shell.IsTutorialPlay() || shell.IsActiveTutorial2() || HTutorialManager::isActiveTutorial3;
}

bool Within(const hm::SceneObject* object, const hm::SceneObject& root) {
  // The root itself counts as inside; a null object counts as outside.
  for (const hm::Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    if (t == root.transform()) return true;
  }
  return false;
}

}  // namespace

ZoomLimits ZoomLimits::ForScreen(int width, int height) {
  // A size of zero or less counts as one pixel, which keeps the divisions below defined.
  const float w = static_cast<float>(std::max(width, 1));
  const float h = static_cast<float>(std::max(height, 1));
  ZoomLimits limits;
  // The zoom at which the view is as wide as the map. For 1280 x 720 it is 1.2 * 1445 / 1280,
  // about 1.355.
  limits.maxSuperZoom = h / kViewHeight * kMapWidth / w;
  // The screen height cancels out, so this cap is 932 / 600, about 1.553, on all screens. At 1024
  // x 768 the width alone would allow 1.806, and the cap wins.
  const float wholeHeight = h / kViewHeight * kMapHeight / h;
  if (limits.maxSuperZoom > wholeHeight) limits.maxSuperZoom = wholeHeight;
  // The start lies above maxZoom, so with no touch and no tutorial the first updates spring the
  // map in to its comfortable range.
  limits.start = limits.maxSuperZoom;
  limits.maxZoom = limits.maxSuperZoom * 90.0f / 100.0f;
  limits.minZoom = 0.8f;
  limits.minSuperZoom = 0.76f;
  return limits;
}

// ---- the view ----

void MapView::SetZoom(float zoom) {
  // ContentScale() divides by the zoom, so zero, negative, infinite and NaN values are refused and
  // the last zoom stays.
  if (!std::isfinite(zoom) || zoom <= 0.0f) return;
  zoom_ = zoom;
  Apply();
}

void MapView::SetPosition(hm::Vector2 position) {
  position_ = position;
  Apply();
}

void MapView::Apply() {
  // The position is kept in unscaled content pixels, so the same limits hold whatever the zoom.
  position_.x = std::clamp(position_.x, -extent.x, extent.x);
  position_.y = std::clamp(position_.y, -extent.y, extent.y);
  const float s = ContentScale();
  hm::Transform* t = transform();
  t->SetLocalScale({s, s, 1.0f});
  // The content moves against the view's centre, multiplied by the scale: a centre x of 100 at
  // scale 1.5 puts the content at -150. The depth is left as it was.
  t->SetLocalPosition({-position_.x * s, -position_.y * s, t->localPosition().z});
}

float MapView::VirtualPerScreenPixel() const {
  // Without a UI root, one screen pixel counts as one virtual pixel.
  const hm::UIRoot* root = hm::UIRoot::FindFor(*this);
  return root ? root->pixelSizeAdjustment() : 1.0f;
}

void MapView::BeginDrag(hm::Vector2 screen) {
  pressView_ = position_;
  pressPointer_ = screen;
  anchored_ = true;
}

void MapView::Drag(hm::Vector2 screen) {
  if (hm::Input::touchCount() > 1 || NpcTutorialRuns()) {
    // Kept, the old anchor would make the map jump by as far as the pointer had moved in the
    // meantime.
    anchored_ = false;
    return;
  }
  if (!anchored_) {
    BeginDrag(screen);
    return;
  }
  // Screen pixels are turned into content pixels: with a root factor of 1 and a scale of 2, a
  // finger moved 100 pixels left shifts the view 50 to the right. Working from the press point,
  // not from the last step, keeps rounding and clamping from adding up.
  SetPosition(pressView_ + (pressPointer_ - screen) * (VirtualPerScreenPixel() / ContentScale()));
}

MapView* MapView::For(const hm::Component& c) {
  if (MapView* own = c.sceneObject()->GetComponentInParent<MapView>(true)) return own;
  ControlMap2D* map = ControlMap2D::Existing();
  return map ? map->sceneObject()->GetComponentInChildren<MapView>(true) : nullptr;
}

void MapView::OnPress(bool pressed) {
  const hm::UICamera::TouchState* touch = hm::UICamera::currentTouch();
  if (pressed && touch) BeginDrag(touch->position);
}

void MapView::OnDrag(hm::Vector2 /*delta*/) {
  if (const hm::UICamera::TouchState* touch = hm::UICamera::currentTouch()) Drag(touch->position);
}

void MapView::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // A missing or malformed extent leaves the default. Negative sizes are made positive because
  // std::clamp needs its lower bound no higher than its upper one.
  if (const auto it = props.find("extent"); it != props.end() && it->is_array() && it->size() == 2 &&
                                            (*it)[0].is_number() && (*it)[1].is_number()) {
    extent = {std::abs((*it)[0].get<float>()), std::abs((*it)[1].get<float>())};
  }
}

void MapView::Register() {
  hm::ComponentRegistry::Register<MapView>("MapView");
  hm::Messages<MapView>::On("OnPress", &MapView::OnPress);
  hm::Messages<MapView>::On("OnDrag", &MapView::OnDrag);
}

// ---- the map's zoom ----

void ControlMap2D::ZoomMe(float zoom) {
  // The view is searched for on first use and then kept in the reference.
  if (!viewPortCamera) viewPortCamera = sceneObject()->GetComponentInChildren<MapView>(true);
  if (MapView* view = viewPortCamera.Get()) view->SetZoom(zoom);
}

// ---- pinch ----

void PinchZoom::Start() {
  // The limits are computed once here and do not follow a later change of the screen size.
  const ZoomLimits limits = ZoomLimits::ForScreen(hm::Screen::width(), hm::Screen::height());
  maxSuperZoom = limits.maxSuperZoom;
  zoomFactor = limits.start;
  maxZoom = limits.maxZoom;
  minZoom = limits.minZoom;
  minSuperZoom = limits.minSuperZoom;
  if (!bigmap) bigmap = sceneObject()->GetComponentInParent<ControlMap2D>(true);
  if (ControlMap2D* map = bigmap.Get()) map->ZoomMe(zoomFactor);
}

void PinchZoom::Update() {
  const std::vector<hm::Touch>& touches = hm::Input::touches();
  const float wheel = hm::Input::scrollDelta();
  // A still frame at a comfortable zoom has nothing to do, tutorial or not; the tutorial's chain of
  // services is asked only when there is.
  if (touches.empty() && wheel == 0.0f && zoomFactor <= maxZoom && zoomFactor >= minZoom) return;
  if (NpcTutorialRuns()) return;
  if (!touches.empty()) {
    // The order matters: touch 0 only stores its positions, and touch 1 completes the pair from
    // which Zoom takes its ratio.
    for (int i = 0; i < static_cast<int>(touches.size()); ++i) {
      currTouch = i;
      const hm::TouchPhase phase = touches[static_cast<std::size_t>(i)].phase;
      if (phase == hm::TouchPhase::Moved || phase == hm::TouchPhase::Stationary) Zoom(touches);
    }
    // While a finger is down the wheel and the spring-back are skipped, so the zoom settles only
    // after the touches end.
    return;
  }
  // The wheel only over the map, not over a screen opened on it.
  if (wheel != 0.0f && Within(hm::UICamera::hoveredObject(), *sceneObject())) {
    TryZoom(zoomFactor - wheel * kWheelStep);
  }
  SpringBack();
}

void PinchZoom::SpringBack() {
  // Called frame after frame while the zoom is out of range; without the IsActive test a new tween
  // would start each time.
  if (zoomFactor > maxZoom && !tweenerMax.IsActive()) tweenerMax = TweenTo(maxZoom);
  if (zoomFactor < minZoom && !tweenerMin.IsActive()) tweenerMin = TweenTo(minZoom);
}

void PinchZoom::Zoom(const std::vector<hm::Touch>& touches) {
  if (NpcTutorialRuns()) return;
  const auto at = static_cast<std::size_t>(currTouch);
  if (currTouch == 0 && at < touches.size()) {
    currTouch1 = touches[at].position;
    // The position less this frame's movement is where the finger was before, which gives the
    // earlier distance.
    lastTouch1 = currTouch1 - touches[at].deltaPosition;
  } else if (currTouch == 1 && at < touches.size()) {
    currTouch2 = touches[at].position;
    lastTouch2 = currTouch2 - touches[at].deltaPosition;
  }
  // The first finger alone zeroes both distances, and the check below then leaves without zooming.
  if (currTouch < 1) {
    currDist = 0.0f;
    lastDist = 0.0f;
  } else {
    currDist = hm::Vector2::Distance(currTouch1, currTouch2);
    lastDist = hm::Vector2::Distance(lastTouch1, lastTouch2);
  }
  // Fingers less than a pixel apart give no ratio to zoom by.
  if (!std::isfinite(lastDist) || static_cast<long long>(lastDist) == 0) return;
  // Fingers spreading from 200 to 220 pixels lower the zoom by 0.1, which enlarges the map;
  // closing from 200 to 180 raises it by 0.1.
  TryZoom(zoomFactor - (currDist / lastDist - 1.0f));
}

bool PinchZoom::TryZoom(float candidate) {
  // The test is written as a negation so that a NaN candidate is refused as well.
  if (!(candidate > minSuperZoom && candidate < maxSuperZoom)) return false;
  zoomFactor = candidate;
  // The fingers win over a spring-back under way: it stops where the zoom now is.
  tweenerMin.Kill();
  tweenerMax.Kill();
  UpdateZoomTween();
  return true;
}

void PinchZoom::ZoomAfterTutorial() {
  // An earlier tween to this end is stopped first, so that two of them do not write zoomFactor at
  // once.
  tweenerMax.Kill();
  tweenerMax = TweenTo(maxZoom);
}

void PinchZoom::AfterTutorial() {
  ControlMap2D* map = ControlMap2D::Existing();
  if (PinchZoom* zoom = map ? map->sceneObject()->GetComponentInChildren<PinchZoom>(true) : nullptr) {
    zoom->ZoomAfterTutorial();
  }
}

hm::Tween PinchZoom::TweenTo(float end) {
  // The tween writes zoomFactor directly; sent through TryZoom, its first accepted step would kill
  // the tween itself.
  return hm::Tweens::To([this] { return zoomFactor; },
                        [this](float v) {
                          zoomFactor = v;
                          UpdateZoomTween();
                        },
                        end, kSpringSeconds)
      .SetEase(hm::Ease::Linear)
      .SetTarget(this);
}

void PinchZoom::UpdateZoomTween() {
  if (ControlMap2D* map = bigmap.Get()) map->ZoomMe(zoomFactor);
}

void PinchZoom::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "bigmap", ctx, bigmap);
}

void PinchZoom::Register() { hm::ComponentRegistry::Register<PinchZoom>("PinchZoom"); }

}  // namespace VIrizuzu
