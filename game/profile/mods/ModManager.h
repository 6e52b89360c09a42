#pragma once
// The player's mods as the loot boxes give them: upgradeable mods, one copy per id that grows in level
// when another arrives, and limited-time mods, counted copies per id and level. The profile saves the
// inventory as text under "modInventoryData". The mod slots and equipping belong to the mod screens.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VIrizuzu {

struct ModInventory {
  enum class ModStatus : std::int32_t { normal = 0, newMod = 1, upgraded = 2 };
  std::int32_t modID = 0;
  float level = 1.0f;  // the whole part is the shown level, the fraction the way to the next
  bool isLimitTime = false;
  std::int32_t amount = 0;
  ModStatus modStatus = ModStatus::normal;  // not saved
};

class ModManager {
 public:
  static constexpr float MOD_EXP_FACTOR_CONST = 0.3f;

  static ModManager& Instance();

  std::vector<ModInventory> modInventoryData;  // in arrival order

  // False (logged "Do not have mod id = N in game") for an id the mod table lacks.
  bool ReceiveMod(std::int32_t modid, std::int32_t modlevel);
  void ReceiveModUpgradeable(std::int32_t modid, std::int32_t modlevel);
  void ReceiveModLimitedTime(std::int32_t modid, std::int32_t modlevel);
  ModInventory* GetUpgradeableModInInventory(std::int32_t modid);
  ModInventory* GetLimitedTimeModInInventory(std::int32_t modid, std::int32_t level);

  // "id:level:limited:amount:|" per entry; reading skips pieces it cannot read.
  std::string ModInventoryToString() const;
  void ModInventoryFromString(std::string_view text);

  // Two levels of one upgradeable mod merged: max + 0.3^|difference| (1 and 1 give 2, 2 and 1 give 2.3).
  static float MergeLevel(float have, float arriving);
};

}  // namespace VIrizuzu
