/*
 * Shows bullet-hole decals and hands out a scene's hole markers. ShowMeAuto asks the effect pool
 * for a decal, while ShowMe sets up the decal it is called on: position, shot sound, timed
 * removal, a random turn and tweens that finish with it. A component with autoShow set takes the
 * ShowMeAuto path from OnEnable, after a wait. Separately, HoleManager::Init sorts the markers
 * below it into two lists, and the getters pick from those at random.
 */
#include "game/world/HoleBulletEff.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Sprite.h"
#include "game/world/SoundManager.h"
#include "game/shell/HSystem.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {
namespace {

constexpr float kTwoPi = 6.2831855f;

HHole* PickOne(const std::vector<hm::Ref<HHole>>& holes) {
  if (holes.empty()) {
    hm::LogWarning("HoleManager: no hole of that type in the scene");
    return nullptr;
  }
  // Without an HSystem the first hole is taken instead of a random one.
  HSystem* system = HSystem::instance();
  const int32_t at = system ? system->random.Next(static_cast<int32_t>(holes.size())) : 0;
  return holes[static_cast<std::size_t>(at)].Get();
}

}  // namespace

void HoleBulletEff::ShowMe(hm::Vector3 position, float r, float destroyTime) {
  hm::Random& random = hm::Random::Engine();
  const float theta = random.Range(0.0f, kTwoPi);
  // The spot lies on the circle of radius r, not inside it: theta 0 gives (x, y + r). The depth is
  // shifted by -2.3 whatever the angle.
  transform()->SetPosition({position.x + std::sin(theta) * r, position.y + std::cos(theta) * r, position.z - 2.3f});
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->PlayAudio2D(kShotSound);
  if (EffectPoolManager* pool = EffectPoolManager::Existing()) {
    pool->DeSpawnEffByTime(transform(), destroyTime);
  } else if (hm::World* world = hm::World::Current()) {
    world->Destroy(sceneObject(), destroyTime);
  }
  if (hm::UISprite* sprite = hole1.Get()) {
    sprite->MakePixelPerfect();
    sprite->transform()->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(random.Range(0, 360))});
  }
  for (hm::PropertyTween* tween : sceneObject()->GetComponentsInChildren<hm::PropertyTween>(true)) {
    // A tween of 0.2 seconds on a decal living 0.5 waits 0.3, so both end together.
    tween->delay = destroyTime - tween->duration;
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void HoleBulletEff::ShowMeAuto(hm::Vector3 position, float r, float destroyTime) {
  EffectPoolManager* pool = EffectPoolManager::Existing();
  hm::SceneObject* decal = pool ? pool->ShowHoldBullet(position, r, destroyTime, 0.0f) : nullptr;
  if (!decal || !decal->GetComponent<HoleBulletEff>()) hm::LogWarning(std::string("HoleBulletEff: no decal from ") + kPath);
}

void HoleBulletEff::ReAddParent() {
  if (EffectPoolManager* pool = EffectPoolManager::Existing()) transform()->SetParent(pool->transform());
}

void HoleBulletEff::OnEnable() {
  if (!autoShow) return;
  // The values travel as parameters because the lambda object is gone when the routine resumes;
  // the Ref tells whether the component still exists by then.
  StartRoutine([](hm::Ref<HoleBulletEff> self, float wait) -> hm::Routine {
    co_await hm::WaitSeconds{wait};
    if (self) ShowMeAuto(self->transform()->position(), self->radius, self->alive);
  }(hm::Ref<HoleBulletEff>(this), delay));
}

void HoleBulletEff::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "hole1", ctx, hole1);
  autoShow = props.value("autoShow", autoShow);
  delay = props.value("delay", delay);
  alive = props.value("alive", alive);
  radius = props.value("radius", radius);
}

void HHole::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  const int32_t type = props.value("holeType", 0);
  // A number outside 0 to 2 leaves the type as it was.
  if (type >= 0 && type <= 2) holeType = static_cast<HoleType>(type);
}

void HoleManager::Init() {
  // Emptied first so that a second Init does not list holes twice.
  holesDown.clear();
  holesUp.clear();
  for (HHole* hole : sceneObject()->GetComponentsInChildren<HHole>(true)) {
    if (hole->holeType == HoleType::Up) holesUp.emplace_back(hole);
    if (hole->holeType == HoleType::Down) holesDown.emplace_back(hole);
  }
}

HHole* HoleManager::getHoleUp() const { return PickOne(holesUp); }
HHole* HoleManager::getHoleDown() const { return PickOne(holesDown); }

}  // namespace VIrizuzu
