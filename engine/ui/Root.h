#pragma once
// The top of a UI tree. It scales its object so that one local unit is one virtual pixel under a
// UICamera with orthographic size 1: the screen is `activeHeight()` virtual pixels high whatever its
// real height, and as wide as its aspect ratio makes it.
//   FixedSize            activeHeight = manualHeight on every screen (layouts scale with the screen)
//   PixelPerfect         activeHeight = the screen height, kept within minimumHeight..maximumHeight
//   FixedSizeOnMobiles   FixedSize here (no desktop-only rule in this game)
// UIAnchor and UIStretch place and size objects against the screen's edges and centre, so screens
// with other ratios than the layout's still line up.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"
#include "engine/ui/Camera.h"

namespace hm {


enum class Scaling { PixelPerfect, FixedSize, FixedSizeOnMobiles };

class UIRoot : public Component {
 public:
  Scaling scalingStyle = Scaling::FixedSize;
  int manualHeight = 720;
  int minimumHeight = 320;
  int maximumHeight = 1536;

  // Screen metrics (Screen.h); screenRatio = width / height.
  static int screenWidth();
  static int screenHeight();
  static float screenRatio();

  int activeHeight() const;
  // Virtual pixels per screen pixel.
  float pixelSizeAdjustment() const;
  // The screen in virtual pixels.
  Vector2 virtualSize() const;

  // The root at or above `object`'s transform; null when there is none.
  static UIRoot* FindFor(const Component& c);

  // Sets the object's scale (2 / activeHeight); runs every frame and when the object wakes.
  void ApplyScale();
  void Awake() override { ApplyScale(); }
  void Update() override { ApplyScale(); }
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
};

enum class AnchorSide { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

// Keeps its object at a point of the screen: the side, moved by relativeOffset (fractions of the
// screen) and then by pixelOffset (virtual pixels in the parent's space). Placed again when
// something it reads changed (the camera, the screen, a transform on its own or the camera's chain,
// its settings); in between it sleeps out of the frame loop, woken by any such change.
class UIAnchor : public Component {
 public:
  AnchorSide side() const { return side_; }
  Vector2 relativeOffset() const { return relativeOffset_; }
  Vector2 pixelOffset() const { return pixelOffset_; }
  bool runOnlyOnce() const { return runOnlyOnce_; }
  // Each wakes the anchor, so that its next turn in the frame places it.
  void SetSide(AnchorSide side);
  void SetRelativeOffset(Vector2 offset);
  void SetPixelOffset(Vector2 offset);
  void SetRunOnlyOnce(bool once);

  void Place();
  void Start() override { Place(); }
  void Update() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  AnchorSide side_ = AnchorSide::Center;
  Vector2 relativeOffset_;
  Vector2 pixelOffset_;
  bool runOnlyOnce_ = false;

  // What the last placement read; a placement from the same would put the object where it is.
  struct Placed {
    const UICamera* camera = nullptr;
    float orthographicSize = 0.0f;
    int screenWidth = 0, screenHeight = 0;
    AnchorSide side = AnchorSide::Center;
    Vector2 relativeOffset, pixelOffset;
    std::uint64_t stamp = 0;  // Transform::LatestStamp() once placed; not an input
    std::uint64_t forgotten = 0;  // Transform::ChainsForgotten() with both chains kept; not an input
  };
  // Place, answering the camera it placed on (null when none).
  const UICamera* PlaceOn();
  Placed Inputs(const UICamera& cam) const;
  static bool Same(const Placed& a, const Placed& b);
  bool Still(const UICamera& cam);
  void Keep(const UICamera& cam);
  // The last placement is its anchor's own: a copy (another object, perhaps under another parent)
  // places itself afresh.
  struct Placement : Placed {
    Placement() = default;
    Placement(const Placement&) : Placed() {}
    Placement& operator=(const Placement&) {
      static_cast<Placed&>(*this) = Placed{};
      return *this;
    }
    Placement& operator=(const Placed& p) {
      static_cast<Placed&>(*this) = p;
      return *this;
    }
  };
  Placement placed_;
  UICamera::HeldAnswer camera_;
};

enum class StretchStyle { None, Horizontal, Vertical, Both, BasedOnHeight };

// Sizes the widget on its object to a part of the screen (virtual pixels), every frame.
class UIStretch : public Component {
 public:
  StretchStyle style = StretchStyle::Both;
  Vector2 relativeSize{1, 1};
  Vector2 borderPadding;  // virtual pixels taken off each dimension

  void Apply();
  void Start() override { Apply(); }
  void Update() override { Apply(); }
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
};

}  // namespace hm
