#include "game/battle/BattleZombieServices.h"

#include "engine/core/World.h"
#include "game/battle/BattleScene.h"
#include "game/battle/Gameplay.h"
#include "game/battle/player/PlayerController.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"

namespace VIrizuzu {

BattleZombieServices::BattleZombieServices(Gameplay& battle, std::shared_ptr<ZombieServices> previous)
    : battle_(battle), previous_(std::move(previous)) {}

const ZombieServices& BattleZombieServices::Next() const {
  static const ZombieServices defaults;
  return previous_ ? *previous_ : defaults;
}

std::shared_ptr<const ConfigLazyEventFrankensteinSkin> BattleZombieServices::configFrankensteinSkin() const {
  return Next().configFrankensteinSkin();
}
std::vector<int32_t> BattleZombieServices::zombieHaveEquip() const { return Next().zombieHaveEquip(); }

bool BattleZombieServices::IsGameEnded() const {
  const HSystem* system = HSystem::instance();
  return system && system->isGameEnded;
}
hm::SceneObject* BattleZombieServices::PlayerObject() const {
  const HSystem* system = HSystem::instance();
  return system ? system->playerObject.Get() : nullptr;
}
Victim* BattleZombieServices::BattleVictim() const { return battle_.victims.Get(); }
hm::Vector3 BattleZombieServices::HiddenPlace() const { return Gameplay::ZOMBIE_HIDDEN_PLACE; }
ZombieServices::TargetPoint BattleZombieServices::TargetPositionZombie() const {
  hm::World* world = hm::World::Current();
  const auto* target = world ? world->FindObjectOfType<VIrizuzu::TargetPositionZombie>() : nullptr;
  return target ? TargetPoint{target->GetPos(), target->radius} : Next().TargetPositionZombie();
}
bool BattleZombieServices::LowPerformance() const { return battle_.lowDevice; }
float BattleZombieServices::RageTime() const { return battle_.timePow; }

void BattleZombieServices::PlayerBeHit(int32_t damage) {
  HSystem* system = HSystem::instance();
  if (PlayerController* player = system ? system->player.Get() : nullptr) {
    player->BeHit(damage, ZombieModel::None, nullptr, nullptr);
    return;
  }
  if (previous_) previous_->PlayerBeHit(damage);
}
float BattleZombieServices::RageTimeSpent() const { return battle_.currentTimePow; }
int32_t BattleZombieServices::SniperLastShotStep() const { return battle_.playingLastShotSniperStep; }
void BattleZombieServices::ReallyDead(ZombieBase& zombie) { battle_.ReallyDead(zombie); }
void BattleZombieServices::ZombieDestroyed(ZombieBase& zombie) { battle_.ZombieDestroyed(zombie); }
bool BattleZombieServices::KeepCorpse(ZombieBase& zombie) { return battle_.KeepCorpse(zombie); }
void BattleZombieServices::ZombieEscape() { battle_.ZombieEscape(); }
int32_t BattleZombieServices::MaxZombieSpawnInBattle(ZombieModel kind) const {
  return battle_.MaxZombieSpawnInBattle(static_cast<int32_t>(kind));
}

}  // namespace VIrizuzu
