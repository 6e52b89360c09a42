// Grenades, aid kits and each gun's bullet stock.

#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/profile/SaturatedAdd.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// These ids tell listeners of BoostItemChange which counter moved; they lie above the 1000-based
// numbers used for boosts.
constexpr std::int32_t kCounterAidKit = 2000;
constexpr std::int32_t kCounterGrenade = 2001;
// Any other price type is taken from pay money, both in the check and in the purchase.
constexpr std::uint8_t kAmmoPaidInCash = 2;
constexpr std::int32_t kTextNotEnoughTitle = 5262;
constexpr std::int32_t kTextNotEnoughCaption = 3012;

bool IsCrossbowTrial(MissionType type) {
  return type == MissionType::CrossbowEventTrialTarget || type == MissionType::CrossbowEventTrialZombie ||
         type == MissionType::CrossbowEventTrialBullseye;
}

}  // namespace

// Goes through the setter so that listeners hear of each new count; writing userData directly
// would leave them with the old one.
void HSystem::grenadesCount(std::int32_t value) {
  userData.grenadesCount = value;
  GrenadesCountChange.Invoke();
}

void HSystem::aidKitCount(std::int32_t value) {
  userData.aidKitCount = value;
  AidKitCountChange.Invoke();
}

// Shared body for grenades and aid kits, with the last flag choosing the counter. A negative value
// lowers the count. invi holds back only the gain announcement, since the setter has already fired
// the counter's own event.
void HSystem::UpdateConsumable(std::int32_t value, bool invi, bool grenades) {
  if (grenades) grenadesCount(SaturatedAdd(grenadesCount(), value));
  else aidKitCount(SaturatedAdd(aidKitCount(), value));
  isGameResourceChanged = true;
  if (invi || BoostItemChange.Count() == 0) return;
  textChangeItems.boostId = grenades ? kCounterGrenade : kCounterAidKit;
  textChangeItems.boostAmount = value;
  BoostItemChange.Invoke();
}

void HSystem::UpdateGrenades(std::int32_t value, bool invi) { UpdateConsumable(value, invi, true); }

void HSystem::UpdateAidKit(std::int32_t value, bool invi) { UpdateConsumable(value, invi, false); }

// Adds to the gun's stock, held to the 32-bit range: a stock near the maximum stops there instead
// of wrapping to a negative number.
void HSystem::AddBulletGun(std::int32_t idGun, std::int32_t bulletAdd) {
  std::int32_t& stock = userData.ammoInventory[idGun];
  stock = SaturatedAdd(stock, bulletAdd);
  AmmoChange.Invoke();
}

// Gives the clip size from the gun's upgrade table, or 0 for an unknown gun. The stock in
// ammoInventory isn't consulted.
std::int32_t HSystem::GetCurBulletGun(std::int32_t idGun) const {
  const auto rec = ConfigManager::instance().configUpgradeItem()->GetConfigById(idGun);
  return rec ? rec->clipSize() : 0;
}

// Compares the balance with the price of one clip at the gun's level; a gun not owned is priced at
// level 1. It ignores the free clips of the crossbow trials, which only BuySomeBullet() knows.
bool HSystem::CheckCanBuySomeBullet(std::int32_t idItem) const {
  const std::int32_t levelGun = userData.inventory.contains(idItem) ? GetLevelItem(idItem) : 1;
  const auto rec = ConfigManager::instance().configUpgradeItem()->GetConfigByIdLevel(idItem, levelGun);
  if (!rec) return false;
  const std::int32_t balance = rec->ammoPriceType == kAmmoPaidInCash ? gameMoney() : payMoney();
  return balance >= rec->ammoPrice;
}

void HSystem::BuySomeBullet(std::int32_t idItem) {
  const std::int32_t levelGun = userData.inventory.contains(idItem) ? GetLevelItem(idItem) : 1;
  const auto rec = ConfigManager::instance().configUpgradeItem()->GetConfigByIdLevel(idItem, levelGun);
  if (!rec) return;
  // Both conditions are needed: outside the action phase a crossbow trial pays the normal price.
  const bool freeClip = gameCurState() == GameState::GAME_STATE_ACTION_PHRASE && IsCrossbowTrial(missiontype);
  const std::int32_t price = freeClip ? 0 : rec->ammoPrice;
  const bool cash = rec->ammoPriceType == kAmmoPaidInCash;
  // Checked before PayPrice so that a shortfall shows this dialog and ends the purchase there.
  if ((cash ? gameMoney() : payMoney()) < price) {
    Inventory().ShowMessageBox(HMessageType::OKBtnOnly, HUtil::GetString(kTextNotEnoughTitle),
                               HUtil::GetString(kTextNotEnoughCaption), [this] { Inventory().HideMessageBox(); },
                               nullptr);
    return;
  }
  // Bullets and the quest count come only after the payment went through. A purchase adds exactly
  // one clip of the gun's current level.
  if (!PayPrice(cash ? PriceType::PriceTypeGame : PriceType::PriceTypePay, price)) return;
  AddBulletGun(idItem, rec->clipSize());
  Inventory().QuestCounter(kQuestAmmoGun, idItem);
}

}  // namespace VIrizuzu
