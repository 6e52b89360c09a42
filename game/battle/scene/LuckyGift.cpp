/*
 * Launches gift boxes along the scene's routes and settles what happens when one is shot. The
 * manager keeps a timer by route index; when it runs out, a box is taken from the pool and given
 * its route, speed and full hit count. From then on the box moves itself, and on its end calls
 * back into the manager, which returns it to the pool and, if it was shot, grants its effect.
 * Nothing flies before the manager's Init has read the route table, since the timers are made
 * there. A slow-down box freezes both the timers and the flying boxes for timeStop seconds.
 */
#include "game/battle/scene/LuckyGift.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "game/world/EffectID.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/world/SoundManager.h"
#include "game/world/HRoute.h"
#include "game/world/SceneFx.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAssets.h"
#include "game/shell/HSystem.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {
namespace {

// Gives a value within alpha on either side of base: base 5 with alpha 1 lands between 4 and 6.
float Jitter(float base, float alpha) { return base + hm::Random::Engine().Range(-alpha, alpha); }


}  // namespace

// --- one box ---

void LuckyGiftController::Awake() {
  boxCollider = sceneObject()->GetComponent<hm::BoxCollider>();
  currentState = eState::None;
}

// Boxes are pooled, so this clears what the last flight left: progress, state and hits taken.
// CreateGift calls it for a launched box. The Idle state uses up one step, so the box first moves
// on its second.
void LuckyGiftController::Init(int32_t routeIndex, float flySpeed, HRoute* flyRoute) {
  index = routeIndex;
  speed = flySpeed;
  route = flyRoute;
  routeFactor = 0.0f;
  currentState = eState::Idle;
  currentHeath = heath;
  SceneFx::Preload(strDestroyEffect);
}

void LuckyGiftController::Update() { Step(hm::Time::deltaTime()); }

void LuckyGiftController::Step(float dt) {
  GiftRouteManager* manager = GiftRouteManager::Existing();
  switch (currentState) {
    case eState::Idle: currentState = eState::MoveUp; break;
    case eState::MoveUp: {
      // Tested before the move, so a box that has just reached the end is still placed there for a
      // step. One step brings the factor to 1, the next picks AutoDestroy, and the one after that
      // despawns the box.
      if (routeFactor >= 1.0f) currentState = eState::AutoDestroy;
      const HRoute* path = route.Get();
      const float length = path ? path->GetLength() : 0.0f;
      // A route without length would make the division below divide by zero.
      if (!path || length <= 0.0f) break;
      // Progress is a fraction of the route, so dividing by the length keeps the speed in distance
      // per second. At speed 5 on a route of 20, a step of 0.1 s adds 0.025.
      routeFactor = std::clamp(routeFactor + dt * speed / length, 0.0f, 1.0f);
      transform()->SetPositionAndRotation(path->GetPositionOnRoute(routeFactor), path->GetOrientationOnRoute(routeFactor));
      break;
    }
    case eState::AutoDestroy:
      // Cleared before the manager is called, so the box's end is handled once and later steps do
      // nothing until the next Init.
      currentState = eState::None;
      if (manager) manager->Despawn(sceneObject());
      break;
    case eState::Destroy:
      currentState = eState::None;
      // The effect takes the box's position, so it comes before the manager hands the box back to
      // the pool.
      SceneFx::SpawnAt(strDestroyEffect, transform()->position());
      if (manager) manager->DestroyEnvironment(index, sceneObject(), luckyGift);
      break;
    case eState::Stop:
    case eState::None: break;
  }
}

// Counts a hit and marks the box for destruction; the effect and reward follow in its next Step.
// The count is tested as it stood before the hit: with heath 3 the hits see 3, 2 and 1, and the
// third breaks the box. Without a box collider hits are ignored.
void LuckyGiftController::BeHit(hm::Vector3 /*pointHit*/, GunType /*typeGun*/) {
  if (!boxCollider) boxCollider = sceneObject()->GetComponent<hm::BoxCollider>();
  if (!boxCollider) return;
  const int32_t before = currentHeath--;
  if (before <= 1) currentState = eState::Destroy;
}

void LuckyGiftController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  heath = props.value("heath", heath);
  const int32_t kind = props.value("luckyGift", 0);
  // A number outside the three kinds keeps the present one, so the manager's switch always finds a
  // case.
  if (kind >= 0 && kind <= 2) luckyGift = static_cast<eLuckyGift>(kind);
  strDestroyEffect = props.value("strDestroyEffect", strDestroyEffect);
}

// --- launch timing of a route ---

void GiftRouteManager::RouteInfo::Init(float speedIn, float alphaSpeed, float timeSpawnIn, float alphaTimeSpawn) {
  configSpeed = speedIn;
  configAlphaSpeed = alphaSpeed;
  speed = Jitter(speedIn, alphaSpeed);
  configTimeSpawn = timeSpawnIn;
  configAlphaTimeSpawn = alphaTimeSpawn;
  // With the wait at zero, the first UpdateTime already makes the route due. A box is therefore
  // launched at once, and drawn intervals start with UpdateSpawn.
  canSpawn = false;
  currentTimeSpawn = 0.0f;
  timeSpawn = 0.0f;
}

void GiftRouteManager::RouteInfo::UpdateTime(float dt) {
  currentTimeSpawn += dt;
  if (currentTimeSpawn >= timeSpawn) canSpawn = true;
}

// Called after a launch to draw the next speed and wait. Time beyond the old wait is dropped, not
// carried over. A configured wait of 4 with alpha 1 gives 3 to 5 seconds.
void GiftRouteManager::RouteInfo::UpdateSpawn() {
  canSpawn = false;
  currentTimeSpawn = 0.0f;
  speed = Jitter(configSpeed, configAlphaSpeed);
  timeSpawn = Jitter(configTimeSpawn, configAlphaTimeSpawn);
}

// --- the manager ---

void GiftRouteManager::Awake() {
  routeInfo.clear();
  if (!giftPool) giftPool = sceneObject()->GetComponent<hm::ObjectPool>();
}

void GiftRouteManager::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "giftPool", ctx, giftPool);
  // An absent key keeps the current list. An entry that isn't text becomes an empty path instead
  // of being left out, because the position in the list is the enum value and later entries must
  // not shift.
  const auto strings = [&props](const char* key, std::vector<std::string>& out) {
    const auto it = props.find(key);
    if (it == props.end() || !it->is_array()) return;
    out.clear();
    for (const auto& v : *it) out.push_back(v.is_string() ? v.get<std::string>() : std::string());
  };
  strings("itemPrefabs", itemPrefabs);
  strings("strEffects", strEffects);
  timeStop = props.value("timeStop", timeStop);
}

void GiftRouteManager::Init() {
  ConfigManager& tables = ConfigManager::instance();
  Init(tables.configGiftRoute(), tables.configGiftRouteReward());
}

void GiftRouteManager::Init(std::shared_ptr<ConfigGiftRoute> routeTable,
                            std::shared_ptr<ConfigGiftRouteReward> rewardTable) {
  // Checked before anything is changed, so a failed call leaves an earlier setup as it was.
  const auto records = routeTable ? routeTable->GetDicRecord() : std::nullopt;
  if (!records) {
    hm::LogWarning("GiftRouteManager: no gift route table; no box is launched");
    return;
  }
  routes.clear();
  // The position in this list is the route index that table keys refer to. Segments are calculated
  // here, before boxes ask a route for its length.
  for (HRoute* found : sceneObject()->GetComponentsInChildren<HRoute>(true)) {
    found->CalculateSegments();
    routes.emplace_back(found);
  }
  routeRecord = *records;
  routeInfo.clear();
  for (const auto& [routeIndex, row] : routeRecord) {
    if (!row) continue;
    routeInfo[routeIndex].Init(row->speed, row->alphaSpeed, row->timeSpawn, row->alphaTimeSpawn);
  }
  rewards_ = std::move(rewardTable);
  currentState = eState::Nomal;
  dicEffects.clear();
  for (std::size_t i = 0; i < strEffects.size(); ++i) {
    // Kinds without a path get no entry, and PayReward then shows no effect for them.
    if (strEffects[i].empty()) continue;
    dicEffects[static_cast<int32_t>(i)] = strEffects[i];
    SceneFx::Preload(strEffects[i]);
  }
}

eLuckyGift GiftRouteManager::KindForDraw(int32_t r) {
  if (r < 34) return eLuckyGift::SlowDownGift;
  if (r < 67) return eLuckyGift::PlusTime;
  return eLuckyGift::Gift;
}

void GiftRouteManager::Update() { Step(hm::Time::deltaTime()); }

void GiftRouteManager::Step(float dt) {
  MainUIEvent* hud = MainUIEvent::Existing();
  switch (currentState) {
    case eState::Start:
      StartAll();
      if (hud) hud->CountingTimeGift(true);
      currentState = eState::Nomal;
      break;
    case eState::Stop:
      // Zero marks the first step of a pause, as Stop() resets the counter, so the boxes are
      // frozen once and the counter then grows. With timeStop 3 and steps of 0.5 s, the sixth step
      // picks Start and the seventh sets the boxes going.
      if (currentTimeStop == 0.0f) {
        StopAll();
        if (hud) hud->CountingTimeGift(false);
      }
      currentTimeStop += dt;
      if (currentTimeStop >= timeStop) {
        currentState = eState::Start;
        currentTimeStop = 0.0f;
      }
      break;
    case eState::Nomal:
      // Timers advance in this state alone, so a pause keeps the waiting time already gathered.
      for (auto& [routeIndex, info] : routeInfo) {
        info.UpdateTime(dt);
        if (!info.canSpawn) continue;
        const eLuckyGift kind = KindForDraw(hm::Random::Engine().Range(0, 100));
        // The zero position is a placeholder: the box takes its place on the route with its first
        // move.
        CreateGift(routeIndex, info.speed, kind, hm::Vector3::Zero());
        // Runs even when no box could be made, so a failing route tries again after a new wait and
        // not on the next step.
        info.UpdateSpawn();
      }
      break;
  }
}

// The route index is checked before spawning, so a table row without a matching route takes
// nothing from the pool. The drawn yaw lasts until the first move sets the route's orientation.
hm::SceneObject* GiftRouteManager::CreateGift(int32_t routeIndex, float flySpeed, eLuckyGift value, hm::Vector3 pos) {
  if (routeIndex < 0 || static_cast<std::size_t>(routeIndex) >= routes.size()) return nullptr;
  const auto yaw = static_cast<float>(hm::Random::Engine().Range(0, 360));
  hm::SceneObject* box = SpawnItem(static_cast<int32_t>(value), pos, hm::Quaternion::Euler(0.0f, yaw, 0.0f));
  auto* control = box ? box->GetComponent<LuckyGiftController>() : nullptr;
  if (!control) {
    if (box) hm::LogError("GiftRouteManager: box without LuckyGiftController: " + box->name());
    return box;
  }
  control->Init(routeIndex, flySpeed, routes[static_cast<std::size_t>(routeIndex)].Get());
  return box;
}

hm::SceneObject* GiftRouteManager::SpawnItem(int32_t prefab, hm::Vector3 position, hm::Quaternion rotation) {
  if (!giftPool) giftPool = sceneObject()->GetComponent<hm::ObjectPool>();
  const auto at = static_cast<std::size_t>(prefab);
  if (prefab < 0 || at >= itemPrefabs.size() || !giftPool) {
    hm::LogError("GiftRouteManager: no template or pool for box kind " + std::to_string(prefab));
    return nullptr;
  }
  // Templates are kept by kind, so one is loaded on first use and reused. A failed load leaves its
  // slot empty and is tried again next time.
  if (loaded_.size() < itemPrefabs.size()) loaded_.resize(itemPrefabs.size());
  if (!loaded_[at]) loaded_[at] = EffectPoolManager::LoadGameObject(itemPrefabs[at]);
  if (!loaded_[at]) {
    hm::LogError("GiftRouteManager: missing box template " + itemPrefabs[at]);
    return nullptr;
  }
  return giftPool->Spawn(loaded_[at], position, rotation);
}

void GiftRouteManager::Despawn(hm::SceneObject* obj) {
  if (obj && giftPool) giftPool->Despawn(obj);
}

// An index out of range falls back to the first route: with three routes, index 5 gives route 0.
// Null comes back when there are no routes.
HRoute* GiftRouteManager::GetRoute(int32_t routeIndex) const {
  if (routes.empty()) return nullptr;
  const bool inside = routeIndex >= 0 && static_cast<std::size_t>(routeIndex) < routes.size();
  return routes[inside ? static_cast<std::size_t>(routeIndex) : 0].Get();
}

// Called for boxes that were shot; one that reaches its route's end goes straight to Despawn and
// grants nothing. The position is read first and the box released last, so the reward effect
// appears where it was hit.
void GiftRouteManager::DestroyEnvironment(int32_t /*routeIndex*/, hm::SceneObject* environment, eLuckyGift luckyGift) {
  SceneFx::PlaySound(EffectID::GetGift);
  const hm::Vector3 at = environment ? environment->transform()->position() : hm::Vector3::Zero();
  switch (luckyGift) {
    case eLuckyGift::PlusTime:
      if (MainUIEvent* hud = MainUIEvent::Existing()) hud->PlusTimeGift(kPlusTime);
      break;
    case eLuckyGift::SlowDownGift: Stop(); break;
    case eLuckyGift::Gift: PayReward(at); break;
  }
  Despawn(environment);
}

void GiftRouteManager::PayReward(hm::Vector3 at) {
  const auto reward = rewards_ ? rewards_->GetRadomReward() : nullptr;
  HSystem* system = HSystem::instance();
  if (!reward || !system) {
    hm::LogWarning("GiftRouteManager: no gift reward to pay");
    return;
  }
  const int32_t kind = static_cast<int32_t>(reward->typeGiftReward);
  // Kinds past AidKit pay nothing and are left without a log entry.
  if (kind > static_cast<int32_t>(eTypeGiftReward::AidKit)) return;
  // A zero or negative value would pay nothing or take from the player, so it is refused before
  // the switch.
  if (reward->value <= 0) {
    hm::LogError("GiftRouteManager: gift reward " + std::to_string(reward->ID) + " of " +
                 std::to_string(reward->value) + " skipped");
    return;
  }
  switch (reward->typeGiftReward) {
    case eTypeGiftReward::GameMoney: system->AddGameMoney(reward->value, -1); break;
    case eTypeGiftReward::PayMoney: system->AddPayMoney(reward->value); break;
    case eTypeGiftReward::Grenades: system->grenadesCount(system->grenadesCount() + reward->value); break;
    case eTypeGiftReward::AidKit: system->aidKitCount(system->aidKitCount() + reward->value); break;
    default: return;
  }
  // Reached only after a payment, since the default case returns earlier.
  if (const auto effect = dicEffects.find(kind); effect != dicEffects.end()) SceneFx::SpawnAt(effect->second, at);
}

// Only sets the state; the boxes freeze in the manager's next Step. A call during a pause starts
// the full timeStop again.
void GiftRouteManager::Stop() {
  currentTimeStop = 0.0f;
  currentState = eState::Stop;
}

void GiftRouteManager::StopAll() {
  if (!giftPool) return;
  for (hm::SceneObject* box : giftPool->spawned()) {
    if (auto* control = box->GetComponent<LuckyGiftController>()) control->Stop();
  }
}

// Move() puts a box back to Idle with its routeFactor untouched, so it flies on from where it
// froze.
void GiftRouteManager::StartAll() {
  if (!giftPool) return;
  for (hm::SceneObject* box : giftPool->spawned()) {
    if (auto* control = box->GetComponent<LuckyGiftController>()) control->Move();
  }
}

}  // namespace VIrizuzu
