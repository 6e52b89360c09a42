#pragma once
// Zombies with no state machine, for tests that only need a kind to kill or report.
#include "game/zombies/ZombieBase.h"

namespace VIrizuzu::test {

class WalkerDouble : public ZombieBase {
 public:
  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }
  void CacheStateManager() override {}
};

class BossDouble : public ZombieBase {
 public:
  BossDouble() : ZombieBase(true) {}
  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Rocky; }
  void CacheStateManager() override {}
};

}  // namespace VIrizuzu::test
