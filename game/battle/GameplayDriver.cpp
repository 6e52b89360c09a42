// The battle driver's life: its scene data, set-up steps 1 and 3, the wave load, the per-frame
// update, zombie control, servants and victims.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/pool/ObjectPool.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/BattleEventServices.h"
#include "game/battle/BattleMapServices.h"
#include "game/battle/BattlePvPServices.h"
#include "game/battle/dialogs/ReviveUI.h"
#include "game/battle/hud/HudBars.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/world/SoundManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/BattleQuestReports.h"
#include "game/battle/player/CameraAnim.h"
#include "game/battle/abilities/SpAb.h"
#include "game/battle/player/PlayerController.h"
#include "game/config/ConfigPlacement.h"
#include "game/config/ConfigRegion.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/ConfigZombie.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilGame.h"
#include "game/battle/scene/SceneBattle.h"
#include "game/shell/HSystem.h"
#include "game/framework/DeviceInfo.h"
#include "game/battle/BattleTutorialServices.h"
#include "game/world/HRoute.h"
#include "game/world/effects/ControlEffectObject.h"
#include "game/zombies/route/ZombieCrawlCeiling.h"
#include "game/zombies/route/ZombieDesmodus.h"
#include "game/zombies/Victim.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieWalkingBase.h"
#include "game/zombies/boss/ZombieButcher.h"
#include "game/zombies/kinds/ZombiePlacement.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu {

namespace {

using M = ZombieModel;

HSystem* System() { return HSystem::instance(); }

// Gives null when there is no HSystem or its pool reference is empty, so callers test the result
// before using it.
ZombiePoolManager* Pool() {
  HSystem* system = System();
  return system ? system->zombilePool.Get() : nullptr;
}

int32_t DrawFromEngine(int32_t from, int32_t to) { return hm::Random::Engine().Range(from, to); }

// Picks the mission types whose spawn version, physics objects and objective come from currBattle.
// Challenge is not among them, so the checker InitBattleData sets up for it is not replaced by the
// battle row's.
bool UsesTheBattleRow(MissionType type) {
  switch (type) {
    case MissionType::Normal: case MissionType::Trial: case MissionType::Sniper: case MissionType::Frankenstein:
    case MissionType::CrossbowEventTrialZombie: case MissionType::RegionMission:
      return true;
    default:
      return false;
  }
}

// These two types load no waves through LoadWaveNormal, and Update gives them their own branch
// instead of the zombie steps.
bool TargetTrial(MissionType type) {
  return type == MissionType::CrossbowEventTrialTarget || type == MissionType::CrossbowEventTrialBullseye;
}

// Calls f on each spawned zombie whose reference still resolves and whose object is active. The
// reference is resolved inside the loop, so a zombie destroyed by an earlier call is passed over.
template <class F>
void ForEachSpawned(F f) {
  ZombiePoolManager* pool = Pool();
  if (!pool) return;
  const std::vector<hm::Ref<ZombieBase>> spawned = pool->zombiesSpawned;  // a call may change the list
  for (const hm::Ref<ZombieBase>& ref : spawned) {
    if (ZombieBase* zombie = ref.Get(); zombie && zombie->sceneObject()->activeSelf()) f(*zombie);
  }
}

}  // namespace

// --- scene data ---

void Gameplay::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  if (!props.is_object()) return;
  hm::ReadRefs(props, "zombieSpawnPoints", ctx, zombieSpawnPoints);
  if (const auto it = props.find("missingComponent"); it != props.end() && it->is_array()) {
    // The list is cleared when the key holds an array; without one it keeps its former paths.
    // Entries that are not strings are dropped.
    missingComponent.clear();
    for (const auto& entry : *it) {
      if (entry.is_string()) missingComponent.push_back(entry.get<std::string>());
    }
  }
  hm::ReadRef(props, "Smoke1", ctx, Smoke1);
  hm::ReadRef(props, "Smoke2", ctx, Smoke2);
  hm::ReadRef(props, "Smoke3", ctx, Smoke3);
}

void Gameplay::InitMissingComponent() {
  hm::World* world = hm::World::Current();
  if (!world) return;
  for (const std::string& path : missingComponent) {
    if (path.empty()) continue;
    const auto asset = hm::Template::Load(path);
    if (!asset) {
      // A path that fails to load is logged and skipped, so the remaining resources are still
      // created.
      hm::LogError("battle: scene resource " + path + " is missing");
      continue;
    }
    asset->Instantiate(*world);
  }
}

// --- set-up ---

void Gameplay::InitBattleData() {
  // The order below matters: the mission names the battle row, and the row then gives the player
  // moves, the mission id and the objective. The zombie lists are emptied here too, so they have
  // to be filled again before LoadWaves reads them.
  HSystem* system = System();
  if (!system) return;
  BattleQuestReports::Current().BattleDataSetUp();
  system->endBattle = false;
  zombieLists.Clear();
  missionType = system->missiontype;
  lowDevice = DeviceInfo::instance().performanceLevel == DeviceInfo::PerformanceLevel::Low;
  currMission = system->GetCurMissionSelect();
  currBattle = system->GetConfigByID(currMission.battleInfoID);
  hm::RenderSettings::SetFog(false);
  initFog = false;
  playerMovingRecords.clear();
  if (const auto moves = ConfigManager::instance().configPlayerMoving(); moves && currBattle) {
    for (const auto& move : moves->GetConfigsById(currBattle->PlayerMoveId)) playerMovingRecords.push_back(move);
  }
  if (currBattle) system->userData.countBattleInit = currBattle->minbattleonmap;
  missionID = currBattle ? currBattle->missionID : 0;
  // A missing battle row and a row with mission id 0 both end here, and the id is drawn with the
  // engine's random numbers.
  if (missionID == 0) missionID = DrawDailyMissionId(&DrawFromEngine);
  if (missionType == MissionType::Challenge) {
    // Kept in a member because ZombieBiasHealth adds it later, each time a zombie is taken from
    // the pool for a challenge battle.
    ChallengeBiasHealth = system->GetCurChallengeBiasHealth();
    SetupChallengeChecker(0);
  }
  // Cleared for each set-up, since the branch below sets them for some mission types and the
  // others would otherwise inherit the last battle's values.
  UseSpawnZombieV2 = UsePhysicObjects = UseChallenge = false;
  if (UsesTheBattleRow(missionType)) {
    UseSpawnZombieV2 = HSystem::IsUseZombieSpawnV2(currBattle.get());
    UseChallenge = true;
    UsePhysicObjects = currBattle && currBattle->PhysicObjects == 1;
    // Id 0, from the row or for want of a row, makes SetupChallengeChecker look at the
    // challenge-mode selection.
    SetupChallengeChecker(currBattle ? currBattle->ChallengeId : uint16_t{0});
  }
  // Comes after both possible checker set-ups, so the HUD's first objective line shows the one the
  // battle will use.
  if (MainUIEvent* hud = BattleHud(); hud && challengeChecker) hud->UpdateChallengeStatus(*challengeChecker);
  // The PvP battle's players and covers (its screens come with the PvP subsystem).
  if (isPvP()) BattlePvPServices::Current().SetUpMatch(*this);
}

// Needs InitBattleData first, because it works from the currBattle and missionType set there. The
// win flag and the START state are set before the early return, so PvP battles and battles without
// a row get them as well.
void Gameplay::StartInitBattle() {
  HSystem* system = System();
  if (system) system->isWin = false;
  HSystem::battleState = BattleState::START;
  // Bots, not zombies, fill a PvP battle.
  if (!currBattle || isPvP()) return;
  LoadWaveNormal();
  if (MainUIEvent* hud = BattleHud()) hud->SetProgressVisible(true);
  if (PlayerController* player = system ? system->player.Get() : nullptr; player && player->spAbFireEnvir) {
    // The battle's fuel damage is written into the config the player's fire ability holds, so the
    // ability has to exist by now; without it the value is simply not applied.
    if (const auto& config = player->spAbFireEnvir->fireSpABConfig()) config->totalDam = currBattle->FuelDamage;
  }
  // The scene's environment pieces come with the scene objects.
  BattleQuestReports::Current().BattleStarted();
  ClearRewards();
  if (missionType == MissionType::AR) {
    // The smokes start hidden in AR battles, and CheckSmokeParticle switches Smoke3 on when a wave
    // calls for it.
    for (hm::Ref<hm::SceneObject>* smoke : {&Smoke1, &Smoke2, &Smoke3}) {
      if (*smoke) (*smoke)->SetActive(false);
    }
  }
  SceneBattle::BattleStarted(currBattle->numberEnvironment, missionType == MissionType::Endless,
                             missionType == MissionType::AR);
}

void Gameplay::LoadWaveNormal() {
  if (TargetTrial(missionType) || gamePlayWaves.empty()) return;
  // LoadWaves adds to this total and does not clear it, so a load from the first wave has to start
  // at zero.
  totalZombie = 0;
  LoadWaves(0, true);
}

// Turns the wave tables into zombieList entries from fromWave to the last wave, leaving earlier
// waves as they are. Instances are taken from the pool up to a limit per type. Entries beyond it
// are listed without an object.
void Gameplay::LoadWaves(int32_t fromWave, bool warmProbes) {
  ClearCurSpawnedZombie();
  // A negative start is raised to 0 before the conversion, which would otherwise turn it into a
  // huge index and skip every wave.
  for (std::size_t w = static_cast<std::size_t>(std::max(fromWave, 0)); w < gamePlayWaves.size(); ++w) {
    GPWave& wave = gamePlayWaves[w];
    wave.zombieList.clear();
    // The second spawn version keeps the index and spawn point together in one entry. The first
    // keeps them in two lists read with the same i, so zombieSpawnPointList must be at least as
    // long as zombieIndexList.
    const std::size_t count = UseSpawnZombieV2 ? wave.zombies.size() : wave.zombieIndexList.size();
    for (std::size_t i = 0; i < count; ++i) {
      const int32_t index = UseSpawnZombieV2 ? wave.zombies[i].index : wave.zombieIndexList[i];
      const auto at = static_cast<std::size_t>(index);
      // A negative index wraps to a very large value in the cast, so this one test covers both
      // ends. A skipped entry is not added to zombieList, so positions there can run lower than
      // positions in the wave table: with entry 1 of 3 skipped, table entry 2 becomes list
      // position 1.
      if (at >= zombieLists.size() || !zombieLists.listZombieBattle[at]) continue;
      ZombieSpawned zombie;
      zombie.zombieId = zombieLists.listZombieBattle[at]->zombieId;
      zombie.zombieType = zombieLists.listZombieBattle[at]->zombieType;
      zombie.spawnPointIndex = UseSpawnZombieV2 ? wave.zombies[i].spawnPoint : wave.zombieSpawnPointList[i];
      zombie.zombieMoveSpeed = zombieLists.listZombieMoveSpeed[at];
      zombie.zombieAction = zombieLists.listZombieAction[at];
      zombie.spawnImmediately = zombieLists.listZombieSpawnImmediatelyCheck[at] == 1;
      zombie.highlightColor = zombieLists.listZombieHighligh[at];
      zombie.baseScore = zombieLists.listZombieBaseScore[at];
      zombie.isBonus = zombieLists.listZombieIsBonus[at];
      const int32_t type = zombie.zombieType;
      // The limit is the type's spawn maximum plus its corpse allowance. With a maximum of 5 and 2
      // corpses, the first 7 entries of that type ask for an instance and the eighth does not.
      if (CountOf(curSpawnedZombie, type) < CountOf(maxSpawnZombie, type) + CountOf(num_corpses, type)) {
        if (hm::Transform* instance = SpawnInitZombieType(zombie.zombieId, type)) {
          zombie.zombieTrans = instance->sceneObject();
          zombie.zombieBase = instance->sceneObject()->GetComponent<ZombieBase>();
        }
        ++curSpawnedZombie[type];
      }
      // The entry is listed and counted whether or not it has an instance, so totalZombie follows
      // the wave table and not the pool.
      wave.zombieList.push_back(std::move(zombie));
      ++totalZombie;
    }
  }
  WarmProbePool(warmProbes);
}

// The walkers' navigation probes come from one pool: warmed once at set-up so the first wave makes
// none, and emptied of its copies when the next block comes.
void Gameplay::WarmProbePool(bool warm) {
  HSystem* system = System();
  if (!system || !hm::World::Current()) return;
  hm::ObjectPool& probes = ZombieWalkingBase::ExplorerPool();
  if (warm && system->explorerPrefab) {
    // The probes are all taken out before any goes back. Returning each one at once could let the
    // pool hand the same copy out again, and fewer than kProbeWarmCount would be made.
    std::vector<hm::SceneObject*> made;
    for (int32_t i = 0; i < kProbeWarmCount; ++i) {
      if (hm::SceneObject* probe = probes.Spawn(system->explorerPrefab, {}, hm::Quaternion::Identity())) {
        made.push_back(probe);
      }
    }
    for (hm::SceneObject* probe : made) probes.Despawn(probe);
    return;
  }
  if (!warm) probes.DespawnAll();
}

// Chooses the health bias handed to the pool. Endless and AR use their own values, Frankenstein
// and world operations may replace the battle's, and other types use the battle's, or 1.0 without
// a row.
float Gameplay::ZombieBiasHealth() const {
  switch (missionType) {
    case MissionType::Endless: return CurrEndlessBiasHealth;
    case MissionType::AR: return CurrARBiasHealth;
    default: break;
  }
  const float bias = currBattle ? currBattle->biasHealthZombie : 1.0f;
  if (missionType == MissionType::Frankenstein) {
    // A gun without a row keeps the battle's own bias.
    const auto event = BattleEventServices::Current().FrankensteinBiasHealth();
    return event ? static_cast<float>(*event) : bias;
  }
  if (missionType == MissionType::RegionMission) {
    HSystem* sys = HSystem::instance();
    if (sys && BattleMapServices::Current().CurRegionMissionType() == RegionMissionType::WorldOps) {
      // A season without a difficulty answers 0: the battle keeps its own bias then.
      const float worldOps = BattlePvPServices::Current().WorldOpsBiasHealth();
      return worldOps > 0.0f ? worldOps : bias;
    }
  }
  // The challenge bias is added, not multiplied: a battle bias of 1.5 and a challenge bias of 2
  // give 3.5.
  return missionType == MissionType::Challenge ? bias + static_cast<float>(ChallengeBiasHealth) : bias;
}

// Takes an instance from the pool and leaves it at the hidden place until StartZombieType moves it
// in. The type number comes from table data, so it is checked before the cast to the enum. Callers
// must expect null.
hm::Transform* Gameplay::SpawnInitZombieType(int32_t zombieid, int32_t zombieType) {
  ZombiePoolManager* pool = Pool();
  if (!pool || !IsKnownZombieType(zombieType)) return nullptr;
  return pool->SpawnZombieType(static_cast<M>(zombieType), zombieid, ZOMBIE_HIDDEN_PLACE, true, ZombieBiasHealth());
}

// --- accessors ---

float Gameplay::GetMovingTimeZombie() const {
  return HUtil::GetMovingTimeZombie(currBattle ? currBattle->difficultInfo : 0);
}

// Returns the position in playerMovingRecords, not a wave number. Wave counts from 1 and
// currWaveBattle from 0, so the third wave, currWaveBattle 2, matches a record with Wave 3. The
// first match wins, and -1 means no move for this wave.
int32_t Gameplay::GetPlayerMovingStep() const {
  for (std::size_t i = 0; i < playerMovingRecords.size(); ++i) {
    if (playerMovingRecords[i] && playerMovingRecords[i]->Wave == currWaveBattle + 1) return static_cast<int32_t>(i);
  }
  return -1;
}

bool Gameplay::isPvP() const {
  const HSystem* system = System();
  return system && system->isInPvpBattle();
}

// --- every frame ---

void Gameplay::Update() {
  const HSystem* system = System();
  if (!system || !system->isGameStarted || BattleTutorialServices::Current().IsPlayingCutScene()) return;
  // Fog waits for the first frame that gets past the checks above, and InitBattleData re-arms it
  // for the next battle.
  if (!initFog) ApplyFog();
  const auto dt = static_cast<float>(hm::Time::deltaTime());
  // A target trial ends its frame here, so slow motion, servants, objectives and the AR queue do
  // not run for it.
  if (TargetTrial(missionType)) {
    UpdateSpawnTargetObject(dt);
    return;
  }
  UpdateSlowMotion();
  UpdateZombieServant(dt);
  // A PvP match's clock is its challenge's: the objective line shows it and its end wins the battle.
  if (missionType == MissionType::Challenge || UseChallenge) UpdateChallengeObjective(dt);
  if (missionType == MissionType::AR) UpdateARQueue();
  if (isPvP()) BattlePvPServices::Current().StepMatch(*this, hm::Time::fixedDeltaTime());
}

void Gameplay::ApplyFog() {
  // Set before the lookups, so a battle without a fog row or a sky object does not repeat the
  // search every frame.
  initFog = true;
  const auto fogs = ConfigManager::instance().configRegionMissionFog();
  const auto row = fogs ? fogs->GetConfigById(currMission.battleInfoID) : nullptr;
  // This grey goes to the sky when the battle has no fog row; fog itself then stays off as
  // InitBattleData left it.
  hm::Color sky{0.5f, 0.5f, 0.5f, 0.5f};
  if (row) {
    hm::RenderSettings::SetFog(true);
    hm::RenderSettings::SetFogMode(hm::FogMode::Exponential);
    hm::RenderSettings::SetFogDensity(row->FogDensity);
    hm::RenderSettings::SetFogColor(row->fogColor());
    sky = row->bgColor();
  }
  hm::World* world = hm::World::Current();
  hm::SceneObject* skyObject = world ? world->FindWithTag("Sky") : nullptr;
  auto* renderer = skyObject ? skyObject->GetComponent<hm::Renderer>() : nullptr;
  if (renderer) {
    if (const auto material = renderer->material()) material->SetColor("_Color", sky);
  }
}

// Runs the slow-motion states one step per frame: BeginSlow starts it, SlowMotion counts its time,
// Nomal restores normal speed, and None rests. With no running wave, or an empty one, the state
// and its clock stand still.
void Gameplay::UpdateSlowMotion() {
  const GPWave* wave = RunningWave();
  if (!wave || wave->zombieList.empty()) return;
  // Rage slow motion is started by the player; what is here undoes it and keeps its clock.
  PlayerController* player = System() ? System()->player.Get() : nullptr;
  switch (zombiesState) {
    case eZombiesState::Nomal:
      // Resuming comes first because it touches every active zombie. If the battle is already won,
      // the living ones are then stopped again; the other order would set them moving after the
      // win.
      ResumeAllZombie();
      if (HSystem* system = System(); system && system->isWin) PauseAllZombieAlive();
      if (player) player->PlayerUnPow();
      currentTimePow = 0.0f;
      if (MainUIEvent* hud = BattleHud()) hud->BeginDisableFireEffect();
      zombiesState = eZombiesState::None;
      if (player && player->cameraAnim.Get()) player->cameraAnim->SetAnimationSpeed(1.0f);
      break;
    case eZombiesState::SlowMotion: {
      currentTimePow += static_cast<float>(hm::Time::deltaTime());
      const HSystem* system = System();
      // A win ends slow motion early. The state goes to Nomal, so zombies, player and camera are
      // restored on the next frame's step and not in this one.
      if (currentTimePow >= timePow || (system && system->isWin)) {
        currentTimePow = 0.0f;
        zombiesState = eZombiesState::Nomal;
        RestoreArrowVelocity();
      }
      // With no target left the clock is pushed to its end, so the next frame's time test passes
      // and slow motion stops.
      if (!AutoFindTarget()) currentTimePow = timePow;
      break;
    }
    case eZombiesState::BeginSlow:
      // The previous tween, target and stone are dropped before slow motion begins, so the target
      // search does not start from those of an earlier one.
      tweener1.Kill();
      target = nullptr;
      stone = nullptr;
      if (player) {
        player->Immortal();
        player->PlayerPow();
      }
      currentTimePow = 0.0f;
      zombiesState = eZombiesState::SlowMotion;
      SlowMotionZombie();
      if (player && player->cameraAnim.Get()) player->cameraAnim->SetAnimationSpeed(0.02f);
      break;
    case eZombiesState::None:
      break;
  }
}

void Gameplay::UpdateARQueue() {
  // Pairs waiting positions with planes in arrival order. With positions 4 and 7 waiting and one
  // plane found, position 4 takes the plane and 7 stays queued for a later frame.
  while (!ARZombieQueue.empty() && !ARPlanes.empty()) {
    const int32_t position = ARZombieQueue.front();
    hm::SceneObject* plane = ARPlanes.front().Get();
    StartRoutine(SpawnZombieDelay(3.0f, position, plane));
    // The plane may be gone by now. The spawn routine is started either way and both queue entries
    // are used up, but the log line and the portal need the object.
    if (plane) {
      hm::LogInfo("ar: a bonus zombie comes on " + plane->name());
      if (hm::Transform* portal = plane->transform()->Find("GroundPortal")) portal->sceneObject()->SetActive(true);
    }
    ARZombieQueue.erase(ARZombieQueue.begin());
    ARPlanes.erase(ARPlanes.begin());
  }
  // No plane came in time: the waiting bonus zombies are given up and the wave ends.
  MainUIEvent* hud = BattleHud();
  if (!hud || !hud->detectPlane_Overtime) return;
  // Cleared at once so that the alert and the delayed end of the wave start a single time for each
  // time-out.
  hud->detectPlane_Overtime = false;
  hud->ActiveAlert(3, "Bonus zombies have escaped", 15, "FF0000", 100);
  hm::LogInfo("ar: Bonus zombies have escaped");
  StartRoutine(EndWaveNormalByTime(4.0f));
}

// --- zombie control ---

void Gameplay::PauseAllZombieAlive() {
  // Used by UpdateSlowMotion after a win. Speed 0 holds a zombie in place until ResumeSlowMotion
  // is called on it.
  ForEachSpawned([](ZombieBase& z) {
    if (!z.isDead()) z.SetSlowMotion(0.0f);
  });
}

// Used when an objective is won. It skips zombies by the isDeadAlready flag, where
// PauseAllZombieAlive asks isDead().
void Gameplay::PauseAllZombie() {
  ForEachSpawned([](ZombieBase& z) {
    if (!z.isDeadAlready) z.SetSlowMotion(0.0f);
  });
}

void Gameplay::ResumeAllZombie() {
  ForEachSpawned([](ZombieBase& z) { z.ResumeSlowMotion(); });
}

// Despawns just the first zombie in the pool's list that still exists. The loop walks the pool's
// own list without a copy, so it must return right after Despawn, which may change that list.
void Gameplay::RemoveZombie() {
  ZombiePoolManager* pool = Pool();
  if (!pool) return;
  for (const hm::Ref<ZombieBase>& ref : pool->zombiesSpawned) {
    if (ZombieBase* zombie = ref.Get()) {
      zombie->Despawn(false);
      return;
    }
  }
}

// --- where zombies come in and how they start ---

Gameplay::Coming Gameplay::getPositionComing(int32_t index, bool isBonus, hm::SceneObject* plane, bool randomPos) {
  Coming coming;
  coming.appType = AppearanceType::Normal;
  // The index order is built on first use. It can still be empty afterwards, and the caller then
  // gets a default position with the Normal entrance.
  if (indexPositions.empty()) InitListIndex();
  if (indexPositions.empty()) return coming;  // a scene without spawn points
  if (index < 0 || index >= static_cast<int32_t>(indexPositions.size())) index = 0;
  // The index goes through indexPositions before it reaches a spawn point. With the order 2, 0, 1,
  // index 1 gives point 0, while an index of 9 was reset to 0 above and gives point 2.
  const auto point = static_cast<std::size_t>(indexPositions[static_cast<std::size_t>(index)]);
  hm::SceneObject* spawn = point < zombieSpawnPoints.size() ? zombieSpawnPoints[point].Get() : nullptr;
  if (!spawn) return coming;
  const bool onPlane = isBonus && plane;
  const hm::Vector3 base = onPlane ? plane->transform()->position() : spawn->transform()->position();
  coming.position = base;
  ZombiePlacement* placement = spawn->GetComponent<ZombiePlacement>();
  // A spawn point without a placement still gives its position; rotation, waypoint and long-range
  // attack keep their defaults.
  if (!placement) return coming;
  coming.appType = placement->appearanceType;
  coming.zombieRotate = placement->zombieRotate;
  coming.longRangeAttack = placement->longRangeAttack;
  if (onPlane) {
    const HSystem* system = System();
    const hm::SceneObject* player = system ? system->playerObject.Get() : nullptr;
    if (player) {
      const hm::Vector3 to = player->transform()->position() - base;
      // Taking x before z measures the angle from the forward axis, and the factor turns radians
      // into degrees. A player straight along negative x gives -90, which the next line turns into
      // 270.
      float heading = std::atan2(to.x, to.z) * 57.29578f;
      if (heading < 0.0f) heading += 360.0f;
      coming.zombieRotate = heading;
    }
  } else {
    coming.waypoint = placement->GetTargetShouldBeGo();
  }
  hm::Random& random = hm::Random::Engine();
  // About half of the zombies due at the first window jump get the fourth one instead, for variety
  // at the same spawn point.
  if (coming.appType == AppearanceType::Jump_Window_1 && random.Range(0, 100) <= 49) {
    coming.appType = AppearanceType::Jump_Window_4;
  }
  if (randomPos) {
    // The offset follows the spawn point's own right and forward axes, so the area turns with it.
    // A half width of 2 spreads zombies from 2 units left to 2 units right of the base.
    const float w = placement->GetHalfWidth();
    const float l = placement->GetHalfLength();
    coming.position = base + spawn->transform()->right() * random.Range(-w, w) +
                      spawn->transform()->forward() * random.Range(-l, l);
  }
  return coming;
}

// Brings one listed zombie onto the field. Each kind gets its speed, and its route or waypoint
// where it has one, before StartAction; highlight and score follow. The shared steps at the end
// then apply sound, current slow motion and the radar mark.
void Gameplay::StartZombieType(const ZombieSpawned& zombie, hm::SceneObject* plane) {
  hm::SceneObject* object = zombie.zombieTrans.Get();
  ZombieBase* base = object ? object->GetComponent<ZombieBase>() : nullptr;
  // An entry that was listed without an instance, or whose object is gone, is reported to
  // CountUnmadeZombie instead of being started.
  if (!base) {
    CountUnmadeZombie(zombie);
    return;
  }
  object->transform()->SetPosition(ZOMBIE_HIDDEN_PLACE);
  const auto type = static_cast<M>(zombie.zombieType);
  const auto finish = [&] {
    base->SetHighlightColor(zombie.highlightColor);
    base->SetBaseScore(zombie.baseScore);
  };
  switch (type) {
    case M::Homeless: case M::Machinist: case M::Venom: case M::Policeman: case M::Singer:
    case M::Rocky: case M::Dog: case M::Boomer: case M::Toad: case M::Scientist: case M::Chief: {
      // Five of these kinds also take a waypoint and an action from the entry. The other six get
      // just the speed, entrance and position.
      const bool withRoute = type == M::Homeless || type == M::Machinist || type == M::Venom ||
                             type == M::Policeman || type == M::Singer;
      // AR battles switch the random offset off, so a zombie appears exactly on its plane or spawn
      // point.
      const Coming coming =
          getPositionComing(zombie.spawnPointIndex, zombie.isBonus, plane, missionType != MissionType::AR);
      base->attackAfterAppear = coming.longRangeAttack;
      base->SetOriginalSpeed(zombie.zombieMoveSpeed);
      if (withRoute) {
        if (auto* walker = dynamic_cast<ZombieWalkingBase*>(base)) walker->curWayPoint = coming.waypoint;
        base->SetAction(zombie.zombieAction);
      }
      base->StartAction(coming.appType, coming.position, coming.zombieRotate);
      LogEntrance(coming.appType);
      finish();
      base->SetARBonus(zombie.isBonus);
      break;
    }
    case M::CrawlCeiling: case M::Desmodus: case M::Troll: {
      // Their spawn point is a route number; they start from the route's own origin.
      bool routed = true;
      if (auto* crawler = dynamic_cast<ZombieCrawlCeiling*>(base)) {
        crawler->SetRoute(zombie.spawnPointIndex);
        if (!crawler->route || !crawler->route->isValid()) {
          // Off a ceiling it would lie head down in the floor, out of every shot's reach.
          hm::LogWarning("battle: no crawl route " + std::to_string(zombie.spawnPointIndex) +
                         " in this scene; the ceiling crawler stays out");
          // The instance goes back to the pool and the entry is counted as unmade, so it is
          // neither left at the hidden place nor passed over in the count.
          if (ZombiePoolManager* pool = Pool()) pool->DeSpawnZombie(object->transform());
          CountUnmadeZombie(zombie);
          return;
        }
      }
      if (auto* bat = dynamic_cast<ZombieDesmodus*>(base)) {
        bat->SetRoute(zombie.spawnPointIndex);
        // Only the bat can clear this flag: a crawler without a route has already returned, and
        // the troll keeps the initial true.
        routed = bat->route && bat->route->isValid();
        if (SoundManager::IsInstanceValid()) SoundManager::instance()->ZombieAppear(ZombieModel::Desmodus);
      }
      base->SetOriginalSpeed(zombie.zombieMoveSpeed);
      if (routed) {
        base->StartAction(AppearanceType::Normal, hm::Vector3{}, 0.0f);
      } else {
        // A scene without routes for this kind: it comes in where the walkers do, not at the
        // hidden place the pool left it, where nothing could reach it.
        const Coming coming = getPositionComing(zombie.spawnPointIndex, zombie.isBonus, nullptr, false);
        object->transform()->SetPositionAndRotation(coming.position,
                                                    hm::Quaternion::Euler(0.0f, coming.zombieRotate, 0.0f));
        base->StartAction(coming.appType, coming.position, coming.zombieRotate);
      }
      if (type == M::CrawlCeiling) base->SetAction(zombie.zombieAction);
      finish();
      break;
    }
    case M::Butcher: {
      // It leaps in at its scene's own place; a scene without one sends it where the walkers come.
      const ButcherPositionManager* positions = ButcherPositionManager::instance();
      const hm::Transform* appear = positions ? positions->AppearPos.Get() : nullptr;
      // This kind runs at a fixed speed; the entry's zombieMoveSpeed is not used for it.
      base->SetOriginalSpeed(4.5f);
      if (appear) {
        base->StartAction(AppearanceType::Jump, appear->position(), 0.0f);
      } else {
        const Coming coming = getPositionComing(zombie.spawnPointIndex, zombie.isBonus, nullptr, false);
        base->StartAction(coming.appType, coming.position, coming.zombieRotate);
      }
      finish();
      break;
    }
    case M::Queen: case M::GiantSnake: case M::Sailor: {
      const Coming coming = getPositionComing(zombie.spawnPointIndex, zombie.isBonus, nullptr, false);
      base->SetOriginalSpeed(zombie.zombieMoveSpeed);
      // These kinds take position and rotation from the spawn point but ignore its entrance type
      // and always use Normal.
      base->StartAction(AppearanceType::Normal, coming.position, coming.zombieRotate);
      finish();
      break;
    }
    default:
      return;  // kinds without a start stay hidden
  }
  LogKind(*base, false);
  // The bat's own sound was already asked for in its branch, so it is left out here.
  if (type != M::Desmodus && SoundManager::IsInstanceValid()) SoundManager::instance()->ZombieAppear(M::None);
  // A zombie that starts during slow motion missed SlowMotionZombie, so it gets the slow speed
  // here. The revive check has to come after this, because its speed of 0 must win when both
  // apply.
  if (zombiesState == eZombiesState::SlowMotion) base->SetSlowMotion(0.02f);
  // The revive screen holds the field; a zombie starting under it waits too.
  if (ReviveUI::isNeedPauseZB) base->SetSlowMotion(0.0f);
  const HSystem* system = System();
  if (Rada* radar = Rada::Current(); radar && system && system->curSceneID != SceneID::Map) {
    radar->CreateRadaEffect(object, 0.0f);
  }
}

void Gameplay::CheckSmokeParticle(const std::vector<int32_t>& wavePositions, int32_t curWave) {
  if (missionType != MissionType::AR || !Smoke3) return;
  if (curWave < 0 || curWave >= static_cast<int32_t>(gamePlayWaves.size())) return;
  const auto& list = gamePlayWaves[static_cast<std::size_t>(curWave)].zombieList;
  bool anyBonus = false;
  bool anyNotDesmodus = false;
  for (const int32_t p : wavePositions) {
    if (p < 0 || p >= static_cast<int32_t>(list.size())) continue;
    const ZombieSpawned& zombie = list[static_cast<std::size_t>(p)];
    anyBonus = anyBonus || zombie.isBonus;
    anyNotDesmodus = anyNotDesmodus || zombie.zombieType != static_cast<int32_t>(M::Desmodus);
  }
  // Smoke needs at least one zombie other than a bat and no bonus zombie. A walker with a bat
  // turns it on, and adding a bonus zombie to them keeps it from starting. With no valid position
  // both flags stay false and nothing starts.
  const bool on = !anyBonus && anyNotDesmodus;
  if (on && !Smoke3->activeSelf()) Smoke3->SetActive(true);
  for (hm::ParticleSystem* smoke : Smoke3->GetComponentsInChildren<hm::ParticleSystem>(true)) {
    smoke->loop = true;
    if (on) smoke->Play();
  }
}

// --- servants ---

void Gameplay::UpdateZombieServant(float deltaTime) {
  // Replaces the boss's servants over several frames: kill them, wait two seconds, bring in the
  // next wave's. Each state runs on its own frame, and None ends the cycle until another caller
  // sets the first state again.
  switch (currentZombieServantState) {
    case ZombieServant::KillAllZombieServant:
      KillAllZombieServant();
      currentZombieServantState = ZombieServant::WaitingForZombieServantDead;
      timeDead = 0.0f;
      break;
    case ZombieServant::WaitingForZombieServantDead:
      timeDead += deltaTime;
      if (timeDead >= 2.0f) currentZombieServantState = ZombieServant::SpawnZombieServant;
      break;
    case ZombieServant::SpawnZombieServant:
      SpawnZombieServant();
      currentZombieServantState = ZombieServant::None;
      break;
    case ZombieServant::None:
      break;
  }
}

void Gameplay::KillAllZombieServant() {
  // Pending spawns are stopped first, or a servant could still arrive after the sweep below and
  // escape the recount.
  StopAllSpawnZombieCoroutine();
  if (GPWave* wave = RunningWave()) {
    for (ZombieSpawned& zombie : wave->zombieList) {
      hm::SceneObject* object = zombie.zombieTrans.Get();
      ZombieBase* base = object ? object->GetComponent<ZombieBase>() : nullptr;
      // Entries with no object, entries that have not started and bosses are left as they are.
      if (!base || !base->isStartedAction || base->IsBoss()) continue;
      if (ControlEffectObject* effects = ControlEffectObject::instance()) effects->ZombieServantDead(base->transform()->position());
      base->Dead(ZombiePart::BodyBelow, AnimSkill::None, AnimStrength::Normal);
      base->Despawn(true);
    }
  }
  currZombieActive = 1;  // the boss alone
}

void Gameplay::SpawnZombieServant() {
  // The wave count is the divisor in the step below, so zero must not get past this point.
  if (numberWaveBattle <= 0 || gamePlayWaves.empty()) return;
  // Waves repeat in a circle: with 4 waves, the one after index 3 is index 0.
  const auto next = [this] { currWaveBattle = (currWaveBattle + 1) % numberWaveBattle; };
  next();
  const auto size = [this] {
    const auto at = static_cast<std::size_t>(currWaveBattle);
    return at < gamePlayWaves.size() ? gamePlayWaves[at].zombieList.size() : 0u;
  };
  // A wave with one entry or none is passed over. This happens once, so the wave after it is taken
  // whatever its size.
  if (size() <= 1) next();
  const auto at = static_cast<std::size_t>(currWaveBattle);
  if (at >= gamePlayWaves.size()) return;
  ZombiePoolManager* pool = Pool();
  for (ZombieSpawned& zombie : gamePlayWaves[at].zombieList) {
    if (ZombieBase::IsBossModel(static_cast<M>(zombie.zombieType))) continue;
    hm::SceneObject* object = zombie.zombieTrans.Get();
    ZombieBase* base = object ? object->GetComponent<ZombieBase>() : nullptr;
    // A servant the recall killed went back to the pool: it comes again as the pool hands it out.
    if (!base || base->isDespawned) {
      if (hm::Transform* instance = SpawnInitZombieType(zombie.zombieId, zombie.zombieType)) {
        zombie.zombieTrans = instance->sceneObject();
        zombie.zombieBase = instance->sceneObject()->GetComponent<ZombieBase>();
      }
      ++curSpawnedZombie[zombie.zombieType];
      continue;
    }
    // A servant that is still out of the pool is moved far away and initialised again, so it is
    // not seen before its turn to start.
    object->transform()->SetPosition({0.0f, 10000.0f, 0.0f});
    base->Init(zombie.zombieId, currBattle ? currBattle->biasHealthZombie : 1.0f);
    // Added only if it is not listed yet. ForEachSpawned walks this list, so a duplicate would be
    // paused or resumed twice.
    if (pool && std::none_of(pool->zombiesSpawned.begin(), pool->zombiesSpawned.end(),
                             [base](const hm::Ref<ZombieBase>& z) { return z.Get() == base; })) {
      pool->zombiesSpawned.emplace_back(base);
    }
  }
  // Starting the servants is left to this call, which must come after the loop has given the
  // entries their instances.
  CalculateSpawnZombie(0.0f, currWaveBattle, true);
}

// --- victims ---

void Gameplay::InitVictimData(int32_t npcId) {
  ConfigManager& tables = ConfigManager::instance();
  const auto places = tables.configVictimOnMap();
  // Two lookups are chained: the npc id finds the place on the map, and the place's VictimId finds
  // the victim itself. If either row is missing, no victim is created.
  const auto place = places ? places->GetRecordById(npcId) : nullptr;
  if (!place) return;
  const auto victimsTable = tables.configVictim();
  const auto victim = victimsTable ? victimsTable->GetRecordById(place->VictimId) : nullptr;
  if (!victim) return;
  const auto asset = hm::Template::Load(victim->Path);
  hm::World* world = hm::World::Current();
  if (!asset || !world) {
    hm::LogWarning("battle: victim template " + victim->Path + " is missing");
    return;
  }
  hm::SceneObject* object = asset->Instantiate(
      *world, hm::Vector3{place->PosX, place->PosY, place->PosZ},
      hm::Quaternion::Euler(0.0f, static_cast<float>(place->Rotate), 0.0f));
  Victim* component = object ? object->GetComponent<Victim>() : nullptr;
  if (!component) return;
  // Health is the table value times the place's bias, cut to a whole number: 101 HP at a bias of
  // 1.5 is 151.5 and becomes 151.
  component->SetUp(victim->Name, victim->Radius, static_cast<int32_t>(place->HPBias * static_cast<float>(victim->HP)));
  // Set last, so each early return above leaves victims as it was.
  victims = component;
}

}  // namespace VIrizuzu
