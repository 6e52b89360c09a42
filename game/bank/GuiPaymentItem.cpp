/*
 * Fills one bank cell from a table row and handles its taps. SetUp stores the row and writes the
 * labels; OnClick, CheckSoldOut and CheckInUse read that stored row, so SetUp has to come first.
 * The two checks set boughtStatus, which OnClick consults before it goes to the store. Update
 * watches for the boost sale and keeps its countdown, with the sale id and end time shared through
 * HSystem.
 */
#include "game/bank/GuiPaymentItem.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/bank/BuyItemInGame.h"
#include "game/bank/GuiPayment.h"
#include "game/config/ConfigPacks.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/store/PaymentController.h"

namespace VIrizuzu {
namespace {

// Hides by scaling to zero, so the object stays active; showing sets the scale to exactly 1,
// whatever the template had. An unset part is skipped.
template <class T>
void Shown(const hm::Ref<T>& part, bool on) {
  hm::Transform* t = nullptr;
  if constexpr (std::is_same_v<T, hm::Transform>) t = part.Get();
  else if (T* w = part.Get()) t = w->transform();
  if (t) t->SetLocalScale(on ? hm::Vector3{1, 1, 1} : hm::Vector3{0, 0, 0});
}

void SetText(const hm::Ref<hm::UILabel>& l, const std::string& text) {
  if (hm::UILabel* label = l.Get()) label->SetText(text);
}

// Shifts relative to the current position, so a second SetUp on the same cell would move the
// labels again.
void MoveY(const hm::Ref<hm::Transform>& t, float dy) {
  if (hm::Transform* tr = t.Get()) {
    hm::Vector3 p = tr->localPosition();
    p.y += dy;
    tr->SetLocalPosition(p);
  }
}

std::string FloatText(float v) { return HUtil::FormatComposite("{0}", {static_cast<double>(v)}); }

// The permanent boost a row's icon names, None for any other icon.
BoostItems PermanentBoostOfIcon(const std::string& icon) {
  if (icon == "InfiBullet") return BoostItems::NoLimitBullet;
  if (icon == "NoReload") return BoostItems::NeverReload;
  if (icon == "DoubleCash") return BoostItems::DoubleGold;
  if (icon == "NeverRepair") return BoostItems::NeverRepair;
  return BoostItems::None;
}

void Inform(std::int32_t textId) {
  if (HMessageBox* box = HMessageBox::instance()) {
    box->Show(HMessageType::Information, HUtil::GetString(GuiPaymentItem::kTextNoticeTitle), HUtil::GetString(textId),
              [] {
                if (HMessageBox* b = HMessageBox::instance()) b->Hide();
              },
              nullptr);
  }
}

// Negative once the end time has passed; callers treat 0 as still running.
std::int64_t SaleSecondsLeft(const HSystem& sys) {
  return sys.userData.timeSaleBoostEnd - HUtil::GetNumberOfSecondsFromMilestone();
}

}  // namespace

// Expects a freshly built cell: parts are hidden or shifted from their template state and not put
// back first. A null row leaves the template's texts in place, and OnClick and Update then do
// nothing.
void GuiPaymentItem::SetUp(std::shared_ptr<const PackConfig> row, hm::UIScrollView* draggablePanel) {
  if (auto* drag = sceneObject()->GetComponent<hm::UIDragScrollView>(); drag && draggablePanel) drag->scrollView = draggablePanel;
  config = std::move(row);
  if (!config) return;
  const PackConfig& c = *config;
  const std::int32_t amount = c.value();
  // Returns before any label is written. config is already set here, so OnClick and Update need
  // the inert flag as well to skip this cell.
  if (amount == 0) {
    auto* panel = sceneObject()->GetComponent<hm::UIPanel>();
    if (!panel) panel = sceneObject()->AddComponent<hm::UIPanel>();
    panel->SetAlpha(0.007f);
    inert = true;
    return;
  }
  // A percentage wins over a bonus text: bonus 20 reads "+20%" even when bonusText is filled. With
  // neither, the whole badge is hidden, and only a sale brings it back.
  if (c.bonus != 0) {
    SetText(lbBonus, "+" + std::to_string(c.bonus) + "%");
    SetText(lbBonusSpec, "");
  } else if (!c.bonusText.empty()) {
    SetText(lbNameBonus, "");
    SetText(lbBonus, "");
    SetText(lbBonusSpec, c.bonusText);
  } else {
    Shown(bonusGO, false);
  }
  if (c.paymentType == 2) {
    if (hm::UILabel* l = lbAmount.Get()) l->SetFontSize(24);
    SetText(lbAmount, HUtil::ParseString(kTextDaily, {HUtil::GetStringFormatNum(amount)}));
  } else {
    SetText(lbAmount, "+" + HUtil::GetStringFormatNum(amount));
  }
  // Hidden first for each row; a permanent boost then trades its amount text for this mark.
  Shown(spBoostInfi, false);
  if (PermanentBoostOfIcon(c.icon) != BoostItems::None) {
    SetText(lbAmount, "");
    if (hm::UISprite* s = spBoostInfi.Get()) {
      Shown(spBoostInfi, true);
      s->MakePixelPerfect();
    }
  }
  if (c.priceType == static_cast<std::int32_t>(PriceType::PriceCanNotBuy)) {
    SetText(lbPrice, "$ " + FloatText(c.Price));
    SetText(lbPriceEx, "Exclusive");
    if (hm::UILabel* ex = lbPriceEx.Get()) {
      hm::Vector3 p = ex->transform()->localPosition();
      p.x = 80;
      ex->transform()->SetLocalPosition(p);
    }
  } else if (c.paymentIdx >= 0 && c.priceType == 0) {
    const std::string price = PaymentController::GetLocalizedPrice(c.paymentIdx, FloatText(c.Price));
    SetText(lbPrice, price);
    SetText(lbPriceEx, price);
  } else {
    // The same newUserVersion test picks the charge in OnClick, so change both together or the
    // label and the cost part ways. Without an HSystem the label uses Price.
    const HSystem* sys = HSystem::Existing();
    const float price = sys && sys->userData.newUserVersion > 0 ? c.newPrice : c.Price;
    SetText(lbPrice, "$ " + FloatText(price));
    SetText(lbPriceEx, FloatText(price));
  }
  if (hm::UISprite* s = icon.Get()) {
    s->SetSpriteName(c.icon);
    if (HUtil::CheckAtlatHaveSprite(*s)) s->MakePixelPerfect();
  }
  // Only one of the two old-price spots stays visible. A row with neither a fake price nor an old
  // value keeps the first spot but blanks its text and its line.
  if (!c.fakePrice.empty()) {
    Shown(fakePricePos1, false);
    SetText(tooltip2, c.fakePrice);
  } else {
    Shown(fakePricePos2, false);
    if (c.oldValue != 0) {
      SetText(tooltip1, HUtil::GetStringFormatNum(c.oldValue));
    } else {
      SetText(tooltip1, "");
      if (hm::UISprite* line = linePrice1.Get()) line->SetAlpha(0);
    }
  }
  // For daily rows the amount is per day: 50 with paymentParam 30 gives a note of 1500 over 30
  // days.
  if (c.paymentType == 2) {
    MoveY(amountPos, 30);
    SetText(lbSpecNote, HUtil::ParseString(kTextDailyNote, {HUtil::GetStringFormatNum(amount * c.paymentParam),
                                                            static_cast<std::int64_t>(c.paymentParam)}));
  } else if (c.paymentType == 1) {
    // paymentParam is the purchase limit here; CheckSoldOut replaces it with what is left.
    MoveY(amountPos, 30);
    SetText(lbSpecNote, HUtil::ParseString(kTextLeft, {static_cast<std::int64_t>(c.paymentParam)}));
  } else if (c.idText != 0) {
    if (hm::UISprite* s = spBoostInfi.Get()) {
      hm::Vector3 p = s->transform()->localPosition();
      p.y += 13;
      s->transform()->SetLocalPosition(p);
    }
    MoveY(amountPos, 13);
    MoveY(specNotePos, -13);
    SetText(lbSpecNote, HUtil::GetString(c.idText));
  } else {
    Shown(specNotePos, false);
  }
  // The two groups exclude each other: tagIndex 1 and 2 keep the bank group, other rows the item
  // group.
  if (c.tagIndex == 1 || c.tagIndex == 2) Shown(itemExtraGrGO, false);
  else Shown(bankGrGO, false);
  Shown(iconGoldEx, c.priceType == static_cast<std::int32_t>(PriceType::PriceTypePay));
  Shown(iconCashEx, c.priceType == static_cast<std::int32_t>(PriceType::PriceTypeGame));
  // Last, because a running sale overwrites the badge, the old-price spot and the price written
  // above.
  CheckSaleOffNoReload();
}

// Rows with priceType 0 go to the store, the rest are paid for in game. Store rows can stop at
// their status: sold out explains itself in a box, in use ignores the tap, and a daily row not in
// use gets a notice instead of a purchase.
void GuiPaymentItem::OnClick() {
  if (!config || inert) return;
  const PackConfig& c = *config;
  if (c.priceType == 0) {
    if (boughtStatus == PaymentBoughtStatus::SoldOut) return Inform(kTextSoldOutBox);
    if (boughtStatus == PaymentBoughtStatus::InUse) return;
    if (c.paymentType == 2) return Inform(kTextDailyBox);
    if (PaymentController* store = PaymentController::Existing()) store->purchaseItemClick(c.paymentIdx);
    else hm::LogError("bank: no purchase controller for product " + std::to_string(c.paymentIdx));
    return;
  }
  const HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // A permanent boost is owned once: a count above zero stops a second purchase, and a missing
  // entry means not owned.
  if (const BoostItems boost = PermanentBoostOfIcon(c.icon); boost != BoostItems::None) {
    const std::int32_t* count = sys->userData.inventoryBoostItem.find(static_cast<std::int32_t>(boost));
    if (count && *count > 0) return Inform(kTextOwned);
  }
  // kSalePrice stands in for newPrice only while the sale flag is set. The cast below drops
  // fractions, so 99.9 charges 99.
  const float price = sys->userData.newUserVersion < 1 ? c.Price : isSaleOffNoreload ? kSalePrice : c.newPrice;
  // A negative table price charges nothing rather than paying the player.
  const std::int32_t whole = price > 0 ? static_cast<std::int32_t>(price) : 0;
  // A permanent boost bought leaves the Extra tab without its offer.
  InGamePurchase::BuyItemInGame(c.typeA, c.icon, c.value(), whole, static_cast<PriceType>(c.priceType), nullptr,
                                HUtil::GetString(c.idText), [] {
                                  // The bank is looked up when this runs, so nothing is rebuilt if
                                  // it was closed in the meantime.
                                  if (GuiPayment* bank = GuiPayment::Showing()) bank->InitBoostPack();
                                });
}

// Only for limited rows. No entry counts as zero bought: with a limit of 3, one purchase leaves 2,
// and three mark the row sold out, which stops OnClick.
void GuiPaymentItem::CheckSoldOut() {
  const HSystem* sys = HSystem::Existing();
  if (!config || !sys || config->paymentType != 1) return;
  const std::int32_t* bought = sys->userData.boughtLimitedPacks.find(config->paymentIdx);
  const std::int32_t b = bought ? *bought : 0;
  SetText(lbSpecNote, HUtil::ParseString(kTextLeft, {static_cast<std::int64_t>(config->paymentParam - b)}));
  if (b >= config->paymentParam) {
    Shown(lbSpecNote, false);
    boughtStatus = PaymentBoughtStatus::SoldOut;
    SetText(lbPrice, HUtil::GetString(kTextSoldOut));
  }
}

// Only the presence of a start time under this product counts, not its value.
void GuiPaymentItem::CheckInUse() {
  const HSystem* sys = HSystem::Existing();
  if (!config || !sys || config->paymentType != 2) return;
  if (sys->userData.serverTimeStartDailyPacks.contains(config->paymentIdx)) {
    boughtStatus = PaymentBoughtStatus::InUse;
    SetText(lbPrice, HUtil::GetString(kTextInUse));
  }
}

void GuiPaymentItem::RefreshOverYellow(std::int32_t idItem) {
  if (hm::UISprite* s = spYellow.Get()) s->sceneObject()->SetActive(config && idItem == config->typeA);
}

// Both the row and the running sale must match. EndSaleOff sets the sale id to -1, which makes
// this false for every cell.
bool GuiPaymentItem::IsSaleOffNoreload(const PackConfig& row) {
  const HSystem* sys = HSystem::Existing();
  return row.typeA == 11 && sys && sys->idBoostSale() == 1;
}

void GuiPaymentItem::ShowSaleCountdown(std::int64_t secondsLeft) {
  SetText(TimeSaleOff, "[00FF00]" + HUtil::TimeToString(hm::MulTicks(secondsLeft, hm::kTicksPerSecond)));
}

// Update calls this each frame until a sale is found; from then on CheckRemainTimeSaleOff takes
// over. isCheckSaleOffNoreload stays set after EndSaleOff, so the cell's Update does not look for
// another sale.
void GuiPaymentItem::CheckSaleOffNoReload() {
  if (!config) return;
  const HSystem* sys = HSystem::Existing();
  if (!sys || !IsSaleOffNoreload(*config)) {
    SetText(TimeSaleOff, "");
    isSaleOffNoreload = false;
    return;
  }
  isSaleOffNoreload = true;
  isCheckSaleOffNoreload = true;
  Shown(bonusGO, true);
  SetText(lbNameBonus, "Sale off");
  SetText(lbBonus, "30%");
  SetText(lbBonusSpec, "");
  Shown(fakePricePos2, true);
  SetText(tooltip2, FloatText(config->newPrice));
  SetText(lbPriceEx, std::to_string(kSalePrice));
  if (const std::int64_t left = SaleSecondsLeft(*sys); left >= 0) ShowSaleCountdown(left);
}

// Ends the sale when its time is up, when the id has been reset to -1, or without an HSystem,
// where -1 stands for no time left.
void GuiPaymentItem::CheckRemainTimeSaleOff() {
  const HSystem* sys = HSystem::Existing();
  const std::int64_t left = sys ? SaleSecondsLeft(*sys) : -1;
  if (sys && sys->idBoostSale() != -1 && left >= 0) ShowSaleCountdown(left);
  else EndSaleOff();
}

// Clears the shared sale id, not just this cell's view, then hides what the sale showed and puts
// newPrice back on the label.
void GuiPaymentItem::EndSaleOff() {
  isSaleOffNoreload = false;
  if (HSystem* sys = HSystem::Existing()) sys->idBoostSale(-1);
  Shown(bonusGO, false);
  Shown(fakePricePos2, false);
  SetText(TimeSaleOff, "");
  if (config) SetText(lbPriceEx, FloatText(config->newPrice));
}

void GuiPaymentItem::Update() {
  if (!config || inert) return;
  if (!isCheckSaleOffNoreload) CheckSaleOffNoReload();
  if (isSaleOffNoreload) CheckRemainTimeSaleOff();
}

// The keys must match the template's own names, odd spellings such as icontPos included.
void GuiPaymentItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "bankGrGO", ctx, bankGrGO);
  hm::ReadRef(props, "itemExtraGrGO", ctx, itemExtraGrGO);
  hm::ReadRef(props, "lbPrice", ctx, lbPrice);
  hm::ReadRef(props, "lbAmount", ctx, lbAmount);
  hm::ReadRef(props, "lbSpecNote", ctx, lbSpecNote);
  hm::ReadRef(props, "tooltip1", ctx, tooltip1);
  hm::ReadRef(props, "tooltip2", ctx, tooltip2);
  hm::ReadRef(props, "lbPriceEx", ctx, lbPriceEx);
  hm::ReadRef(props, "icontPos", ctx, icontPos);
  hm::ReadRef(props, "amountPos", ctx, amountPos);
  hm::ReadRef(props, "specNotePos", ctx, specNotePos);
  hm::ReadRef(props, "fakePricePos1", ctx, fakePricePos1);
  hm::ReadRef(props, "fakePricePos2", ctx, fakePricePos2);
  hm::ReadRef(props, "icon", ctx, icon);
  hm::ReadRef(props, "linePrice1", ctx, linePrice1);
  hm::ReadRef(props, "linePrice2", ctx, linePrice2);
  hm::ReadRef(props, "iconGoldEx", ctx, iconGoldEx);
  hm::ReadRef(props, "iconCashEx", ctx, iconCashEx);
  hm::ReadRef(props, "spBoostInfi", ctx, spBoostInfi);
  hm::ReadRef(props, "spYellow", ctx, spYellow);
  hm::ReadRef(props, "bgBonus", ctx, bgBonus);
  hm::ReadRef(props, "lbNameBonus", ctx, lbNameBonus);
  hm::ReadRef(props, "lbBonus", ctx, lbBonus);
  hm::ReadRef(props, "lbBonusSpec", ctx, lbBonusSpec);
  hm::ReadRef(props, "TimeSaleOff", ctx, TimeSaleOff);
  hm::ReadRef(props, "bonusGO", ctx, bonusGO);
}

void GuiPaymentItem::Register() {
  hm::ComponentRegistry::Register<GuiPaymentItem>("GuiPaymentItem");
  hm::Messages<GuiPaymentItem>::On("OnClick", &GuiPaymentItem::OnClick);
}

}  // namespace VIrizuzu
