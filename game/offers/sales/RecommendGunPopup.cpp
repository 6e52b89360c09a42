/*
 * Shows one offer at a time, a recommended gun, a trial gun, a World Ops gun or a World Ops chest,
 * and sells it for gold or cash. The controller passes screen parameters to Show, whose first
 * value picks the kind; that kind then decides where the offer is stored, how its price is found
 * and what closing clears. Buying runs in two stages: Buy_OnClick checks the offer and balance and
 * asks, then the Yes handler checks again, takes the money and only then grants. Hide is the
 * common way out: it pops the popup queue and drops the offer, so anything needed from the offer
 * must be read before it.
 */
#include "game/offers/sales/RecommendGunPopup.h"

#include <any>
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/lootbox/LootBoxManager.h"
#include "game/battle/lootbox/LootBoxOpeningUI.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/GLootBoxConfig.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/RegionMap.h"
#include "game/offers/sales/GunSalePrices.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/PopupController.h"
#include "game/shop/ControlShop.h"
#include "game/shop/ControlWeaponStats.h"

namespace VIrizuzu {
namespace {

// Unbound references are skipped, so a template that lacks one of these objects still works.
void SetShown(const hm::Ref<hm::SceneObject>& o, bool on) {
  if (hm::SceneObject* obj = o.Get()) obj->SetActive(on);
}
// For widgets, the whole object that carries the widget is switched, not just the widget.
template <class W>
void SetShown(const hm::Ref<W>& w, bool on) {
  if (W* widget = w.Get()) widget->sceneObject()->SetActive(on);
}
void SetText(const hm::Ref<hm::UILabel>& l, const std::string& text) {
  if (hm::UILabel* label = l.Get()) label->SetText(text);
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string SaleText(std::int64_t percent) {
  // The percent fills {0}, so 30 reads SALE 30% OFF in the English text.
  return HUtil::FormatComposite(HUtil::GetString(std::string_view("SALE {0}% OFF"), false), {percent});
}

std::shared_ptr<const ItemConfig> WeaponRow(std::int32_t id) {
  const auto weapons = ConfigManager::instance().configItem();
  return weapons ? weapons->GetConfigByID(id) : nullptr;
}

// any_cast needs the exact type: a 64-bit number in a 32-bit slot does not match. On a miss, out
// keeps its earlier value, so callers set a default first where an old value would mislead.
template <class T>
bool Arg(const ScreenParams& params, std::size_t i, T& out) {
  if (i >= params.size()) return false;
  if (const T* v = std::any_cast<T>(&params[i])) {
    out = *v;
    return true;
  }
  return false;
}

// Enums may come boxed as themselves or as their number.
template <class E>
bool EnumArg(const ScreenParams& params, std::size_t i, E& out) {
  std::int32_t n = 0;
  // Tried as the enum itself first, then as a 32-bit number; with neither, out is untouched and
  // the result is false.
  if (Arg(params, i, out)) return true;
  if (!Arg(params, i, n)) return false;
  out = static_cast<E>(n);
  return true;
}

// The counts include the offer kind itself at index 0, so GUN_RECOMMEND's 4 are kind, mission,
// mission type and region.
std::size_t ParamCount(SaleOffGunType type) {
  switch (type) {
    case SaleOffGunType::GUN_RECOMMEND: return 4;
    case SaleOffGunType::GUN_TRIAL_SALE_OFF: return 5;
    case SaleOffGunType::GUN_RECOMMEND_WO: return 5;
    case SaleOffGunType::BOX_RECOMMEND_WO: return 2;
  }
  // A number outside the enum lands here. Show already holds at least one parameter by then, so 0
  // can't match and the call is turned down.
  return 0;
}

// Returned as a shared pointer, so a caller's copy outlasts the reset that DropOffer makes.
std::shared_ptr<const GLootBox> OfferedChest() {
  return LootBoxManager::instance ? LootBoxManager::instance->boxRecommandConfig : nullptr;
}

HMessageBox* Box() { return HMessageBox::instance(); }

}  // namespace

// ---- showing ----

void RecommendGunPopup::Init() {
  // The gun view leaves the popup's tree, so switching the popup on or off no longer affects it;
  // ShowGunPanel, Hide and OnDestroy each have to handle it separately. The parent test makes a
  // second Init harmless.
  if (hm::SceneObject* view = gunView.Get(); view && view->transform()->parent()) {
    view->transform()->SetParent(nullptr, false);
    view->SetActive(false);
  }
}

void RecommendGunPopup::Show(const ScreenParams& params) {
  // The kind goes straight into the field that the buying and closing steps later switch on.
  if (!EnumArg(params, 0, saleofftype)) {
    hm::LogError("RecommendGunPopup: no offer kind");
    return;
  }
  if (params.size() != ParamCount(saleofftype)) return;
  switch (saleofftype) {
    case SaleOffGunType::GUN_RECOMMEND:
      Arg(params, 1, missionId);
      EnumArg(params, 2, missionType);
      Arg(params, 3, regionId);
      ShowGunRecommend();
      break;
    case SaleOffGunType::GUN_TRIAL_SALE_OFF: {
      // A trial gun's id arrives as a parameter because Offer has no stored record for this kind.
      // A value of the wrong type leaves 0 here.
      std::int32_t gun = 0;
      Arg(params, 1, gun);
      Arg(params, 2, missionId);
      EnumArg(params, 3, missionType);
      Arg(params, 4, regionId);
      ShowGunTrialOffer(gun);
      break;
    }
    case SaleOffGunType::GUN_RECOMMEND_WO: {
      std::string difficulty;
      Arg(params, 1, missionId);
      EnumArg(params, 2, missionType);
      Arg(params, 3, regionId);
      Arg(params, 4, difficulty);
      ShowGunRecommendWO(difficulty);
      break;
    }
    case SaleOffGunType::BOX_RECOMMEND_WO: {
      std::int32_t percent = 0;
      Arg(params, 1, percent);
      ShowBoxRecommendWO(percent);
      break;
    }
  }
}

// The pointer leads into the profile or the World Ops manager, not to a copy, so it must not be
// used after DropOffer. Trial guns and chests have no such record and get null.
RecommendGunInfo* RecommendGunPopup::Offer() const {
  HSystem* sys = HSystem::instance();
  if (!sys) return nullptr;
  if (saleofftype == SaleOffGunType::GUN_RECOMMEND) {
    return sys->userData.recommendGunInfo ? &*sys->userData.recommendGunInfo : nullptr;
  }
  if (saleofftype == SaleOffGunType::GUN_RECOMMEND_WO) {
    RecommendGunInfo& wo = sys->worldOpsManager().recommendGunWOInfo;
    // The World Ops record is always present as an object, so a gunId of 0 stands for no offer.
    return wo.gunId != 0 ? &wo : nullptr;
  }
  return nullptr;
}

GunOfferPrice RecommendGunPopup::Price() const {
  GuiManager* gui = GuiManager::instance();
  if (!gui) return {};
  const RecommendGunController* controller = RecommendGunController::Of(*gui);
  // The controller holds one price for each of the two stored gun offers; any kind but World Ops
  // reads the profile's.
  return saleofftype == SaleOffGunType::GUN_RECOMMEND_WO ? controller->worldOpsOfferPrice : controller->profileOfferPrice;
}

// Runs before the callers test their row, so a missing gun clears itemConfig and the old model as
// well.
void RecommendGunPopup::ShowGunPanel(const ItemConfig* row) {
  SetShown(gunInfoObject, true);
  SetShown(boxInfoObject, false);
  SetShown(iconDownloading, false);
  SetShown(iconDownloadFail, false);
  // Looked up again to get a shared pointer: PurchaseGun and Equip_OnClick use this row long after
  // the caller's own has gone.
  itemConfig = row ? WeaponRow(row->idItem) : nullptr;
  listgun3D.HideAll();
  SetShown(gunView, row != nullptr);
}

void RecommendGunPopup::ShowGunRecommend() {
  const RecommendGunInfo* offer = Offer();
  const auto row = offer ? WeaponRow(offer->gunId) : nullptr;
  ShowGunPanel(row.get());
  // An offer without a weapon row can't be shown; Hide also drops it and lets the popup queue move
  // on.
  if (!row) {
    Hide();
    return;
  }
  SetText(title, HUtil::GetString(std::string_view("ONE TIME SPECIAL OFFER"), false));
  RefreshGun(*row);
  SetText(gunName, HUtil::GetString(row->idName));
  SetText(gunRegion, HUtil::ParseString(kTextUnlockLevel, {static_cast<std::int64_t>(row->levelUnlock)}));
  SetText(gunInfos, "");
  ShowOfferPrices(*offer, *row);
  ShowStats(*row);
  // Set on each show because a purchase leaves the two buttons the other way round.
  SetShown(buyBtn, true);
  SetShown(equipBtn, false);
  // Activated last, once the texts, prices and model are in place.
  sceneObject()->SetActive(true);
}

void RecommendGunPopup::ShowGunRecommendWO(const std::string& difficultyName) {
  const RecommendGunInfo* offer = Offer();
  const auto row = offer ? WeaponRow(offer->gunId) : nullptr;
  ShowGunPanel(row.get());
  if (!row) {
    Hide();
    return;
  }
  SetText(title, HUtil::GetString(std::string_view("ONE TIME SPECIAL OFFER"), false));
  RefreshGun(*row);
  SetText(gunName, HUtil::GetString(row->idName));
  SetText(gunRegion, HUtil::ParseString(kTextUnlockLevel, {static_cast<std::int64_t>(row->levelUnlock)}));
  // The difficulty name is looked up as text first and uppercased after, since the lookup needs
  // the name as it was passed.
  const std::string name = Upper(HUtil::GetString(std::string_view(difficultyName), false));
  // The bracketed codes are label markup: they colour just the difficulty name orange and then end
  // the colour.
  SetText(gunInfos, HUtil::ParseString(kTextWorldOpsInfo, {std::string("[FF7F00]"), name, std::string("[-]")}));
  ShowOfferPrices(*offer, *row);
  ShowStats(*row);
  SetShown(buyBtn, true);
  SetShown(equipBtn, false);
  sceneObject()->SetActive(true);
}

void RecommendGunPopup::ShowGunTrialOffer(std::int32_t gunId) {
  const auto row = WeaponRow(gunId);
  ShowGunPanel(row.get());
  if (!row) {
    Hide();
    return;
  }
  SetText(title, HUtil::GetString(std::string_view("ONE TIME SPECIAL OFFER"), false));
  RefreshGun(*row);
  SetText(gunName, HUtil::GetString(row->idName));
  SetText(gunRegion, HUtil::GetString(std::string_view("Region"), false) + " " + std::to_string(row->levelUnlock));
  SetText(gunInfos, "");
  const HSystem* sys = HSystem::instance();
  // With no system the gold counts as 0, which gives the 20 % price. An unlock price of 500 with
  // 120 gold gives 150, labelled 70 % off.
  const GunSale::TrialPrice trial = GunSale::TrialSalePrice(row->priceUnlock, sys ? sys->payMoney() : 0);
  // Kept for CurrentPrice, so the charge is the price worked out here even if the player's gold
  // changes while the popup is open.
  pricesaleofguntrial = trial.price;
  SetText(saleOffRate, SaleText(trial.discount));
  SetText(fakePrice, HUtil::GetStringFormatNum(row->priceUnlock));
  SetText(realPrice, HUtil::GetStringFormatNum(trial.price));
  SetShown(goldIcon, true);
  SetShown(cashIcon, false);
  ShowStats(*row);
  SetShown(buyBtn, true);
  SetShown(equipBtn, false);
  sceneObject()->SetActive(true);
}

void RecommendGunPopup::ShowOfferPrices(const RecommendGunInfo& offer, const ItemConfig& row) {
  const bool gold = offer.priceType == static_cast<std::int32_t>(PriceType::PriceTypePay);
  const GunOfferPrice price = Price();
  SetText(saleOffRate, SaleText(GunSale::RoundHalfEven(price.offerRate)));
  // The struck price follows the currency: the unlock price for a gold offer, the row's plain
  // price otherwise.
  SetText(fakePrice, HUtil::GetStringFormatNum(gold ? row.priceUnlock : row.price));
  SetText(realPrice, HUtil::GetStringFormatNum(price.offerPrice));
  SetShown(goldIcon, gold);
  // A price type that is neither gold nor cash shows neither icon.
  SetShown(cashIcon, offer.priceType == static_cast<std::int32_t>(PriceType::PriceTypeGame));
}

void RecommendGunPopup::ShowBoxRecommendWO(std::int32_t percent) {
  SetShown(boxInfoObject, true);
  SetShown(gunInfoObject, false);
  SetShown(iconDownloading, false);
  SetShown(iconDownloadFail, false);
  listgun3D.HideAll();
  // The view is outside the popup's tree, so hiding the gun panel above does not hide it.
  SetShown(gunView, false);
  const auto chest = OfferedChest();
  if (!chest) {
    Hide();
    return;
  }
  SetText(title, HUtil::GetString(std::string_view("EXCLUSIVE OFFER"), false));
  if (hm::UISprite* icon = chestIcon.Get()) {
    icon->SetSpriteName(chest->iconSpriteName);
    HUtil::CheckAtlatHaveSprite(*icon);
  }
  SetText(chestName, Upper(HUtil::GetString(std::string_view(chest->name), false) + " chest"));
  // An empty effect name hides the effect object; the same sprite otherwise goes on both effect
  // images.
  SetShown(chestEffect, !chest->effectSpriteName.empty());
  for (const auto* effect : {&chestEffect1, &chestEffect2}) {
    if (hm::UISprite* s = effect->Get()) s->SetSpriteName(chest->effectSpriteName);
  }
  const std::string mods = HUtil::GetString(std::string_view("THIS CHEST HAVE [FFFF00]{0} MODS[-]"), false);
  // Equal limits print one number, so 3 and 3 give 3, while 2 and 4 give 2-4.
  const std::string count = chest->numDropMin == chest->numDropMax
                                ? std::to_string(chest->numDropMin)
                                : std::to_string(chest->numDropMin) + "-" + std::to_string(chest->numDropMax);
  SetText(chestInfo1, HUtil::FormatComposite(mods, {count}));
  SetText(saleOffRate, SaleText(percent));
  SetText(fakePrice, HUtil::GetStringFormatNum(chest->gold));
  // This text is more than display: CurrentPrice reads the chest's charge back from it. 200 gold
  // at 25 % off shows 150.
  SetText(realPrice, HUtil::GetStringFormatNum(GunSale::ChestSalePrice(chest->gold, percent)));
  SetShown(goldIcon, true);
  SetShown(cashIcon, false);
  SetShown(buyBtn, true);
  SetShown(equipBtn, false);
  sceneObject()->SetActive(true);
}

void RecommendGunPopup::RefreshGun(const ItemConfig& row) {
  // Prepare answers at once, so the popup shows either the model or the failure icon and the
  // downloading icon stays off.
  const bool ready = GunShowcase::Prepare(row);
  SetShown(iconDownloading, false);
  SetShown(iconDownloadFail, !ready);
  if (!ready) return;
  if (hm::SceneObject* root = gun3dRoot.Get()) listgun3D.Show(row, *root);
}

void RecommendGunPopup::ShowStats(const ItemConfig& row) {
  using S = ControlWeaponStats::GunStats;
  // The table holds pointers to the references, so no reference is copied; widgets that the
  // template lacks are skipped below.
  const std::pair<const hm::Ref<ControlWeaponStats>*, S> widgets[] = {
      {&statDamage, S::Damage}, {&statFirerate, S::FireRate}, {&statAccuracy, S::Accuracy},
      {&statStability, S::Stability}, {&statClipsize, S::ClipSize}};
  for (const auto& [widget, stat] : widgets) {
    if (ControlWeaponStats* w = widget->Get()) w->SetData(row.idItem, stat, nullptr, GunPartType::Total);
  }
}

// ---- buying ----

bool RecommendGunPopup::OfferStands() const {
  // Asked at the Buy tap, again at Yes, and on Cancel. Once PurchaseGun has dropped the offer it
  // turns false, which stops a second purchase and lets Cancel close without a question.
  switch (saleofftype) {
    case SaleOffGunType::GUN_RECOMMEND:
    case SaleOffGunType::GUN_RECOMMEND_WO: return Offer() != nullptr;
    case SaleOffGunType::GUN_TRIAL_SALE_OFF: {
      const HSystem* sys = HSystem::instance();
      return sys && sys->SaleOffTrialGunId != 0;
    }
    case SaleOffGunType::BOX_RECOMMEND_WO: return OfferedChest() != nullptr;
  }
  return false;
}

// Trial guns have no stored offer, so this is false for them and they are paid in gold.
bool RecommendGunPopup::PaysInCash() const {
  const RecommendGunInfo* offer = Offer();
  return offer && offer->priceType == static_cast<std::int32_t>(PriceType::PriceTypeGame);
}

std::int32_t RecommendGunPopup::CurrentPrice() const {
  switch (saleofftype) {
    case SaleOffGunType::GUN_RECOMMEND:
    // A negative stored price counts as 0, which PurchaseGun refuses; otherwise negating it would
    // add money instead of taking it.
    case SaleOffGunType::GUN_RECOMMEND_WO: return Offer() ? std::max(Price().offerPrice, 0) : 0;
    case SaleOffGunType::GUN_TRIAL_SALE_OFF: return std::max(pricesaleofguntrial, 0);
    case SaleOffGunType::BOX_RECOMMEND_WO: {
      // The number shown is the number taken.
      std::string shown = realPrice.Get() ? realPrice->text() : std::string();
      // Commas are thousands marks: 1,250 becomes 1250. Empty text, or any other character that is
      // not a digit, gives 0, and PurchaseChest turns that down.
      std::erase(shown, ',');
      std::int32_t value = 0;
      for (const char c : shown) {
        // The limit keeps the next step inside 32 bits: 214748363 x 10 + 9 is 2147483639, just
        // under the maximum of 2147483647.
        if (c < '0' || c > '9' || value > 214748363) return 0;
        value = value * 10 + (c - '0');
      }
      return value;
    }
  }
  return 0;
}

// Checks without charging, so the question is only asked when the balance covers the price. A
// balance equal to the price passes: 300 against 300 is enough.
bool RecommendGunPopup::CanPay(std::int32_t price, bool inCash) const {
  HSystem* sys = HSystem::instance();
  if (!sys) return false;
  if (inCash) {
    if (price > sys->gameMoney()) {
      sys->AddGameMoney(-price, -1);  // opens the cash shortfall dialog, takes nothing
      return false;
    }
  } else if (price > sys->payMoney()) {
    // The gold counterpart of the cash call above, made only when the price is above the balance.
    sys->AddPayMoney(-price);
    return false;
  }
  return true;
}

// The order matters: a standing offer, then the balance, then the question. Nothing is charged
// until the Yes handler runs.
void RecommendGunPopup::Buy_OnClick() {
  if (!OfferStands()) return;
  const bool chest = saleofftype == SaleOffGunType::BOX_RECOMMEND_WO;
  const bool inCash = !chest && PaysInCash();
  if (!CanPay(CurrentPrice(), inCash)) return;
  HMessageBox* box = Box();
  if (!box) return;
  // The popup can be destroyed while the question is open, so the handler holds a Ref and tests it
  // before buying.
  hm::Ref<RecommendGunPopup> self(this);
  box->Show(HMessageType::Question, HUtil::GetString(kTextBuyTitle), HUtil::GetString(kTextBuyCaption),
            [self, chest] {
              if (RecommendGunPopup* p = self.Get()) {
                if (chest) p->PurchaseChest();
                else p->PurchaseGun();
              }
              // The question closes whether or not the purchase went through.
              if (HMessageBox* b = Box()) b->Hide();
            },
            [] {
              if (HMessageBox* b = Box()) b->Hide();
            });
}

void RecommendGunPopup::PurchaseGun() {
  HSystem* sys = HSystem::instance();
  // A shared copy of the row, held through the whole grant.
  const auto row = itemConfig;
  if (!sys || !row || !OfferStands()) return;
  // Taken again at Yes: the balance may have fallen while the question was open, and a price of 0
  // must not hand out the gun for a spend that never happened.
  const std::int32_t price = CurrentPrice();
  // A price of 0 stops before either money call. The sign is flipped because both calls add to the
  // balance, and their result decides whether anything is granted.
  const bool paid = price > 0 && (PaysInCash() ? sys->AddGameMoney(-price, -1) : sys->AddPayMoney(-price));
  if (!paid) {
    hm::LogWarning("RecommendGunPopup: the offer's price was not taken; nothing granted");
    return;
  }
  sys->UnlockItemGun(row->idItem);
  sys->InventoryUpdate(row->idItem, DataPlayerDefault::Default_LevelGun);
  // Ammunition is ten times what GetCurBulletGun returns for the gun, so 30 there adds 300. It is
  // read after the unlock and the inventory update.
  sys->AddBulletGun(row->idItem, sys->GetCurBulletGun(row->idItem) * 10);
  if (ControlShop* shop = sys->world()->FindObjectOfType<ControlShop>(true)) shop->RefreshAllItem();
  if (saleofftype == SaleOffGunType::GUN_RECOMMEND) {
    // Status 0 records a bought offer, where Cancel_OnClick records 1 for one turned down.
    // OfferStands has already shown the record exists, and it must be read before DropOffer clears
    // it.
    sys->userData.recommendGunStatus.insert_or_assign(sys->userData.recommendGunInfo->id, 0);
  }
  SetText(title, HUtil::GetString(std::string_view("CONGRATULATIONS!"), false));
  SetText(saleOffRate, HUtil::GetString(std::string_view("You acquired this gun"), false));
  // The popup stays open after a purchase: Buy gives way to Equip, and the title and rate lines
  // carry the good news.
  SetShown(buyBtn, false);
  SetShown(equipBtn, true);
  // Dropped before SaveGame, so the saved profile no longer holds an offer that has been used.
  DropOffer();
  sys->isGameResourceChanged = true;
  sys->SaveGame();
}

void RecommendGunPopup::PurchaseChest() {
  HSystem* sys = HSystem::instance();
  const auto chest = OfferedChest();
  const std::int32_t price = CurrentPrice();
  if (!sys || !chest) return;
  // The opening screen is reached only after AddPayMoney reports success; a label that could not
  // be read as a number arrives as 0 and ends here.
  if (price <= 0 || !sys->AddPayMoney(-price)) {
    hm::LogWarning("RecommendGunPopup: the chest's price was not taken; nothing opened");
    return;
  }
  if (LootBoxOpeningUI* ui = LootBoxOpeningUI::Get()) ui->Show(chest.get(), nullptr, false, false);
  else hm::LogError("RecommendGunPopup: no loot-box opening screen");
  // Unlike a gun purchase, a chest purchase closes the popup at once, as there is nothing to
  // equip.
  Hide();
}

// ---- closing ----

void RecommendGunPopup::Cancel_OnClick() {
  // After a purchase, or once the offer has gone, there is nothing to lose by leaving, so no
  // question is asked.
  if (!OfferStands()) {
    Hide();
    return;
  }
  HMessageBox* box = Box();
  // Without a message box the popup closes directly, so the player is not held in it; no status is
  // recorded on this path.
  if (!box) {
    Hide();
    return;
  }
  hm::Ref<RecommendGunPopup> self(this);
  box->Show(HMessageType::Question, HUtil::GetString(kTextLeaveTitle), HUtil::GetString(kTextLeaveCaption),
            [self] {
              if (RecommendGunPopup* p = self.Get()) {
                HSystem* sys = HSystem::instance();
                if (sys && p->saleofftype == SaleOffGunType::GUN_RECOMMEND && sys->userData.recommendGunInfo) {
                  // Written before Hide, because Hide drops the record that supplies this id. Only
                  // the profile's recommended gun keeps such a status.
                  sys->userData.recommendGunStatus.insert_or_assign(sys->userData.recommendGunInfo->id, 1);
                }
                p->Hide();
              }
              if (HMessageBox* b = Box()) b->Hide();
            },
            [] {
              if (HMessageBox* b = Box()) b->Hide();
            });
}

void RecommendGunPopup::Equip_OnClick() {
  if (saleofftype == SaleOffGunType::BOX_RECOMMEND_WO) return;
  HSystem* sys = HSystem::instance();
  // itemConfig still holds the gun although PurchaseGun has already dropped the offer.
  if (sys && itemConfig) sys->EquipedItems(DataPlayerDefault::Default_SlotEqui1, itemConfig->idItem);
  // The region map is sent to the mission passed to Show, except for World Ops offers, which leave
  // the map where it is.
  if (saleofftype != SaleOffGunType::GUN_RECOMMEND_WO) {
    if (RegionMap* map = RegionMap::Current()) map->ChangeMissionId(missionId, true);
  }
  Hide();
}

// Clears whichever store this kind uses. It can run twice for one offer, first from PurchaseGun
// and then from Hide, and the second run finds nothing left to clear.
void RecommendGunPopup::DropOffer() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  switch (saleofftype) {
    case SaleOffGunType::GUN_RECOMMEND:
      if (sys->userData.recommendGunInfo) {
        sys->userData.recommendGunInfo.reset();
        // The profile record is part of the saved game, so clearing it marks the data as changed;
        // the save itself is left to others.
        sys->isGameResourceChanged = true;
      }
      break;
    case SaleOffGunType::GUN_TRIAL_SALE_OFF: sys->SaleOffTrialGunId = 0; break;
    case SaleOffGunType::GUN_RECOMMEND_WO: sys->worldOpsManager().recommendGunWOInfo = RecommendGunInfo(); break;
    case SaleOffGunType::BOX_RECOMMEND_WO:
      if (LootBoxManager::instance) LootBoxManager::instance->boxRecommandConfig.reset();
      break;
  }
}

void RecommendGunPopup::Hide() {
  if (PopupController* queue = PopupController::Instance()) queue->Pop();
  // Closing drops the offer whether it was bought, refused or impossible to show, which is what
  // makes it a one-time offer.
  DropOffer();
  SetShown(gunView, false);
  sceneObject()->SetActive(false);
}

// A view that still has a parent is left alone here, since it goes with that parent.
void RecommendGunPopup::OnDestroy() {
  // Taken out of the popup's tree, the view does not go with it.
  if (hm::SceneObject* view = gunView.Get(); view && !view->transform()->parent()) world()->Destroy(view);
}

void RecommendGunPopup::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // One loop per reference type, since a braced list needs all its pairs alike. The pairs hold
  // pointers, so ReadRef writes into the popup's own fields; a new field goes in the list of its
  // type.
  for (const auto& [key, field] : {std::pair{"gunView", &gunView}, std::pair{"gunInfoObject", &gunInfoObject}, std::pair{"gun3dRoot", &gun3dRoot},
                                   std::pair{"buyBtn", &buyBtn}, std::pair{"equipBtn", &equipBtn},
                                   std::pair{"iconDownloading", &iconDownloading},
                                   std::pair{"iconDownloadFail", &iconDownloadFail},
                                   std::pair{"boxInfoObject", &boxInfoObject}, std::pair{"chestEffect", &chestEffect}}) {
    hm::ReadRef(props, key, ctx, *field);
  }
  for (const auto& [key, field] :
       {std::pair{"title", &title}, std::pair{"gunName", &gunName}, std::pair{"gunRegion", &gunRegion},
        std::pair{"gunInfos", &gunInfos}, std::pair{"saleOffRate", &saleOffRate}, std::pair{"fakePrice", &fakePrice},
        std::pair{"realPrice", &realPrice}, std::pair{"chestName", &chestName}, std::pair{"chestInfo1", &chestInfo1},
        std::pair{"chestInfo2", &chestInfo2}}) {
    hm::ReadRef(props, key, ctx, *field);
  }
  for (const auto& [key, field] : {std::pair{"goldIcon", &goldIcon}, std::pair{"cashIcon", &cashIcon},
                                   std::pair{"chestIcon", &chestIcon}, std::pair{"chestEffect1", &chestEffect1},
                                   std::pair{"chestEffect2", &chestEffect2}}) {
    hm::ReadRef(props, key, ctx, *field);
  }
  for (const auto& [key, field] :
       {std::pair{"statDamage", &statDamage}, std::pair{"statFirerate", &statFirerate},
        std::pair{"statAccuracy", &statAccuracy}, std::pair{"statStability", &statStability},
        std::pair{"statClipsize", &statClipsize}}) {
    hm::ReadRef(props, key, ctx, *field);
  }
}

void RecommendGunPopup::Register() {
  // The button strings are what the template sends. The controller registers under kName, the same
  // name Of uses to find it.
  hm::ComponentRegistry::Register<RecommendGunPopup>("RecommendGunPopup");
  hm::ComponentRegistry::Register<RecommendGunController>(RecommendGunController::kName);
  hm::Messages<RecommendGunPopup>::On("Buy_OnClick", &RecommendGunPopup::Buy_OnClick);
  hm::Messages<RecommendGunPopup>::On("Cancel_OnClick", &RecommendGunPopup::Cancel_OnClick);
  hm::Messages<RecommendGunPopup>::On("Equip_OnClick", &RecommendGunPopup::Equip_OnClick);
}

// ---- controller ----

hm::SceneObject* RecommendGunController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  // The popup component must be found on the new screen; without it the controller has nothing to
  // drive and reports failure with null.
  if (!screen || !TakeComponent(*screen, recommandGunPopup, templatePath())) return nullptr;
  // Detaches the gun view before the first Show can use it.
  recommandGunPopup->Init();
  return GuiController::Init();
}

void RecommendGunController::Show(const ScreenParams& params) {
  // With no popup to show, the queue is popped here, since no Hide of the popup will ever do it.
  if (RecommendGunPopup* popup = recommandGunPopup.Get()) popup->Show(params);
  else if (PopupController* queue = PopupController::Instance()) queue->Pop();
  GuiController::Show(params);
}

void RecommendGunController::Hide(const ScreenParams& params) {
  // The popup hides first, and that is the step that pops the queue and drops the offer; the base
  // class then hides the screen.
  if (RecommendGunPopup* popup = recommandGunPopup.Get()) popup->Hide();
  GuiController::Hide(params);
}

RecommendGunController* RecommendGunController::Of(GuiManager& gui) {
  return KeptController<RecommendGunController>(gui, kName);
}

bool RecommendGunController::Open(const ScreenParams& params) {
  GuiManager* gui = GuiManager::instance();
  if (!gui) return false;
  gui->Show(*Of(*gui), params);
  // True means the request reached the GuiManager, not that an offer is visible: the popup may
  // still hide itself when the gun or chest is missing.
  return true;
}

}  // namespace VIrizuzu
