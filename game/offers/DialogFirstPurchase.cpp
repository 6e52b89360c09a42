/*
 * Fills the first-purchase dialog from its table and collects the same rows into a PromoPack held
 * by HSystem. Enabling the dialog builds the pack if there is none yet, with FillSlot drawing a
 * row and adding its reward in one step, so what is shown and what is stored come from the same
 * data. ShowMe then chooses the buttons and plays the opening bounce, and the click handlers close
 * the dialog, with Buy Now going on to the bank.
 */
#include "game/profile/wallet/BoostWords.h"
#include "game/offers/DialogFirstPurchase.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/bank/GuiPayment.h"
#include "game/config/ConfigPacks.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/store/PromoPackItem.h"

namespace VIrizuzu {
namespace {

constexpr hm::Color kBoostYellow{1, 0.92156863f, 0.015686275f, 1};

// Scales the sprite's parent, so whatever else sits in the slot grows, shrinks or vanishes with
// it.
void ScaleSlot(hm::UISprite& sprite, float scale) {
  if (hm::Transform* slot = sprite.transform()->parent()) slot->SetLocalScale({scale, scale, scale});
}

}  // namespace

DialogFirstPurchase* DialogFirstPurchase::instance() {
  return FindOrDrawScreen<DialogFirstPurchase>(hm::World::Current(), kPath);
}

std::int32_t DialogFirstPurchase::GetGunID(std::string_view sitem) { return PromoPackItem::GetGunID(sitem); }

void DialogFirstPurchase::OnEnable() {
  const HSystem* sys = HSystem::Existing();
  // If the build could not run because the table was missing, the pack stays unset and the next
  // enable tries again.
  if (sys && !sys->firstPurchasePack) BuildReward();
}

void DialogFirstPurchase::BuildReward() {
  HSystem* sys = HSystem::Existing();
  const auto table = ConfigManager::instance().configFirstPurchaseItem();
  if (!sys || !table) return;
  PromoPack pack;
  const auto& rows = table->GetListItem();
  // Stops at the shorter of the two lists: five rows and four sprites fill four slots, and the
  // fifth row adds no reward.
  for (std::size_t i = 0; i < rows.size() && i < itemsSprite.size(); ++i) {
    if (rows[i]) FillSlot(i, *rows[i], pack);
  }
  // Stored only after the loop, so other code does not see a half-filled pack.
  sys->firstPurchasePack = std::move(pack);
}

void DialogFirstPurchase::FillSlot(std::size_t slot, const FirstPurchaseItemRecord& row, PromoPack& pack) {
  hm::UISprite* sprite = itemsSprite[slot].Get();
  hm::UILabel* amount = slot < itemsAmount.size() ? itemsAmount[slot].Get() : nullptr;
  // Without a sprite the row is skipped entirely, reward included. A missing label only loses the
  // text.
  if (!sprite) return;
  if (row.type == "NONE") {
    // Zero scale hides an unused slot without deactivating its objects.
    ScaleSlot(*sprite, 0);
    return;
  }
  if (row.type == "GUN") {
    const std::int32_t gun = GetGunID(row.item);
    if (gun == -1) {
      hm::LogWarning("first purchase: no gun \"" + row.item + "\"; its slot keeps the template");
      return;
    }
    sprite->SetSpriteName(row.icon);
    // The size is taken from the sprite only if the atlas has it; an unknown name leaves the size
    // alone.
    if (HUtil::CheckAtlatHaveSprite(*sprite)) sprite->MakePixelPerfect();
    ScaleSlot(*sprite, row.scale);
    const auto weapons = ConfigManager::instance().configItem();
    const auto weapon = weapons ? weapons->GetConfigByID(gun) : nullptr;
    if (amount && weapon) amount->SetText(HUtil::GetString(weapon->idName));
    pack.listGunID.push_back(gun);
    return;
  }
  sprite->SetSpriteName(row.icon);
  if (HUtil::CheckAtlatHaveSprite(*sprite)) sprite->MakePixelPerfect();
  ScaleSlot(*sprite, row.scale);
  if (amount) amount->SetText(std::to_string(row.amount));
  // Currencies and supplies hold one number each, so a second row of the same type replaces the
  // first. Guns and boosts are lists and add up.
  if (row.type == "GOLD") pack.goldAmount = row.amount;
  else if (row.type == "CASH") pack.cashAmount = row.amount;
  else if (row.type == "GRENADE") pack.grenadeAmount = row.amount;
  else if (row.type == "AIDKID") pack.aidKidAmount = row.amount;
  else if (row.type == "BOOST") {
    pack.listBoost.push_back({BoostFromWord(row.item), row.amount});
    // These two boosts show words in place of the number just written: NEVERRELOAD with amount 3
    // reads NO RELOAD, while the pack still records 3. Other boosts keep the number.
    const char* name = row.item == "NOLIMITBULLET" ? "INFINITE BULLETS" : row.item == "NEVERRELOAD" ? "NO RELOAD" : nullptr;
    if (amount && name) {
      amount->SetText(name);
      amount->SetColor(kBoostYellow);
    }
  }
}

void DialogFirstPurchase::ShowMe(const std::vector<std::any>& params) {
  // Shown without its flag (the lobby passes none) it offers the purchase, as for a cleared flag.
  const bool* flag = params.empty() ? nullptr : std::any_cast<bool>(&params[0]);
  // The pointer form of any_cast gives null for another type instead of throwing, so an int 1
  // passed here still shows the purchase buttons.
  const bool okOnly = flag && *flag;
  if (hm::SceneObject* b = btnOK.Get()) b->SetActive(okOnly);
  if (hm::SceneObject* b = btnBuyNow.Get()) b->SetActive(!okOnly);
  if (hm::SceneObject* b = btnCancel.Get()) b->SetActive(!okOnly);
  sceneObject()->SetActive(true);
  transform()->SetLocalPosition({0, 0, 0});
  if (auto* grow = sceneObject()->GetComponent<hm::ScaleTween>()) {
    grow->from = {0, 0, 0};
    grow->to = {1, 1, 1};
    grow->ease = hm::Ease::OutBounce;
    // Rewinds the tween, so the dialog bounces in again on later showings too.
    grow->ResetToBeginning();
    grow->PlayForward();
  } else {
    transform()->SetLocalScale({1, 1, 1});
  }
}

void DialogFirstPurchase::HideMe() {
  // Stopped first, so a bounce still running does not write over the zero scale.
  if (auto* grow = sceneObject()->GetComponent<hm::ScaleTween>()) grow->SetEnabled(false);
  transform()->SetLocalScale({0, 0, 0});
  sceneObject()->SetActive(false);
}

void DialogFirstPurchase::BtnBuyNowClick() {
  // Closes before the bank opens, so the two do not overlap. With no bank screen the click only
  // closes the dialog.
  HideMe();
  if (GuiPayment* bank = GuiPayment::instance()) bank->ShowPayment(BankShopTab::PayMoney);
}

void DialogFirstPurchase::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "btnOK", ctx, btnOK);
  hm::ReadRef(props, "btnBuyNow", ctx, btnBuyNow);
  hm::ReadRef(props, "btnCancel", ctx, btnCancel);
  hm::ReadRefs(props, "itemsSprite", ctx, itemsSprite);
  hm::ReadRefs(props, "itemsAmount", ctx, itemsAmount);
}

void DialogFirstPurchase::Register() {
  hm::ComponentRegistry::Register<DialogFirstPurchase>("DialogFirstPurchase");
  using M = hm::Messages<DialogFirstPurchase>;
  // Handlers are found by these strings, so renaming a method does not rename its message.
  M::On("BtnOKClick", &DialogFirstPurchase::BtnOKClick);
  M::On("BtnBuyNowClick", &DialogFirstPurchase::BtnBuyNowClick);
  M::On("BtnCancelClick", &DialogFirstPurchase::BtnCancelClick);
}

}  // namespace VIrizuzu
