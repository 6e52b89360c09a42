#pragma once
// The worn armour: a durability pool that takes a share of each hit until it breaks. The profile
// keeps the durability of every owned armour; the pool writes it back at every hit.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace VIrizuzu {

struct ConfigPlayerArmorRecord;
struct ConfigUpgradeArmorRecord;

class ArmorController : public hm::Component {
 public:
  void Start() override { Init(); }
  void Init();
  // The part of `dame` the armour absorbs; the hit that breaks it is not reduced at all.
  int32_t ReduceDame(int32_t dame);

  int32_t IDArmor = 0;
  std::shared_ptr<ConfigPlayerArmorRecord> configPlayerArmorRecord;
  int32_t baseArmor = 0;
  std::shared_ptr<ConfigUpgradeArmorRecord> upgradeArmorInfo;
  int32_t totalArmor = 0;
  int32_t currentArmor = 0;
};

}  // namespace VIrizuzu
