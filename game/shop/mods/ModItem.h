#pragma once
// A mod cell: the mod's icon, level and count on its kind's backdrop (none for a drone), and the
// new or upgraded mark of an inventory entry until the cell is touched. The loot-box opening shows
// the mods it gives on such cells.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/ConfigGear.h"
#include "game/profile/mods/ModManager.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class ModItem : public hm::Component {
 public:
  enum class ModItemDisplayFrom : std::int32_t { Inventory = 0, Exchange = 1, OpenBox = 2, WorldMap = 3 };
  inline static const std::string BG_Upgradeable = "Upgradeable";
  inline static const std::string BG_LimitedTime = "LimitedTime";
  inline static const std::string BG_Drone_Effect = "DroneBG";
  inline static const std::string BG_Upgradeable_Effect = "Upgradeable_Effect";
  inline static const std::string BG_LimitedTime_Effect = "LimitedTimeEffect";

  hm::Ref<hm::UISprite> iconMod, bgType;
  hm::Ref<hm::UILabel> lbLevel, lbNum;
  hm::Ref<hm::SceneObject> goStatus, goStatusNewUpgradable, goStatusNewLimitedTime, goStatusUpgraded;
  ModInventory modInventory;
  std::shared_ptr<const ModRecord> modrecord;
  ModItemDisplayFrom from = ModItemDisplayFrom::Inventory;

  void Init(const ModInventory& entry, ModItemDisplayFrom displayFrom);
  void UpdateModStatus();
  void ShowInLootBox(std::int32_t modid, std::int32_t modlevel);
  void ShowWorldMapEquip(const ModInventory& entry);
  // A touch: an inventory cell opens the mod popup for its entry and an exchange cell the trade pop-up (either with its mark cleared first), a drone
  // picker's cell makes its drone the one used in battle.
  void ModItemClick();
  void ChangeStatus();
  // The cell's name, so that a grid sorting by name lists upgradeable mods before limited-time ones,
  // then by name, then by level.
  static std::string GridName(const ModRecord& row, const ModInventory& entry);

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;
  static void Register();

 private:
  // The level, icon and backdrop of a mod row; the count of a limited-time entry when `amount` > 0.
  void ShowMod(std::int32_t modid, std::int32_t level, std::int32_t amount);
};

}  // namespace VIrizuzu
