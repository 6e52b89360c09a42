// The profile of a new player: applied at every start before the stored profile is read, and
// when the local profile is cleared.
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/build/BuildInfo.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/profile/wallet/TGConst.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/HUtilDevice.h"
#include "game/profile/save/TextForms.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// The owned guns are read from the store on their first use.
std::optional<DataNetworkTransfer::GunMap> ReadGunStore() {
  const hm::PrefsStore& store = hm::Prefs::Current();
  // A missing key and a text that fails to parse both come back as nullopt. Only the second is
  // logged, since a new player has no saved guns at all.
  if (!store.HasKey("gunstore")) return std::nullopt;
  try {
    return TextForm::ReadGuns(store.GetString("gunstore"));
  } catch (const TextForm::Error& e) {
    hm::LogError(std::string("Profile: saved \"gunstore\" cannot be read (") + e.what() + "); the owned guns start over");
    return std::nullopt;
  }
}

}  // namespace

// Works on the live userData in place, so a field that is not assigned here keeps the value it
// held before the call. A load then reads over these values, and a key missing from the store
// leaves the default standing.
void HSystem::InitDataPlayerDefault() {
  using D = DataPlayerDefault;
  DataNetworkTransfer::UserData& u = userData;
  // Both hooks are installed only while empty, so running the defaults again keeps the ones
  // already there. This has to come before the weapon loop below, whose call to u.guns() may be
  // the first use that reads the store.
  if (!u.links.loadGunStore) u.links.loadGunStore = ReadGunStore;
  if (!u.links.buildIdSuffix) u.links.buildIdSuffix = [] { return BuildInfo::IdSuffix(); };

  u.udid = HUtil::UDID::deviceUniqueID();
  u.isLoginGoogle = false;
  u.isSynchonized = false;
  u.fbid.clear();
  u.twid.clear();
  u.setGgid({});
  u.setWoid({});

  // The weapon loop below copies u.level into the unlock table, so the level is set ahead of it.
  level(D::Default_Level);
  XP(D::Default_XP);
  level_pvp(D::Default_Level_PvP);
  XP_pvp(D::Default_XP_PvP);
  gameMoney(D::Default_GameMoney);
  payMoney(D::Default_PayMoney);
  pvpMedal(D::Default_PvPMedal);
  grenadesCount(D::Default_Grenades_Count);
  aidKitCount(D::Default_AidKit_Count);

  u.curLevelBossMission = D::Default_LevelBossMission;
  u.curIndexMission = 0;
  u.countBattleInit = D::Default_CountBattleInit;

  u.armor.clear();
  u.inventory.clear();
  u.unlockinventory.clear();
  u.ammoInventory.clear();
  u.equipedItems.clear();
  u.equipedPVPItems.clear();
  u.dicMission.clear();
  u.dataEvent.clear();
  u.eventItems.clear();
  // Without the item table the inventories just emptied stay empty and u.guns() is not touched.
  if (const auto weapons = ConfigManager::instance().configItem()) {
    for (const auto& weapon : weapons->GetAllConfigDefault()) {
      u.inventory[weapon->idItem] = D::Default_LevelGun;
      // A gun owned from the start has its part levels too, or its upgrade panel has nothing to show.
      if (!u.guns().contains(weapon->idItem)) u.guns()[weapon->idItem] = InfoGun(weapon->idItem);
      u.unlockinventory[weapon->idItem] = u.level;
      u.ammoInventory[weapon->idItem] = D::Default_Ammo;
      u.equipedItems[D::Default_SlotEqui1] = -1;
      u.equipedItems[D::Default_SlotEqui2] = -1;
    }
  }

  // Covers the whole weapon table, not just the default weapons granted above.
  u.gunSkinData = InitDefaultGunSkin();
  InitDefaultBoost(u.inventoryBoostItem);
  u.sensitivity = 1.0f;

  u.numOfFreeSpin = TGConst::maxFreeSpin;
  u.lastTimeFreeSpin = {0, 0, 0};
  // This one belongs to HSystem and not to the user data, so it needs its own reset beside the
  // saved times.
  lastRealTimeFreeSpin = {0, 0, 0};
  u.remainFreeSpinTime = std::vector<float>{0, 0, 0};

  u.isEnableSoundBG = true;
  u.isEnableSoundEffect = true;
  u.isAutoBuyAmmo = true;
  u.showDamageType = 0;
  u.isUseNotification = true;
  u.isNotifyGunRepaired = true;
  u.isNotifyPromoPack = true;
  u.isNotifyDailyQuest = true;
  u.isNotifyDaily = true;
  u.isNotifyEvent = true;

  u.lastTimeOpenPromoPack = 0;
  u.lastTimeWaitPromoPack = 0;
  u.lastTimeOpenSpecialCashPack = 0;
  u.lastWeekendDealDay = 0;
  u.isGet3DayOffReward = false;
  u.isGet7DayOffReward = false;
  u.isGet14DayOffReward = false;
  u.lastLocalTimePlaying = 0;
  u.playBatleTime = 0;
  u.setCurPromo(0);
  u.DailyRecallRewardLevel = -1;
  u.isShowingPromoPack = false;
  u.isShowingPromoPackIntro = false;
  u.isPlayedSpecOps1 = false;
  u.isPlayedMainMission5 = false;

  u.setCurPromoRepeat(0);
  u.watchedVideoCount = 0;
  u.boughtPromoPack.clear();
  u.boughtMoneyCount.clear();
  u.isFirstPurchase = false;
  u.playFreeSpinTime = 0;
  u.playGoldSpinTime = 0;
  u.playFreeSpinCounter = {0, 0, 0};
  u.playGoldSpinCounter = {0, 0, 0};

  u.isRate5OK = false;
  u.dataPreviewZombie.clear();
  u.inventoryOverHeat.clear();

  isAskedLoadData = false;
  u.pvpPainPoint = 100;
  ResetFreeBoxTime();
}

// The load calls this too and lays the saved counts over the result, so a boost the saved text
// does not mention reads 0 instead of being absent. Each call also reports to the tracker,
// whichever table is passed in.
void HSystem::InitDefaultBoost(OrderedMap<std::int32_t, std::int32_t>& boosts) {
  boosts = {};
  for (BoostItems boost : {BoostItems::DoubleFatalRate, BoostItems::DoubleGold, BoostItems::DoubleXP,
                           BoostItems::IncreaseDamage50, BoostItems::IncreaseFireSpeed30, BoostItems::NeverReload,
                           BoostItems::NoLimitBullet, BoostItems::NeverRepair}) {
    boosts[static_cast<std::int32_t>(boost)] = 0;
  }
  // The same four boosts as kLoggedBoosts in LocalLoad.cpp; a boost added to one list belongs in
  // the other.
  for (BoostItems boost :
       {BoostItems::NeverRepair, BoostItems::DoubleGold, BoostItems::NeverReload, BoostItems::NoLimitBullet}) {
    SetValueBoostItemToTracker(boost, "D0", 0);
  }
}

// The key is the weapon's picName, while its id is kept inside the record. Without the item table
// the result is empty.
OrderedMap<std::string, SkinData> HSystem::InitDefaultGunSkin() {
  OrderedMap<std::string, SkinData> table;
  ConfigManager& registry = ConfigManager::instance();
  const auto weapons = registry.configItem();
  if (!weapons) return table;
  const auto skins = registry.configItemSkin();
  for (const auto& weapon : weapons->GetAllConfig()) {
    SkinData skin;
    skin.GunID = weapon->idItem;
    // Without the skin table each weapon still gets its record, with no parts in it.
    if (skins) {
      for (const auto& [index, row] : skins->GetSkinRecords(weapon->picName)) {
        (void)row;
        // Adding 0 creates the entry for this skin index without granting a part, and leaves a
        // count that is already there as it is.
        skin.PartInfo[index] += 0;
      }
    }
    // When two weapons share a picName, the later one in the table replaces the earlier record.
    table.insert_or_assign(weapon->picName, std::move(skin));
  }
  return table;
}

// The open loadout redraws every boost cell on the change, so no cell is asked for one by one.
void HSystem::CheckReStoreBoostIfUnused() { CallInventoryBoostItemChange(); }

}  // namespace VIrizuzu
