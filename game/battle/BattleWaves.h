#pragma once
// Turning a mission's wave rows into the battle's waves: which table a battle reads, the per-zombie
// lists the rows expand into, and the waves with their spawn caps.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/BattleRecords.h"
#include "game/framework/GameTypes.h"

namespace VIrizuzu {

struct ConfigMissionRecord;
struct ZombieRecord;

// The wave table a battle draws its rows from.
enum class WaveTable { None, Main, SpawnV2, Sniper, Frankenstein, CrossbowZombieTrial, Region, Endless, AR };
// None for the target trials, which have no zombie waves.
WaveTable ChooseWaveTable(MissionType type, bool useSpawnV2);

// The daily-bonus missions a battle without a mission id draws from: [first, last).
inline constexpr int32_t MIN_IDMISSION_DAILY_BONUS = 1000;
inline constexpr int32_t MAX_IDMISSION_DAILY_BONUS = 1009;

// One entry per zombie of the mission, in wave order, all indexed alike.
struct ZombieBattleLists {
  std::vector<std::shared_ptr<const ZombieRecord>> listZombieBattle;
  std::vector<float> listZombieMoveSpeed;
  std::vector<std::string> listZombieAction;
  std::vector<uint8_t> listZombieSpawnImmediatelyCheck;
  std::vector<std::string> listZombieHighligh;
  std::vector<int32_t> listZombieBaseScore;
  std::vector<bool> listZombieIsBonus;

  void Clear();
  void Append(const ZombieBattleLists& more);
  std::size_t size() const { return listZombieBattle.size(); }
};

using ZombieLookup = std::function<std::shared_ptr<const ZombieRecord>(int32_t zombieId)>;
using MissionRows = std::vector<std::shared_ptr<ConfigMissionRecord>>;

// Appends Number entries per row to `lists`, in table order, and answers the rows it kept: a row
// whose zombie is unknown or of a kind outside 1..27 is logged and left out, so the waves built
// from the kept rows stay aligned with the lists. A region mission takes the zombie's own speed.
// A speed of 0 or less counts as 1, and a spawn-at-once flag outside the first wave is dropped
// (those zombies spawn normally), each with a warning.
MissionRows ExpandMissionRows(const MissionRows& rows, const ZombieLookup& zombieOf, bool regionMission,
                              ZombieBattleLists& lists);

// Caps of the waves' zombies out at once.
inline constexpr int32_t MAX_ZOMBIES_IN_WAVE = 20;
inline constexpr int32_t MAX_ZOMBIES_IN_WAVE_LOW = 8;
// Caps of the instances of one kind made up front.
inline constexpr int32_t MAX_SPAWN_OF_TYPE = 8;
inline constexpr int32_t MAX_SPAWN_OF_TYPE_LOW = 5;

// Builds the waves 1..numberWave from the kept rows; the per-kind caps only grow.
void CalculateAllZombieBattle(const MissionRows& rows, int32_t numberWave, const ZombieBattleLists& lists,
                              int32_t spawnPointCount, bool lowDevice, std::vector<GPWave>& waves,
                              ZombieTypeCounts& maxSpawnZombie);

// Whether a zombie kind is one the battle supports (ZombieModel 1..27).
constexpr bool IsKnownZombieType(int32_t type) { return type >= 1 && type <= 27; }

}  // namespace VIrizuzu
