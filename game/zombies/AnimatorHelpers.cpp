/*
 * Fills the animator event layers' id-to-name maps from parallel lists, moves an object up and
 * down along a sine wave, and registers both components under the names used to look them up.
 */
#include "game/zombies/AnimatorHelpers.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace VIrizuzu {
namespace {

// Pairs entries by index up to the shorter list; for a repeated key the first name stays. Both
// lists end up empty and the map is cleared first, so a second call without refilled lists leaves
// it empty.
void ZipInto(std::vector<int32_t>& keys, std::vector<std::string>& names,
             std::unordered_map<int32_t, std::string>& out) {
  out.clear();
  const size_t n = std::min(keys.size(), names.size());
  for (size_t i = 0; i < n; ++i) out.try_emplace(keys[i], std::move(names[i]));
  keys = {};
  names = {};
}

float FloatProperty(const nlohmann::json& props, const char* name, float fallback) {
  const auto it = props.find(name);
  return it != props.end() && it->is_number() ? it->get<float>() : fallback;
}

}  // namespace

void AnimatorEventLayer::MakeDictionaries() {
  ZipInto(_stateKeys, _stateNames, stateNames);
  ZipInto(_transitionKeys, _transitionNames, transitionNames);
}

void YAnimator::Start() { normalPosition = transform()->position(); }

void YAnimator::Update() {
  passedTime += hm::Time::deltaTime() * speed;
  // Offsets from the position stored in Start, not the current one, so the motion never drifts.
  // With speed 2 a full cycle takes about 3.14 seconds.
  transform()->SetPosition(normalPosition + hm::Vector3::Up() * (yOffset * std::sin(passedTime)));
}

void YAnimator::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  if (!props.is_object()) return;
  speed = FloatProperty(props, "speed", speed);
  yOffset = FloatProperty(props, "yOffset", yOffset);
}

void RegisterZombieAnimationComponents() {
  hm::ComponentRegistry::Register<AnimatorEvents>("AnimatorEvents");
  hm::ComponentRegistry::Register<YAnimator>("YAnimator");
}

}  // namespace VIrizuzu
