#include "game/zombies/kinds/ObstacleBase.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "game/zombies/ZombieBase.h"

namespace VIrizuzu {

void ObstacleBase::AttackByZombie(int32_t damage) {
  if (health <= 0) return;
  health -= damage;
  if (health < 1) {
    Down();
  } else {
    PlayHitEffect();
  }
}

void ObstacleBase::Broken() {
  if (health <= 0) return;
  health = 0;
  Down();
}

void ObstacleBase::Down() {
  GoDown();
  sceneObject()->SetActive(false);
}

void ObstacleBase::GoDown() {
  // Pooled zombies never expire as references: the dead and the despawned are passed over.
  // A zombie told may leave the list while it is walked.
  const std::vector<hm::Ref<ZombieBase>> stuck = stuckZombies;
  for (const auto& zombie : stuck) {
    if (zombie && !zombie->isDeadAlready && !zombie->isDespawned) zombie->ObstacleDown();
  }
  State = ObstacleState::Down;
}

void ObstacleBase::InitLayer() { sceneObject()->SetTag("fence"); }

void ObstacleBase::AddToStuckList(ZombieBase& zombie) { stuckZombies.emplace_back(&zombie); }

void ObstacleBase::RemoveFromStuckList(ZombieBase& zombie) {
  std::erase_if(stuckZombies, [&](const hm::Ref<ZombieBase>& z) { return !z || z.Get() == &zombie; });
}

void ObstacleBase::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  if (const auto it = props.find("health"); it != props.end() && it->is_number_integer()) health = it->get<int32_t>();
}

}  // namespace VIrizuzu
