#pragma once
// Types that the HSystemSkins members of HSystem need (included ahead of the class): gloves, gun
// skins, boosts with their trials, and the counter effect's item values.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/framework/GameTypes.h"

namespace VIrizuzu {

class ConfigRecommend;
class ConfigRecommendPack;
class ConfigRecommendPackItem;

// What the floating counter effect shows next for an item just given: `boostId` is a boost kind +
// 1000, 2000 for aid kits or 2001 for grenades, with `boostAmount`; skin parts show `skinpartamount`
// of skin `skinid` of gun `gunid`. Givers set these before raising BoostItemChange / SkinPartChange.
struct TextChangeItems {
  std::int32_t boostId = 0;
  std::int32_t boostAmount = 0;
  std::int32_t skinpartamount = 0;
  std::int32_t gunid = 0;
  std::int32_t skinid = 0;
};

// What the boosts ask of the screens and devices around them. Every hook has a plain default, so
// the profile works headless; the shell installs its own (HSystem::boostServices).
class BoostServices {
 public:
  virtual ~BoostServices() = default;
  // The world map takes off the badge of a NeverReload trial.
  virtual void RemoveNoReloadTrialIcon() {}
};

// Boost kind -> its operation log (see HSystem::inventoryLoggers).
using BoostLogMap = std::map<BoostItems, std::string>;
// One flag per boost kind NoLimitBullet 0 .. NeverRepair 7.
using BoostFlags = std::array<bool, static_cast<std::size_t>(BoostItems::Count)>;

}  // namespace VIrizuzu
