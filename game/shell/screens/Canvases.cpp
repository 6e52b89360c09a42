/*
 * Places and scales two kinds of canvas in LateUpdate, both from the main camera. The screen
 * canvas is set at a fixed distance in front of the camera and scaled to fill its view while a
 * device name is reported. The world canvas stays where it is, turns with the camera and grows
 * with its depth.
 */
#include "game/shell/screens/Canvases.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace VIrizuzu {

HM_REGISTER_COMPONENT(ScreenSpaceCanvas)
HM_REGISTER_COMPONENT(WorldSpaceCanvas)

float ScreenSpaceCanvas::ScaleFactor(float width, float height, hm::Vector2 reference, float match) {
  const float m = std::clamp(match, 0.0f, 1.0f);
  const float logW = std::log2(width / reference.x);
  const float logH = std::log2(height / reference.y);
  // For 2560x720 against 1280x720 the logs are 1 and 0: match 0 gives 2, match 1 gives 1, and 0.5
  // gives about 1.41.
  return std::pow(logBase, logW + (logH - logW) * m);
}

void ScreenSpaceCanvas::LateUpdate() {
  const bool vr = LoadedDeviceName()[0] != '\0';
  if (vr != _vr) {
    _vr = vr;
    if (!vr) _scaleX = _scaleY = _width = _height = -1;
  }
  if (_vr) FollowCamera();
}

void ScreenSpaceCanvas::FollowCamera() {
  const hm::Camera* camera = hm::Camera::main();
  if (!camera) return;
  const hm::Transform* eye = camera->transform();
  transform()->SetPositionAndRotation(eye->position() + eye->forward() * distance, eye->rotation());
  const auto w = static_cast<float>(hm::Screen::width());
  const auto h = static_cast<float>(hm::Screen::height());
  if (w <= 0 || h <= 0) return;
  const float s = ScaleFactor(w, h, referenceResolution, matchWidthOrHeight);
  _width = w / s;
  _height = h / s;
  // Height of the view at that distance: 90 degrees at distance 1 gives 2. On a 1920x1080 screen
  // with s = 1.5, _height is 720 and sy is 2 / 1080 * 1.5, so 720 canvas units cover those 2.
  const float span = 2.0f * distance * std::tan(camera->fieldOfView * 0.5f * 3.14159265f / 180.0f);
  const float sx = camera->aspect() * span / w * s;
  const float sy = span / h * s;
  if (sx != _scaleX || sy != _scaleY) {
    _scaleX = sx;
    _scaleY = sy;
    transform()->SetLocalScale({sx, sy, 1});
  }
  _scaleFactor = s;
}

void ScreenSpaceCanvas::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  matchWidthOrHeight = props.value("matchWidthOrHeight", matchWidthOrHeight);
  distance = props.value("distance", distance);
}

void WorldSpaceCanvas::LateUpdate() {
  const hm::Camera* camera = hm::Camera::main();
  if (!camera) return;
  const hm::Transform* eye = camera->transform();
  transform()->SetRotation(eye->rotation());
  const hm::Vector3 offset = transform()->position() - eye->position();
  const hm::Vector3 forward = eye->forward();
  // Depth along the view direction, not straight-line distance. With scale 0.5, depth 4 gives a
  // size of 2 and depth 8 gives 4, which looks the same on screen.
  const float along = offset.x * forward.x + offset.y * forward.y + offset.z * forward.z;
  const float s = scale * along;
  transform()->SetLocalScale({s, s, s});
}

void WorldSpaceCanvas::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  scale = props.value("scale", scale);
}

}  // namespace VIrizuzu
