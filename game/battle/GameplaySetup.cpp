// Set-up step 2 of the battle driver: picking the wave rows of the battle and building its waves.
#include "engine/core/Log.h"
#include "game/battle/Gameplay.h"
#include "game/config/ConfigMission.h"
#include "game/config/ConfigZombie.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {

// A table kind without its own case gives null, which PickWaveRows turns into a battle without
// rows.
std::shared_ptr<ConfigMission> TableFor(WaveTable table) {
  ConfigManager& tables = ConfigManager::instance();
  switch (table) {
    case WaveTable::Main: return tables.configMission();
    case WaveTable::SpawnV2: return tables.configMissionV2();
    case WaveTable::Sniper: return tables.configMissionSniper();
    case WaveTable::CrossbowZombieTrial: return tables.configMissionCrossbowTrialZombie();
    case WaveTable::Region: return tables.configMissionRegion();
    case WaveTable::Endless: return tables.configEndlessMission();
    case WaveTable::AR: return tables.configARMission();
    default: return nullptr;  // the live event's own table comes with the events
  }
}

}  // namespace

MissionRows Gameplay::PickWaveRows(int32_t& numberWave) {
  // Cleared first, so the early return below leaves the caller with no waves and no rows.
  numberWave = 0;
  const WaveTable which = ChooseWaveTable(missionType, UseSpawnZombieV2);
  const std::shared_ptr<ConfigMission> table = TableFor(which);
  if (!table) {
    // None is a valid choice for a mission without waves, so only a chosen table that cannot be
    // found is logged.
    if (which != WaveTable::None) hm::LogWarning("battle: no wave table for mission " + std::to_string(missionID));
    return {};
  }
  if (which == WaveTable::Endless || which == WaveTable::AR) {
    // The table draws a mission for waves 1 to 5 and reports it here. The bias lookup needs that
    // number, so it must follow the draw; missionID plays no part.
    int32_t drawn = 0;
    MissionRows rows = which == WaveTable::Endless ? table->GetConfigEndlessMission(1, 5, drawn)
                                                   : table->GetConfigARMission(1, 5, drawn);
    ConfigManager& tables = ConfigManager::instance();
    if (which == WaveTable::Endless) {
      const auto bias = tables.configEndlessMissionBiasHealth();
      // The first block takes the drawn bias as it is, or 1.0 without a table. Later blocks go
      // through NextBlockBias, which can build on this value.
      CurrEndlessBiasHealth = bias ? bias->GetBiasHealhByMissionId(drawn) : 1.0f;
    } else {
      const auto bias = tables.configARMissionBiasHealth();
      CurrARBiasHealth = bias ? bias->GetBiasHealhByMissionId(drawn) : 1.0f;
    }
    numberWave = 5;
    return rows;
  }
  const auto rows = table->GetConfigByMission(missionID);
  numberWave = table->GetNumberWaveByMission(missionID);
  // Missing rows become an empty list, while numberWave keeps the count the table gave.
  return rows ? *rows : MissionRows{};
}

void Gameplay::InitZombieWaves() {
  // The target trials have targets instead of waves.
  if (missionType == MissionType::CrossbowEventTrialTarget) return InitForSpecialWeaponTrial1();
  if (missionType == MissionType::CrossbowEventTrialBullseye) return InitForSpecialWeaponTrial4();
  int32_t numberWave = 0;
  // Must run before BuildWaves, as it also fills in numberWave.
  const MissionRows rows = PickWaveRows(numberWave);
  HSystem* system = HSystem::instance();
  const std::shared_ptr<ConfigZombie> zombies = system ? system->GetConfigZombie() : nullptr;
  // The lookup holds its own share of the zombie table, so the table lives as long as the lookup
  // does. Without a table it gives null for each id.
  BuildWaves(rows, numberWave,
             [zombies](int32_t id) -> std::shared_ptr<const ZombieRecord> {
               return zombies ? zombies->GetZombieRecord(id) : nullptr;
             },
             lowDevice);
}

}  // namespace VIrizuzu
