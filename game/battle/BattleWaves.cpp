/*
 * Turns mission rows into waves in two passes that must agree on numbering. ExpandMissionRows
 * writes one list entry per zombie and returns the rows it kept; CalculateAllZombieBattle then
 * walks those kept rows wave by wave and numbers the zombies from 0, so a zombie's index points at
 * its entry in the lists. That match needs rows sorted by wave, the kept rows rather than the raw
 * ones, and lists that were empty before the expansion. The spawn caps per kind are worked out
 * last, from the finished waves.
 */
#include "game/battle/BattleWaves.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/config/ConfigMission.h"
#include "game/config/ConfigZombie.h"

namespace VIrizuzu {

// The useSpawnV2 flag matters just for mission types without a case of their own; Endless, for
// example, reads its own table whether the flag is set or not.
WaveTable ChooseWaveTable(MissionType type, bool useSpawnV2) {
  switch (type) {
    case MissionType::CrossbowEventTrialTarget:
    case MissionType::CrossbowEventTrialBullseye: return WaveTable::None;
    case MissionType::Endless: return WaveTable::Endless;
    case MissionType::AR: return WaveTable::AR;
    case MissionType::Sniper: return WaveTable::Sniper;
    case MissionType::Frankenstein: return WaveTable::Frankenstein;
    case MissionType::CrossbowEventTrialZombie: return WaveTable::CrossbowZombieTrial;
    case MissionType::RegionMission: return WaveTable::Region;
    default: return useSpawnV2 ? WaveTable::SpawnV2 : WaveTable::Main;
  }
}

// The lists share one index, so they are emptied together; one left filled would shift its entries
// against the others at the next expansion.
void ZombieBattleLists::Clear() {
  listZombieBattle.clear();
  listZombieMoveSpeed.clear();
  listZombieAction.clear();
  listZombieSpawnImmediatelyCheck.clear();
  listZombieHighligh.clear();
  listZombieBaseScore.clear();
  listZombieIsBonus.clear();
}

// Appended zombies keep their order but move up by the old size: with 5 entries present, entry 0
// of `more` becomes entry 5. `more` must be another object, since a vector cannot insert a range
// of itself.
void ZombieBattleLists::Append(const ZombieBattleLists& more) {
  const auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
  append(listZombieBattle, more.listZombieBattle);
  append(listZombieMoveSpeed, more.listZombieMoveSpeed);
  append(listZombieAction, more.listZombieAction);
  append(listZombieSpawnImmediatelyCheck, more.listZombieSpawnImmediatelyCheck);
  append(listZombieHighligh, more.listZombieHighligh);
  append(listZombieBaseScore, more.listZombieBaseScore);
  append(listZombieIsBonus, more.listZombieIsBonus);
}

namespace {

std::string RowName(const ConfigMissionRecord& row) {
  return "wave row " + std::to_string(row.ID) + " of mission " + std::to_string(row.Mission);
}

float CheckedSpeed(float speed, const ConfigMissionRecord& row) {
  if (speed > 0.0f) return speed;
  hm::LogWarning(RowName(row) + ": speed " + std::to_string(speed) + " counts as 1");
  return 1.0f;
}

// A flag other than 1 counts as 0 without a warning; a 1 survives in wave 1 and turns into 0 from
// wave 2 on.
uint8_t CheckedSpawnAtOnce(const ConfigMissionRecord& row) {
  if (row.spawnImmediately != 1 || row.Wave <= 1) return row.spawnImmediately == 1 ? 1 : 0;
  hm::LogWarning(RowName(row) + ": spawn at once only works in the first wave; these spawn normally");
  return 0;
}

}  // namespace

// New entries go behind what `lists` already holds. Null rows vanish silently, and an empty lookup
// function makes the remaining rows count as unknown zombies. A row with Number 0 is kept but adds
// no entry.
MissionRows ExpandMissionRows(const MissionRows& rows, const ZombieLookup& zombieOf, bool regionMission,
                              ZombieBattleLists& lists) {
  MissionRows kept;
  for (const auto& row : rows) {
    if (!row) continue;
    const std::shared_ptr<const ZombieRecord> zombie = zombieOf ? zombieOf(row->IDZombie) : nullptr;
    if (!zombie || !IsKnownZombieType(zombie->zombieType)) {
      hm::LogError(RowName(*row) + ": zombie " + std::to_string(row->IDZombie) +
                   (zombie ? " has unknown kind " + std::to_string(zombie->zombieType) : " is not in the table") +
                   "; row skipped");
      continue;
    }
    const float speed = CheckedSpeed(regionMission ? zombie->moveSpeed : row->Speed, *row);
    const uint8_t atOnce = CheckedSpawnAtOnce(*row);
    for (int32_t n = 0; n < row->Number; ++n) {
      lists.listZombieBattle.push_back(zombie);
      lists.listZombieMoveSpeed.push_back(speed);
      lists.listZombieAction.push_back(row->strAction);
      lists.listZombieSpawnImmediatelyCheck.push_back(atOnce);
      lists.listZombieHighligh.push_back(row->highlightColor);
      lists.listZombieBaseScore.push_back(row->baseScore);
      lists.listZombieIsBonus.push_back(row->bonusForAR == 1);
    }
    kept.push_back(row);
  }
  return kept;
}

namespace {

// `sum` is the number of zombies in the rows handled so far, carried from wave to wave by the
// caller.
GPWave BuildWave(int32_t wave, const MissionRows& rows, const ZombieBattleLists& lists, int32_t spawnPointCount,
                 bool lowDevice, int32_t& sum) {
  GPWave built;
  for (const auto& row : rows) {
    if (row->Wave != wave) {
      continue;
    }
    // These two belong to the wave, not the row, so the last row of the wave decides. A maxZombies
    // of 30 becomes 20, or 8 on a low device.
    built.alert = row->Alert == 1;
    built.maxZombies = std::min<int32_t>(row->maxZombies, lowDevice ? MAX_ZOMBIES_IN_WAVE_LOW : MAX_ZOMBIES_IN_WAVE);
    for (int32_t n = 0; n < row->Number; ++n) {
      WaveZombie zombie;
      zombie.index = sum + n;
      // With a wait of 2 and a delay of 0.5, the row's zombies come at 2, 2.5 and 3.
      zombie.delayTime = row->timeWaitingSpawn + static_cast<float>(n) * row->timeDelay;
      zombie.spawnPoint = row->Position;
      const auto index = static_cast<std::size_t>(zombie.index);
      const bool desmodus = index < lists.size() && lists.listZombieBattle[index] &&
                            lists.listZombieBattle[index]->zombieType == static_cast<int32_t>(ZombieModel::Desmodus);
      // Desmodus reads its position as a route number of its own.
      if (zombie.spawnPoint >= spawnPointCount && !desmodus) zombie.spawnPoint = 0;
      built.zombieIndexList.push_back(zombie.index);
      built.zombieSpawnPointList.push_back(zombie.spawnPoint);
      built.timeWaitingSpawn[zombie.spawnPoint] = row->timeWaitingSpawn;
      built.zombies.push_back(zombie);
      ++built.totalAmountZombie;
    }
    // Added after the loop, because the indices above are counted from the row's start.
    sum += row->Number;
  }
  built.remainZombie = built.totalAmountZombie;
  return built;
}

// A kind's cap follows its largest single wave, not the mission's total: 4 in one wave and 6 in
// the next give 6. A wave with 10 gives 8, or 5 on a low device.
void RaiseCaps(const GPWave& wave, const ZombieBattleLists& lists, bool lowDevice, ZombieTypeCounts& caps) {
  ZombieTypeCounts inWave;
  for (const int32_t index : wave.zombieIndexList) {
    const auto at = static_cast<std::size_t>(index);
    if (at < lists.size() && lists.listZombieBattle[at]) ++inWave[lists.listZombieBattle[at]->zombieType];
  }
  for (const auto& [type, count] : inWave) {
    int32_t cap = std::max(CountOf(caps, type), count);
    if (lowDevice) cap = std::min(cap, MAX_SPAWN_OF_TYPE_LOW);
    caps[type] = std::min(cap, MAX_SPAWN_OF_TYPE);
  }
}

}  // namespace

void CalculateAllZombieBattle(const MissionRows& rows, int32_t numberWave, const ZombieBattleLists& lists,
                              int32_t spawnPointCount, bool lowDevice, std::vector<GPWave>& waves,
                              ZombieTypeCounts& maxSpawnZombie) {
  waves.clear();
  int32_t sum = 0;
  for (int32_t wave = 1; wave <= numberWave; ++wave) {
    waves.push_back(BuildWave(wave, rows, lists, spawnPointCount, lowDevice, sum));
  }
  for (const GPWave& wave : waves) RaiseCaps(wave, lists, lowDevice, maxSpawnZombie);
}

}  // namespace VIrizuzu
