// The live event's reward routines: rank rows, reward lists and boss-challenge rows granted to the
// profile, the five-digit item rewards, reward icons, the gacha draw and the claimable-rank count.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shop/ControlShop.h"
#include "game/shop/GunSkinManager.h"

namespace VIrizuzu {

namespace {

using R = LazyEventRewardEnum;

// Both boxes look this text up and put the reward's name where it holds "{0}".
constexpr std::int32_t kTextCongratulation = 5323;

// The boost a reward code grants, or None.
BoostItems BoostOf(std::int32_t code, bool withLimited) {
  // Four boosts are mapped only when withLimited is set. Otherwise they come back as None, which
  // GrantCommon reports as a code it did not handle.
  switch (static_cast<R>(code)) {
    case R::BOOST_50DAMAGE: return BoostItems::IncreaseDamage50;
    case R::BOOST_30FIRERATE: return BoostItems::IncreaseFireSpeed30;
    case R::BOOST_X2CRITICAL: return BoostItems::DoubleFatalRate;
    case R::NORELOAD: return withLimited ? BoostItems::NeverReload : BoostItems::None;
    case R::INFINITYBULLET: return withLimited ? BoostItems::NoLimitBullet : BoostItems::None;
    case R::DOUBLECASH: return withLimited ? BoostItems::DoubleGold : BoostItems::None;
    case R::UNBREAKABLE: return withLimited ? BoostItems::NeverRepair : BoostItems::None;
    default: return BoostItems::None;
  }
}

// Cash, gold, boosts, grenades and aid kits, shared by the three routines; false for other codes.
bool GrantCommon(HSystem& sys, std::int32_t code, std::int32_t n, bool withLimitedBoosts) {
  // The direct grants return at once; whatever is left is tried as a boost. A false result means
  // nothing was granted, so the caller can go on to its own codes.
  switch (static_cast<R>(code)) {
    case R::CASH: sys.AddGameMoney(n, -1); return true;
    case R::GOLD: sys.AddPayMoney(n); return true;
    case R::ITEM_GRENADE: sys.UpdateGrenades(n, false); return true;
    case R::ITEM_AIDKIT: sys.UpdateAidKit(n, false); return true;
    default: break;
  }
  const BoostItems boost = BoostOf(code, withLimitedBoosts);
  if (boost == BoostItems::None) return false;
  sys.AddBoostItems(boost, n, false);
  return true;
}

}  // namespace

// Splits the code by decimal digits: 10203 gives type 100, item 2, skin 3. The three outputs are
// written even when the result is false, so 7 leaves type 0, item 0, skin 7. Check the result
// before using them.
bool LazyEventController::GetRewardDetail(std::int32_t rewardid, std::int32_t& rewardtype, std::int32_t& itemid,
                                          std::int32_t& skinid) {
  rewardtype = rewardid / 10000 * 100;
  itemid = rewardid % 10000 / 100;
  skinid = rewardid % 100;
  return rewardtype == 100 || rewardtype == 200 || rewardtype == 300 || rewardtype == 400;
}

// The gun-piece icon follows the event's current gun name, while the others are fixed. A code
// without a case gives an empty string.
std::string LazyEventController::GetSpriteNameByRewardId(std::int32_t rewardid) {
  switch (static_cast<R>(rewardid)) {
    case R::CASH: return "Icon_Money1";
    case R::GOLD: return "Icon_Gold1";
    case R::BOOST_50DAMAGE: return "50Dam";
    case R::BOOST_30FIRERATE: return "30Firerate";
    case R::BOOST_X2CRITICAL: return "DoubleFatal";
    case R::ITEM_GRENADE: return "ItemGra";
    case R::ITEM_AIDKIT: return "ItemAID";
    case R::GUN_PIECE: return EventStatics::monkeyEventGunName;
    case R::MEDAL: return "Icon_Medal0";
    default: return {};
  }
}

// Display only: the caller has already unlocked the skin. Without a message box or a weapon row it
// returns quietly, and the unlock stands.
void LazyEventController::ShowSkinBox(std::int32_t gunId, std::int32_t skinId, std::shared_ptr<const std::int32_t> shopGun) {
  HMessageBox* box = HMessageBox::instance();
  const auto gun = ConfigManager::instance().configItem()->GetConfigByID(gunId);
  if (!box || !gun) return;
  std::string caption = HUtil::GetString(kTextCongratulation);
  const std::string skinName = HUtil::GetString(GunSkinManager::GetNameID(gunId, skinId));
  // Only the first placeholder is replaced, and 3 is its length. A text without one is shown
  // unchanged.
  if (const auto at = caption.find("{0}"); at != std::string::npos) caption.replace(at, 3, skinName);
  ItemInfoShow item(true, gun->picName + "_" + std::to_string(skinId), skinName, 1, "", 0, PriceType::Unknown, false);
  box->Show(
      HMessageType::GetReward, "CONGRATULATION!", caption,
      [box, shopGun] {
        // Read at the tap: every box of one grant opens the last gun it granted.
        const std::int32_t gun = shopGun ? *shopGun : 0;
        // With no shop the tap is only logged; the box is hidden in both cases.
        if (ControlShop* shop = TheShop()) shop->ShowShop(gun, false, false);
        else hm::LogWarning("events: no weapon shop to open on gun " + std::to_string(gun));
        box->Hide();
      },
      [box] { box->Hide(); }, [] {}, item, 1.0f, 1.0f, 0, -1, gunId, false, {}, {}, {}, {}, "WEAPON SHOP",
      gun->picName + "_" + std::to_string(skinId), {});
}

// The glove counterpart of ShowSkinBox. Both of its buttons just close the box, so it needs no
// shop gun.
void LazyEventController::ShowGloveBox(const std::string& picName, std::int32_t nameId) {
  HMessageBox* box = HMessageBox::instance();
  if (!box) return;
  std::string caption = HUtil::GetString(kTextCongratulation);
  const std::string name = HUtil::GetString(nameId);
  if (const auto at = caption.find("{0}"); at != std::string::npos) caption.replace(at, 3, name);
  ItemInfoShow item(true, picName, name, 1, "", 0, PriceType::Unknown, false);
  box->Show(
      HMessageType::GetReward, "CONGRATULATION!", caption, [box] { box->Hide(); }, [box] { box->Hide(); }, [] {}, item,
      1.0f, 1.0f, 0, -1, 0, false, {}, {}, {}, {}, "OK", picName, "glove");
}

// True means the code was recognised, not that something was granted: a missing table row and type
// 400 also end in true. boxGun must not be null, since each gun found is written through it for
// the boxes to read.
bool LazyEventController::GrantSkinReward(std::int32_t code, const std::shared_ptr<std::int32_t>& boxGun) {
  HSystem* sys = System();
  if (!sys) return false;
  ConfigManager& registry = ConfigManager::instance();
  // These two codes take their gun and skin from EventStatics, not from their digits, so they are
  // handled before the code is split.
  if (code == static_cast<std::int32_t>(R::FARM_SKIN) || code == static_cast<std::int32_t>(R::PAY_SKIN)) {
    const bool farm = code == static_cast<std::int32_t>(R::FARM_SKIN);
    const std::string& gunName = farm ? EventStatics::eventFarmGun : EventStatics::eventPayGun;
    const std::int32_t skin = farm ? EventStatics::eventFarmSkinId : EventStatics::eventPaySkinId;
    // The unlock goes by name and does not wait for the table lookup. A gun missing from the
    // weapon table loses only its box.
    sys->UnlockGunByEvent(gunName, skin);
    if (const auto gun = registry.configItem()->GetConfigByName(gunName)) {
      *boxGun = gun->idItem;
      ShowSkinBox(gun->idItem, skin, boxGun);
    }
    return true;
  }
  std::int32_t type = 0, item = 0, skin = 0;
  if (!GetRewardDetail(code, type, item, skin)) return false;
  // Types 100 and 200 are granted alike: 10203 and 20203 both unlock skin 3 of gun 2.
  if (type == 100 || type == 200) {
    const auto gun = registry.configItem()->GetConfigByID(item);
    if (!gun) {
      hm::LogError("events: reward " + std::to_string(code) + " names gun " + std::to_string(item) +
                   ", which the weapon table lacks; nothing granted");
      return true;
    }
    sys->UnlockGunByEvent(gun->picName, skin);
    *boxGun = gun->idItem;
    ShowSkinBox(gun->idItem, skin, boxGun);
  } else if (type == 300) {
    // Only the item digits choose the glove; the skin digits are ignored, so 30500 and 30507 both
    // mean glove 5.
    const auto glove = registry.configHandSkin()->GetIDSkinRecords(item);
    if (!glove) {
      hm::LogError("events: reward " + std::to_string(code) + " names glove " + std::to_string(item) +
                   ", which the hand-skin table lacks; nothing granted");
      return true;
    }
    sys->UnlockGlove(glove->picName);
    ShowGloveBox(glove->picName, glove->nameID);
  }
  return true;
}

// Each row is tried as a common reward, then medals, then skin parts, and last as a skin or glove.
// Null rows are skipped, and a row that cannot be granted does not stop the ones after it.
void LazyEventController::GiveRewardEvent(const ConfigLazyEvent2Reward::RecordList& reward,
                                          std::int32_t /*milestoneLevel*/) {
  HSystem* sys = System();
  if (!sys) return;
  // One cell serves the whole call. If the rows grant gun 5 and then gun 8, the shop button of
  // both boxes opens gun 8. A later call makes its own cell and leaves these boxes alone.
  const auto boxGun = std::make_shared<std::int32_t>(0);
  for (const auto& row : reward) {
    if (!row) continue;
    const std::int32_t code = row->RewardId;
    if (GrantCommon(*sys, code, row->Number, true)) continue;
    if (code == static_cast<std::int32_t>(R::MEDAL)) {
      sys->AddPvPMedal(row->Number);
      continue;
    }
    std::int32_t type = 0, item = 0, skin = 0;
    // Type 400 has to be caught here, because GrantSkinReward accepts it without granting
    // anything. The skin digits are dropped: 40700 adds Number parts to gun 7 under skin 0.
    if (GetRewardDetail(code, type, item, skin) && type == 400) {
      if (ConfigManager::instance().configItem()->GetConfigByID(item)) sys->AddSkinPart(item, 0, row->Number, false);
      continue;
    }
    GrantSkinReward(code, boxGun);
  }
}

// Unlike the rank rows, this list passes false for the limited boosts, so those codes reach the
// default case and grant nothing. No reward box is opened from here.
void LazyEventController::GiveEventReward(const std::vector<EventReward>& rewards) {
  HSystem* sys = System();
  if (!sys) return;
  ConfigManager& registry = ConfigManager::instance();
  for (const EventReward& reward : rewards) {
    if (GrantCommon(*sys, reward.type, reward.number, false)) continue;
    switch (static_cast<R>(reward.type)) {
      case R::MEDAL: sys->AddPvPMedal(reward.number); break;
      case R::GUN: {
        // For a gun, number holds the weapon id and not an amount.
        const auto gun = registry.configItem()->GetConfigByID(reward.number);
        if (!gun) break;
        // A gun the player already has is converted into other rewards, and the unlock and
        // ammunition steps are skipped.
        if (sys->CheckHaveGun(gun->idItem)) {
          sys->ConvertGunToRewards(*gun);
          break;
        }
        sys->UnlockItemGun(gun->idItem);
        sys->InventoryUpdate(gun->idItem, DataPlayerDefault::Default_LevelGun);
        // The starting ammunition is ten clips, so a clip of 30 gives 300 rounds. Without an
        // upgrade row the gun is still unlocked but gets none here.
        if (const auto combat = registry.configUpgradeItem()->GetConfigById(gun->idItem))
          sys->AddBulletGun(gun->idItem, combat->clipSize() * 10);
        break;
      }
      case R::GUN_PIECE:
        if (const auto gun = registry.configItem()->GetConfigByName(EventStatics::monkeyEventGunName))
          sys->AddSkinPart(gun->idItem, EventStatics::monkeyEventSkinId, reward.number, false);
        break;
      default: break;
    }
  }
}

void LazyEventController::GiveRewardFrankenstein(const ConfigLazyEventBossChallengeRewardRecord& record) {
  HSystem* sys = System();
  if (!sys) return;
  if (GrantCommon(*sys, record.RewardId, record.Number, true)) return;
  // The glove comes from EventStatics, so the row's Number plays no part. Any other code left at
  // this point is ignored.
  if (record.RewardId == static_cast<std::int32_t>(R::GLOVE)) sys->UnlockGlove(EventStatics::eventGlove);
}

// Every row is rolled on its own, so one call can return nothing, a few rewards or one per row, in
// table order.
std::vector<EventReward> LazyEventController::GetGachaRewardFrom3(
    const std::vector<std::shared_ptr<ConfigForm3GachaRewardRecord>>& records, hm::Random& random) {
  std::vector<EventReward> rewards;
  for (const auto& row : records) {
    // A null row is skipped before the roll and uses up no random number. The rate is a
    // percentage: 0 never passes and 100 always does, as Range leaves out its upper end.
    if (!row || random.Range(0, 100) >= row->rate) continue;
    const bool cash = row->rewardid == static_cast<std::int32_t>(R::CASH);
    // Cash is drawn in steps of 100: a row of 500 to 1200 draws 5 to 12 and pays 500, 600 and so
    // on up to 1200.
    std::int32_t lo = cash ? row->min / 100 : row->min;
    std::int32_t hi = cash ? row->max / 100 : row->max;
    if (lo > hi) std::swap(lo, hi);
    // Counted in 64 bits because hi - lo + 1 can exceed a 32-bit integer. Both ends are included:
    // 5 to 12 gives 8 values.
    const std::int64_t span = std::int64_t{hi} - lo + 1;
    // The lower bound stands when there is only one possible value, with no second draw, or when
    // the span is too large for Range.
    std::int32_t n = lo;
    if (span > 1 && span <= INT32_MAX)
      n = static_cast<std::int32_t>(lo + std::int64_t{random.Range(0, static_cast<int>(span))});
    rewards.push_back({row->rewardid, cash ? n * 100 : n});
  }
  return rewards;
}

std::vector<EventReward> LazyEventController::GetGachaRewardFrom3(
    const std::vector<std::shared_ptr<ConfigForm3GachaRewardRecord>>& records) {
  return GetGachaRewardFrom3(records, Rng());
}

std::int32_t LazyEventController::NumOfRewardAvailable() {
  if (EventStatics::Form != 2) return 0;
  const HSystem* sys = System();
  if (!sys) return 0;
  // Ranks 1 to 3 are left out of the count until the top three are unlocked.
  const std::int32_t lowest = IsUnlockTop3Rank() ? 1 : 4;
  std::int32_t count = 0;
  for (const auto& row : GetListRank()) {
    // Having exactly the required number of tokens is enough. A rank drops out of the count once
    // it is claimed.
    if (row->ItemRequired <= sys->lazyEventTokens() && !IsClaimRewardRank(row->RandId) && row->RandId >= lowest) ++count;
  }
  return count;
}

void EventStatics::CheckDownloadExtraSkin() {
  if (!extra_skin_list) return;
  for (const std::int32_t id : *extra_skin_list) {
    std::int32_t type = 0, item = 0, skin = 0;
    if (!LazyEventController::GetRewardDetail(id, type, item, skin)) continue;
    if (type == 100 || type == 200) {
      const auto gun = ConfigManager::instance().configItem()->GetConfigByID(item);
      // The event's own pay and farm skins are passed over. Gun and skin must both match, so
      // another skin of the same gun is still logged.
      if (!gun || (gun->picName == eventPayGun && skin == eventPaySkinId) ||
          (gun->picName == eventFarmGun && skin == eventFarmSkinId))
        continue;
      hm::LogInfo("events: skin " + gun->picName + "_" + std::to_string(skin) + " waits for the skin downloads");
    } else if (type == 300) {
      if (const auto glove = ConfigManager::instance().configHandSkin()->GetIDSkinRecords(item))
        hm::LogInfo("events: glove " + glove->picName + " waits for the skin downloads");
    }
  }
}

}  // namespace VIrizuzu
