#pragma once
// A developer stage for scenes played on their own (the launcher's --scene, the benchmarks): once
// the scene's spawn boxes are loaded it readies the zombie pool and the animation tables and lets
// walkers in at every box, walking to the player stand-in (or, for the "specials" wave, one of each
// special kind: dog, boomer, toad, scientist and venom zombie). With a battle running it does nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/ZombieTypes.h"

namespace VIrizuzu {

class ZombieBase;
class ZombiePoolManager;

class ZombieYardStage : public hm::Component {
 public:
  static constexpr float kTargetRadius = 1.5f;

  static constexpr const char* kSpecialsWave = "specials";
  static constexpr const char* kRoutesWave = "routes";
  static constexpr const char* kChiefWave = "chief";
  static constexpr const char* kTrollWave = "troll";
  static constexpr const char* kSailorWave = "sailor";
  static constexpr const char* kSnakeWave = "snake";
  static constexpr const char* kRockyWave = "rocky";
  static constexpr const char* kButcherWave = "butcher";
  static constexpr const char* kQueenWave = "queen";
  // A wave of one boss, which the scripted shooter fights to its death.
  static bool IsBossWave(const std::string& wave);
  // The waves the launcher accepts ("" is the walkers').
  static bool IsKnownWave(const std::string& wave);

  // "specials": the special kinds instead of the walkers; "routes": a ceiling crawler and a bat on
  // the yard's routes and a singer.
  std::string wave;
  int32_t walkersPerBox = 1;
  int32_t walkerLimit = -1;  // at most this many in all; -1: no limit
  // The first walker wears this highlight outline ("" none), so a capture shows one.
  std::string firstHighlight = "FFD400";
  // Seconds after staging at which a scripted shooter takes the first walker's right arm; -1 never.
  float shootRightArmAfter = 3.0f;
  std::vector<hm::Ref<ZombieBase>> walkers;
  bool staged() const { return staged_; }
  // "chief": seconds after staging at which the scripted shooter starts on the boss.
  float shootBossAfter = 4.0f;
  static constexpr int32_t kBossShot = 400;
  // The boss wave ended in its win (the boss fell and the battle was marked won).
  bool bossWon() const;
  // Blows that reached the player stand-in.
  int32_t playerHits() const;
  // The blows by kind (ZombieModel value) of the one that dealt them, where it is known.
  int32_t playerHitsBy(ZombieModel kind) const;

  void Update() override;

 private:
  class YardBattle;
  bool Stage();
  ZombiePoolManager* Pool();
  void ShootRightArm();
  void ShootTheBoss();
  float nextBossShot_ = 0.0f;

  bool staged_ = false;
  bool warned_ = false;
  bool shotFired_ = false;
  float stagedAt_ = 0.0f;
  std::shared_ptr<YardBattle> battle_;
};

}  // namespace VIrizuzu
