#pragma once
// The world map's view and its pinch zoom. The map has no camera of its own: its content root moves
// and scales under the fixed UI camera as a camera over it would. The zoom is the view's full size
// (a larger value shows more of the map); one finger drags the view, two fingers pinch the zoom
// within limits that follow the screen's proportions, and the zoom springs back into its
// comfortable range when the fingers are lifted. A mouse wheel stands in for the pinch on desktops.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"

namespace hm {
struct Touch;
}

namespace VIrizuzu {

class ControlMap2D;

// The zoom's comfortable (minZoom..maxZoom) and absolute (minSuperZoom..maxSuperZoom) limits, and
// the zoom the map starts at.
struct ZoomLimits {
  float start = 1.0f;
  float minSuperZoom = 1.0f, minZoom = 1.0f, maxZoom = 1.0f, maxSuperZoom = 1.0f;
  // The map shows its whole width at the largest zoom, but never more than its whole height.
  static ZoomLimits ForScreen(int width, int height);
};

// On the map's content root, which also takes the drags that start on the map's background.
class MapView : public hm::Component {
 public:
  // The rest zoom of a 1280 x 720 screen: there the content shows at its laid-out size.
  static constexpr float kLayoutZoom = 0.9f * 720.0f / 600.0f * 1445.0f / 1280.0f;

  // The view's centre stays over this half-size of the content (layout pixels), so the map
  // cannot be dragged out of sight.
  hm::Vector2 extent{640.0f, 360.0f};

  float zoom() const { return zoom_; }
  hm::Vector2 position() const { return position_; }
  float ContentScale() const { return kLayoutZoom / zoom_; }
  void SetZoom(float zoom);
  void SetPosition(hm::Vector2 position);

  // A press that may become a drag: the view's and the pointer's positions (screen pixels).
  void BeginDrag(hm::Vector2 screen);
  // The content point that was under the pointer at the press stays under it. Ignored while
  // more than one finger touches or an NPC tutorial runs; the next accepted step starts afresh.
  void Drag(hm::Vector2 screen);

  // The view that holds `c`'s object, or the live world map's.
  static MapView* For(const hm::Component& c);

  void OnPress(bool pressed);
  void OnDrag(hm::Vector2 delta);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void Apply();
  float VirtualPerScreenPixel() const;
  float zoom_ = kLayoutZoom;
  hm::Vector2 position_;
  hm::Vector2 pressView_, pressPointer_;
  bool anchored_ = false;
};

class PinchZoom : public hm::Component {
 public:
  static constexpr float kSpringSeconds = 0.25f;
  // Zoom change per wheel notch.
  static constexpr float kWheelStep = 0.05f;

  hm::Ref<ControlMap2D> bigmap;
  // The touch being handled this frame.
  static inline int currTouch = 0;
  hm::Vector2 currTouch1, lastTouch1, currTouch2, lastTouch2;
  float currDist = 0.0f, lastDist = 0.0f;
  float zoomFactor = 0.7092199f;
  float minZoom = 1.0f, minSuperZoom = 1.0f, maxZoom = 1.0f, maxSuperZoom = 1.0f;
  hm::Tween tweenerMin, tweenerMax;

  // Back to the comfortable largest zoom once a tutorial has ended.
  void ZoomAfterTutorial();
  // The live world map's zoom, when there is one.
  static void AfterTutorial();

  void Zoom(const std::vector<hm::Touch>& touches);
  // A candidate strictly inside the absolute limits becomes the zoom; any other changes nothing.
  bool TryZoom(float candidate);

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void SpringBack();
  hm::Tween TweenTo(float end);
  void UpdateZoomTween();
};

}  // namespace VIrizuzu
