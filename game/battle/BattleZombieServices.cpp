#include "game/battle/BattleZombieServices.h"

#include "engine/core/SceneObject.h"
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
float BattleZombieServices::RageTime() const { return battle_.timePow; }

hm::SceneObject* BattleZombieServices::PlayerObject() const {
  const HSystem* system = HSystem::instance();
  const PlayerController* player = system ? system->player.Get() : nullptr;
  return player ? player->sceneObject() : Next().PlayerObject();
}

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
