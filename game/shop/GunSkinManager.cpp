/*
 * Answers what a gun's skin changes by joining the weapon table, the profile's skin record and the
 * skin table anew at each call. The bonus getters go through WornRow and give 0 when no skin row
 * applies, while name and picture go through AskedRow and fall back to the gun's own. The loot box
 * list instead walks the whole skin table and filters it by the player's level and inventory.
 */
#include "game/shop/GunSkinManager.h"

#include <string>

#include "game/config/ConfigSkin.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

struct GunAndSkin {
  std::shared_ptr<ItemConfig> gun;
  const SkinData* skin = nullptr;
};

// Either half may be null: no weapon table or row leaves both empty, and no running HSystem or
// skin record leaves only the skin empty. Callers test gun before skin.
GunAndSkin Lookup(std::int32_t gunID) {
  GunAndSkin out;
  const auto weapons = ConfigManager::instance().configItem();
  out.gun = weapons ? weapons->GetConfigByID(gunID) : nullptr;
  const HSystem* sys = HSystem::Existing();
  if (out.gun && sys) out.skin = sys->userData.gunSkinData.find(out.gun->picName);
  return out;
}

ConfigWeaponSkin::RecordPtr SkinRow(const std::string& picName, std::int32_t index) {
  const auto skins = ConfigManager::instance().configItemSkin();
  if (!skins) return nullptr;
  const auto rows = skins->GetSkinRecords(picName);
  const auto it = rows.find(index);
  return it == rows.end() ? nullptr : it->second;
}

// The worn skin's row; none without a skin record, at the default look or without a row.
ConfigWeaponSkin::RecordPtr WornRow(std::int32_t gunID) {
  const GunAndSkin g = Lookup(gunID);
  if (!g.gun || !g.skin || g.skin->CurrentIndex <= 0) return nullptr;
  return SkinRow(g.gun->picName, g.skin->CurrentIndex);
}

// The skin row asked for (-1: the worn one), or none for the gun's own look.
ConfigWeaponSkin::RecordPtr AskedRow(const GunAndSkin& g, std::int32_t skinIndex) {
  // Without a skin record even an explicit index gives the gun's own look.
  if (!g.gun || !g.skin) return nullptr;
  if (skinIndex <= 0 && g.skin->CurrentIndex <= 0) return nullptr;
  // With skin 2 worn, -1 gives row 2 and 3 gives row 3. With CurrentIndex 0, -1 has already
  // returned above, but 3 still gives row 3, so a skin can be previewed before it is worn.
  const std::int32_t index = skinIndex == -1 ? g.skin->CurrentIndex : skinIndex;
  return SkinRow(g.gun->picName, index);
}

}  // namespace

std::uint8_t GunSkinManager::GetFreezeTime(std::int32_t gunID) {
  const auto row = WornRow(gunID);
  return row ? row->freezeTime : 0;
}

std::int32_t GunSkinManager::GetHeadShotCashBonus(std::int32_t gunID) {
  const auto row = WornRow(gunID);
  return row ? row->headshotCashBonus : 0;
}

std::int32_t GunSkinManager::GetBuffStarLevel(std::int32_t gunID) {
  const auto row = WornRow(gunID);
  return row ? row->buffStarLevel : 0;
}

std::int32_t GunSkinManager::GetNameID(std::int32_t gunID, std::int32_t skinIndex) {
  const GunAndSkin g = Lookup(gunID);
  if (!g.gun) return 0;
  const auto row = AskedRow(g, skinIndex);
  return row ? row->nameID : g.gun->idName;
}

std::string GunSkinManager::GetSpriteName(std::int32_t gunID, std::int32_t skinIndex) {
  const GunAndSkin g = Lookup(gunID);
  if (!g.gun) return {};
  const auto row = AskedRow(g, skinIndex);
  return row ? row->picName + "_" + std::to_string(row->index) : g.gun->picName;
}

std::vector<std::shared_ptr<WeaponSkinRecord>> GunSkinManager::GetListGunSkinCanRandomInLootBox() {
  std::vector<std::shared_ptr<WeaponSkinRecord>> out;
  const auto skins = ConfigManager::instance().configItemSkin();
  const auto weapons = ConfigManager::instance().configItem();
  const HSystem* sys = HSystem::Existing();
  if (!skins || !weapons || !sys) return out;
  for (const auto& row : skins->records()) {
    const auto gun = row ? weapons->GetConfigByName(row->picName) : nullptr;
    if (!gun) continue;
    // Either condition is enough: at level 12 a gun with levelUnlock 10 qualifies, and one with 15
    // does so only if it is in the inventory. Each skin row of a qualifying gun is listed, in
    // table order.
    if (sys->userData.level >= gun->levelUnlock || sys->userData.inventory.contains(gun->idItem)) out.push_back(row);
  }
  return out;
}

}  // namespace VIrizuzu
