#include "game/offers/DialogPromoPack.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/bank/BuyItemInGame.h"
#include "game/config/ConfigOffers.h"
#include "game/framework/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/offers/OfferDialogs.h"
#include "game/offers/RecommendPackMng.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/store/PaymentController.h"

namespace VIrizuzu {
namespace {

constexpr std::int16_t kRestorePurchases = -100;

void SetText(hm::UILabel* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

std::string ContentsText(const PromoPack& pack) {
  std::string out;
  const auto add = [&out](const char* what, std::int32_t amount) {
    if (amount <= 0) return;
    if (!out.empty()) out += "\n";
    out += std::string(what) + " x" + HUtil::GetStringFormatNum(amount);
  };
  add("GUN", static_cast<std::int32_t>(pack.listGunID.size()));
  add("SKIN", static_cast<std::int32_t>(pack.listSkin.size() + pack.listSkinOnly.size()));
  add("GOLD", pack.goldAmount);
  add("CASH", pack.cashAmount);
  add("MEDAL", pack.medalAmount);
  add("GRENADE", pack.grenadeAmount);
  add("AID KIT", pack.aidKidAmount);
  add("BOOST", static_cast<std::int32_t>(pack.listBoost.size()));
  return out;
}

// A negative table price charges nothing rather than paying the player.
std::int32_t GoldPrice(const RecommendPackRecord& pack) {
  return pack.price > 0 ? static_cast<std::int32_t>(pack.price) : 0;
}

bool SoldInStore(const RecommendPackRecord& pack) {
  return pack.purchaseId >= 0 || pack.purchaseId == kRestorePurchases;
}

}  // namespace

std::string OfferPackPrice(const RecommendPackRecord& pack) {
  if (!SoldInStore(pack)) {
    return HUtil::ParseString(DialogPromoPack::kTextBuyForGold, {static_cast<std::int64_t>(GoldPrice(pack))});
  }
  const std::string listed = HUtil::FormatComposite("{0}", {static_cast<double>(pack.price)});
  return pack.purchaseId >= 0 ? PaymentController::GetLocalizedPrice(pack.purchaseId, listed) : "$ " + listed;
}

void BuyOfferPack(const RecommendPackRecord& pack) {
  if (SoldInStore(pack)) {
    PaymentController* store = PaymentController::Existing();
    if (!store) {
      hm::LogError("offers: no purchase controller for product " + std::to_string(pack.purchaseId));
      return;
    }
    store->purchaseItemClick(pack.purchaseId);
    return;
  }
  InGamePurchase::BuyItemInGame(-pack.purchaseId, pack.bgExt, 1, GoldPrice(pack), PriceType::PriceTypePay, nullptr,
                                pack.name);
}

void OpenOfferDialog(std::int32_t packType, std::int32_t packid, std::int32_t forcePackIndex) {
  HSystem::forcePackIndex = forcePackIndex;
  DialogPromoPack::Open(packType, packid);
}

DialogPromoPack* DialogPromoPack::instance() { return FindOrDrawScreen<DialogPromoPack>(hm::World::Current(), kPath); }

void DialogPromoPack::Open(std::int32_t packType, std::int32_t packid) {
  DialogPromoPack* dialog = instance();
  if (!dialog) {
    hm::LogError("offers: no offer dialog to open (template " + std::string(kPath) + ")");
    if (PopupController* popups = PopupController::Instance()) popups->Pop();
    return;
  }
  if (!dialog->InitPack(packType, packid)) {
    hm::LogWarning("offers: offer " + std::to_string(packid) + " of family " + std::to_string(packType) +
                   " has no pack left to show");
    if (PopupController* popups = PopupController::Instance()) popups->Pop();
    return;
  }
  isOpen = true;
  dialog->transform()->SetLocalScale({1, 1, 1});
  dialog->sceneObject()->SetActive(true);
  hm::LogInfo("offers: the offer dialog shows offer " + std::to_string(packid) + " of family " +
              std::to_string(packType));
}

std::int32_t DialogPromoPack::StartPosition(const std::vector<std::shared_ptr<RecommendPackRecord>>& packs,
                                            std::int32_t forced) {
  if (forced >= 0 && forced < static_cast<std::int32_t>(packs.size())) return forced;
  return RecommendPackMng::GetPackIndexWithLowestPrice(packs);
}

bool DialogPromoPack::InitPack(std::int32_t type, std::int32_t id) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return false;
  packType = type;
  packid = id;
  packs = sys->GetPromoRecommend(id, type);
  if (packs.empty()) return false;
  shown = StartPosition(packs, HSystem::forcePackIndex);
  HSystem::forcePackIndex = -1;
  const auto offer = sys->recommendPackManager().Tables(type).promos;
  const auto row = offer ? offer->GetConfigById(id) : nullptr;
  SetText(lbTitle.Get(), row ? row->title1 : std::string());
  ShowPack();
  return true;
}

const RecommendPackRecord* DialogPromoPack::ShownPack() const {
  return shown >= 0 && shown < static_cast<std::int32_t>(packs.size()) ? packs[static_cast<std::size_t>(shown)].get()
                                                                       : nullptr;
}

void DialogPromoPack::ShowPack() {
  const RecommendPackRecord* pack = ShownPack();
  HSystem* sys = HSystem::Existing();
  if (!pack || !sys) return;
  SetText(lbPackName.Get(), pack->name);
  SetText(lbContents.Get(), ContentsText(sys->GetPromoPackItemsByPackID(pack->index, packType)));
  SetText(lbPrice.Get(), OfferPackPrice(*pack));
  ShowCountdown();
}

void DialogPromoPack::ShowCountdown() {
  HSystem* sys = HSystem::Existing();
  if (!sys || packType != RecommendPackMng::STARTER) {
    SetText(lbTimer.Get(), "");
    return;
  }
  const auto offer = sys->recommendPackManager().Tables(packType).promos;
  const auto row = offer ? offer->GetConfigById(packid) : nullptr;
  if (!row) return;
  const std::int64_t end =
      hm::AddTicks(sys->userData.lastTimeOpenPromoPack, hm::MulTicks(row->lifeTime(), hm::kTicksPerSecond));
  const std::int64_t left = hm::AddTicks(end, -hm::Clock::LocalTicks());
  SetText(lbTimer.Get(), left > 0 ? HUtil::TimeToString(left) : HUtil::GetString(kTextEnded));
}

void DialogPromoPack::BtnBuyPack() {
  if (const RecommendPackRecord* pack = ShownPack()) BuyOfferPack(*pack);
}

void DialogPromoPack::BtnNextPack() {
  if (packs.size() < 2) return;
  shown = (shown + 1) % static_cast<std::int32_t>(packs.size());
  ShowPack();
}

void DialogPromoPack::BtnLater() { HideMe(); }

void DialogPromoPack::HideMe() {
  const bool wasOpen = isOpen;
  isOpen = false;
  transform()->SetLocalScale({0, 0, 0});
  sceneObject()->SetActive(false);
  if (!wasOpen) return;
  if (PopupController* popups = PopupController::Instance(); popups && popups->CurPopup) popups->Pop();
}

void DialogPromoPack::Update() {
  if (isOpen) ShowCountdown();
}

void DialogPromoPack::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lbTitle", ctx, lbTitle);
  hm::ReadRef(props, "lbPackName", ctx, lbPackName);
  hm::ReadRef(props, "lbContents", ctx, lbContents);
  hm::ReadRef(props, "lbPrice", ctx, lbPrice);
  hm::ReadRef(props, "lbTimer", ctx, lbTimer);
}

void DialogPromoPack::Register() {
  hm::ComponentRegistry::Register<DialogPromoPack>("DialogPromoPack");
  using M = hm::Messages<DialogPromoPack>;
  M::On("BtnBuyPack", &DialogPromoPack::BtnBuyPack);
  M::On("BtnNextPack", &DialogPromoPack::BtnNextPack);
  M::On("BtnLater", &DialogPromoPack::BtnLater);
}

}  // namespace VIrizuzu
