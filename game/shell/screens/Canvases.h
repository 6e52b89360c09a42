#pragma once
// Canvases for a head-mounted display: a screen canvas that moves in front of the camera while a
// display device is loaded, and a world canvas that keeps its apparent size as the camera moves.
#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace VIrizuzu {

class ScreenSpaceCanvas : public hm::Component {
 public:
  static constexpr float logBase = 2.0f;
  float matchWidthOrHeight = 0.0f;
  float distance = 1.0f;
  hm::Vector2 referenceResolution{1280, 720};
  float _scaleX = -1, _scaleY = -1, _width = -1, _height = -1;
  bool _vr = false;
  float _scaleFactor = 1.0f;

  // The display device the platform reports loaded; empty when none (always on a desktop).
  static const char* LoadedDeviceName() { return ""; }
  // 2 ^ lerp(log2(W / reference width), log2(H / reference height), m), m clamped to 0..1.
  static float ScaleFactor(float width, float height, hm::Vector2 reference, float match);

  void LateUpdate() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void FollowCamera();
};

class WorldSpaceCanvas : public hm::Component {
 public:
  float scale = 1.0f;

  void LateUpdate() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

}  // namespace VIrizuzu
