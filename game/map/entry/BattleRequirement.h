#pragma once
// One requirement a region mission sets for the gun taken into it.
#include <cstdint>

namespace VIrizuzu {

enum class BattleRequirementType : std::int32_t {
  Gun_Riffle = 0, Gun_ShotGun = 1, Pow_Damage = 2, Pow_Accuracy = 3, Pow_Clipsize = 4, Pow_Firerate = 5,
  Pow_Stability = 6
};
enum class BattleRequirementStatus : std::int32_t { Pass = 0, Warning = 1, Retricted = 2 };

struct BattleRequirement {
  BattleRequirement() = default;
  BattleRequirement(BattleRequirementType t, BattleRequirementStatus s, float v) : type(t), status(s), value(v) {}

  bool IsGunKind() const { return type == BattleRequirementType::Gun_Riffle || type == BattleRequirementType::Gun_ShotGun; }

  BattleRequirementType type = BattleRequirementType::Gun_Riffle;
  BattleRequirementStatus status = BattleRequirementStatus::Pass;
  // Accuracy and fire rate in display units, other stats raw; 0 for the gun kinds.
  float value = 0.0f;
};

}  // namespace VIrizuzu
