/*
 * Holds the battle's scene helpers and registers its component types under their names. The target
 * marker copies the player's position on each Update. The wall group moves under the zombie pool
 * in InitMe, has the pool cache its colliders again, and destroys itself when the next scene load
 * starts. Both reach the player or the pool through HSystem and cope with either being absent.
 */
#include "game/battle/BattleScene.h"

#include "game/battle/hud/MainUIController.h"
#include "game/battle/effects/EffectComponents.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/battle/Gameplay.h"
#include "game/battle/trials/TargetObject.h"
#include "game/battle/player/HTouchAction.h"
#include "game/zombies/FastCollider.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "engine/core/World.h"
#include "game/battle/player/InputManager.h"
#include "game/battle/dialogs/DialogBoxes.h"
#include "game/battle/lootbox/LootBoxManager.h"
#include "game/battle/result/ExtraRewardUI.h"
#include "game/battle/result/GuiFeedBackSniper.h"
#include "game/battle/result/ResultView.h"
#include "game/battle/scene/SceneBattle.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

void SetBattleLayerNames() {
  hm::Physics::SetLayerName(kLayerGround, "Ground");
  hm::Physics::SetLayerName(kLayerEquipment, "Equipment");
  hm::Physics::SetLayerName(kLayerZombie, "Zombie");
  hm::Physics::SetLayerName(kLayerBip, "Bip");
}

namespace {

hm::SceneObject* PlayerObject() {
  const HSystem* system = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  return system ? system->playerObject.Get() : nullptr;
}

bool ChinaTown() {
  HSystem* system = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  return system && system->IsChinaTownMap();
}

}  // namespace

// Takes the scene's placement first, because the ground-only follow keeps that height and replaces
// just x and z.
void TargetPositionZombie::Start() {
  position = transform()->position();
  Follow(true);
}

void TargetPositionZombie::Update() { Follow(false); }

// Without a player the marker stays where it is. With onlyGround, a marker at (4, 0, 9) and a
// player at (1, 2, 3) give (1, 0, 3); otherwise the height follows the player too, lowered by the
// eye height. The position field is updated on every map, even where the transform is left alone.
void TargetPositionZombie::Follow(bool onlyGround) {
  const hm::SceneObject* player = PlayerObject();
  if (!player) return;
  const hm::Vector3 at = player->transform()->position();
  if (onlyGround) {
    position.x = at.x;
    position.z = at.z;
  } else {
    position = at - hm::Vector3{0.0f, kEyeHeight, 0.0f};
  }
  // The China-town scenes keep their marker where the scene put it.
  if (!ChinaTown()) transform()->SetPosition(position);
}

void TargetPositionZombie::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  // A missing or non-numeric radius keeps the value the marker already has.
  if (const auto it = props.find("radius"); it != props.end() && it->is_number()) radius = it->get<float>();
}

void InitPosZombie::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRefs(props, "pos", ctx, pos);
}

// Gathers the wall capsules below this object and hands them to the pool. It can run again: the
// list is rebuilt, while the subscription is made on the first run only.
void FastColliderWallGroup::InitMe() {
  HSystem* system = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  ZombiePoolManager* pool = system ? system->zombilePool.Get() : nullptr;
  if (pool) transform()->SetParent(pool->transform(), true);
  // Emptied first, or a second run would list each wall twice.
  fastcollider.clear();
  for (FastCollider* wall : sceneObject()->GetComponentsInChildren<FastCollider>(false)) {
    wall->isWall = true;
    fastcollider.emplace_back(wall);
  }
  wallCount = static_cast<int>(fastcollider.size());
  if (!initialised && LoadingManager::IsInstanceValid()) {
    loadingToken_ = LoadingManager::instance()->LoadingSceneStart.Subscribe([this] { OnLoadingSceneStart(); });
  }
  initialised = true;
  // Comes after the move and the wall flags, so the pool caches the walls in their final state.
  if (pool) pool->CacheActiveColliders();
  hm::LogInfo("battle: " + std::to_string(wallCount) + " wall capsules under " + sceneObject()->name());
}

void FastColliderWallGroup::OnLoadingSceneStart() {
  // Under the persistent pool it no longer dies with its scene.
  if (LoadingManager::IsInstanceValid()) LoadingManager::instance()->LoadingSceneStart.Unsubscribe(loadingToken_);
  // Zero means no subscription. It is cleared before the object is destroyed, so OnDestroy doesn't
  // unsubscribe a second time.
  loadingToken_ = 0;
  HSystem* system = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  // The pool is read into a local before the destruction, since this component goes with its
  // object and its members mustn't be touched afterwards.
  ZombiePoolManager* pool = system ? system->zombilePool.Get() : nullptr;
  if (hm::World* world = hm::World::Current()) world->DestroyImmediate(sceneObject());
  // Cached again once the walls are gone, so the pool doesn't keep them in its list.
  if (pool) pool->CacheActiveColliders();
}

// Covers a group destroyed by any other road than a scene load: the subscribed callback holds this
// object and must not outlive it.
void FastColliderWallGroup::OnDestroy() {
  if (loadingToken_ && LoadingManager::IsInstanceValid()) {
    LoadingManager::instance()->LoadingSceneStart.Unsubscribe(loadingToken_);
  }
  loadingToken_ = 0;
}

void RegisterBattleComponents() {
  using hm::ComponentRegistry;
  ComponentRegistry::Register<Gameplay>("Gameplay");
  // Lets the message named WinDelay reach the Gameplay method, so the string has to match what
  // senders use.
  hm::Messages<Gameplay>::On("WinDelay", &Gameplay::WinDelay);
  ComponentRegistry::Register<TargetPositionZombie>("TargetPositionZombie");
  ComponentRegistry::Register<InitPosZombie>("InitPosZombie");
  ComponentRegistry::Register<FastColliderWallGroup>("FastColliderWallGroup");
  RegisterTrialComponents();
  RegisterInputManager();
  RegisterTouchAction();
  RegisterControlEffectComponents();
  RegisterBattleHudComponents();
  ResultView::Register();
  GuiFeedBackSniper::Register();
  ExtraRewardUI::Register();
  RegisterLootBoxComponents();
  RegisterBattleDialogComponents();
  RegisterSceneComponents();
  SetBattleLayerNames();
}

}  // namespace VIrizuzu
