/*
 * Splits three loadings into numbered steps so that the work is spread over many Update calls.
 * Each Update first runs the base class's part, then a switch picks the work for the given number;
 * a number without a case adds nothing. FirstLoading prepares configuration, animation data, maps
 * and shop before it loads the Map scene, MapLoading gives back what a battle used before loading
 * the same scene, and FastLoginLoading goes directly to a battle scene. The cases build on one
 * another, so the steps must arrive in rising order. InstallStartLoadings gives the driver a maker
 * for each kind.
 */
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "game/bank/GuiPayment.h"
#include "game/startup/StartLoadings.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/world/SoundManager.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/MapStartup.h"
#include "game/online/BundleUtil.h"
#include "game/shop/ShopStartup.h"
#include "game/quests/QuestStartup.h"
#include "game/shell/screens/GuiManager.h"
#include "game/startup/FastLogin.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/zombies/AnimationLoader.h"
#include "game/zombies/ZombieModelData.h"
#include "game/zombies/ZombieWalkingBase.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu {

namespace {

void Caption(const LoadingManager& loading, const char* text) {
  if (loading.lbcaption) loading.lbcaption->SetText(text);
}

void LoadSceneNow(int buildIndex) {
  // A missing world and a refused load end in the same log line. Nothing is thrown or returned, so
  // the loading carries on with its later steps.
  if (hm::World* world = hm::World::Current(); !world || !world->LoadScene(buildIndex)) {
    hm::LogError("loading: scene " + std::to_string(buildIndex) + " cannot be loaded");
  }
}

// The quick start's battle scenes by build index; any other number loads Hospital.
int FastLoginScene(SceneID id) {
  switch (static_cast<int>(id)) {
    case 3: case 5: case 6: case 7: case 12: case 13: return static_cast<int>(id);
    default: return static_cast<int>(SceneID::Hospital);
  }
}

// The battle's zombie pool: the one the battle kept, else the "System" object's child of that name.
ZombiePoolManager* BattleZombiePool(HSystem& sys) {
  if (sys.zombilePool) return sys.zombilePool.Get();
  hm::World* world = hm::World::Current();
  if (!world) return nullptr;
  if (hm::SceneObject* root = world->FindObject("System")) {
    if (hm::Transform* child = root->transform()->Find("ZombiePoolManager")) {
      // The result is kept on the system object, so later calls skip the search. If the child has
      // no such component the reference stays empty and the next call searches again.
      sys.zombilePool = child->sceneObject()->GetComponent<ZombiePoolManager>();
    }
  }
  return sys.zombilePool.Get();
}

// After a kill-camera win the player's camera still rides the sniper bullet, which the effect pool
// keeps across scenes: the camera goes with the battle and the bullet back to its pool.
void ReturnSniperBullet(HSystem& sys) {
  hm::SceneObject* bullet = sys.sniperBullet.Get();
  hm::World* world = hm::World::Current();
  if (!bullet || !world) return;
  // The cameras are gathered first because detaching one changes the child list that the loop is
  // walking.
  std::vector<hm::SceneObject*> cameras;
  for (hm::Transform* child : bullet->transform()->children()) {
    if (child->sceneObject()->GetComponent<hm::Camera>() || child->sceneObject()->name() == "Camera") {
      cameras.push_back(child->sceneObject());
    }
  }
  // No camera on the bullet means there was no such ride to undo, so the bullet and its reference
  // are left as they are.
  if (cameras.empty()) return;
  for (hm::SceneObject* camera : cameras) {
    // Detached before it is destroyed, so the bullet goes back to the pool without the camera even
    // if the destruction takes effect later.
    camera->transform()->SetParent(nullptr, false);
    world->Destroy(camera);
  }
  // The pool puts it back under its own root.
  if (EffectPoolManager* effects = EffectPoolManager::Existing()) effects->DeSpawnEff(bullet->transform());
  // Cleared so that a later loading does not take the pooled bullet for one still in use.
  sys.sniperBullet = nullptr;
}

}  // namespace

void WarmLobbyScreens() {
  (void)GuiPayment::instance();
  // Asking for the screens is enough to have them built, so both results are discarded.
  if (GuiManager* gui = GuiManager::instance()) (void)gui->guiQuest();
}

// The system object is fetched once per call and tested in each step that needs it, so without it
// those parts are skipped and the loading still reaches its end.
void FirstLoading::Update(int32_t stepNumber) {
  Loading::Update(stepNumber);
  HSystem* sys = HSystem::instance();
  switch (stepNumber) {
    case 1:
      Caption(*manager, "Effect  Init");
      paramX = 1;  // the tweening library needs no warm-up here
      if (EffectPoolManager* effects = EffectPoolManager::instance()) effects->InitAllResource();
      Caption(*manager, "Sound  Init");
      if (SoundManager* sounds = SoundManager::instance()) sounds->InitAllResource();
      break;
    case 2:
      Caption(*manager, "Config  Init");
      // Configuration comes before the event prerequisites and the enter-game trigger in this same
      // step, and ahead of every later step that may read it.
      ConfigManager::instance().Init();
      EventStatics::LoadSomethingPrerequisites();
      if (sys) sys->CallEnterGameTrigger();
      break;
    case 8:
      BundleUtil::LoadGloveDefault();
      BundleUtil::LoadDefaultConfig();
      break;
    // Steps 10 to 13 load the animation data in a fixed order: variables, animations, states, then
    // transitions. MapLoading takes the last three down again in reverse.
    case 10:
      Caption(*manager, "AnimLoader LoadAllVariables");
      if (sys) sys->AnimLoader().LoadAllVariables();
      break;
    case 11:
      Caption(*manager, "AnimLoader LoadAllAnimation");
      if (sys) sys->AnimLoader().LoadAllAnimation();
      break;
    case 12:
      Caption(*manager, "AnimLoader LoadAllStates");
      if (sys) sys->AnimLoader().LoadAllStates();
      break;
    case 13:
      Caption(*manager, "AnimLoader LoadAllTransitions");
      if (sys) sys->AnimLoader().LoadAllTransitions();
      break;
    case 20:
      Caption(*manager, "ZombieModelData Init");
      ZombieModelData::instance().Init();
      break;
    // This step and steps 81 to 83 change the caption and do nothing else.
    case 26:
      Caption(*manager, "InitMaterial");
      break;
    case 81:
      Caption(*manager, "Init Homeless Part");
      break;
    case 82:
      Caption(*manager, "Init Machinist Part");
      break;
    case 83:
      Caption(*manager, "Init Policeman Part");
      break;
    case 90:
      Caption(*manager, "Init UnlockItemUI");
      if (hm::World* world = hm::World::Current()) StartUnlocks(*world);
      // Stories ended before the unlock registry existed (a skipped tutorial) open their features now.
      TutorialManager::CheckUnlockUI();
      break;
    // The maps and the shop are started one step before the Map scene is loaded, so they are in
    // place when its objects wake.
    case 94:
      Caption(*manager, "Init BigMap");
      if (hm::World* world = hm::World::Current()) StartWorldMap(*world);
      if (hm::World* world = hm::World::Current()) StartRegionMap(*world);
      if (sys) StartShop(*sys);
      break;
    case 95:
      Caption(*manager, "Load Map");
      LoadSceneNow(static_cast<int>(SceneID::Map));
      break;
    case 96:
      Caption(*manager, "RegionMap pictures");
      WarmRegionMap();
      WarmLobbyScreens();
      break;
    // The state changes only after the scene has been requested and the screens warmed; the quest
    // managers are set up after the switch.
    case 98:
      Caption(*manager, "SwitchState MAP");
      if (sys) sys->SwitchState(GameState::GAME_STATE_MAP);
      Caption(*manager, "Achievement Init");
      Caption(*manager, "Quest Init");
      if (sys) InitQuestManagers(*sys);
      break;
    case 99:
      Caption(*manager, "");
      // Placed in the last step, so services installed during the earlier ones are already in
      // place when this logs.
      if (sys) sys->LogSeamsAtDefault();
      break;
    default:
      break;
  }
}

// The numbers mean different work here than in FirstLoading: step 20 sets up zombie models there
// and unloads transitions here. Everything the battle borrowed goes back before step 50 loads the
// Map scene.
void MapLoading::Update(int32_t stepNumber) {
  Loading::Update(stepNumber);
  HSystem* sys = HSystem::instance();
  switch (stepNumber) {
    case 2:
      Caption(*manager, "Zombie Pool clear");
      if (EffectPoolManager* effects = EffectPoolManager::Existing()) effects->DeSpawnAllArrow();
      if (sys) {
        if (ZombiePoolManager* zombies = BattleZombiePool(*sys)) zombies->ClearPool();
      }
      break;
    case 8:
      Caption(*manager, "Mesh Pool clear");
      if (sys) {
        // Zombies' loaded mesh copies come back; the next battle's zombies take them again.
        sys->meshPool().DespawnAll();
        sys->CallEnterGameTrigger();
      }
      break;
    case 15:
      Caption(*manager, "Explorer Pool clear");
      // The battle's path-finding probes go back; the next battle borrows them again.
      if (hm::ObjectPool* probes = hm::PoolRegistry::Find(ZombieWalkingBase::kExplorerPool)) probes->DespawnAll();
      break;
    case 17:
      Caption(*manager, "Game Save");
      break;
    // Unloading begins with the transitions and goes on with the states at step 30 and the
    // animations at step 40, the reverse of the loading order. The variables have no unload step
    // here, so they are not released by this loading.
    case 20:
      Caption(*manager, "AnimLoader UnLoadTransitions");
      if (sys) sys->AnimLoader().UnLoadAllTransitions();
      break;
    case 21:
      // This has to happen before step 50: the bullet outlives the battle scene, and a camera
      // still attached to it would be carried into the map.
      if (sys) ReturnSniperBullet(*sys);
      break;
    case 30:
      Caption(*manager, "AnimLoader UnLoadStates");
      if (sys) sys->AnimLoader().UnLoadAllStates();
      break;
    case 40:
      Caption(*manager, "AnimLoader UnLoadAnimation");
      if (sys) sys->AnimLoader().UnLoadAllAnimation();
      break;
    case 50:
      Caption(*manager, "Load Map");
      LoadSceneNow(static_cast<int>(SceneID::Map));
      break;
    case 60:
      // After a quick start's first battle the region map has not been drawn yet.
      Caption(*manager, "RegionMap pictures");
      WarmRegionMap();
      WarmLobbyScreens();
      break;
    case 99:
      Caption(*manager, "SwitchState Map");
      if (sys) sys->SwitchState(GameState::GAME_STATE_MAP);
      Caption(*manager, "");
      break;
    default:
      break;
  }
}

// A shortened start: configuration, all animation data in a single call, then the battle scene.
// The map, shop and quest steps of FirstLoading have no counterpart here.
void FastLoginLoading::Update(int32_t stepNumber) {
  Loading::Update(stepNumber);
  HSystem* sys = HSystem::instance();
  switch (stepNumber) {
    case 2:
      ConfigManager::instance().Init();
      break;
    case 20:
      if (sys) sys->AnimLoader().LoadAll();
      break;
    case 90: {
      const FastLogin* quick = FastLogin::instance();
      // With sceneID 12 this loads scene 12; with 4, or with no FastLogin object at all, it loads
      // Hospital.
      LoadSceneNow(FastLoginScene(quick ? quick->sceneID : SceneID::Hospital));
      break;
    }
    case 99:
      // The battle state is set after step 90 has asked for the scene, just as the map loadings
      // switch state after theirs.
      if (sys) sys->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
      break;
    default:
      break;
  }
}

void InstallStartLoadings(LoadingManager& loading) {
  // try_emplace leaves an existing maker alone, so a repeated call changes nothing and a maker
  // installed earlier wins. Each maker builds a new loading on the driver it is passed, ignores
  // the request, and hands ownership to its caller.
  auto install = [&loading](LoadingKind kind, LoadingMaker maker) { loading.kindMakers.try_emplace(kind, std::move(maker)); };
  install(LoadingKind::FirstLoading,
          [](LoadingManager& m, const LoadingRequest&) { return std::make_unique<FirstLoading>(m); });
  install(LoadingKind::MapLoading,
          [](LoadingManager& m, const LoadingRequest&) { return std::make_unique<MapLoading>(m); });
  install(LoadingKind::FastLoginLoading,
          [](LoadingManager& m, const LoadingRequest&) { return std::make_unique<FastLoginLoading>(m); });
}

}  // namespace VIrizuzu
