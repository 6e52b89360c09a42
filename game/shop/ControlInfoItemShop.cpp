/*
 * Fills and operates the shop panel of one gun. SetDataView stores the chosen row in itemConfig,
 * Refresh redraws the texts, icons, stats, model and buttons from it, and clicks come back either
 * by object name through OnClickNamed or as messages bound in Register. Direct buying and
 * unlocking run in two stages: a click handler checks the balance and asks, then the matching OK
 * method reads price and ownership again, pays and grants the gun. Ownership, levels, pieces and
 * money live in HSystem and are read anew at each use, so a change there shows only after a
 * refresh. Update ends an expired sale and keeps its countdown text current.
 */
#include "game/shop/ControlInfoItemShop.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/events/EventGunTrial.h"
#include "game/events/LazyEventController.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/online/BundleUtil.h"
#include "game/config/QuestTables.h"
#include "game/quests/HAchievementManager.h"
#include "game/quests/QuestReports.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/TestSpline.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ShellServices.h"
#include "game/shop/ControlItemUpgrade.h"
#include "game/shop/ControlShop.h"
#include "game/shop/ControlWeaponStats.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/ShopEffects.h"
#include "game/shop/skins/ControlItemSkin.h"
#include "game/tutorial/HTutorialManager.h"

namespace VIrizuzu {
namespace {

// Prices carry their currency as an integer. CheckBalance and Pay treat whatever differs from
// kCash as pay money, including the -1 that the look-ups return for "none".
constexpr std::int32_t kCash = static_cast<std::int32_t>(PriceType::PriceTypeGame);
constexpr std::int32_t kQuestGunAcquired = 5;
constexpr std::int32_t kQuestGunUp = 6;
constexpr std::int32_t kDailyBuyBullet = 13;
constexpr std::int32_t kDailyUpgradeGun = 38;
// The achievement of the gun its row names at its top level; the gun-level kinds are 100 + gun id.
constexpr std::int32_t kAchievementUpgradeGunID = 19, kAchievementGunLevelBase = 100;

// May be null, so callers test the result before using it.
HSystem* Sys() { return HSystem::Existing(); }

// When the system or its services are absent, one shared default-constructed object stands in, so
// callers get a reference without testing a pointer. They use it at once and do not keep it.
InventoryServices& Services() {
  static InventoryServices none;
  HSystem* sys = Sys();
  return sys && sys->inventoryServices ? *sys->inventoryServices : none;
}

void HideBox() { Services().HideMessageBox(); }

// The answer arrives later through the callback, after Ask has returned. A caller must therefore
// capture nothing that could die while the question is open; the panel captures a Ref to itself.
void Ask(std::int32_t title, std::int32_t text, std::function<void()> yes) {
  Services().ShowMessageBox(
      HMessageType::Question, HUtil::GetString(title), HUtil::GetString(text),
      [yes = std::move(yes)] {
        if (yes) yes();
        HideBox();
      },
      [] { HideBox(); });
}

// Takes finished text, where Ask takes string ids and looks them up itself.
void Notice(const std::string& title, const std::string& text) {
  Services().ShowMessageBox(HMessageType::OKBtnOnly, title, text, [] { HideBox(); }, nullptr);
}

// The row is looked up for level 0 whatever level the gun has, so upgrade price, ammunition price
// and rank lock are the same at each level. Null when the table or the row is missing, and callers
// must test for that.
std::shared_ptr<UpgradeWeaponRecord> UpgradeRow(std::int32_t gunId) {
  const auto table = ConfigManager::instance().configUpgradeItem();
  return table ? table->GetConfigByIdLevel(gunId, 0) : nullptr;
}

void SetShown(const hm::Ref<hm::SceneObject>& o, bool on) {
  if (hm::SceneObject* obj = o.Get()) obj->SetActive(on);
}

void Text(const hm::Ref<hm::UILabel>& l, const std::string& text) {
  if (hm::UILabel* label = l.Get()) label->SetText(text);
}

// The object stays visible, unlike with SetShown. The button and its collider are switched
// together, and either may be missing.
void EnableButton(const hm::Ref<hm::SceneObject>& o, bool on) {
  hm::SceneObject* obj = o.Get();
  if (!obj) return;
  if (hm::UIButton* button = obj->GetComponent<hm::UIButton>()) button->SetEnabled(on);
  if (hm::UIBoxCollider* box = obj->GetComponent<hm::UIBoxCollider>()) box->SetEnabled(on);
}

std::string Upper(std::string text) {
  // The unsigned char parameter matters: toupper is undefined for negative values other than EOF,
  // which the bytes of non-ASCII text become where char is signed.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return text;
}

std::string GunDisplayName(std::int32_t gunId) {
  // A looked-up name containing "E:" is replaced by a question mark, so that text does not reach
  // the panel.
  const std::string name = HUtil::GetString(GunSkinManager::GetNameID(gunId, -1));
  return name.find("E:") != std::string::npos ? "?" : Upper(name);
}

// A gun only made from pieces (negative level) unlocks at no level: it gets no level line.
std::string Region10282(std::int32_t levelUnlock) {
  return levelUnlock < 0 ? std::string() : HUtil::ParseString(10282, {std::int64_t{levelUnlock}});
}

bool TutorialPlays() { return ShellServices::Current().IsTutorialPlay(); }

// Found by picName, not by gun id. ShowPieces and CraftClick use the same key for the player's own
// piece count, so the need and the holding refer to one entry.
std::shared_ptr<WeaponSkinRecord> PieceRow(const ItemConfig& row) {
  const auto skins = ConfigManager::instance().configItemSkin();
  return skins ? skins->GetSkinRecord(row.picName, 0) : nullptr;
}

}  // namespace

// ---- showing ----

void ControlInfoItemShop::SetDataView(std::shared_ptr<ItemConfig> row, bool needToDownloadData, bool useFlyEffect) {
  // A null row only clears the selection; what is drawn stays as it was, and the click handlers
  // then return at their itemConfig test.
  if (!row) {
    itemConfig = nullptr;
    return;
  }
  // The fly-in plays only when the gun changes, so showing the same gun again does not restart it.
  // The comparison needs the old itemConfig and must stay ahead of the move below, which also
  // leaves row empty.
  hm::PositionTween* fly = tweenPosGun.Get();
  if (useFlyEffect && fly && (!itemConfig || itemConfig->idItem != row->idItem)) {
    fly->ResetToBeginning();
    fly->PlayForward();
  }
  itemConfig = std::move(row);
  maxLevel = kMaxGunLevel;
  if (ControlItemShopUpgradeEffect* effect = upgradeeffect.Get()) {
    // Stops a finish effect that may still be running from an upgrade of the gun shown before.
    if (hm::ParticleSystem* finish = effect->UpgradeFinish.Get()) finish->Stop();
  }
  Refresh(itemConfig, needToDownloadData);
}

void ControlInfoItemShop::Refresh(bool needToDownloadData) {
  if (itemConfig) Refresh(itemConfig, needToDownloadData);
}

void ControlInfoItemShop::Refresh(const std::shared_ptr<ItemConfig>& row, bool needToDownloadData) {
  (void)needToDownloadData;
  // These two lines put the panel in its empty state; with a null row it keeps the name "NULL" and
  // the rest is left untouched.
  SetShown(errorObj, false);
  Text(gunName, "NULL");
  if (!row) return;
  // Hidden before Prepare is asked, so a gun that is not ready leaves no earlier model on the
  // stand. In that case errorObj shows instead, while the texts and stats below are still filled
  // in.
  HideAllGun();
  const bool ready = GunShowcase::Prepare(*row);
  SetShown(errorObj, !ready);
  if (ready) UpdateGun3DDisplay();

  // Both sale marks are hidden first because the panel is reused: otherwise a gun without a sale
  // would keep the marks of the one shown before it.
  SetShown(goSale_Left, false);
  SetShown(goSale_Right, false);
  HSystem* sys = Sys();
  if (sys && sys->IsGunSale(row->idItem)) {
    Text(saleText, SaleText(*row));
    SetShown(goSale_Left, true);
    SetShown(goSale_Right, true);
    SetShown(iconGameMoneyOld, row->priceTypeUnlock == kCash);
    SetShown(iconPayMoneyOld, row->priceTypeUnlock != kCash);
    // The old price is the full unlock price; the reduced one appears on the unlock button, where
    // SetStatusBTN writes UnlockPrice.
    Text(priceOld, std::to_string(row->priceUnlock));
  }
  Text(gunName, GunDisplayName(row->idItem));
  Text(region, Region10282(row->levelUnlock));
  using S = ControlWeaponStats::GunStats;
  const std::pair<hm::Ref<ControlWeaponStats>*, S> rows[] = {{&statDamage, S::Damage}, {&statFirerate, S::FireRate},
                                                             {&statAccuracy, S::Accuracy}, {&statStability, S::Stability},
                                                             {&statClipsize, S::ClipSize}};
  for (const auto& [widget, stat] : rows) {
    if (ControlWeaponStats* w = widget->Get()) w->SetData(row->idItem, stat, nullptr, GunPartType::Total);
  }
  // Comes after the model step, because it asks listgun3D whether the gun is there and hides the
  // paying and upgrade buttons if not.
  SetStatusBTN(*row);
  Text(price, "");
  SetShown(iconPieceOB, false);
  Text(description, HUtil::GetString(row->idDes));
  // A gun the player lacks (or one without an upgrade row) sells no ammunition: no price, no coin.
  const std::int32_t ammoPrice = GetCurAmmoPrice(*row);
  if (TextChangeEffect* ammo = priceAmmo.Get()) ammo->text(ammoPrice < 0 ? "" : HUtil::GetStringFormatNum(ammoPrice));
  // For a gun the player lacks the type is -1, which counts as not cash. Without the price test in
  // the two lines below, the gold icon would show for it.
  const bool ammoCash = GetCurTypeAmmoPrice(*row) == kCash;
  SetShown(iconCashOBAmmo, ammoPrice >= 0 && ammoCash);
  SetShown(iconGoldOBAmmo, ammoPrice >= 0 && !ammoCash);
  Text(curAmmolb, AmmoText(*row));
}

std::string ControlInfoItemShop::AmmoText(const ItemConfig& row) {
  const HSystem* sys = Sys();
  const std::int32_t clip = sys ? sys->GetCurBulletGun(row.idItem) : 0;
  std::int32_t count = clip;
  if (count == 0 && !IsPlayerHaveThis(row.idItem)) count = clip * 10;
  const std::int32_t rest = count - clip;
  return rest < 0 ? std::to_string(count) + "/0" : std::to_string(clip) + "/" + std::to_string(rest);
}

std::string ControlInfoItemShop::SaleText(const ItemConfig& row) {
  // A sale on a gun whose unlock price is 0 has no discount to show.
  if (row.priceUnlock == 0) return "0%";
  // The division is done in float, as integers would give 0 for a partial discount. The result is
  // cut, not rounded: a price of 300 on sale for 200 gives 33.33 and shows "33%".
  const float off = static_cast<float>(row.priceUnlock - row.priceSale) / static_cast<float>(row.priceUnlock) * 100.0f;
  return std::to_string(static_cast<std::int32_t>(off)) + "%";
}

void ControlInfoItemShop::UpdateGun3DDisplay() {
  if (!itemConfig) return;
  const ItemConfig& row = *itemConfig;
  // The turntable is reset only for a different gun, so a refresh of the same gun keeps the angle
  // the player turned it to.
  if (row.idItem != lastGunShow) {
    if (UIRotateObject* turntable = rotateGun.Get()) turntable->ResetRotate();
  }
  lastGunShow = row.idItem;
  if (hm::SceneObject* root = gun3droot.Get()) listgun3D.Show(row, *root);
}

void ControlInfoItemShop::HideAllGun() { listgun3D.HideAll(); }

void ControlInfoItemShop::SetStatusBTN(const ItemConfig& row) {
  // Both buttons are enabled again first, because the branch for an owned gun disables the left
  // one when that gun is equipped. Without this the next gun would inherit the disabled state.
  EnableButton(btnLeft, true);
  EnableButton(btnRight, true);
  Text(lbTextMax, "");
  Text(tipLockWithCash, "");
  const bool built = listgun3D.Has(row.idItem);
  if (IsPlayerHaveThis(row.idItem)) {
    SetShown(goLockWithCash, false);
    SetShown(goWithCash, false);
    SetShown(lockBuyGO, false);
    SetShown(iconCashOB, false);
    SetShown(iconGoldOB, false);
    // For an owned gun GetCurPrice is the price of the next upgrade, not the price of the gun.
    Text(priceWithCash, HUtil::GetStringFormatNum(GetCurPrice(row)));
    SetShown(btnLeft, built);
    SetShown(btnRight, built);
    Text(lbRight, "UPGRADE");
    SetShown(goLockByRank, false);
    const bool equipped = IsPlayerEquippedThis(row.idItem);
    Text(lbLeft, equipped ? "EQUIPPED" : "EQUIP");
    // An equipped gun keeps its button as a label, "EQUIPPED", but the button takes no click.
    EnableButton(btnLeft, !equipped);
    SetShown(btnWorldOPS, false);
  } else {
    SetShown(btnLeft, false);
    SetShown(btnRight, false);
    SetShown(goLockByRank, false);
    const std::int32_t p = GetCurPrice(row);
    // A price below 1 means the gun is not offered for direct purchase, so the button is hidden
    // rather than showing 0.
    SetShown(goWithCash, p >= 1 && built);
    SetShown(goLockWithCash, false);
    Text(priceWithCash, HUtil::GetStringFormatNum(p));
    SetShown(iconCashOB, GetCurTypePrice(row) == kCash);
    SetShown(iconGoldOB, GetCurTypePrice(row) != kCash);
    // The test is on the full unlock price, not the sale price. It also governs guns made from
    // pieces, whose craft button is this same object with other text.
    SetShown(lockBuyGO, row.priceUnlock >= 1 && built);
    Text(priceUnlocklb, HUtil::GetStringFormatNum(UnlockPrice(row)));
    SetShown(iconGameMoneyUnlock, row.priceTypeUnlock == kCash);
    SetShown(iconPayMoneyUnlock, row.priceTypeUnlock != kCash);
    // Special types 2 and 3 get the world ops button, each with its own info text; the cheat
    // button needs the cheat flag as well.
    const bool worldOps = row.gunTypeSpecial == 2 || row.gunTypeSpecial == 3;
    SetShown(btnWorldOPS, worldOps);
    const HSystem* sys = Sys();
    SetShown(btnWorldOPSCheatGun, worldOps && sys && sys->isUseCheat);
    if (worldOps) Text(lbWQGunInfo, HUtil::GetString(row.gunTypeSpecial == 2 ? 10269 : 10527));
    Text(tipLockWithCash, Region10282(row.levelUnlock));
  }
  SetShown(iconPieceGunUnlock, false);
  // The default, set before the piece check at the end. ShowPieces overwrites this text with
  // "CRAFT" and the unlock price with the piece count, so it has to run last.
  Text(textUnlocklb, "BUY");
  // The skin carousel is the shop's only door for an owned gun; a gun not owned has no look to wear.
  SetShown(btnSkin, IsPlayerHaveThis(row.idItem));
  SetShown(btnUpgradeInfo, false);
  // A gun made only from pieces never charges its unlock price: its button counts the pieces.
  if (row.levelUnlock < 0 && !IsPlayerHaveThis(row.idItem) && ShowPieces(row)) {
    SetShown(iconGameMoneyUnlock, false);
    SetShown(iconPayMoneyUnlock, false);
    SetShown(iconPieceGunUnlock, true);
  }
}

void ControlInfoItemShop::Scale4x3() {
  if (hm::SceneObject* root = gun3droot.Get()) {
    // Nine tenths of the template's own scale.
    root->transform()->SetLocalPosition({-20, 0, 0});
    // The factor applies to the scale of the moment, so the effect adds up: one call leaves 0.9 of
    // the template's scale, two calls 0.81.
    root->transform()->SetLocalScale(root->transform()->localScale() * 0.9f);
  }
}

// Updates only the piece count and the button text; the currency and piece icons are switched in
// SetStatusBTN.
void ControlInfoItemShop::UpdateStatusPiece() {
  if (itemConfig) ShowPieces(*itemConfig);
}

// Returns false with the labels untouched when there is no piece row or the player has no entry
// for it, so the caller keeps the ordinary price and icons. With 12 of 30 pieces the label reads
// "12/30".
bool ControlInfoItemShop::ShowPieces(const ItemConfig& row) {
  const auto piece = PieceRow(row);
  HSystem* sys = Sys();
  const SkinData* skin = sys ? sys->userData.gunSkinData.find(row.picName) : nullptr;
  if (!piece || !skin) return false;
  Text(priceUnlocklb, HUtil::GetStringFormatNum(skin->GetPart(0)) + "/" + HUtil::GetStringFormatNum(piece->numOfPart));
  Text(textUnlocklb, "CRAFT");
  return true;
}

void ControlInfoItemShop::PlayEffAdd() {
  // One progress bar serves to find the container of all the rows: its parent. Without the bar or
  // a parent the row effect is skipped, but the spark below may still play.
  const CtrProgressItemShop* bar = progressAcc.Get();
  hm::Transform* rows = bar ? bar->transform()->parent() : nullptr;
  if (rows) {
    for (hm::PropertyTween* t : hm::PropertyTween::InGroup(*rows->sceneObject(), 0)) {
      // Only fades and colour changes are replayed; other tweens in group 0, such as movement, are
      // left alone.
      if (!dynamic_cast<hm::AlphaTween*>(t) && !dynamic_cast<hm::ColorTween*>(t)) continue;
      t->ResetToBeginning();
      t->PlayForward();
    }
  }
  const ControlShop* shop = controlShop.Get();
  if (!isPlayEffPic || !shop) return;
  // The spark is not started while the equip dialog is open.
  if (const hm::SceneObject* dialog = shop->obDialogEquip.Get(); dialog && dialog->activeSelf()) return;
  if (TestSpline* spark = shop->sceneObject()->GetComponentInChildren<TestSpline>(true)) spark->Play = true;
}

// ---- look-ups ----

std::int32_t ControlInfoItemShop::GetCur(const ItemConfig& row, const std::string& key) {
  // A missing row and an unknown key both give -1, which the ammunition code reads as "not for
  // sale".
  const auto up = UpgradeRow(row.idItem);
  if (!up) return -1;
  if (key == "PRICEUP") return up->price;
  if (key == "PRICEUPTYPE") return up->priceType;
  if (key == "PRICEAMMO") return up->ammoPrice;
  if (key == "PRICEAMMOTYPE") return up->ammoPriceType;
  return -1;
}

// Without an upgrade row the result is -1, since GetCur finds no row either. With a row, any key
// but the two price keys gives 0.
std::int32_t ControlInfoItemShop::GetNext(const ItemConfig& row, const std::string& key) {
  const auto up = UpgradeRow(row.idItem);
  if (!up) return GetCur(row, key);
  if (key == "PRICEUP") return up->price;
  if (key == "PRICEUPTYPE") return up->priceType;
  return 0;
}

// The meaning depends on ownership: upgrade price once the gun is owned, purchase price before. A
// purchase must therefore read its price and pay before GrantGun, or it would see the upgrade
// price.
std::int32_t ControlInfoItemShop::GetCurPrice(const ItemConfig& row) {
  return IsPlayerHaveThis(row.idItem) ? GetNext(row, "PRICEUP") : row.price;
}
std::int32_t ControlInfoItemShop::GetCurTypePrice(const ItemConfig& row) {
  return IsPlayerHaveThis(row.idItem) ? GetNext(row, "PRICEUPTYPE") : row.priceType;
}
std::int32_t ControlInfoItemShop::GetCurAmmoPrice(const ItemConfig& row) {
  return IsPlayerHaveThis(row.idItem) ? GetCur(row, "PRICEAMMO") : -1;
}
std::int32_t ControlInfoItemShop::GetCurTypeAmmoPrice(const ItemConfig& row) {
  return IsPlayerHaveThis(row.idItem) ? GetCur(row, "PRICEAMMOTYPE") : -1;
}
// A price of 0 still counts as buyable; only the negative "none" value does not.
bool ControlInfoItemShop::IsCanBuyMoreAmmo() const { return itemConfig && GetCurAmmoPrice(*itemConfig) >= 0; }

// Owning a gun means having an entry in the inventory, whatever level that entry holds.
bool ControlInfoItemShop::IsPlayerHaveThis(std::int32_t gunId) {
  const HSystem* sys = Sys();
  return sys && sys->userData.inventory.contains(gunId);
}

bool ControlInfoItemShop::IsPlayerEquippedThis(std::int32_t gunId) {
  const HSystem* sys = Sys();
  if (!sys) return false;
  for (const auto& [slot, gun] : sys->userData.equipedItems) {
    if (gun == gunId) return true;
  }
  return false;
}

// The inventory value is the gun's level, and a gun without an entry counts as the default level.
// The star bonus is added on top only on request and is not part of the stored level, so code that
// writes a level back must pass false.
std::int32_t ControlInfoItemShop::GetLevelItem(bool buffStar) const {
  const HSystem* sys = Sys();
  if (!itemConfig || !sys) return DataPlayerDefault::Default_LevelGun;
  const std::int32_t* level = sys->userData.inventory.find(itemConfig->idItem);
  const std::int32_t base = level ? *level : DataPlayerDefault::Default_LevelGun;
  return buffStar ? base + GunSkinManager::GetBuffStarLevel(itemConfig->idItem) : base;
}

std::int32_t ControlInfoItemShop::GetMaxLevelItem() const {
  return itemConfig ? kMaxGunLevel : DataPlayerDefault::Default_LevelGun;
}

// Has a side effect on refusal: it writes the required rank to the lock label. With rank 12 needed
// and a player at level 10, the label reads "12" and the result is false. Without an upgrade row
// the required rank is 0.
bool ControlInfoItemShop::IsCanUpgradeByRank(std::int32_t gunId, std::int32_t level) {
  (void)level;
  const auto up = UpgradeRow(gunId);
  const HSystem* sys = Sys();
  const std::int32_t rank = up ? up->lockUpByRank : 0;
  const std::int32_t player = sys ? sys->level() : 0;
  if (player < rank) Text(lbLevelLockUpgrade, std::to_string(rank));
  return player >= rank;
}

// Used for the button text and the first balance check; UnlockThisItemOK makes the same choice
// again because it also needs to know whether a sale applied.
std::int32_t ControlInfoItemShop::UnlockPrice(const ItemConfig& row) {
  HSystem* sys = Sys();
  return sys && sys->IsGunSale(row.idItem) ? row.priceSale : row.priceUnlock;
}

// ---- paying ----

bool ControlInfoItemShop::CheckBalance(std::int32_t price, std::int32_t priceType) {
  // A true result takes no money; Pay has to follow.
  HSystem* sys = Sys();
  if (!sys) return false;
  const bool cash = priceType == kCash;
  if ((cash ? sys->gameMoney() : sys->payMoney()) >= price) return true;
  // Deducts nothing: opens the shortfall dialog for this currency and amount.
  if (cash) sys->AddGameMoney(-price, -1);
  else sys->AddPayMoney(-price);
  return false;
}

bool ControlInfoItemShop::Pay(std::int32_t price, std::int32_t priceType) {
  HSystem* sys = Sys();
  if (!sys) return false;
  // A price of zero or less succeeds without touching the balance. Without this line a negative
  // price would be negated and credited to the player.
  if (price <= 0) return true;
  return priceType == kCash ? sys->AddGameMoney(-price, -1) : sys->AddPayMoney(-price);
}

// Takes no payment, so the caller settles that first. Ammunition is ten times what GetCurBulletGun
// reports, for example 300 rounds for a value of 30. The shop is refreshed last so that it redraws
// with the gun already in the inventory.
void ControlInfoItemShop::GrantGun(const ItemConfig& row) {
  HSystem* sys = Sys();
  if (!sys) return;
  sys->UnlockItemGun(row.idItem);
  sys->InventoryUpdate(row.idItem, DataPlayerDefault::Default_LevelGun);
  sys->AddBulletGun(row.idItem, sys->GetCurBulletGun(row.idItem) * 10);
  if (ControlShop* shop = controlShop.Get()) shop->RefreshAllItem();
}

void ControlInfoItemShop::AfterPurchase(const ItemConfig& row) {
  if (ControlShop* shop = controlShop.Get()) shop->CheckRecommendInfo(row);
  Services().QuestCounter(kQuestGunAcquired, row.idItem);
}

// ---- buttons ----

void ControlInfoItemShop::OnClick() {
  const hm::UICamera::TouchState* touch = hm::UICamera::currentTouch();
  // Without a current touch the object under the pointer is used; its name decides the action in
  // OnClickNamed.
  const hm::SceneObject* control = touch ? touch->current.Get() : hm::UICamera::hoveredObject();
  if (control) OnClickNamed(control->name());
}

// The names are those of the button objects in the template, so renaming an object there breaks
// its branch here. Returns false when no gun is selected or the name is unknown.
bool ControlInfoItemShop::OnClickNamed(const std::string& name) {
  if (!itemConfig) return false;
  // A copy of the pointer keeps the row alive and the same, even if a handler below leads to
  // another gun being selected.
  const std::shared_ptr<ItemConfig> row = itemConfig;
  if (name == "D_ButtonUpgrade") {
    // One button has three meanings: upgrade for an owned gun, craft for a gun made from pieces
    // (negative unlock level), and unlock for the rest.
    if (IsPlayerHaveThis(row->idItem)) {
      UpgradeThisItem();
    } else {
      if (row->levelUnlock < 0) CraftClick();
      else UnlockClick();
      Refresh(true);
    }
  } else if (name == "C_ButtonEquip") {
    EquipThisItem();
  } else if (name == "ButtonAmmo") {
    BuySomeBullet();
  } else if (name == "A_ButtonBuyWithCash") {
    BuyThisItem();
  } else if (name == "E_ButtonWorldOPS") {
    GoWorldOPS();
  } else if (name == "ButtonCheatGun") {
    CheatGetGunWorldOPS();
  } else {
    return false;
  }
  return true;
}

void ControlInfoItemShop::OnOpenSkinClick() {
  if (HTutorialManager::isTutorialPlay || !hm::UICamera::hoveredObject()) return;
  OpenSkins(-1);
}

void ControlInfoItemShop::OpenSkins(std::int32_t targetPage) {
  ControlShop* shop = controlShop.Get();
  hm::SceneObject* panel = shop ? shop->goSkin.Get() : nullptr;
  ControlItemSkin* skins = panel ? panel->GetComponent<ControlItemSkin>() : nullptr;
  if (!itemConfig || !skins) return;
  // The row and the page must be set before the panel is shown again below, because showing it is
  // what fills the carousel.
  skins->SetItemConfig(itemConfig);
  skins->SetTargetShopIndex(targetPage);
  // Shown again: the carousel fills on every showing.
  panel->SetActive(false);
  panel->SetActive(true);
}

void ControlInfoItemShop::OnCloseSkinClick() {
  if (ControlShop* shop = controlShop.Get()) SetShown(shop->goSkin, false);
}

void ControlInfoItemShop::OnCloseSkinDetailClick() {
  if (ControlShop* shop = controlShop.Get()) SetShown(shop->goSkinDetail, false);
}

void ControlInfoItemShop::BuyThisItem() {
  if (!itemConfig) return;
  // Checked before asking, so a player who cannot pay gets the shortfall dialog instead of a
  // question that would lead nowhere.
  if (!CheckBalance(GetCurPrice(*itemConfig), GetCurTypePrice(*itemConfig))) return;
  // The panel may be destroyed while the question is open; the Ref then yields null and the answer
  // does nothing.
  const hm::Ref<ControlInfoItemShop> self = this;
  Ask(3005, 3006, [self] {
    if (ControlInfoItemShop* panel = self.Get()) panel->BuyThisItemOK();
  });
}

void ControlInfoItemShop::BuyThisItemOK() {
  // A gun that came into the inventory in the meantime is not paid for a second time.
  if (!itemConfig || IsPlayerHaveThis(itemConfig->idItem)) return;
  const std::shared_ptr<ItemConfig> row = itemConfig;
  // Read again: the balance may have changed while the question was open.
  if (!Pay(GetCurPrice(*row), GetCurTypePrice(*row))) return;
  GrantGun(*row);
  AfterPurchase(*row);
}

void ControlInfoItemShop::UnlockClick() {
  if (!itemConfig) return;
  // The message can arrive without passing through OnClickNamed, so guns made from pieces are sent
  // to crafting here too.
  if (itemConfig->levelUnlock < 0) return CraftClick();
  if (!CheckBalance(UnlockPrice(*itemConfig), itemConfig->priceTypeUnlock)) return;
  const hm::Ref<ControlInfoItemShop> self = this;
  Ask(3005, 3008, [self] {
    if (ControlInfoItemShop* panel = self.Get()) panel->UnlockThisItemOK();
  });
}

void ControlInfoItemShop::UnlockThisItemOK() {
  HSystem* sys = Sys();
  if (!itemConfig || !sys || IsPlayerHaveThis(itemConfig->idItem)) return;
  const std::shared_ptr<ItemConfig> row = itemConfig;
  // The sale may have ended while the question was open: the price is the one of this moment.
  const bool onSale = sys->IsGunSale(row->idItem);
  if (!Pay(onSale ? row->priceSale : row->priceUnlock, row->priceTypeUnlock)) return;
  // A sale is used up by one purchase. Clearing the id makes IsGunSale and the countdown in Update
  // stop, so it must come after onSale was read and the payment went through.
  if (onSale) sys->idGunSale(0);
  GrantGun(*row);
  AfterPurchase(*row);
}

void ControlInfoItemShop::CraftClick() {
  HSystem* sys = Sys();
  if (!itemConfig || !sys) return;
  const std::shared_ptr<ItemConfig> row = itemConfig;
  const auto piece = PieceRow(*row);
  SkinData* skin = sys->userData.gunSkinData.find(row->picName);
  if (!piece || !skin) return;
  const std::int32_t pieces = skin->GetPart(0);
  // Having exactly enough is sufficient. With 35 pieces held and 30 needed, 5 remain and the gun
  // is granted without a question or any money.
  if (pieces >= piece->numOfPart) {
    skin->SetPart(0, pieces - piece->numOfPart);
    GrantGun(*row);
    // Saved after both steps, so the spent pieces and the new gun go into the same save.
    sys->SaveGameLocal(false);
    return;
  }
  if (sys->lazyEventController().isValidMonkeyEventTimeAndDownloadDone()) {
    AskForGunEvent();
    return;
  }
  const bool online = sys->isNetworkAvailable();
  Notice("NOTICE", HUtil::GetString(online ? 5607 : 5608));
}

// While the gun-piece event runs, a player short of pieces is offered the event that pays them.
void ControlInfoItemShop::AskForGunEvent() {
  Services().ShowMessageBox(
      HMessageType::Question, "NOTICE", HUtil::GetString(5606),
      [shop = controlShop] {
        // The shop is closed before the event screen opens. The callback holds a Ref to the shop,
        // not to this panel, so it still works if the panel is gone.
        if (ControlShop* open = shop.Get()) open->HideShop();
        GuiManager* gui = GuiManager::Existing();
        if (EventGunTrial* screen = gui ? gui->eventGunTrial() : nullptr) screen->ShowEvent();
        HideBox();
      },
      [] { HideBox(); });
}

void ControlInfoItemShop::BuySomeBullet() {
  HSystem* sys = Sys();
  if (!itemConfig || !sys || !UpgradeRow(itemConfig->idItem)) return;
  const std::int32_t id = itemConfig->idItem;
  if (!CheckBalance(GetCurAmmoPrice(*itemConfig), GetCurTypeAmmoPrice(*itemConfig))) return;
  // The button's position is stored ahead of the purchase call, so it is already current while
  // that call runs.
  if (hm::SceneObject* button = btnAmmo.Get()) sys->counterEffectPlace = {true, button->transform()->position()};
  sys->BuySomeBullet(id);
  Services().DailyQuestCounter(kDailyBuyBullet);
  if (ControlShop* shop = controlShop.Get()) shop->RefreshAllItem();
}

void ControlInfoItemShop::EquipThisItem() {
  HSystem* sys = Sys();
  if (!itemConfig || !sys) return;
  const std::shared_ptr<ItemConfig> row = itemConfig;
  // The ordinary loadout puts the gun in slot 1 whatever its type. The PVP loadout sorts by type:
  // 2 goes to slot 1, 1 to slot 2, and other types leave it unchanged.
  sys->EquipedItems(DataPlayerDefault::Default_SlotEqui1, row->idItem);
  if (row->gunType == 2) sys->EquipedPVPItems(DataPlayerDefault::Default_SlotEqui1, row->idItem);
  else if (row->gunType == 1) sys->EquipedPVPItems(DataPlayerDefault::Default_SlotEqui2, row->idItem);
  if (ControlShop* shop = controlShop.Get()) shop->EquipItemRefresh();
  Refresh(row, false);
}

void ControlInfoItemShop::GoWorldOPS() {
  if (RegionManager::IsWorldOpsUnlock()) {
    if (itemConfig) hm::LogInfo("shop: world ops door on gun " + std::to_string(itemConfig->idItem));
    if (ControlShop* shop = controlShop.Get()) shop->HideShop();
    if (ControlMap2D* map = ControlMap2D::Existing()) map->EnterRegion();
    // The region is looked up only after EnterRegion has run, not at the top of the method.
    if (RegionMap* region = RegionMap::Current()) region->CallOnClickWO();
    return;
  }
  hm::LogInfo("GoWorldOPS");
  Notice(HUtil::GetString(5178), HUtil::ParseString(10271, {std::int64_t{10}, std::int64_t{1}}));
}

void ControlInfoItemShop::CheatGetGunWorldOPS() {
  const HSystem* sys = Sys();
  // The flag is tested again here because the handler is also a registered message and can be
  // called without its button being visible. The gun is granted without payment.
  if (!itemConfig || !sys || !sys->isUseCheat) return;
  GrantGun(*itemConfig);
}

// ---- gun level ----

void ControlInfoItemShop::UpgradeThisItem() {
  HSystem* sys = Sys();
  ControlShop* shop = controlShop.Get();
  if (!itemConfig || !sys || !shop) return;
  // Chooses the part the upgrade dialog opens on: one whose arrival value is 0, the last such part
  // if there are several, or Total if there is none. Nothing is charged here.
  GunPartType select = GunPartType::Total;
  if (const auto* parts = sys->userData.upgradeDeliveryTime.find(itemConfig->idItem)) {
    for (const auto& [part, arrival] : *parts) {
      if (arrival == 0) select = part;
    }
  }
  shop->ShowUpgradePart(false, nullptr, select);
}

void ControlInfoItemShop::UpgradeThisItemOK() {
  HSystem* sys = Sys();
  if (!itemConfig || !sys) return;
  const std::shared_ptr<ItemConfig> row = itemConfig;
  const std::int32_t p = GetCurPrice(*row);
  const std::int32_t t = GetCurTypePrice(*row);
  // Read without the star bonus, because level + 1 is written back below. With level 3 and a bonus
  // of 2, including it would store 6 instead of 4.
  const std::int32_t level = GetLevelItem(false);
  if (level >= maxLevel) return;
  if (row->levelUnlock < 0) {
    // A crafted gun pays with its own pieces, and only with pieces it holds.
    SkinData* skin = sys->userData.gunSkinData.find(row->picName);
    if (!skin || skin->GetPart(0) < p) return;
    skin->AddPart(0, -p);
  } else {
    // CheckBalance opens the shortfall dialog and Pay takes the money; the level rises only if
    // both succeed.
    if (!CheckBalance(p, t) || !Pay(p, t)) return;
  }
  // Only an entry that already exists is stamped with the current time; none is created.
  if (std::string* overheat = sys->userData.inventoryOverHeat.find(row->idItem)) {
    *overheat = std::to_string(HUtil::GetNumberOfSecondsFromMilestone());
  }
  sys->InventoryUpdate(row->idItem, level + 1);
  if (ControlShop* shop = controlShop.Get()) {
    if (TutorialPlays()) shop->RefreshAllItem();
    else shop->RefreshAllItem(0.75f);
  }
  // Runs only on the step that reaches the top, since a gun already there returned above. The
  // achievement is reported only if the current one names this very gun.
  if (level + 1 >= maxLevel) {
    Services().QuestCounter(kQuestGunUp, row->idItem);
    const auto topGun = HAchievementManager::GetCurrAchievementByType(kAchievementUpgradeGunID);
    if (topGun && topGun->IdObject == row->idItem) QuestReports::AchievementPlain(kAchievementUpgradeGunID);
  }
  // Each gun has its own achievement kind, so gun 7 reports its new level under 107.
  QuestReports::AchievementProperty(kAchievementGunLevelBase + row->idItem, level + 1);
  Services().DailyQuestCounter(kDailyUpgradeGun);
}

// ---- frame ----

void ControlInfoItemShop::Update() {
  HSystem* sys = Sys();
  if (sys && sys->idGunSale() != 0) {
    // The difference is cut to 32 bits and then read as signed, so a sale that is over comes out
    // negative: end 1000 and now 1010 give -10.
    const auto remaining =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(sys->userData.timeSaleEnd - HUtil::GetNumberOfSecondsFromMilestone()));
    if (remaining < 0) {
      // Cleared before the redraw, which then finds no sale and shows the full price. It also
      // keeps this branch from running again on the next frame.
      sys->idGunSale(0);
      Refresh(true);
      if (ControlShop* shop = controlShop.Get()) shop->RefreshAllItem();
    } else {
      // Widened to 64 bits before the multiplication: in 32 bits the product would overflow from
      // 215 seconds on. 90 seconds become 900,000,000.
      Text(remainTime, "[00FF00]" + HUtil::GetString("Remaining Time", false) + " " +
                           HUtil::TimeToString(static_cast<std::int64_t>(remaining) * 10'000'000));
    }
  }
  ControlShop* shop = controlShop.Get();
  // Repeated each frame while the popup is active, so the gun camera stays off even if something
  // switches it on. It is not switched back on here.
  if (shop && shop->goPocketOfGoldPopup.Get() && shop->goPocketOfGoldPopup->activeSelf()) SetShown(shop->CameraGun3D, false);
}

void ControlInfoItemShop::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
// The member's name doubles as the property key, so renaming a member also changes the key that
// templates must use.
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(controlShop); HM_REF(gunName); HM_REF(region); HM_REF(description); HM_REF(price); HM_REF(priceWithCash);
  HM_REF(tipLockWithCash); HM_REF(priceUnlocklb); HM_REF(textUnlocklb); HM_REF(lbLeft); HM_REF(lbRight);
  HM_REF(lbTextMax); HM_REF(lbWQGunInfo); HM_REF(lbLevelLockUpgrade); HM_REF(curAmmolb); HM_REF(saleText);
  HM_REF(remainTime); HM_REF(priceOld); HM_REF(btnLeft); HM_REF(btnRight); HM_REF(btnAmmo); HM_REF(btnSkin);
  HM_REF(btnUpgradeInfo); HM_REF(btnWorldOPS); HM_REF(btnWorldOPSCheatGun); HM_REF(goWithCash); HM_REF(lockBuyGO);
  HM_REF(goLockWithCash); HM_REF(goLockByRank); HM_REF(goSale_Left); HM_REF(goSale_Right); HM_REF(errorObj);
  HM_REF(iconGoldOB); HM_REF(iconCashOB); HM_REF(iconPieceOB); HM_REF(iconGoldOBAmmo); HM_REF(iconCashOBAmmo);
  HM_REF(iconGameMoneyUnlock); HM_REF(iconPayMoneyUnlock); HM_REF(iconPieceGunUnlock); HM_REF(iconGameMoneyOld);
  HM_REF(iconPayMoneyOld); HM_REF(priceAmmo); HM_REF(statDamage); HM_REF(statFirerate); HM_REF(statAccuracy);
  HM_REF(statStability); HM_REF(statClipsize); HM_REF(gun3droot); HM_REF(tweenPosGun); HM_REF(rotateGun); HM_REF(upgradeeffect);
  HM_REF(progressDmg); HM_REF(progressAcc); HM_REF(progressRate); HM_REF(progressReload); HM_REF(progressFatal);
#undef HM_REF
}

void ControlInfoItemShop::Register() {
  // The strings below are matched at run time, so a handler's name must stay the same as the one
  // its sender uses. BuyThisItemOK and UnlockThisItemOK are not bound here; in this code they are
  // reached through the question box.
  hm::ComponentRegistry::Register<ControlInfoItemShop>("ControlInfoItemShop");
  using M = hm::Messages<ControlInfoItemShop>;
  M::On("OnClick", &ControlInfoItemShop::OnClick);
  M::On("BuyThisItem", &ControlInfoItemShop::BuyThisItem);
  M::On("UnlockClick", &ControlInfoItemShop::UnlockClick);
  M::On("CraftClick", &ControlInfoItemShop::CraftClick);
  M::On("PlayEffAdd", &ControlInfoItemShop::PlayEffAdd);
  M::On("BuySomeBullet", &ControlInfoItemShop::BuySomeBullet);
  M::On("EquipThisItem", &ControlInfoItemShop::EquipThisItem);
  M::On("UpgradeThisItem", &ControlInfoItemShop::UpgradeThisItem);
  M::On("UpgradeThisItemOK", &ControlInfoItemShop::UpgradeThisItemOK);
  M::On("GoWorldOPS", &ControlInfoItemShop::GoWorldOPS);
  M::On("CheatGetGunWorldOPS", &ControlInfoItemShop::CheatGetGunWorldOPS);
  M::On("OnOpenSkinClick", &ControlInfoItemShop::OnOpenSkinClick);
  M::On("OnCloseSkinClick", &ControlInfoItemShop::OnCloseSkinClick);
  M::On("OnCloseSkinDetailClick", &ControlInfoItemShop::OnCloseSkinDetailClick);
}

}  // namespace VIrizuzu
