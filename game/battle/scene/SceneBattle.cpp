/*
 * Passes the moments of a battle on to the scene's own managers: holes and props at the start, a
 * prop refill in endless mode, the elevator doors around a wave. The battle calls look their
 * manager up afresh and do nothing when it does not exist, so a scene without holes, props or an
 * elevator needs no special handling by the caller. No state is kept here between calls.
 * Separately, the component types are registered under the names by which they are looked up, and
 * three message names are bound to the methods that answer them.
 */
#include "game/battle/scene/SceneBattle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/tween/PropertyTween.h"
#include "game/battle/scene/ARPlaneStandIn.h"
#include "game/battle/scene/ControlDynamicObject.h"
#include "game/battle/scene/HEnvironment.h"
#include "game/world/HRoute.h"
#include "game/world/HoleBulletEff.h"
#include "game/battle/scene/LuckyGift.h"
#include "game/battle/scene/Obstacles.h"
#include "game/battle/scene/Elevator.h"
#include "game/world/SceneProps.h"
#include "game/zombies/FastCollider.h"

namespace VIrizuzu {
namespace SceneBattle {
namespace {

// Null unless the manager exists and reports the player inside, so the wave calls leave the doors
// of an unused elevator alone.
Elevator* ElevatorWithPlayer() {
  DynamicObjectManager* manager = DynamicObjectManager::Existing();
  if (!manager || !manager->isPlayerInElevator()) return nullptr;
  return manager->elevator.Get();
}

}  // namespace

void BattleStarted(const std::string& numberEnvironment, bool endless, bool ar) {
  // The two lookups are independent: a scene with only one of the managers still gets its half of
  // the setup.
  if (HoleManager* holes = HoleManager::Existing()) holes->Init();
  if (HEnvironment* props = HEnvironment::Existing()) props->PlaceBattleProps(numberEnvironment, endless, ar);
}

void EndlessWaveStarts(int wave) {
  // Waves count from 0 here. Wave 0 returns at once, its props being those of BattleStarted; wave
  // 1, the second, is the first that asks for a refill.
  if (wave < 1) return;
  if (HEnvironment* props = HEnvironment::Existing()) props->RefillEndless();
}

void WaveSpawning() {
  if (Elevator* elevator = ElevatorWithPlayer()) elevator->OpenDoor();
}

void WaveCleared() {
  if (Elevator* elevator = ElevatorWithPlayer()) elevator->CloseDoor();
}

void DespawnProps() {
  if (HEnvironment* props = HEnvironment::Existing()) props->DespawnAll();
}

}  // namespace SceneBattle

void RegisterSceneComponents() {
  using hm::ComponentRegistry;
  // What the scene objects' templates carry besides their own: hit parts and door tweens.
  RegisterFastColliderComponents();
  hm::RegisterTweenComponents();
  ComponentRegistry::Register<HoleBulletEff>("HoleBulletEff");
  ComponentRegistry::Register<HHole>("HHole");
  ComponentRegistry::Register<HoleManager>("HoleManager");
  ComponentRegistry::Register<HEnvironment>("HEnvironment");
  ComponentRegistry::Register<ControlDynamicObject>("ControlDynamicObject");
  ComponentRegistry::Register<DynamicObjectManager>("DynamicObjectManager");
  ComponentRegistry::Register<ObstacleDoor>("ObstacleDoor");
  ComponentRegistry::Register<ObstacleFence>("ObstacleFence");
  ComponentRegistry::Register<ObstaclePrisonDoor>("ObstaclePrisonDoor");
  ComponentRegistry::Register<ObstacleScrollDoor>("ObstacleScrollDoor");
  ComponentRegistry::Register<ShieldSwitcher>("ShieldSwitcher");
  ComponentRegistry::Register<BiolabShield>("BiolabShield");
  ComponentRegistry::Register<ObjWindow>("ObjWindow");
  ComponentRegistry::Register<ObjTube>("ObjTube");
  ComponentRegistry::Register<ObjTrainDoor>("ObjTrainDoor");
  ComponentRegistry::Register<Elevator>("Elevator");
  ComponentRegistry::Register<Rope>("Rope");
  ComponentRegistry::Register<HRoute>("HRoute");
  ComponentRegistry::Register<GiftRouteManager>("GiftRouteManager");
  ComponentRegistry::Register<ARPlaneStandIn>("ARPlaneStandIn");
  ComponentRegistry::Register<LuckyGiftController>("LuckyGiftController");
  // The text must match what the sender uses. The shot code sends "OnBulletHit" without an
  // argument, after storing the hit point in BulletHitEvent::last.
  hm::Messages<ShieldSwitcher>::On("OnBulletHit", &ShieldSwitcher::OnBulletHit);
  hm::Messages<BiolabShield>::On("OnBulletHit", &BiolabShield::OnBulletHit);
  hm::Messages<ObjTrainDoor>::On("Open", &ObjTrainDoor::Open);
}

}  // namespace VIrizuzu
