#pragma once
// Wave rows and zombie rows for the battle tests, written in the table's own column terms.
#include <vector>
#include <memory>

#include "game/battle/BattleWaves.h"
#include "game/config/ConfigMission.h"
#include "game/config/ConfigZombie.h"

namespace battle_test {

struct Row {
  int wave = 1;
  int zombieId = 1;
  int number = 1;
  int position = 0;
  int maxZombies = 20;
  float wait = 0.0f;
  float delay = 0.0f;
  int alert = 0;
  float speed = 1.0f;
  int atOnce = 0;
};

inline VIrizuzu::MissionRows Rows(const std::vector<Row>& rows) {
  VIrizuzu::MissionRows out;
  uint16_t id = 1;
  for (const Row& r : rows) {
    auto rec = std::make_shared<VIrizuzu::ConfigMissionRecord>();
    rec->ID = id++;
    rec->Mission = 1;
    rec->Wave = static_cast<uint8_t>(r.wave);
    rec->IDZombie = static_cast<uint16_t>(r.zombieId);
    rec->Number = static_cast<uint8_t>(r.number);
    rec->Position = static_cast<uint8_t>(r.position);
    rec->maxZombies = static_cast<uint8_t>(r.maxZombies);
    rec->timeWaitingSpawn = r.wait;
    rec->timeDelay = r.delay;
    rec->Alert = static_cast<uint8_t>(r.alert);
    rec->Speed = r.speed;
    rec->spawnImmediately = static_cast<uint8_t>(r.atOnce);
    out.push_back(rec);
  }
  return out;
}

// Zombie row id n is of kind n (ids above 27 give unknown kinds); id 0 is not in the table.
inline VIrizuzu::ZombieLookup KindById() {
  return [](int32_t id) -> std::shared_ptr<const VIrizuzu::ZombieRecord> {
    if (id == 0) return nullptr;
    auto rec = std::make_shared<VIrizuzu::ZombieRecord>();
    rec->zombieId = id;
    rec->zombieType = static_cast<uint16_t>(id);
    rec->moveSpeed = 2.5f;
    return rec;
  };
}

}  // namespace battle_test
