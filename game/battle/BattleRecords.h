#pragma once
// The small records the battle driver keeps: its waves with their planned zombies, the second
// spawner's plan entries, the per-kind counters and the running challenge.
#include <cstdint>
#include <map>
#include <vector>

#include "game/config/ConfigChallenge.h"
#include "game/framework/util/OrderedMap.h"
#include "game/world/ZombieTypes.h"

namespace VIrizuzu {

// One planned zombie of a wave.
struct WaveZombie {
  int32_t index = 0;       // into the battle's per-zombie lists
  int32_t spawnPoint = 0;
  float delayTime = 0.0f;  // seconds after the wave's spawning starts
};

// One wave of the battle.
struct GPWave {
  bool alert = false;
  std::vector<WaveZombie> zombies;
  std::vector<int32_t> zombieIndexList;
  std::vector<int32_t> zombieSpawnPointList;  // alongside zombieIndexList
  OrderedMap<int32_t, float> timeWaitingSpawn;  // spawn point -> wait before its first zombie
  int32_t totalAmountZombie = 0;
  int32_t remainZombie = 0;  // not spawned yet
  int32_t maxZombies = 0;    // most out at once
  std::vector<ZombieSpawned> zombieList;
};

// A second-spawner plan entry: position in the wave's lists and its planned time.
struct ZombieIndexTime {
  int32_t index = 0;
  float time = 0.0f;
};

// Zombie kind (ZombieModel value) -> count, holding every kind from 1 to 27 in a fixed order.
using ZombieTypeCounts = OrderedMap<int32_t, int32_t>;
ZombieTypeCounts MakeZombieTypeCounts();
// The count of a kind; 0 for a kind without an entry.
int32_t CountOf(const ZombieTypeCounts& counts, int32_t zombieType);

// The running challenge of a battle.
class ChallengeChecker {
 public:
  ChallengeType challengeType = ChallengeType::ClearTheMap;
  ZombieModel killZombieType = ZombieModel::None;
  float CountTarget = 0.0f;
  int32_t npcid = 0;
  int64_t timeStarted = 0;  // device-clock ticks (hm::Clock)
  int32_t KillZombieByType = 0;
  int32_t KillZombie = 0;
  ChallengeFailedCondtion failedCondition = ChallengeFailedCondtion::None;
  int32_t failedParam = 0;
  bool isPvP = false;
  ConfigChallengeMissionRecord _challenge;

  void Init(const ConfigChallengeMissionRecord& challenge, bool pvp);
  void Init(const ConfigChallengeMissionRecord& challenge, bool pvp, int64_t nowTicks);
  // Seconds left: the battle's own count, or in PvP the device clock since the start.
  float SurviveTime() const;
  float SurviveTime(int64_t nowTicks) const;
  void SetSurviveTime(float seconds);

 private:
  float _SurviveTime = 0.0f;
};

}  // namespace VIrizuzu
