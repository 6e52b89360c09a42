/*
 * Plays a shopper's visit as a chain of steps, numbered from 0 to 4 in step_, and logs the
 * outcome. Each step calls the handlers that the screens' buttons call, then judges the result
 * from the user data or the panel's state. Update runs a step once wait_ has counted down, which
 * gives effects and panels frames to catch up. Fail parks the counter at -1 and a pass parks it at
 * 7, and Update ignores both. The delivery is waited out on a clock installed over the running
 * one, which OnDestroy takes off again.
 */
#include "game/shop/ShopRoadCheck.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/config/ConfigGunParts.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemUpgrade.h"
#include "game/shop/ControlShop.h"
#include "game/shop/ShopEffects.h"

namespace VIrizuzu {
namespace {

// Counted in updates, not seconds, so the real length of the wait depends on the frame rate.
constexpr std::int32_t kSettleFrames = 30;
constexpr GunPartType kPart = GunPartType::Muzzle;

// False means only that there is no message box object; true does not prove that a question was
// showing.
bool PressYes() {
  HMessageBox* box = HMessageBox::instance();
  if (!box) return false;
  box->OnBtnYes();
  return true;
}

void PressOK() {
  if (HMessageBox* box = HMessageBox::instance()) box->OnBtnOK();
}

// The first gun of the weapon table made only from pieces.
std::shared_ptr<ItemConfig> CraftedGun() {
  const auto weapons = ConfigManager::instance().configItem();
  if (!weapons) return nullptr;
  for (const auto& row : weapons->GetAllConfig()) {
    // A negative unlock level is what marks such a gun here; empty rows are passed over.
    if (row && row->levelUnlock < 0) return row;
  }
  return nullptr;
}

// Gives -1 when the user has no record of the gun, so a missing gun cannot be taken for a part at
// level 0.
std::int32_t PartLevel(HSystem& sys, std::int32_t gun) {
  const InfoGun* info = sys.userData.GetInfoGunById(gun);
  return info ? info->part_levels()[static_cast<std::size_t>(kPart)] : -1;
}

}  // namespace

void ShopRoadCheck::Fail(const std::string& why) {
  hm::LogWarning("shop check: failed: " + why);
  step_ = -1;
}

void ShopRoadCheck::Update() {
  if (step_ < 0 || step_ > 6) return;
  // A wait of 2 skips two updates, and the step runs on the third.
  if (wait_ > 0) {
    --wait_;
    return;
  }
  Step();
}

void ShopRoadCheck::Step() {
  HSystem* sys = HSystem::Existing();
  ControlShop* shop = ExistingShop();
  // Until the map is up and loaded, this step returns without a change and is tried again on the
  // next update. Past the money gifts it ends in step 1 or in Fail, so the gifts are made once.
  if (step_ == 0) {
    if (!sys || !shop || sys->gameCurState() != GameState::GAME_STATE_MAP) return;
    // The map's loading end resets the back-key stack, which the shop's turning gun follows.
    if (LoadingManager::IsInstanceValid() && LoadingManager::instance()->isLoading()) return;
    // Money enough for the gun and two part levels.
    sys->AddPayMoney(5000);
    sys->AddGameMoney(5000);
    // Craft has already called Fail when it gives false, so a plain return is enough.
    if (!Craft(*sys, *shop)) return;
    // Goes through the entry services and not straight to the shop, so the IsShown test below also
    // proves that the door leads to this shop.
    EntryRegionServices::Current().OpenShop(gunId, false, false);
    if (!shop->IsShown()) return Fail("the shop did not open");
    shop->ctrInfoItemShop->OnClickNamed("A_ButtonBuyWithCash");
    if (!PressYes()) return Fail("no question box");
    if (!sys->userData.inventory.contains(gunId)) return Fail("the gun was not bought");
    hm::LogInfo("shop check: gun " + std::to_string(gunId) + " bought");
    step_ = 1;
  } else if (step_ == 1) {
    shop->ctrInfoItemShop->OnClickNamed("D_ButtonUpgrade");
    if (!shop->UpgradePartShown()) return Fail("the part-upgrade panel did not open");
    ControlItemUpgrade& panel = *shop->ctrItemUpgrade;
    panel.Part_OnClick(kPart);
    // Level 1 is fitted at once, level 2 is delivered.
    panel.UpgradeByCash_OnClick();
    PressYes();
    step_ = 2;
    wait_ = kSettleFrames;  // the upgrade effect plays
  } else if (step_ == 2) {
    ControlItemUpgrade& panel = *shop->ctrItemUpgrade;
    // Read before the order so that step 4 can ask for exactly one level more: 1 here must become
    // 2 there.
    levelBefore_ = PartLevel(*sys, gunId);
    panel.UpgradeByCash_OnClick();
    PressYes();
    const auto* order = sys->userData.upgradeDeliveryTime.find(gunId);
    const std::int64_t* arrival = order ? order->find(kPart) : nullptr;
    if (!arrival || *arrival <= 0) return Fail("no part ordered for cash");
    if (panel.shownState != ControlItemUpgrade::State::InDelivery) return Fail("the panel shows no delivery");
    hm::LogInfo("shop check: part ordered at level " + std::to_string(levelBefore_) + ", arriving in " +
                std::to_string((*arrival - hm::Clock::UtcTicks()) / hm::kTicksPerSecond) + " s");
    clock_ = std::make_unique<AheadClock>();
    // The running source has to be taken before Install. Read afterwards, it would be this very
    // clock, and UtcTicks would call itself without end.
    clock_->base = &hm::Clock::Source();
    // The time left plus one second: a part due in 600 s gives 601 s ahead, so the new clock
    // stands just past the arrival.
    clock_->ahead = hm::AddTicks(*arrival - hm::Clock::UtcTicks(), hm::kTicksPerSecond);
    hm::Clock::Install(clock_.get());
    step_ = 3;
    wait_ = 2;
  } else if (step_ == 3) {
    ControlItemUpgrade& panel = *shop->ctrItemUpgrade;
    if (panel.shownState != ControlItemUpgrade::State::Arrived) return Fail("the part did not arrive");
    panel.UpgradeDone_OnClick();
    step_ = 4;
    wait_ = kSettleFrames * 5;  // the effect's two seconds of travel
  } else if (step_ == 4) {
    const std::int32_t level = PartLevel(*sys, gunId);
    if (level != levelBefore_ + 1) return Fail("Done left the part at level " + std::to_string(level));
    // The panel stays while the effect plays (its close waits for it), which would leave the shop's
    // tabs away for the next visitor.
    const ControlItemShopUpgradeEffect* effect = shop->ctrInfoItemShop->upgradeeffect.Get();
    // step_ stays at 4, so the level and the effect are looked at again on the next update.
    if (effect && effect->Running()) return;
    shop->CloseUpgradePart();
    if (!keepOpen) shop->HideShop();
    hm::LogInfo("shop check: passed (part level " + std::to_string(level) + ")");
    step_ = 7;
  }
}

bool ShopRoadCheck::Craft(HSystem& sys, ControlShop& shop) {
  const auto gun = CraftedGun();
  const auto skins = ConfigManager::instance().configItemSkin();
  const auto piece = gun && skins ? skins->GetSkinRecord(gun->picName, 0) : nullptr;
  // At least one piece is needed, or the first payment of numOfPart - 1 would be negative. A gun
  // of one piece is first paid 0.
  if (!piece || piece->numOfPart < 1) {
    Fail("no gun made from pieces with a piece row");
    return false;
  }
  const std::int32_t id = gun->idItem;
  // Pieces come as the event and trial rewards pay them: one short of the gun first.
  sys.AddSkinPart(id, 0, piece->numOfPart - 1, false);
  EntryRegionServices::Current().OpenShop(id, false, false);
  ControlInfoItemShop& info = *shop.ctrInfoItemShop;
  info.OnClickNamed("D_ButtonUpgrade");
  PressOK();
  // A gun of 30 pieces has been paid 29 here and must not be in the inventory. The check therefore
  // needs a profile that does not own the gun beforehand.
  if (sys.userData.inventory.contains(id)) {
    Fail("gun " + std::to_string(id) + " crafted a piece short");
    return false;
  }
  sys.AddSkinPart(id, 0, 1, false);
  info.OnClickNamed("D_ButtonUpgrade");
  const SkinData* left = sys.userData.gunSkinData.find(gun->picName);
  // Owning the gun is not enough: the pieces must have been spent as well, which brings the count
  // for skin 0 back to 0.
  if (!sys.userData.inventory.contains(id) || !left || left->GetPart(0) != 0) {
    Fail("gun " + std::to_string(id) + " was not crafted from its pieces");
    return false;
  }
  hm::LogInfo("shop check: gun " + std::to_string(id) + " crafted from " + std::to_string(piece->numOfPart) +
              " pieces");
  shop.HideShop();
  return true;
}

void ShopRoadCheck::OnDestroy() {
  // The clock dies with this component, so leaving it installed would leave a dangling source
  // behind. A source that someone else installed later is not touched.
  if (clock_ && &hm::Clock::Source() == clock_.get()) hm::Clock::Install(clock_->base);
}

}  // namespace VIrizuzu
