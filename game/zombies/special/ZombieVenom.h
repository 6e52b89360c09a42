#pragma once
// The venom zombie: an ordinary walker (its manager and clips) that spits venom at the player from
// close range and, on its first dead step, bursts: the living non-boss zombies near it burn for
// their whole health, the player near it is hit, and the battle's victim is hurt.
#include <string>
#include <vector>

#include "game/zombies/special/ZombieSpecialWalker.h"

namespace VIrizuzu {

class ZombieVenom : public ZombieSpecialWalker {
 public:
  static constexpr float MOVE_DELAY_PERIOD = 1.0f;
  static constexpr int32_t kRagdollsPerBurst = 3;
  static constexpr const char* kBurstEffect = "Effects/Ef_ZombieBoomExplosion_orange";

  hm::Ref<hm::SceneObject> mouth;
  std::string effectVenom;
  float distance = 4.0f;
  float explosionrange = 3.0f;

  // One zombie the burst reaches, with the fire damage it takes and whether it falls as a ragdoll.
  struct BurstHit {
    ZombieBase* zombie = nullptr;
    int32_t damage = 0;
    bool ragdoll = false;
  };
  // The zombies of `zombies` (in order) the burst at `at` reaches; `self` and bosses are spared.
  static std::vector<BurstHit> BurstList(const std::vector<ZombieBase*>& zombies, const hm::Vector3& at, float range,
                                         const ZombieBase* self);
  // The played appearance of an appearance type.
  static AnimAppearType PlayedAppearance(AppearanceType appearance);
  static bool InRange(float squaredDistance, float range) { return squaredDistance < range * range; }

  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Venom; }
  float AGENT_HEIGHT() const override { return 2.0f; }
  float AGENT_RADIUS() const override { return 0.6f; }
  int32_t AGENT_PRIORITY() const override { return 25; }
  void CacheStateManager() override;
  bool StartAction(AppearanceType appearance, const hm::Vector3& position, float headingDegrees) override;
  void ThrowDone() override;
  bool CanThrow() const override;
  void ChangeDestination() override { ChooseDestination(); }
  void Teleport(const hm::Vector3& position) override;
  void SetMoveSpeed(float speed) override;
  void CallOnMissPartChange() override;
  void ChooseDestination() override;

  void OnPlayerReached(float timeStep) { StrikeWhenReached(timeStep); }
  void DeadEffect();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 protected:
  void ZombieUpdate(float timeStep) override;
  void InitFirstStep() override;

 private:
  void OnIdle(float timeStep, bool reached, bool arrived);
  void OnMove(float timeStep, bool reached, bool arrived);
  void HandleTargetReached();
  bool warnedMouth_ = false;
};

}  // namespace VIrizuzu
