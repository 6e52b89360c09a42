/*
 * Takes a battle from the loading screen to the action phase in numbered steps. For each step
 * Update runs the work common to all scenes, then the base class, then the scene's own part. Later
 * steps build on earlier ones: the scene loads at 50, its Gameplay is used from 60, the waves are
 * set up at 61, and steps 73 to 86 ask for spawn counts to choose which zombie kinds to prepare.
 * Routes and walls follow before 99 sets the next game state. A table holds what differs between
 * scenes, and InstallBattleLoadings registers a maker for each of its rows.
 */
#include "game/events/EventStatics.h"
#include "game/battle/hud/Gift.h"
#include "game/startup/BattleLoadings.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleScene.h"
#include "game/battle/Gameplay.h"
#include "game/map/RegionManager.h"
#include "game/shell/HSystem.h"
#include "game/framework/DeviceInfo.h"
#include "game/battle/player/PlayerServices.h"
#include "game/online/BundleUtil.h"
#include "game/tutorial/CutSceneManager.h"
#include "game/zombies/ZombieModelData.h"
#include "game/world/ZombieTypes.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/zombies/route/RouteMovers.h"

namespace VIrizuzu {

namespace {

using M = ZombieModel;

// One row of the zombie-kind steps: the kind, and whether every endless or AR battle records it.
struct KindStep {
  int32_t step;
  M kind;
  bool endless;
  bool ar;
};
// Kinds may share a step: 75 has two and 83 has five. Step 80 has no row, so no kind is prepared
// there. A row with both flags false depends on the spawn count alone.
constexpr KindStep kKindSteps[] = {
    {73, M::Homeless, true, false},   {74, M::CrawlCeiling, false, false}, {75, M::Rocky, false, false},
    {75, M::Chief, false, false},     {76, M::Dog, true, true},            {77, M::Machinist, true, true},
    {78, M::Venom, true, true},       {79, M::Policeman, true, true},      {81, M::Boomer, true, true},
    {82, M::Desmodus, true, true},    {83, M::Troll, false, false},        {83, M::Queen, false, false},
    {83, M::Singer, false, false},    {83, M::Sailor, false, false},       {83, M::GiantSnake, false, false},
    {84, M::Toad, true, true},        {85, M::Butcher, false, false},      {86, M::Scientist, false, false},
};

bool LowDevice() { return DeviceInfo::instance().performanceLevel == DeviceInfo::PerformanceLevel::Low; }

Gameplay* SceneGameplay() {
  return Gameplay::Existing();
}

// Compares root objects only, by exact name, and returns the first match; an object nested under
// another is not found.
hm::SceneObject* FindRoot(const std::string& name) {
  hm::World* world = hm::World::Current();
  if (!world) return nullptr;
  for (hm::SceneObject* root : hm::RootObjects(*world)) {
    if (root->name() == name) return root;
  }
  return nullptr;
}

void UnloadUnused() { hm::Resources::UnloadUnusedAssets(); }

// The event's zombie dress (87), skins (88) and boss-challenge look (89).
void LoadEventZombieData(const HSystem& system, int32_t step) {
  // Each branch needs both its step and its event flag or mission type, so a battle with none of
  // them passes 87 to 89 without loading anything here.
  if (step == 87 && EventStatics::EVENT_EQUIP_FOR_ZOMBIE) {
    BundleUtil::LoadZombieEventEquipData();
  } else if (step == 88 && EventStatics::EVENT_SKIN_FOR_ZOMBIE) {
    BundleUtil::LoadZombieSkinData();
  } else if (step == 89 && system.missiontype == MissionType::Frankenstein) {
    BundleUtil::LoadFrankensteinSkinData();
    if (Gift* gift = BattleGift()) gift->LoadFrankensteinSprite();
  }
}

// The region mission's intro, placed inactive at the origin for the battle to play or skip; a
// name without its template leaves none.
void PlaceIntro(HSystem& system, Gameplay& gameplay) {
  const Region& region = system.regionManager().curRegion;
  const std::string name = region.GetCutSceneName(region.curMissionId, region.curMissionType);
  if (name.empty()) return;
  const auto source = hm::Template::Load("CutScene/" + name);
  if (!source) {
    hm::LogWarning("loading: no intro template CutScene/" + name + "; the battle starts without it");
    return;
  }
  hm::World* world = hm::World::Current();
  if (!world) return;
  hm::SceneObject* intro = source->Instantiate(*world, hm::Vector3::Zero(), hm::Quaternion::Identity());
  // It is switched off right after being created, and gameplay.cutscene keeps the pointer for
  // later use.
  intro->SetActive(false);
  gameplay.cutscene = intro;
  hm::LogInfo("loading: intro " + name + " placed");
}

template <class T>
std::unique_ptr<Loading> Make(LoadingManager& m, const LoadingRequest& r, const BattleSceneKind& kind) {
  return std::make_unique<T>(m, kind, r.scene, r.sceneName);
}

}  // namespace

// A row counts when its kind can spawn or when its flag fits the mission. At step 73 an endless
// battle gets Homeless even with a count of 0, while an AR battle gets it only with a count above
// 0; at step 76 both get Dog. Kinds come back in table order, and a step without rows gives an
// empty list.
std::vector<ZombieModel> ZombieKindsAtStep(int32_t step, const std::function<int32_t(ZombieModel)>& countOf,
                                           MissionType missionType) {
  const bool endless = missionType == MissionType::Endless;
  const bool ar = missionType == MissionType::AR;
  std::vector<ZombieModel> kinds;
  for (const KindStep& row : kKindSteps) {
    if (row.step != step) continue;
    if (countOf(row.kind) > 0 || (row.endless && endless) || (row.ar && ar)) kinds.push_back(row.kind);
  }
  return kinds;
}

namespace {

// Null means the scene has no name of its own to load by and goes by build index. Test for null
// before making a std::string from the result.
const char* SceneFileName(SceneID id) {
  switch (id) {
    case SceneID::ARMap01: return "ARMap01";
    case SceneID::RailRoad: return "RailRoad";
    case SceneID::Prison: return "Prison";
    default: return nullptr;
  }
}

}  // namespace

// Each row gives the loading kind, the scene, the caption, the build index and the root object
// switched off on low devices. The vector is built once and stays unchanged, so references to its
// rows remain valid for the whole run.
const std::vector<BattleSceneKind>& BattleSceneKinds() {
  static const std::vector<BattleSceneKind> kinds = {
      {LoadingKind::HospitalLoading, SceneID::Hospital, "Load Hospital", 2, nullptr},
      {LoadingKind::BridgeLoading, SceneID::Bridge, "Load Bridge", 3, "EF"},
      {LoadingKind::PrisonLoading, SceneID::Prison, "Load Prison", 4, nullptr},
      {LoadingKind::TrainStationLoading, SceneID::Subway_Station, "Load Subway", 5, "KhoiTest"},
      {LoadingKind::CityCornerLoading, SceneID::City_Corner, "Load City Corner", 6, nullptr},
      {LoadingKind::SlumLoading, SceneID::Slum, "Load Slumdog", 7, "EF"},
      {LoadingKind::ARLoading, SceneID::ARMap01, "Load Slumdog", 8, "EF"},
      {LoadingKind::RailRoadLoading, SceneID::RailRoad, "Load RailRoad", 9, nullptr},
      // ChinaTown loads the scene it was asked for (10 or 11).
      {LoadingKind::ChinaTownLoading, SceneID::ChinaTown, "Load ChinaTown", -1, "EF"},
      {LoadingKind::BiolabLoading, SceneID::Biolab, "Load Biolab", 12, nullptr},
  };
  return kinds;
}

BattleSceneLoading::BattleSceneLoading(LoadingManager& owner, const BattleSceneKind& kind, SceneID scene,
                                       std::string name)
    : BattleLoading(owner, scene, std::move(name)), sceneKind(kind) {
  // The lambda captures nothing, so the handler it calls has to stay static and cannot use this
  // loading's fields.
  owner.OnLoadedBattle.Subscribe(this, [] { OnLoadedBattle(); });
}

void BattleSceneLoading::Caption(const std::string& text) const {
  if (manager->lbcaption) manager->lbcaption->SetText(text);
}

// The order shows at step 99, where unused assets are unloaded first and only then does SceneStep
// set the next game state.
void BattleSceneLoading::Update(int32_t stepNumber) {
  CommonStep(stepNumber);
  Loading::Update(stepNumber);
  SceneStep(stepNumber);
}

void BattleSceneLoading::CommonStep(int32_t stepNumber) {
  HSystem* system = HSystem::instance();
  // Looked up only from step 59, once the scene requested at 50 should be there. It can still be
  // null, so every use below tests it.
  Gameplay* gameplay = stepNumber >= 59 ? SceneGameplay() : nullptr;
  switch (stepNumber) {
    case 1:
      if (system) system->isGameStarted = system->isGameEnded = false;
      break;
    // Step 72 follows the clearing of zombie prefabs at 71, so what that let go of can be released
    // before new kinds are prepared from 73 on.
    case 2: case 72: case 99:
      if (stepNumber == 72) Caption("Unload unsued assets");
      UnloadUnused();
      break;
    case 59:
      Caption("Scene optimization");
      // Low devices lose the directional light, and a flat grey ambient light of 0.68 takes over.
      // The ambient light is set even when no such object is found.
      if (LowDevice()) {
        if (hm::SceneObject* light = FindRoot("Directional light")) light->SetActive(false);
        hm::RenderSettings::SetAmbientLight(hm::Color{0.68f, 0.68f, 0.68f, 1.0f});
      }
      break;
    case 60:
      Caption("Init Battle Data");
      if (gameplay) gameplay->InitBattleData();
      else hm::LogError("loading: the battle scene has no Gameplay");
      break;
    case 61:
      Caption("Init Zombie Waves");
      if (gameplay) gameplay->InitZombieWaves();
      break;
    case 62:
      if (system && gameplay) PlaceIntro(*system, *gameplay);
      break;
    case 71:
      Caption("Clear unused zombie prefabs");
      if (system && system->zombilePool) system->zombilePool->ClearZombiePrefabs();
      break;
    case 87: case 88: case 89:
      if (system) LoadEventZombieData(*system, stepNumber);
      break;
    case 90:
      // Runs after the kinds (73 to 86) and the event looks (87 to 89) have been handled; the
      // pool's old prefabs were cleared at 71.
      if (system && system->zombilePool) system->zombilePool->LoadZombiePrefabs(true);
      break;
    case 91:
      Caption("Start Init Battle");
      if (gameplay) gameplay->StartInitBattle();
      break;
    case 92:
      Caption("Cooling down...");
      break;
    default:
      if (stepNumber >= 73 && stepNumber <= 86 && gameplay) {
        // Without an HSystem the mission counts as Normal, so neither table flag applies and only
        // kinds with a positive spawn count are prepared.
        const MissionType type = system ? system->missiontype : MissionType::Normal;
        const auto countOf = [gameplay](ZombieModel kind) {
          return gameplay->MaxZombieSpawnInBattle(static_cast<int32_t>(kind));
        };
        for (const ZombieModel kind : ZombieKindsAtStep(stepNumber, countOf, type)) {
          ZombieModelData::instance().InitKind(kind);
        }
      }
      break;
  }
}

void BattleSceneLoading::SceneStep(int32_t stepNumber) {
  HSystem* system = HSystem::instance();
  hm::World* world = hm::World::Current();
  switch (stepNumber) {
    case 50: {
      Caption(sceneKind.caption);
      // The index is the last of three attempts, after the requested name and the scene's own
      // name. Hospital gives 2; ChinaTown's -1 makes the requested scene id the index. Names are
      // checked against the scene list first, so an unlisted one is never passed to LoadScene.
      const int32_t index = sceneKind.buildIndex >= 0 ? sceneKind.buildIndex : static_cast<int32_t>(sceneID);
      if (!world) break;
      const auto& names = world->sceneList();
      const auto listed = [&names](const std::string& name) {
        return !name.empty() && std::find(names.begin(), names.end(), name) != names.end();
      };
      if (listed(sceneName)) {
        world->LoadScene(sceneName);
        break;
      }
      // A scene kept in the build list under its own name loads by it: that list runs without
      // gaps, so its number there is not the game's scene id.
      if (const char* own = SceneFileName(sceneKind.scene); own && listed(own)) {
        world->LoadScene(own);
        break;
      }
      // An empty name is an ordinary request by index and passes quietly; only a name that was
      // given but not found is worth a warning.
      if (!sceneName.empty()) {
        hm::LogWarning("loading: no scene named '" + sceneName + "'; loading build index " + std::to_string(index));
      }
      if (!world->LoadScene(index)) hm::LogError("loading: battle scene " + std::to_string(index) + " cannot be loaded");
      break;
    }
    case 51:
      // lowDeviceOff is null for scenes with nothing to switch off. It is tested first because
      // FindRoot takes a std::string, which must not be built from null.
      if (sceneKind.lowDeviceOff && LowDevice()) {
        if (hm::SceneObject* object = FindRoot(sceneKind.lowDeviceOff)) object->SetActive(false);
      }
      break;
    case 94:
      // Two scenes set up troll routes: Prison here, and Hospital at step 95 just before its
      // walls.
      if (sceneKind.kind == LoadingKind::PrisonLoading) {
        Caption("TrollRoute Init");
        if (TrollRouteManager* routes = TrollRouteManager::instance()) routes->Init();
      }
      break;
    case 95:
      Caption("ColliderWallGroup Init");
      if (sceneKind.kind == LoadingKind::HospitalLoading) {
        if (TrollRouteManager* routes = TrollRouteManager::instance()) routes->Init();
      }
      if (world) {
        for (FastColliderWallGroup* walls : world->FindObjectsOfType<FastColliderWallGroup>()) walls->InitMe();
      }
      break;
    case 96:
      Caption("Hole Init");
      break;
    case 97:
      Caption("CrawlRoute Init");
      if (CrawlRouteManager* routes = CrawlRouteManager::instance()) routes->Init();
      break;
    case 98:
      Caption("FlyRoute Init");
      if (FlyRouteManager* routes = FlyRouteManager::instance()) routes->Init();
      break;
    case 99:
      Caption("SwitchState ACTION PHRASE");
      if (system) system->gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
      Caption("");
      break;
    default:
      break;
  }
}

void BattleSceneLoading::OnLoadedBattle() {
  HSystem* system = HSystem::instance();
  if (!system) return;
  system->ResumeGame();
  // Reverses step 1, which cleared this flag for the duration of the loading.
  system->isGameStarted = true;
  system->isGameEnded = false;
  // Hidden until the intro ends; skipping it at once brings the HUD back.
  PlayerServices::Current().VisibleAll(false);
  // Has to come after the HUD is hidden; in the other order the HUD would be brought back first
  // and then stay hidden.
  CutSceneManager::SkipCutScence();
}

void InstallBattleLoadings(LoadingManager& loading) {
  const auto& kinds = BattleSceneKinds();
  for (const BattleSceneKind& kind : kinds) {
    // try_emplace keeps a maker already registered for the kind, so a second call changes nothing.
    // The lambda refers to the table row itself, which outlives this function because the table is
    // static.
    loading.kindMakers.try_emplace(kind.kind, [&kind](LoadingManager& m, const LoadingRequest& r) {
      return Make<BattleSceneLoading>(m, r, kind);
    });
  }
}

}  // namespace VIrizuzu
