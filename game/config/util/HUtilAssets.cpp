/*
 * Turns equipment and effect ids into template paths, and skin names into material names, by
 * looking them up in the registry's tables or in the gun materials of BundleSlots. A missing table
 * or row gives an empty string or nullopt, so callers must check the answer before they use it.
 */
#include "game/config/util/HUtilAssets.h"

#include <limits>

#include "game/config/ConfigGear.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/ConfigSkin.h"
#include "game/framework/BundleSlots.h"
#include "game/framework/HDefine.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/TextSplit.h"

namespace HUtil {
namespace {

using VIrizuzu::ConfigManager;
using VIrizuzu::HDefine;

bool IsPumpkinId(std::int32_t equipId) { return equipId == 9 || equipId == 14; }

}  // namespace

std::string GetEquipmentSourcePath(std::int32_t equipId) {
  // Decided by the id alone, so these two ids work without the equipment table.
  if (IsPumpkinId(equipId)) return std::string(HDefine::Pumpkin_Equip_Path);
  // The table is asked with a 16-bit id, so the range is checked before the cast: 65537 would
  // otherwise wrap to 1 and find another item's row.
  if (equipId < 0 || equipId > std::numeric_limits<std::uint16_t>::max()) return {};
  const auto table = ConfigManager::instance().configEquipment();
  const auto row = table ? table->GetEquipmentItem(static_cast<std::uint16_t>(equipId)) : nullptr;
  if (!row) return {};
  switch (row->EquipmentType) {
    case 1: return std::string(HDefine::Hat_Equip_Path) + row->SourceName;
    case 4: return std::string(HDefine::Shield_Equip_Path) + row->SourceName;
    case 9:
    case 14: return std::string(HDefine::Pumpkin_Equip_Path);
    default: return {};
  }
}

std::string GetPathEffByID(std::int32_t effectID) {
  const auto table = ConfigManager::instance().configEff();
  return table ? table->GetPathByName(effectID) : std::string();
}

std::optional<std::vector<std::string>> ConvertSkinNameToMaterialName(std::string_view skinNameWithoutSpace) {
  const auto parts = GFramework::SplitKeepingEmpty(skinNameWithoutSpace, '_');
  if (parts.size() != 2) return std::nullopt;
  const auto& materials = VIrizuzu::BundleSlots::gunMaterialDefine;
  const auto gun = materials.find(std::string(parts[0]));
  if (gun == materials.end()) return std::nullopt;
  std::vector<std::string> names;
  for (const auto piece : GFramework::SplitKeepingEmpty(gun->second, ';')) {
    // With the materials "m1;m2" stored for "gun", the name "gun_b" gives "m1_b" and "m2_b".
    names.push_back(std::string(piece) + "_" + std::string(parts[1]));
  }
  return names;
}

std::optional<std::vector<std::string>> ConvertHandSkinNameToMaterialName(std::string_view handSkinName) {
  const auto table = ConfigManager::instance().configHandSkin();
  const auto row = table ? table->GetConfigByName(handSkinName) : nullptr;
  if (!row) return std::nullopt;
  // The row names one material; wrapping it in a list gives the same result type as for guns.
  return std::vector<std::string>{row->matName};
}

}  // namespace HUtil
