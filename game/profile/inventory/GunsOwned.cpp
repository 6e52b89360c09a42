// Owned and unlocked guns, the one-time gun sale, overheat levels, guns won again and the strongest
// gun in stock.
#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/math/Mathf.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/profile/ProfileMapServices.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/HUtilTime.h"
#include "game/framework/util/TextSplit.h"
#include "game/framework/util/Utils.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

// Asks the map side for the region and answers 1, the first region, while no HSystem exists.
std::int32_t InventoryServices::CurActiveRegion() const {
  HSystem* sys = HSystem::instance();
  return sys ? ProfileMapServices::Current().CurActiveRegion(*sys) : 1;
}

namespace {

// Also the answer when the gun has no record or no damage entry fits, so callers can't tell those
// cases apart by the level.
constexpr std::int32_t kHeatLevelNone = 3;
constexpr std::int32_t kClipsOfANewGun = 10;
constexpr std::int32_t kCrossbowGun = 18;
constexpr std::int32_t kFirstCashOfferPosition = 8;

// Accepts only a text that is a number from start to end: "120" gives 120, while "120s", an empty
// text or an overflowing number gives 0. A stamp of 0 reads as long past, so a bad entry can't
// keep a gun hot.
std::int64_t ParseStamp(const std::string* text) {
  if (!text) return 0;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (ec != std::errc{} || end != text->data() + text->size()) return 0;
  return value;
}

// Clones the row so that the caller can change its copy without altering the shared table. Null
// passes through.
std::shared_ptr<UpgradeWeaponRecord> CopyOf(const std::shared_ptr<UpgradeWeaponRecord>& row) {
  return row ? row->Clone() : nullptr;
}

}  // namespace

// Falls back to a shared default object when no services are set, so the calls on it need no null
// test.
InventoryServices& HSystem::Inventory() const {
  static InventoryServices none;
  return inventoryServices ? *inventoryServices : none;
}

// An unowned gun reports the default level, so this can't serve as an ownership test; use
// inventory.contains for that.
std::int32_t HSystem::GetLevelItem(std::int32_t itemID) const {
  const std::int32_t* level = userData.inventory.find(itemID);
  return level ? *level : DataPlayerDefault::Default_LevelGun;
}

// Adds a gun or raises its level, never lowers it: with level 3 stored, a call with 2 leaves 3. An
// existing InfoGun is kept, so a repeated purchase doesn't reset its parts. The gun is stored
// before the weapon table is asked, and an id missing there costs only the monitor report and a
// warning.
void HSystem::InventoryUpdate(std::int32_t itemID, std::int32_t level) {
  std::int32_t* stored = userData.inventory.find(itemID);
  if (!stored) userData.inventory[itemID] = level;
  else if (*stored < level) *stored = level;
  auto& guns = userData.guns();
  if (!guns.contains(itemID)) guns[itemID] = InfoGun(itemID);
  InventoryChange.Invoke();
  isGameResourceChanged = true;
  if (const auto weapon = ConfigManager::instance().configItem()->GetConfigByID(itemID)) {
    Inventory().BuyShotGunMonitor(weapon->gunType);
  } else {
    hm::LogWarning("InventoryUpdate: the weapon table has no gun " + std::to_string(itemID));
  }
  Inventory().ActiveTriggerPromo();
}

// Acts on the first unlock only and stores the player's level at that moment. Unlocking is
// separate from owning: the inventory is not changed here.
void HSystem::UnlockItemGun(std::int32_t idGun) {
  if (userData.unlockinventory.contains(idGun)) return;
  userData.unlockinventory[idGun] = level();
  GunCollectorChecking(-1);
  if (const auto weapon = ConfigManager::instance().configItem()->GetConfigByID(idGun)) {
    Inventory().BuyShotGunMonitor(weapon->gunType);
  }
}

// Gives the gun if it isn't owned yet, then the skin part, then ends a sale of that gun. An owned
// gun keeps its level and gets no extra bullets, but a skin part is still added. An id missing
// from the weapon table changes nothing.
void HSystem::UnlockGunByEvent(std::int32_t idGun, std::int32_t skin) {
  ConfigManager& registry = ConfigManager::instance();
  const auto weapon = registry.configItem()->GetConfigByID(idGun);
  if (!weapon) {
    hm::LogWarning("UnlockGunByEvent: the weapon table has no gun " + std::to_string(idGun));
    return;
  }
  if (!userData.inventory.contains(idGun)) {
    UnlockItemGun(idGun);
    InventoryUpdate(idGun, DataPlayerDefault::Default_LevelGun);
    if (const auto combat = registry.configUpgradeItem()->GetConfigById(idGun)) {
      // Ten clips of the gun's base record: a clip of 30 gives 300 bullets. The product is taken
      // in 64 bits and capped before it is narrowed, so a huge clip size can't overflow.
      AddBulletGun(idGun, static_cast<std::int32_t>(std::min<std::int64_t>(
                              std::int64_t{kClipsOfANewGun} * combat->clipSize(), std::numeric_limits<std::int32_t>::max())));
    }
  }
  // Skin 0 stands for no skin. Records are kept by picture name, and one is created with its GunID
  // the first time a part arrives.
  if (skin != 0) {
    SkinData* record = userData.gunSkinData.find(weapon->picName);
    if (!record) {
      record = &userData.gunSkinData[weapon->picName];
      record->GunID = idGun;
    }
    // Counts the parts received for this skin, so winning the same one twice gives 2. The skin
    // also becomes the current one, whatever its count.
    std::int32_t& parts = record->PartInfo[skin];
    if (parts < std::numeric_limits<std::int32_t>::max()) ++parts;
    record->CurrentIndex = skin;
    isGameResourceChanged = true;
  }
  if (idGunSale() == idGun) idGunSale(0);
}

void HSystem::UnlockGunByEvent(std::string_view picName, std::int32_t skin) {
  const auto weapon = ConfigManager::instance().configItem()->GetConfigByName(picName);
  if (weapon) UnlockGunByEvent(weapon->idItem, skin);
}

// Unlocks each gun whose level the player has reached, so a jump over several levels misses none.
// Guns already unlocked are skipped, which makes repeated calls harmless and keeps the level
// stored at the first unlock.
void HSystem::AutoUnlockInventory() {
  const auto table = ConfigManager::instance().configItem();
  const std::int32_t playerLevel = level();
  for (const auto& row : table->GetAllConfig()) {
    if (row->levelUnlock > playerLevel || userData.unlockinventory.contains(row->idItem)) continue;
    userData.unlockinventory[row->idItem] = playerLevel;
    // Guns open from level 1 are unlocked quietly; only later ones are reported as new.
    if (row->levelUnlock >= 2) Inventory().AddNewlyUnlockedGun(row->idItem);
  }
}

// A gun with an InfoGun is built from its part levels. One found only in the inventory gets a copy
// of the table row for its stored level, and one found in neither gives null.
std::shared_ptr<UpgradeWeaponRecord> HSystem::GetOwnedGunConfigById(std::int32_t gunid) {
  if (const InfoGun* gun = userData.guns().find(gunid)) return GunWithParts(gunid, gun->part_levels());
  if (!userData.inventory.contains(gunid)) return nullptr;
  return CopyOf(ConfigManager::instance().configUpgradeItem()->GetConfigByIdLevel(gunid, GetLevelItem(gunid)));
}

void HSystem::idGunSale(std::int32_t value) {
  userData.idGunSale = value;
  idGunSaleChange.Invoke();
}

// Not a pure query: finding the sale's time over sets idGunSale to 0 and so notifies its
// listeners. The last second still counts as on sale. An owned gun answers false without ending
// the sale.
bool HSystem::IsGunSale(std::int32_t id) {
  // 0 is "no sale", never a gun on sale.
  if (id == 0 || id != idGunSale() || userData.inventory.contains(id)) return false;
  if (userData.timeSaleEnd >= HUtil::GetNumberOfSecondsFromMilestone()) return true;
  if (idGunSale() != 0) idGunSale(0);
  return false;
}

// Checks the regions from 1 up to the given one, with -1 meaning the active region. A complete
// region is reported on each call, not just the first time.
void HSystem::GunCollectorChecking(std::int32_t currentRegionId) {
  const std::int32_t last = currentRegionId == -1 ? Inventory().CurActiveRegion() : currentRegionId;
  const auto table = ConfigManager::instance().configItem();
  for (std::int32_t region = 1; region <= last; ++region) {
    const std::vector<std::int32_t> ids = table->GetAllGunIdByRegion(region);
    // all_of is true for an empty list, so a region without guns would otherwise count as
    // collected.
    if (ids.empty()) continue;
    const bool all = std::all_of(ids.begin(), ids.end(), [&](std::int32_t id) { return userData.inventory.contains(id); });
    if (all) Inventory().ReportAchievementGunCollector(region);
  }
}

// Turns the stored stamp into a percentage of the cooling time still left and passes it to the
// overload. With 30 seconds left and a ThoiGianNguoiOH100 of 120 that is 25. A stamp in the past
// gives a negative percentage. The 100 set first survives only when the gun has no record, since
// the overload writes its own value.
std::int32_t HSystem::GetOverHeatLevel(std::int32_t gunID, std::int32_t& percentDam) const {
  percentDam = 100;
  const auto rec = ConfigManager::instance().configUpgradeItem()->GetConfigByIdLevel(gunID, GetLevelItem(gunID));
  if (!rec) return kHeatLevelNone;
  const std::int64_t stamp = ParseStamp(userData.inventoryOverHeat.find(gunID));
  const std::int64_t now = HUtil::GetNumberOfSecondsFromMilestone();
  // Both are 64-bit seconds; their difference is taken in 64 bits before it becomes a fraction.
  const double left = static_cast<double>(stamp) - static_cast<double>(now);
  const float percent = static_cast<float>(left) / static_cast<float>(rec->ThoiGianNguoiOH100) * 100.0f;
  return GetOverHeatLevel(gunID, percentDam, hm::Mathf::SaturateToInt(percent));
}

// Reads "threshold:damage" entries and takes the first whose threshold is at least the given
// percentage, so they must stand in rising order. With "30:100;60:80;100:50" and 45 the result is
// level 1 and damage 80. If none fits, the level is kHeatLevelNone and the damage 10.
std::int32_t HSystem::GetOverHeatLevel(std::int32_t gunID, std::int32_t& percentDam,
                                       std::int32_t percentProgress) const {
  percentDam = 10;
  const auto rec = ConfigManager::instance().configUpgradeItem()->GetConfigByIdLevel(gunID, GetLevelItem(gunID));
  if (!rec) return kHeatLevelNone;
  const std::vector<std::string_view> entries = GFramework::SplitDroppingEmpty(rec->DamageDesOH, ';');
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::size_t colon = entries[i].find(':');
    if (colon == std::string_view::npos) continue;
    const auto threshold = GFramework::Utils::ParseInt32(entries[i].substr(0, colon));
    const auto damage = GFramework::Utils::ParseInt32(entries[i].substr(colon + 1));
    // A malformed entry is passed over but still uses up its index, so the levels of the entries
    // after it don't shift.
    if (!threshold || !damage) continue;
    if (*threshold >= percentProgress) {
      percentDam = *damage;
      return static_cast<std::int32_t>(i);
    }
  }
  return kHeatLevelNone;
}

// Pays out a gun won again, pairing the two lists by position: "GOLD|CASH" with "5|1000" gives 5
// pay money and 1000 game money. A gun without a row pays nothing.
void HSystem::ConvertGunToRewards(const ItemConfig& itemConfig) {
  const auto row = ConfigManager::instance().configConvertGunToReward()->GetConfigByGunPic(itemConfig.picName);
  if (!row) return;
  const std::vector<std::string_view> kinds = GFramework::SplitDroppingEmpty(row->RewardList, '|');
  const std::vector<std::string_view> amounts = GFramework::SplitDroppingEmpty(row->AmountList, '|');
  // Lists of different length can't be paired, so the whole row is refused before anything is
  // paid.
  if (kinds.empty() || kinds.size() != amounts.size()) return;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const auto amount = GFramework::Utils::ParseInt32(amounts[i]);
    // One unreadable, zero or negative amount skips only its own reward; the rest are still paid.
    if (!amount || *amount <= 0) continue;
    if (kinds[i] == "GOLD") AddPayMoney(*amount);
    else if (kinds[i] == "CASH") AddGameMoney(*amount, -1);
    // The conversion table's aid-kit rewards pay grenades too.
    else if (kinds[i] == "GRENADE" || kinds[i] == "AIDKIT") UpdateGrenades(*amount, false);
  }
}

// Caches the gun ids in table order, which the two methods below read as order of strength,
// weakest first. The returned reference is to the cache itself, so its content changes when a
// later call finds a new table.
const std::vector<std::int32_t>& HSystem::GunOrder() const {
  const std::shared_ptr<ConfigWeapon> table = ConfigManager::instance().configItem();
  // The cache belongs to one table object. When the registry holds another one, or the remembered
  // one is gone, the list is rebuilt; the weak pointer avoids keeping an old table alive.
  if (gunOrderTable_.lock() != table) {
    gunOrder_.clear();
    for (const auto& row : table->GetAllConfig()) gunOrder_.push_back(row->idItem);
    gunOrderTable_ = table;
  }
  return gunOrder_;
}

// Walks from the strong end and returns the first owned gun that isn't excluded. With the order 1,
// 5, 9, guns 1 and 5 owned and 5 excluded, the result is 1.
std::int32_t HSystem::GetStrongestGunIdInStock(std::span<const std::int32_t> excludedIds) const {
  const std::vector<std::int32_t>& order = GunOrder();
  // The index is unsigned, so it is tested before being lowered; a test for i >= 0 would never end
  // the loop.
  for (std::size_t i = order.size(); i-- > 0;) {
    const std::int32_t id = order[i];
    if (!userData.inventory.contains(id)) continue;
    if (std::find(excludedIds.begin(), excludedIds.end(), id) != excludedIds.end()) continue;
    return id;
  }
  // With no match the second gun of the table is returned, owned or not, or 0 if the table has
  // fewer than two. A result is therefore no proof of ownership.
  return order.size() > 1 ? order[1] : 0;
}

// Derives the offer from the table position of the strongest owned gun, passing over the crossbow.
// Positions up to 7 give 0, position 8 gives 1 and position 12 gives 5. With no gun owned the
// position stays 1, so the answer is 0. Inserting rows into the weapon table shifts these results.
std::int32_t HSystem::GetCashOfferTypeForStrongestGunInStock() const {
  const std::vector<std::int32_t>& order = GunOrder();
  std::int32_t position = 1;
  for (std::size_t i = order.size(); i-- > 0;) {
    if (order[i] != kCrossbowGun && userData.inventory.contains(order[i])) {
      position = static_cast<std::int32_t>(i);
      break;
    }
  }
  return position < kFirstCashOfferPosition ? 0 : position - (kFirstCashOfferPosition - 1);
}

}  // namespace VIrizuzu
