// The wave cycle and the two zombie spawners of the battle driver.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/battle/Gameplay.h"
#include "game/battle/abilities/SpAb.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/hud/Gift.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/hud/WavePanels.h"
#include "game/battle/scene/SceneBattle.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/kinds/ZombiePlacement.h"

namespace VIrizuzu {

namespace {

// The HUD gets this cast to whole seconds while the routine waits for the full value, so a
// fraction would set them apart: 3.5 would show 3.
constexpr float kAlertSeconds = 3.0f;

// A zero or negative time finishes without a timed wait.
hm::Routine Wait(float seconds) {
  if (seconds > 0.0f) co_await hm::WaitSeconds{seconds};
}

}  // namespace

// --- the wave cycle ---

void Gameplay::ShowGuiCooldown() {
  // These trials have targets instead of waves, so the wave counter must not move.
  if (missionType == MissionType::CrossbowEventTrialTarget || missionType == MissionType::CrossbowEventTrialBullseye) {
    return;
  }
  // Counts from 0, so it now names the wave to start next. With 5 waves, the end of the last one
  // raises it from 4 to 5 and the branch below is skipped.
  ++currWaveBattle;
  if (currWaveBattle < numberWaveBattle) {
    if (BattleOver()) return;
    // With a move before this wave the player walks, and its arrival starts the wave.
    const int32_t step = GetPlayerMovingStep();
    HSystem* system = HSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    // A negative step or an empty record means no move, and the rest before the next wave starts
    // straight away.
    if (step >= 0 && player && playerMovingRecords[static_cast<std::size_t>(step)]) {
      player->MoveToNewPosition(*playerMovingRecords[static_cast<std::size_t>(step)]);
      return;
    }
    EndGuiCooldown(currBattle ? currBattle->timeRelaxPerWave : 0.0f);
    return;
  }
  // Running out of loaded waves is no victory in these modes; it is the cue to load the next
  // block.
  if (missionType == MissionType::Endless || missionType == MissionType::AR) {
    if (!BattleOver()) EndOfBlock();
    return;
  }
  // This challenge counts kills and is won by lasting through all the waves, so the win is marked
  // before Win runs.
  if (challengeChecker && challengeChecker->challengeType == ChallengeType::KillZombieAsMostAsPossible) {
    if (HSystem* system = HSystem::instance()) system->IsWin(true);
  }
  PauseAllZombie();
  Win("");
}

void Gameplay::EndGuiCooldown(float time) {
  // A PvP player's runs between covers end here too; the match has no waves to start.
  if (isPvP()) return;
  // Skipped before the first wave, as there has been no fight to rest from.
  if (missionType == MissionType::Endless && currWaveBattle > 0) EndlessRest();
  if (sceneObject()) StartRoutine(StartWaveNormal(time));
  // The gifts do not wait for the alert and the rest time, which run inside the routine.
  GiveWaveGifts();
}

void Gameplay::GiveWaveGifts() {
  // The gift table is keyed by the counter from 0, while the log counts from 1: key 2 is reported
  // as wave 3.
  const int32_t* number = currBattle ? currBattle->dicNumberGiftInWave.find(currWaveBattle) : nullptr;
  Gift* gift = number && *number > 0 ? BattleGift() : nullptr;
  if (!gift) return;
  hm::LogInfo("battle: gifts of wave " + std::to_string(currWaveBattle + 1) + ": " + std::to_string(*number));
  for (int32_t i = 0; i < *number; ++i) gift->CreateGift(Gift::eGift::Gift);
}

// Every rest of an endless battle after its first wave: a little rage, a stronger fire from the
// scene, and the scene's pieces back once none is left.
void Gameplay::EndlessRest() {
  if (MainUIEvent* hud = BattleHud()) hud->GiveBonusRage(kEndlessRestRage);
  HSystem* system = HSystem::instance();
  PlayerController* player = system ? system->player.Get() : nullptr;
  if (player && player->spAbFireEnvir) {
    // Adds to the damage already in the config, so the gain builds up from one rest to the next.
    if (const auto& config = player->spAbFireEnvir->fireSpABConfig()) config->totalDam += kEndlessRestFireDamage;
  }
  SceneBattle::EndlessWaveStarts(currWaveBattle);
}

// Lets the end of a wave be put off, as the endless cheat does by five seconds after its kill.
hm::Routine Gameplay::EndWaveNormalByTime(float time) {
  co_await Wait(time);
  EndWaveNormal();
}

void Gameplay::EndWaveNormal() {
  // Must be cleared before the next wave starts: SpawnHeld compares this count with the wave's
  // cap, and a leftover would hold back the new zombies.
  currZombieActive = 0;
  ShowGuiCooldown();
}

// Waits for the game to start, shows the alert if there is one, waits out the rest time and then
// spawns the wave that currWaveBattle names at that moment.
hm::Routine Gameplay::StartWaveNormal(float time) {
  co_await hm::WaitUntil{[] {
    const HSystem* system = HSystem::instance();
    return system && system->isGameStarted;
  }};
  // Looked up after the first wait and not used after a later one, since loading a block can move
  // the waves in memory.
  const GPWave* wave = RunningWave();
  // The HUD shows the alert for as long as it waits.
  if (missionType == MissionType::Endless) {
    hm::LogInfo("battle: Wave " + std::to_string(currWaveBattle + 1));
    if (MainUIEvent* hud = BattleHud()) {
      hud->ActiveAlert(static_cast<int32_t>(kAlertSeconds), "Wave " + std::to_string(currWaveBattle + 1), 32, "FF0000", 100);
      if (hud->endlessProcess) hud->endlessProcess->UpdateWave(currWaveBattle + 1);
    }
    // The alert comes on top of the rest: with a rest of 5 seconds, an endless wave spawns 8
    // seconds after the game has started.
    co_await hm::WaitSeconds{kAlertSeconds};
  } else if (wave && wave->alert) {
    hm::LogInfo("battle: Alert");
    if (MainUIEvent* hud = BattleHud()) hud->ActiveAlert(static_cast<int32_t>(kAlertSeconds), "Alert", 32, "FF0000", 100);
    co_await hm::WaitSeconds{kAlertSeconds};
  }
  co_await Wait(time);
  SceneBattle::WaveSpawning();
  CalculateSpawnZombie(time, currWaveBattle, false);
}

// --- the spawners ---

bool Gameplay::BattleEnded() const {
  // Without a system the battle counts as not ended, while SpawnGateOpen stays shut, so spawners
  // wait.
  const HSystem* system = HSystem::instance();
  return system && (system->isGameEnded || system->endBattle);
}

bool Gameplay::SpawnGateOpen() const {
  const HSystem* system = HSystem::instance();
  return system && system->isGameStarted;
}

bool Gameplay::BossDead() const {
  const HSystem* system = HSystem::instance();
  const ZombieBase* boss = system ? system->boss.Get() : nullptr;
  return boss && boss->isDead();
}

bool Gameplay::SpawnHeld(int32_t wave) const {
  const GPWave& w = gamePlayWaves[static_cast<std::size_t>(wave)];
  const HSystem* system = HSystem::instance();
  const PlayerController* player = system ? system->player.Get() : nullptr;
  // Spawning pauses while the wave's cap is reached or the player is dead, and goes on when
  // neither holds. The wave index must be valid, as it is not checked here.
  return currZombieActive >= w.maxZombies || (player && player->isDead());
}

void Gameplay::OpenPortal(const ZombieSpawned& zombie) {
  const hm::Vector3 at = getPositionComing(zombie.spawnPointIndex, false, nullptr, false).position;
  // When the pool gives no effect, only the portal is missing; the zombie's own delayed spawn does
  // not depend on it.
  if (hm::SceneObject* portal = EffectPoolManager::instance()->SpawnEff(kZombiePortal)) {
    portal->transform()->SetPosition(at);
  }
}

// Goes from the spawn point through indexPositions to the scene object and its placement. A gap
// anywhere along that path gives Normal.
AppearanceType Gameplay::AppearanceAt(int32_t spawnPoint) const {
  if (spawnPoint < 0 || spawnPoint >= static_cast<int32_t>(indexPositions.size())) return AppearanceType::Normal;
  // A negative entry becomes a huge number in this cast, so the single size test below rejects it
  // too.
  const auto point = static_cast<std::size_t>(indexPositions[static_cast<std::size_t>(spawnPoint)]);
  hm::SceneObject* object = point < zombieSpawnPoints.size() ? zombieSpawnPoints[point].Get() : nullptr;
  const ZombiePlacement* placement = object ? object->GetComponent<ZombiePlacement>() : nullptr;
  return placement ? placement->appearanceType : AppearanceType::Normal;
}

float Gameplay::AppearGap(int32_t point, const ZombieSpawned& zombie) const {
  // This kind ignores how its spawn point makes others appear.
  const bool desmodus = zombie.zombieType == static_cast<int32_t>(ZombieModel::Desmodus);
  const AppearanceType appearance = desmodus ? AppearanceType::Normal : AppearanceAt(point);
  // Speeds were mended to be positive when the waves were built.
  return HSystem::TimePlayZombieAppear(appearance) + 1.0f / std::max(zombie.zombieMoveSpeed, 1e-3f);
}

// Groups the wave's zombies by spawn point and starts one routine for each, so the points work
// side by side. skipBosses has an effect only in the V2 path.
void Gameplay::CalculateSpawnZombie(float time, int32_t curWave, bool skipBosses) {
  // CalculateSpawnZombieV2 indexes the wave without a check of its own and relies on this one.
  if (BattleEnded() || curWave < 0 || curWave >= static_cast<int32_t>(gamePlayWaves.size())) return;
  hm::LogInfo("battle: wave " + std::to_string(curWave + 1) + " of " + std::to_string(numberWaveBattle) + " spawns " +
              std::to_string(gamePlayWaves[static_cast<std::size_t>(curWave)].totalAmountZombie) + " zombies");
  if (UseSpawnZombieV2) {
    CalculateSpawnZombieV2(time, curWave, skipBosses);
    return;
  }
  const GPWave& wave = gamePlayWaves[static_cast<std::size_t>(curWave)];
  indexZombieNew.clear();
  for (int32_t p = 0; p < static_cast<int32_t>(wave.zombieList.size()); ++p) {
    indexZombieNew[wave.zombieList[static_cast<std::size_t>(p)].spawnPointIndex].push_back(p);
  }
  // The previous wave's routines would spawn into this wave's counters.
  StopAllSpawnZombieCoroutine();
  // The queue holds positions in one wave's list, which would point at other zombies in the next.
  ARZombieQueue.clear();
  // An empty wave ends at once and passes control to the next one, which is how a block without
  // rows gets through its waves.
  if (wave.totalAmountZombie < 1) {
    EndWaveNormal();
    return;
  }
  std::vector<int32_t> planned;
  for (const auto& [point, positions] : indexZombieNew) {
    // The routine takes its positions by value, so clearing indexZombieNew for the next wave does
    // not disturb it.
    SpawnZombieCoroutine.push_back(StartRoutine(SpawnZombieAtSpawnPoint(point, positions, curWave)));
    planned.insert(planned.end(), positions.begin(), positions.end());
  }
  CheckSmokeParticle(planned, curWave);
}

void Gameplay::CalculateSpawnZombieV2(float /*time*/, int32_t curWave, bool skipBosses) {
  const GPWave& wave = gamePlayWaves[static_cast<std::size_t>(curWave)];
  indexZombieNewV2.clear();
  for (int32_t p = 0; p < static_cast<int32_t>(wave.zombies.size()); ++p) {
    const auto at = static_cast<std::size_t>(p);
    // The same position is used in zombies and zombieList, so the type can be read only where the
    // second list is long enough.
    if (skipBosses && at < wave.zombieList.size() &&
        ZombieBase::IsBossModel(static_cast<ZombieModel>(wave.zombieList[at].zombieType))) {
      continue;
    }
    indexZombieNewV2[wave.zombies[at].spawnPoint].push_back({p, wave.zombies[at].delayTime});
  }
  StopAllSpawnZombieCoroutine();
  ARZombieQueue.clear();
  if (wave.totalAmountZombie < 1) {
    EndWaveNormal();
    return;
  }
  for (auto& [point, plan] : indexZombieNewV2) {
    // The routine waits for the difference between neighbouring times, so they must rise. A stable
    // sort keeps list order for equal times: 2, 0, 2 at positions 0, 1, 2 gives 1, 0, 2.
    std::stable_sort(plan.begin(), plan.end(), [](const ZombieIndexTime& a, const ZombieIndexTime& b) {
      return a.time < b.time;
    });
    SpawnZombieCoroutine.push_back(StartRoutine(SpawnZombieAtSpawnPointV2(point, plan, curWave)));
  }
  std::vector<int32_t> planned;
  for (const auto& [point, plan] : indexZombieNewV2) {
    for (const ZombieIndexTime& entry : plan) planned.push_back(entry.index);
  }
  CheckSmokeParticle(planned, curWave);
}

// Works through one point's zombies in list order: after the point's own first wait, each normal
// spawn is followed by a gap long enough for the zombie to appear and move off.
hm::Routine Gameplay::SpawnZombieAtSpawnPoint(int32_t point, std::vector<int32_t> positions, int32_t wave) {
  co_await hm::WaitUntil{[this] { return SpawnGateOpen(); }};
  const float* wait = gamePlayWaves[static_cast<std::size_t>(wave)].timeWaitingSpawn.find(point);
  co_await Wait(wait ? *wait : 0.0f);
  // Tested after the waits, as the battle can end during them.
  if (BattleEnded() || positions.empty()) co_return;
  for (const int32_t position : positions) {
    if (SpawnHeld(wave)) co_await hm::WaitWhile{[this, wave] { return SpawnHeld(wave); }};
    // Comes after the hold, because the boss may die while the routine is waiting. The rest of the
    // point's zombies are then dropped.
    if (BossDead()) co_return;
    // A copy, so the routine does not depend on gamePlayWaves staying in place while it is
    // suspended.
    const ZombieSpawned zombie = gamePlayWaves[static_cast<std::size_t>(wave)].zombieList[static_cast<std::size_t>(position)];
    if (zombie.isBonus) {
      // Bonus zombies are only queued by position here and do not use up a gap.
      ARZombieQueue.push_back(position);
      continue;
    }
    // SpawnZombieImmediately handles these; spawning them here as well would count them twice.
    if (zombie.spawnImmediately) continue;
    const bool portal = missionType == MissionType::AR &&
                        zombie.zombieType != static_cast<int32_t>(ZombieModel::CrawlCeiling) &&
                        zombie.zombieType != static_cast<int32_t>(ZombieModel::Desmodus);
    if (portal) {
      // The zombie follows its portal by one second in a routine of its own, so this loop goes on
      // without the appearance gap.
      StartRoutine(SpawnZombieDelay(1.0f, position));
      OpenPortal(zombie);
      continue;
    }
    SpawnZombie(wave, position);
    co_await hm::WaitSeconds{AppearGap(point, zombie)};
  }
}

hm::Routine Gameplay::SpawnZombieAtSpawnPointV2(int32_t point, std::vector<ZombieIndexTime> plan, int32_t wave) {
  // The planned time of the last timed zombie, not a clock. Time spent in a hold therefore pushes
  // back all that follows.
  float curTime = 0.0f;
  co_await hm::WaitUntil{[this] { return SpawnGateOpen(); }};
  if (BattleEnded() || plan.empty()) co_return;
  for (const ZombieIndexTime& entry : plan) {
    if (SpawnHeld(wave)) co_await hm::WaitWhile{[this, wave] { return SpawnHeld(wave); }};
    if (BossDead()) co_return;
    const ZombieSpawned zombie =
        gamePlayWaves[static_cast<std::size_t>(wave)].zombieList[static_cast<std::size_t>(entry.index)];
    if (zombie.isBonus) {
      ARZombieQueue.push_back(entry.index);
      continue;
    }
    if (zombie.spawnImmediately) continue;
    // For times 0, 2 and 5 the waits are 0, 2 and 3 seconds.
    const float diff = entry.time - curTime;
    if (diff > 0.0f) co_await hm::WaitSeconds{diff};
    curTime = entry.time;
    // Only this one kind is exempt from portals here; crawlers on the ceiling are not, unlike in
    // SpawnZombieAtSpawnPoint.
    if (missionType == MissionType::AR && zombie.zombieType != static_cast<int32_t>(ZombieModel::Desmodus)) {
      StartRoutine(SpawnZombieDelay(1.0f, entry.index));
      OpenPortal(zombie);
      continue;
    }
    SpawnZombie(wave, entry.index);
    // Zombies planned for the same moment would come out of one point on top of each other, so the
    // appearance gap parts them. It is not added to curTime.
    if (diff <= 0.0f) co_await hm::WaitSeconds{AppearGap(point, zombie)};
  }
}

hm::Routine Gameplay::SpawnZombieDelay(float delay, int32_t position, hm::Ref<hm::SceneObject> plane) {
  co_await Wait(delay);
  // The -1 stands for the current wave, read when the delay ends and not when it began.
  SpawnZombie(-1, position, plane.Get());
}

// Puts one entry of a wave on the field and updates the counters. A negative wave means the
// current one, and an index out of range is ignored.
void Gameplay::SpawnZombie(int32_t wave, int32_t position, hm::SceneObject* plane) {
  const int32_t w = wave < 0 ? currWaveBattle : wave;
  if (w < 0 || w >= static_cast<int32_t>(gamePlayWaves.size())) return;
  GPWave& gpWave = gamePlayWaves[static_cast<std::size_t>(w)];
  if (position < 0 || position >= static_cast<int32_t>(gpWave.zombieList.size())) return;
  // A reference is needed here, as the object and its ZombieBase are stored in the wave's list,
  // where the target search reads them.
  ZombieSpawned& zombie = gpWave.zombieList[static_cast<std::size_t>(position)];
  --gpWave.remainZombie;
  ++activeZombieCounts[zombie.zombieType];
  // An entry that already has an object uses it again and is not added to curSpawnedZombie.
  if (!zombie.zombieTrans) {
    if (hm::Transform* instance = SpawnInitZombieType(zombie.zombieId, zombie.zombieType)) {
      zombie.zombieTrans = instance->sceneObject();
      zombie.zombieBase = instance->sceneObject()->GetComponent<ZombieBase>();
    }
    ++curSpawnedZombie[zombie.zombieType];
  }
  ++currZombieActive;
  StartZombieType(zombie, plane);
}

// Spawns the marked entries of the first wave only, past the gate, cap and gaps that the routines
// keep to.
void Gameplay::SpawnZombieImmediately() {
  if (gamePlayWaves.empty()) return;
  const auto& list = gamePlayWaves.front().zombieList;
  for (int32_t p = 0; p < static_cast<int32_t>(list.size()); ++p) {
    if (list[static_cast<std::size_t>(p)].spawnImmediately) SpawnZombie(0, p);
  }
}

}  // namespace VIrizuzu
