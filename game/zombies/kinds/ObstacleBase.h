#pragma once
// A breakable obstacle such as a fence: zombies stuck at it strike it until it falls.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace VIrizuzu {

class ZombieBase;

enum class ObstacleState : int32_t { Normal = 0, Down = 1 };

class ObstacleBase : public hm::Component {
 public:
  ObstacleState State = ObstacleState::Normal;
  int32_t health = 100;
  std::vector<hm::Ref<ZombieBase>> stuckZombies;

  void AttackByZombie(int32_t damage);
  void Broken();
  void AddToStuckList(ZombieBase& zombie);
  void RemoveFromStuckList(ZombieBase& zombie);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // Tags the object "fence", the tag zombies know obstacles by.
  void InitLayer();

 protected:
  // Falls: every stuck zombie is told, then the state is Down; the scene object hides.
  virtual void Down();
  virtual void PlayHitEffect() {}
  // What every kind's fall ends with: the stuck zombies still in play walk on, the state is Down.
  void GoDown();
};

}  // namespace VIrizuzu
