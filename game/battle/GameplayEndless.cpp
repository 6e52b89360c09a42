// Endless and AR battles: their waves come in blocks of five, each next block loaded when the last
// wave of the one before has ended, from a drawn mission of the endless (AR) table.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/config/ConfigEndless.h"
#include "game/config/ConfigMission.h"
#include "game/framework/HDefine.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu {

namespace {

// Every block is this long: LoadNextBlock asks for this many rows, and AppendBlock pads to it and
// raises numberWaveBattle by it. PickWaveRows fetches the first block with a literal 5, so the two
// must change together.
constexpr int32_t kBlockLength = 5;

}  // namespace

// The plane counts as pending at once but joins ARPlanes only when the routine ends three seconds
// later.
void Gameplay::AddARPlane(hm::SceneObject* plane) {
  if (!plane) return;
  ++pendingARPlanes;
  StartRoutine(AddARPlaneDelay(3.0f, plane));
  if (MainUIEvent* ui = MainUIEvent::Existing()) ui->HighlightScanningProgressBar();
}

// The pending count drops before the plane is tested again, so a plane lost during the wait is
// still uncounted and merely stays out of ARPlanes.
hm::Routine Gameplay::AddARPlaneDelay(float delay, hm::Ref<hm::SceneObject> plane) {
  co_await hm::WaitSeconds{delay};
  --pendingARPlanes;
  if (plane) ARPlanes.push_back(plane);
  if (MainUIEvent* ui = MainUIEvent::Existing()) {
    ui->ResetScanningProgressBar();
    ui->StopDetectPlane();
  }
}

// Below the threshold the mission's own bias applies and the current one is ignored. From the
// threshold on the bias compounds block by block: with growth 0.1, a current 2.0 becomes 2.2, then
// 2.42.
float Gameplay::NextBlockBias(float current, int32_t fromwave, int32_t threshold, float drawnBias, float growth) {
  if (fromwave < threshold) return drawnBias;
  return current + current * growth;
}

// The long pause applies when the best bonus wave has reached this wave, or when the wave lies
// past the fixed endless count. With best 10, wave 10 gives 3.5 seconds; with best 5 it gives 1
// second while inside that count.
float Gameplay::EndOfBlockPause(int32_t currWave, int32_t bestBonusWave) {
  return bestBonusWave >= currWave || currWave > HDefine::NUM_OF_ENDLESS_WAVE ? 3.5f : 1.0f;
}

void Gameplay::EndOfBlock() {
  HSystem* system = HSystem::instance();
  if (missionType == MissionType::AR) {
    isLoadingARWave = true;
    StartRoutine(LoadNextBlock(1.0f, false));
    return;
  }
  if (MainUIEvent* hud = BattleHud()) {
    hud->ShowWaveBonus(currWaveBattle);
    hud->HideTargetPanel(0.0f);
  }
  // Raised before the routine starts and lowered by LoadNextBlock one second after the new waves
  // are in.
  isLoadingEndlessWave = true;
  const int32_t best = system ? system->userData.CurrentBonusEndlessWave : 0;
  StartRoutine(LoadNextBlock(EndOfBlockPause(currWaveBattle, best), true));
}

hm::Routine Gameplay::LoadNextBlock(float time, bool endless) {
  co_await hm::WaitSeconds{time};
  // currWaveBattle counts from 0 and table rows from 1. After the first five waves it stands at 5,
  // so waves 6 to 10 are fetched.
  InitNextBlock(currWaveBattle + 1, currWaveBattle + kBlockLength, endless);
  co_await hm::WaitSeconds{1.0f};
  (endless ? isLoadingEndlessWave : isLoadingARWave) = false;
  if (MainUIEvent* hud = BattleHud(); hud && endless) {
    hud->HideWaveBonus();
    hud->ShowTargetPanel(0.0f);
  }
  const float relax = currBattle ? currBattle->timeRelaxPerWave : 0.0f;
  co_await hm::WaitSeconds{1.0f};
  // This must come after InitNextBlock: currWaveBattle points at the first new wave, and
  // CalculateSpawnZombie returns without spawning when that index is not loaded yet.
  EndGuiCooldown(relax);
}

namespace {
// Gives null when no zombie is active, so both cheats refuse to act between waves.
ZombiePoolManager* LivingPool() {
  HSystem* system = HSystem::instance();
  ZombiePoolManager* pool = system ? system->zombilePool.Get() : nullptr;
  return pool && pool->NumOfActiveZombie() >= 1 ? pool : nullptr;
}
}  // namespace

bool Gameplay::CheatEndCurrentWaveEndless() {
  ZombiePoolManager* pool = missionType == MissionType::Endless ? LivingPool() : nullptr;
  if (!pool) return false;
  // The spawners stop first, otherwise they could bring in more zombies of this wave after the
  // kill.
  StopAllSpawnZombieCoroutine();
  pool->KillAllActiveZombies();
  if (sceneObject()) StartRoutine(EndWaveNormalByTime(5.0f));
  return true;
}

bool Gameplay::CheatNextRewardEndless() {
  if (missionType != MissionType::Endless || !LivingPool()) return false;
  // Jumps to the last loaded wave, so that its end raises the counter to numberWaveBattle and
  // leads into EndOfBlock. With 10 waves loaded, 9 is set and then becomes 10.
  currWaveBattle = numberWaveBattle - 1;
  return CheatEndCurrentWaveEndless();
}

void Gameplay::InitNextBlock(int32_t fromwave, int32_t towave, bool endless) {
  ConfigManager& tables = ConfigManager::instance();
  const std::shared_ptr<ConfigMission> table = endless ? tables.configEndlessMission() : tables.configARMission();
  // Filled in by the table's draw, so the draw must come before the bias lookups that use it.
  int32_t drawn = 0;
  MissionRows rows;
  if (table) rows = endless ? table->GetConfigEndlessMission(fromwave, towave, drawn)
                            : table->GetConfigARMission(fromwave, towave, drawn);
  const int32_t threshold = endless ? HDefine::NUM_OF_ENDLESS_WAVE : HDefine::NUM_OF_AR_WAVE;
  // Stands when there is no bias table.
  float drawnBias = 1.0f;
  if (endless) {
    if (const auto bias = tables.configEndlessMissionBiasHealth()) drawnBias = bias->GetBiasHealhByMissionId(drawn);
  } else if (const auto bias = tables.configARMissionBiasHealth()) {
    drawnBias = bias->GetBiasHealhByMissionId(drawn);
  }
  // A reference to the running bias, because NextBlockBias may need the previous block's value and
  // the result replaces it.
  float& bias = endless ? CurrEndlessBiasHealth : CurrARBiasHealth;
  bias = NextBlockBias(bias, fromwave, threshold, drawnBias,
                       endless ? HDefine::ENDLESS_WAVE_BIAS_HEALTH_MULTI : HDefine::AR_WAVE_BIAS_HEALTH_MULTI);
  if (rows.empty() && !warnedEmptyBlock_) {
    // Bad table data: the block's waves stay empty and end at once by the empty-wave rule.
    hm::LogWarning("battle: no rows for waves " + std::to_string(fromwave) + " to " + std::to_string(towave));
    warnedEmptyBlock_ = true;
  }
  AppendBlock(rows, fromwave);
  hm::LogInfo("battle: next block from wave " + std::to_string(fromwave) + " (mission " + std::to_string(drawn) +
              ", health x" + std::to_string(bias) + ")");
}

void Gameplay::AppendBlock(const MissionRows& rows, int32_t fromwave) {
  // The block's rows as waves 1 to 5 of their own, then moved behind the waves loaded before.
  MissionRows local;
  for (const auto& row : rows) {
    auto copy = std::make_shared<ConfigMissionRecord>(*row);
    // For a block from wave 6, row 6 becomes 1 and row 10 becomes 5. The change is made on a copy,
    // so the caller's record keeps its wave number.
    copy->Wave = static_cast<uint8_t>(row->Wave - (fromwave - 1));
    local.push_back(copy);
  }
  HSystem* system = HSystem::instance();
  const std::shared_ptr<ConfigZombie> zombies = system ? system->GetConfigZombie() : nullptr;
  ZombieBattleLists blockLists;
  const MissionRows kept = ExpandMissionRows(
      local, [zombies](int32_t id) { return zombies ? zombies->GetZombieRecord(id) : nullptr; }, false, blockLists);
  std::vector<GPWave> blockWaves;
  // The blocks spawn from the first spawner only.
  VIrizuzu::CalculateAllZombieBattle(kept, kBlockLength, blockLists, static_cast<int32_t>(zombieSpawnPoints.size()),
                                     lowDevice, blockWaves, maxSpawnZombie);
  // Keeps gamePlayWaves in step with numberWaveBattle, which grows by a full block even when the
  // rows fill fewer waves.
  blockWaves.resize(kBlockLength);
  // Taken before blockLists is appended, since the new indices count from the start of the block's
  // own lists. With 40 entries loaded before, index 3 becomes 43.
  const auto offset = static_cast<int32_t>(zombieLists.size());
  for (GPWave& wave : blockWaves) {
    for (int32_t& index : wave.zombieIndexList) index += offset;
    gamePlayWaves.push_back(std::move(wave));
  }
  zombieLists.Append(blockLists);
  listConfigMissionRecord.insert(listConfigMissionRecord.end(), kept.begin(), kept.end());
  numberWaveBattle += kBlockLength;
  if (ZombiePoolManager* pool = system ? system->zombilePool.Get() : nullptr) {
    pool->ClearPool();
    // The battle's loading only took the templates of the first block's kinds.
    pool->LoadZombiePrefabs(true);
  }
  // Only the new block's waves: the caps are for what is still to come.
  LoadWaves(numberWaveBattle - kBlockLength, false);
}

}  // namespace VIrizuzu
