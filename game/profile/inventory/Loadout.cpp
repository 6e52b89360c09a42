// The gun of the coming battle per mission type, the equip slots, the worn-armour correction and
// the free loot-box day.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigChallenge.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/GLootBoxConfig.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/profile/ProfileMapServices.h"
#include "game/profile/ProfileTutorialServices.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

constexpr std::int32_t kDefaultGun = 1;
constexpr std::int32_t kSniperGun = 17;
// Given only when the player has no ammo entry for the sniper gun.
constexpr std::int32_t kSniperStartBullets = 40;
constexpr std::int32_t kCrossbowGun = 18;
constexpr std::int32_t kTutorialGun = 25;
constexpr std::int32_t kTutorialClip = 15;
// Compared with the region manager's mission type, not with MissionType.
constexpr std::int32_t kRegionMissionTrial = 3;

// For guns a mission lends out: GunWithParts then adds the level 1 gains of each part, whatever
// the player has upgraded.
std::vector<std::int32_t> AllPartsAtLevelOne() { return std::vector<std::int32_t>(InfoGun::PART_COUNT, 1); }

// Hands out a clone, so a caller may change the stats without touching the shared config row. Null
// when the gun has no row for that level.
std::shared_ptr<UpgradeWeaponRecord> CombatRowCopy(std::int32_t gunId, std::int32_t level) {
  const auto row = ConfigManager::instance().configUpgradeItem()->GetConfigByIdLevel(gunId, level);
  return row ? row->Clone() : nullptr;
}

}  // namespace

// Picks the gun for the mission and then, during the early story or after a skipped tutorial, puts
// the tutorial gun in its place.
std::shared_ptr<UpgradeWeaponRecord> HSystem::GetCurEquipedGun(std::int32_t indexEquip) {
  // Runs even when the tutorial gun replaces its result, so the sniper ammo it may hand out is
  // still given.
  std::shared_ptr<UpgradeWeaponRecord> gun = GunForMission(indexEquip);
  // Both are asked every time: a set skip flag is used up by this call.
  const bool storyBeforeShop = ProfileTutorialServices::Current().IsFirstStoryBeforeGunShop();
  const bool skipped = ProfileTutorialServices::Current().ConsumeSkipTutorial();
  if (!storyBeforeShop && !skipped) return gun;
  // Without the tutorial gun's row the player keeps the equipped gun rather than none.
  auto tutorial = TutorialGun();
  return tutorial ? tutorial : gun;
}

// Chooses by mission type: some missions bring their own gun, the rest use the one in slot
// `indexEquip`. Null means no gun could be found, and callers have to expect it.
std::shared_ptr<UpgradeWeaponRecord> HSystem::GunForMission(std::int32_t indexEquip) {
  switch (missiontype) {
    case MissionType::Trial: {
      const auto battle = GetConfigByID(GetCurMissionSelect().battleInfoID, MissionType::None);
      if (!battle) {
        hm::LogError("GetCurEquipedGun: no training battle for the selected mission");
        return nullptr;
      }
      return GetCurEquipedGunTrial(indexEquip, battle->suggestGun);
    }
    case MissionType::Challenge: {
      const auto challenge = GetCurChallenge();
      if (!challenge) {
        hm::LogError("GetCurEquipedGun: no challenge-mode row " + std::to_string(curChallengeSelect));
        return nullptr;
      }
      return GetOwnedGunConfigById(challenge->gunid);
    }
    case MissionType::Sniper:
      // Tests for an entry, not for bullets: a player whose count has run down to 0 still has the
      // entry and gets no refill.
      if (!userData.ammoInventory.contains(kSniperGun)) {
        userData.ammoInventory[kSniperGun] = kSniperStartBullets;
        isGameResourceChanged = true;
      }
      return GunWithParts(kSniperGun, AllPartsAtLevelOne());
    case MissionType::CrossbowEventTrialTarget:
    case MissionType::CrossbowEventTrialZombie:
    case MissionType::CrossbowEventTrialBullseye:
      return GunWithParts(kCrossbowGun, AllPartsAtLevelOne());
    case MissionType::RegionMission:
      // The region being played, as the region manager has it: the battle's own hooks are gone
      // outside a battle, and the loadout asks before one.
      if (static_cast<std::int32_t>(ProfileMapServices::Current().CurRegionMissionType(*this)) == kRegionMissionTrial) {
        // No level list means every part at its top, so the trial shows the gun fully upgraded.
        return GunWithParts(userData.MissionTrialId, std::nullopt);
      }
      return GetCurEquipedGunBattle(indexEquip);
    default:
      return GetCurEquipedGunBattle(indexEquip);
  }
}

// Builds the gun with every part at its top and then overrides the clip. The record is a fresh
// copy, so the table keeps its own clip size.
std::shared_ptr<UpgradeWeaponRecord> HSystem::TutorialGun() const {
  auto gun = GunWithParts(kTutorialGun, std::nullopt);
  if (gun) gun->maxClip = kTutorialClip;
  return gun;
}

// An owned gun comes with the player's own part levels. One that is not owned comes as its bare
// level 0 row if the slot is filled, and with an empty slot the default gun is used instead.
std::shared_ptr<UpgradeWeaponRecord> HSystem::GetCurEquipedGunTrial(std::int32_t indexEquip, std::int32_t gunId) {
  if (const InfoGun* owned = userData.guns().find(gunId)) return GunWithParts(gunId, owned->part_levels());
  // Only whether the slot has an entry matters here; the gun in it is not looked at.
  if (userData.equipedItems.contains(indexEquip)) return CombatRowCopy(gunId, 0);
  return GunWithParts(kDefaultGun, AllPartsAtLevelOne());
}

// Needs a filled slot and an item known to the weapon table, otherwise null. Owned guns take their
// part levels; an item found only in the inventory uses the combat row of its item level.
std::shared_ptr<UpgradeWeaponRecord> HSystem::GetCurEquipedGunBattle(std::int32_t indexEquip) {
  const std::int32_t* item = userData.equipedItems.find(indexEquip);
  if (!item) return nullptr;
  const std::int32_t id = *item;
  if (!ConfigManager::instance().configItem()->GetConfigByID(id)) return nullptr;
  // Asked before the inventory, so a gun held in both places gets its part upgrades.
  if (const InfoGun* owned = userData.guns().find(id)) return GunWithParts(id, owned->part_levels());
  if (userData.inventory.contains(id)) return CombatRowCopy(id, GetLevelItem(id));
  return nullptr;
}

// Reads the level 1 row as it is, without parts, whereas GunWithParts builds on the level 0 row.
std::shared_ptr<UpgradeWeaponRecord> HSystem::GetDefaultGun() const { return CombatRowCopy(kDefaultGun, 1); }

// Does not check that the item is owned; that is up to the caller. The slot is written before the
// event, so listeners already see the new item.
void HSystem::EquipedItems(std::int32_t indexEquip, std::int32_t curItemID) {
  userData.equipedItems[indexEquip] = curItemID;
  EquipedItemsChange.Invoke();
  isGameResourceChanged = true;
}

// Puts owned default guns into empty slots in table order and never replaces a gun that is already
// equipped.
void HSystem::EquipStarterGuns() {
  const auto weapons = ConfigManager::instance().configItem();
  if (!weapons) return;
  // An empty slot reads as -1, and the tests below treat any negative id as empty.
  const auto slotGun = [this](std::int32_t slot) {
    const std::int32_t* id = userData.equipedItems.find(slot);
    return id ? *id : -1;
  };
  for (const auto& weapon : weapons->GetAllConfigDefault()) {
    const std::int32_t id = weapon->idItem;
    if (!CheckHaveGun(id)) continue;
    // Read again for each gun because the pass before may have filled a slot. With guns 1 and 2
    // owned and both slots empty, the first pass equips 1 and the second sees it and puts 2 into
    // the other slot.
    const std::int32_t first = slotGun(DataPlayerDefault::Default_SlotEqui1);
    const std::int32_t second = slotGun(DataPlayerDefault::Default_SlotEqui2);
    // Keeps the same gun from taking both slots.
    if (first == id || second == id) continue;
    if (first < 0) EquipedItems(DataPlayerDefault::Default_SlotEqui1, id);
    else if (second < 0) EquipedItems(DataPlayerDefault::Default_SlotEqui2, id);
  }
}

void HSystem::EquipedPVPItems(std::int32_t indexEquip, std::int32_t curItemID) {
  userData.equipedPVPItems[indexEquip] = curItemID;
  isGameResourceChanged = true;
}

// Works only with both slots filled; looking them up with find means no entry is made for an empty
// one.
void HSystem::SwitchItemsEquiped() {
  std::int32_t* first = userData.equipedItems.find(DataPlayerDefault::Default_SlotEqui1);
  std::int32_t* second = userData.equipedItems.find(DataPlayerDefault::Default_SlotEqui2);
  if (!first || !second) return;
  std::swap(*first, *second);
  EquipedItemsChange.Invoke();
}

// Makes the first armour in the map the worn one, except during the NPC tutorial or when no armour
// is owned.
void HSystem::FixedWrongEquipWeapon() {
  if (Inventory().IsNpcTutorialPlaying() || userData.armor.empty()) return;
  const std::int32_t first = userData.armor.begin()->first;
  // Leaves early so that nothing is marked as changed when the right armour is already worn.
  if (userData.curArmor == first) return;
  userData.curArmor = first;
  isGameResourceChanged = true;
}

// Afterwards only boxes with free openings per day have an entry.
void HSystem::ResetFreeBoxTime() {
  // Cleared first, so entries of boxes that are gone from the config or no longer free do not
  // linger.
  userData.LootBoxSlots_NextFreeTime = {};
  const std::shared_ptr<GLootBoxConfig> boxes = ConfigManager::instance().configGLootBox();
  for (const auto& box : *boxes) {
    if (box->freePerDay > 0) userData.LootBoxSlots_NextFreeTime[box->id] = {0, 0};
  }
}

}  // namespace VIrizuzu
