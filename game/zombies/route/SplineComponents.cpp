/*
 * Runs three spline helpers that share nothing but the idea of a curve. The outline turns its size
 * into four corners, moves the spline's nodes onto them, hands points to the line renderer and
 * then scrolls the line's texture frame by frame. The chain gathers its pieces once at start and
 * lays them along the curve again on every update. The flying object adds up time and turns it
 * into two curve parameters, one for where it is and one for where it looks.
 */
#include "game/zombies/route/SplineComponents.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Spline.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace VIrizuzu {
namespace {

constexpr const char* kMainTexture = "_MainTex";

}  // namespace

// ---- outline ----

std::vector<float> SplineRenderer::LineParameters(int32_t step) {
  // Parameters are i / step, so 1 is never among them: step 8 gives 0, 0.125 and so on up to
  // 0.875. Step 4 and steps below 1 give an empty list.
  std::vector<float> params;
  if (step == 4 || step < 1) return params;
  for (int32_t i = 0; i < step; ++i) params.push_back(static_cast<float>(i) / static_cast<float>(step));
  return params;
}

void SplineRenderer::Start() {
  // Only references still unset are looked up, so a spline set through the properties is kept.
  if (!spline) spline = sceneObject()->GetComponent<hm::Spline>();
  if (!line) line = sceneObject()->GetComponent<hm::LineRenderer>();
  if (line) material = line->material();
  Init();
}

void SplineRenderer::Reset() { Init(); }

void SplineRenderer::Reset(const hm::Vector3& newSize) {
  size = newSize;
  Init();
}

void SplineRenderer::Init() {
  const float x = size.x, y = size.y, z = size.z;
  // x and z are halved around the centre while y is used whole: size (2, 1, 4) gives (-1, 1, 2),
  // (1, 1, 2), (1, 1, -2) and (-1, 1, -2).
  cachePos = {hm::Vector3{-x / 2, y, z / 2}, hm::Vector3{x / 2, y, z / 2}, hm::Vector3{x / 2, y, -z / 2},
              hm::Vector3{-x / 2, y, -z / 2}};
  hm::Spline* curve = spline.Get();
  if (curve) {
    const std::vector<hm::Transform*> nodes = curve->SplineNodes();
    // Stops at the shorter of the two lists, so nodes beyond the fourth stay where they are.
    // UpdateSpline has to follow the moves, because the points below are sampled from the curve.
    for (std::size_t i = 0; i < nodes.size() && i < cachePos.size(); ++i) nodes[i]->SetPosition(cachePos[i]);
    curve->UpdateSpline();
  }
  hm::LineRenderer* ribbon = line.Get();
  if (!ribbon) return;
  std::vector<hm::Vector3> points;
  // Step 4 takes the corners directly and needs no spline. With another step and no spline the
  // line receives an empty list.
  if (step == 4) {
    points.assign(cachePos.begin(), cachePos.end());
  } else if (curve) {
    for (const float t : LineParameters(step)) points.push_back(curve->GetPositionOnSpline(t));
  }
  ribbon->SetPositions(std::move(points));
}

void SplineRenderer::Update() {
  if (Test) {
    Test = false;
    Init();
  }
  Animate(hm::Time::deltaTime());
}

void SplineRenderer::Animate(float deltaTime) {
  // A new speed restarts the cycle. Zeroing animCount also sends the linear branch through its
  // restart, the one place where duration is worked out again.
  if (speed != _speed) {
    _speed = speed;
    animCount = 0.0f;
  }
  if (line) line->SetWidth(width, width);
  if (material) material->SetTextureScale(kMainTexture, textureTiling);
  float offsetX = material ? material->GetTextureOffset(kMainTexture).x : 0.0f;
  // animCount is the curve parameter here. The direction turns on the frame after it has passed 0
  // or 1, so it may overshoot by one frame's step.
  if (animType == AnimType::Pingpong) {
    if (animCount <= 0.0f) changeAnim = 1;
    if (animCount >= 1.0f) changeAnim = -1;
    animCount += speed * deltaTime * static_cast<float>(changeAnim);
    offsetX = curve.Evaluate(animCount);
  } else if (animCount <= 0.0f) {
    // In linear mode animCount is the seconds left. Speed 2 gives a duration of 0.5; a following
    // frame of 0.1 s leaves 0.4 and reads the curve at 0.8.
    offsetX = 0.0f;
    duration = speed == 0.0f ? 1.0f : 1.0f / speed;
    animCount = duration;
  } else {
    animCount -= deltaTime;
    offsetX = curve.Evaluate(animCount / duration);
  }
  if (material) material->SetTextureOffset(kMainTexture, {offsetX, texOffset.y});
}

void SplineRenderer::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  if (const auto it = props.find("size"); it != props.end() && it->is_array() && it->size() == 3) {
    size = {it->at(0).get<float>(), it->at(1).get<float>(), it->at(2).get<float>()};
  }
  step = props.value("step", step);
  // Unlike the other properties, a missing animType does not keep the current value but sets
  // Linear.
  animType = props.value("animType", 0) == 1 ? AnimType::Pingpong : AnimType::Linear;
  if (const auto it = props.find("curve"); it != props.end()) {
    if (auto read = hm::AnimationCurve::FromJson(*it)) curve = *read;
  }
  width = props.value("width", width);
  speed = props.value("speed", speed);
  hm::ReadRef(props, "spline", ctx, spline);
}

// ---- chain ----

void SplineSkinner::Start() {
  if (!spline) spline = sceneObject()->GetComponent<hm::Spline>();
  trans.clear();
  for (hm::Transform* t : sceneObject()->GetComponentsInChildren<hm::Transform>(false)) {
    if (t->sceneObject()->name().rfind("P_", 0) == 0) trans.emplace_back(t);
  }
}

void SplineSkinner::Update() { Place(); }

void SplineSkinner::Place() {
  const hm::Spline* curve = spline.Get();
  if (!curve || trans.empty()) return;
  const std::size_t n = trans.size();
  for (std::size_t i = 0; i < n; ++i) {
    hm::Transform* t = trans[i].Get();
    if (!t) continue;
    // The last piece is pinned to 1, which also avoids dividing by zero when there is a single
    // piece. Five pieces sit at 0, 0.25, 0.5, 0.75 and 1; a piece that is gone leaves its place
    // empty.
    const float u = i + 1 == n ? 1.0f : static_cast<float>(i) / static_cast<float>(n - 1);
    t->SetPositionAndRotation(curve->GetPositionOnSpline(u), curve->GetOrientationOnSpline(u));
  }
}

// ---- flying camera ----

float SplineAnimatorCamera::Wrap(float value, hm::WrapMode mode) {
  switch (mode) {
    case hm::WrapMode::Default:
    // Works below zero too: 2.25 becomes 0.25 and -0.25 becomes 0.75, while exactly 1 returns to
    // 0.
    case hm::WrapMode::Loop: return value - std::floor(value);
    case hm::WrapMode::Once:
    case hm::WrapMode::ClampForever: return std::clamp(value, 0.0f, 1.0f);
    case hm::WrapMode::PingPong: {
      // Folds a period of 2 into a rise and a fall: 1.25 gives m = 1.25 and a result of 0.75, and
      // 2.5 gives m = 0.5 and a result of 0.5.
      const float m = value - 2.0f * std::floor(value / 2.0f);
      return 1.0f - std::fabs(m - 1.0f);
    }
  }
  return value;
}

void SplineAnimatorCamera::Awake() {
  if (!spline) spline = sceneObject()->GetComponent<hm::Spline>();
}

void SplineAnimatorCamera::Update() { Step(hm::Time::deltaTime()); }

void SplineAnimatorCamera::Step(float deltaTime) {
  // The time stays unwrapped and runs on even without a spline. At speed 0.5 the curve takes two
  // seconds.
  passedTime += deltaTime * speed;
  const hm::Spline* curve = spline.Get();
  if (!curve) return;
  transform()->SetPosition(curve->GetPositionOnSpline(Wrap(passedTime, wrapMode)) + hm::Vector3::Up());
  // The look-ahead point is wrapped on its own, so with Once it waits at the curve's end while the
  // object catches up.
  transform()->LookAt(curve->GetPositionOnSpline(Wrap(passedTime + targetOffSet, wrapMode)));
}

void SplineAnimatorCamera::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "spline", ctx, spline);
  speed = props.value("speed", speed);
  targetOffSet = props.value("targetOffSet", targetOffSet);
  if (const auto it = props.find("wrapMode"); it != props.end() && it->is_string()) {
    hm::WrapMode mode = wrapMode;
    // An unknown mode name leaves the current mode in place.
    if (hm::ParseWrapMode(it->get<std::string>(), mode)) wrapMode = mode;
  }
}

void RegisterSplineComponents() {
  hm::ComponentRegistry::Register<SplineRenderer>("SplineRenderer");
  hm::ComponentRegistry::Register<SplineSkinner>("SplineSkinner");
  hm::ComponentRegistry::Register<SplineAnimatorCamera>("SplineAnimatorCamera");
}

}  // namespace VIrizuzu
