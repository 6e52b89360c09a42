// The battle-scene set-up of the root object.
#include <string>

#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleScene.h"
#include "game/battle/player/InputManager.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/player/PlayerController.h"
#include "game/shell/HSystem.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu {

namespace {

// Without the player's template a bare player with a camera stands in, so the battle still runs
// and can be watched.
hm::SceneObject* MakeStandInPlayer(hm::World& world) {
  // No PlayerController is added here, so after Init falls back to this object its `player`
  // reference is null while `playerObject` is set. Code that needs the controller has to test for
  // that.
  hm::SceneObject* player = world.CreateObject("Player");
  player->SetTag("Player");
  // The camera hangs under the player, so moving the player moves the view with it.
  hm::SceneObject* eyes = world.CreateObject("Main Camera", player->transform());
  eyes->SetTag("MainCamera");
  auto* camera = eyes->AddComponent<hm::Camera>();
  camera->clearFlags = hm::CameraClearFlags::SolidColor;
  return player;
}

// A pool under a root named "System" wins over any other in the scene. The search goes on past a
// "System" root that lacks the child or whose child lacks the component, since several roots may
// share the name.
ZombiePoolManager* FindZombiePool(hm::World& world) {
  for (hm::SceneObject* root : hm::RootObjects(world)) {
    if (root->name() != "System") continue;
    if (hm::Transform* child = root->transform()->Find("ZombiePoolManager")) {
      if (auto* pool = child->sceneObject()->GetComponent<ZombiePoolManager>()) return pool;
    }
  }
  // Scenes that bring their own pool keep it beside the driver.
  return world.FindObjectOfType<ZombiePoolManager>();
}

std::shared_ptr<const hm::Template> LoadIfPresent(const char* path) {
  return hm::Template::Load(path);
}

}  // namespace

const std::vector<std::string>& HSystem::BattleScreens() {
  static const std::vector<std::string> screens = {"MainUIController",  "CutSceneUIController", "PlayerBehitController",
                                                   "ShotPopupController", "ComboController",    "GiftController",
                                                   "RadaController"};
  return screens;
}

// Order matters: the player must exist before it is moved to the start point and handed to the
// input manager. Without a current world nothing is set up at all, whereas a missing template,
// pool or screen is only reported and the rest still runs.
void HSystem::Init() {
  hm::World* world = hm::World::Current();
  if (!world) return;
  const char* playerPath = missiontype == MissionType::AR ? "Prefab/Player/PlayerAR" : "Prefab/Player/Player";
  hm::SceneObject* player = nullptr;
  if (const auto asset = hm::Template::Load(playerPath)) player = asset->Instantiate(*world);
  // This covers both a template that did not load and one that gave no object, so `player` is
  // non-null from here on.
  if (!player) {
    SkipStep(std::string("player template ") + playerPath + " (a stand-in player with a camera)");
    player = MakeStandInPlayer(*world);
  }
  playerObject = player;
  this->player = player->GetComponent<PlayerController>();

  explorerPrefab = LoadIfPresent("Prefab/Zombie/Explorer");
  spider_explorerPrefab = LoadIfPresent("Prefab/Zombie/SpiderExplorer");
  explorer_Player = LoadIfPresent("Prefab/Player/Explorer_Player");
  if (!explorerPrefab || !spider_explorerPrefab || !explorer_Player) {
    hm::LogError("battle: a navigation probe template is missing; its users make a bare one");
  }

  // The start point is lifted by the eye height and given to the player's root. Without such a
  // marker the player stays where it was created.
  if (const TargetPositionZombie* target = world->FindObjectOfType<TargetPositionZombie>()) {
    player->transform()->SetPosition(target->transform()->position() +
                                     hm::Vector3{0.0f, TargetPositionZombie::kEyeHeight, 0.0f});
  }
  // A pool assigned earlier is kept; the scene is searched only when there is none.
  if (!zombilePool) zombilePool = FindZombiePool(*world);
  if (!zombilePool) hm::LogWarning("battle: no zombie pool in the scene");

  if (auto* input = world->FindObjectOfType<InputManager>()) input->player = player;
  // The HUD and its drop layer first, then the cut-scene letterbox and the hit splashes over it.
  if (!ShowBattleHudScreens()) SkipStep("a battle HUD screen without its template");
  if (!ShowBattleLayers()) hm::LogError("battle: the cut-scene or hit-splash screen has no template");
}

}  // namespace VIrizuzu
