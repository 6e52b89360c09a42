/*
 * Sells energy from a popup, for gold or for a watched video. Open stores the energy kind first,
 * because the icons, the price and the video button all depend on it, and then shows the box. The
 * two click handlers act on the stored kind and price, so the price charged is the one last
 * computed by ComputeGoldForFullFill. Only the OFFLINE kind leads to a charge or a video; the
 * other kinds show a zero price and a disabled video button.
 */
#include "game/store/SellingAPBox.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ads/AdsSetup.h"
#include "game/config/MetaTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/profile/wallet/ActionPoint.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {

namespace {
}

// Can return null, so callers have to check the result.
SellingAPBox* SellingAPBox::instance() { return FindOrDrawScreen<SellingAPBox>(hm::World::Current(), kPath); }

void SellingAPBox::Show(SellingAPType type) {
  SellingAPBox* box = instance();
  if (!box) {
    hm::LogError("energy top-up: no box to open (template " + std::string(kPath) + ")");
    return;
  }
  box->Open(type);
}

// OFFLINE and any value outside the enum share the default icon.
const char* SellingAPBox::IconOf(SellingAPType type) {
  switch (type) {
    case SellingAPType::WORLDOPS: return "energyWO";
    case SellingAPType::PVP: return "energyPVP";
    default: return "energy";
  }
}

// Rounding up charges a started unit in full: 7 points at 1.5 gold make 10.5, so the price is 11.
std::int32_t SellingAPBox::FullFillPrice(float goldPerPoint, std::int32_t missing) {
  if (missing <= 0) return 0;
  return static_cast<std::int32_t>(std::ceil(goldPerPoint * static_cast<float>(missing)));
}

void SellingAPBox::Open(SellingAPType type) {
  currentType = type;
  for (hm::UISprite* icon : {iconEnergyPanelBuy.Get(), iconEnergyPanelAds.Get()}) {
    if (icon) icon->SetSpriteName(IconOf(type));
  }
  ComputeGoldForFullFill();
  sceneObject()->SetActive(true);
  transform()->SetLocalPosition({0, 0, 0});
  CheckAdsButtonStatus();
  hm::LogInfo("energy top-up: opened for kind " + std::to_string(static_cast<int>(type)) + ", full refill " +
              std::to_string(reqGolds) + " gold");
}

// Besides being switched off, the box is moved far out of place; Open sets the position back to
// zero, so showing it needs both steps.
void SellingAPBox::Hide() {
  sceneObject()->SetActive(false);
  transform()->SetLocalPosition({0, 9999, 0});
}

void SellingAPBox::ComputeGoldForFullFill() {
  // Stays 0 unless the main pool is measured, so the refill label then reads "+ 0".
  std::int32_t missing = 0;
  // World-ops and PvP energy are not sold for gold here: their refill would grant nothing.
  if (currentType != SellingAPType::OFFLINE) {
    reqGolds = 0;
  } else if (const HSystem* sys = HSystem::instance()) {
    const auto table = ConfigManager::instance().configAP();
    const auto row = table ? table->GetActionPointByType(static_cast<std::int32_t>(ActionPointType::MAIN)) : nullptr;
    if (row) {
      // Energy can stand above its maximum; 130 of 100 counts as 0 missing and not as -30, which
      // makes the price 0.
      missing = std::max(0, sys->GetMaxAP(ActionPointType::MAIN) - sys->GetCurAP(ActionPointType::MAIN));
      reqGolds = FullFillPrice(row->rechargeGold, missing);
    } else {
      hm::LogError("energy top-up: no action-point row of the main energy; the last price stays");
    }
  }
  // The labels are written on every path, including the one where the row is missing and the
  // earlier price remains.
  if (hm::UILabel* price = goldPrice.Get()) price->SetText(std::to_string(reqGolds));
  if (hm::UILabel* amount = goldRefillNumAP.Get()) amount->SetText("+ " + std::to_string(missing));
}

void SellingAPBox::CheckAdsButtonStatus() {
  // Only the main energy's video grants a point; the others' would grant nothing.
  const bool offered = currentType == SellingAPType::OFFLINE;
  if (hm::UILabel* text = lbDesAds.Get()) text->SetText(HUtil::GetString(kTextVideo));
  if (hm::UISprite* bg = adsBg.Get()) bg->SetSpriteName(offered ? "button-green" : "button-black");
  // The collider is switched along with the background, so a black button takes no clicks.
  if (hm::UIBoxCollider* button = btnAds.Get()) button->SetEnabled(offered);
}

void SellingAPBox::OnRefillByGoldClick() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  // The other kinds close the box before any gold is touched.
  if (currentType != SellingAPType::OFFLINE) {
    Hide();
    return;
  }
  // Read before the charge, because the test below must compare the price with what the player
  // had, not with what is left. With 50 gold and a price of 80 the method ends there and no energy
  // is given.
  const std::int32_t balance = sys->payMoney();
  sys->AddPayMoney(-reqGolds);
  if (balance < reqGolds) return;  // the shortfall dialog is up; the box stays behind it
  sys->IncreaseFullAP(ActionPointType::MAIN);
  Hide();
}

// Closes the box on every path, whether it showed the network notice, started the video or did
// nothing. Without a system object the network test is skipped.
void SellingAPBox::OnIncreaseAPByVideoAdsClick() {
  const HSystem* sys = HSystem::instance();
  if (sys && !sys->isNetworkAvailable()) {
    if (HMessageBox* box = HMessageBox::instance()) {
      box->Show(HMessageType::OKBtnOnly, "notice", HUtil::GetString(kTextNoNetwork),
                [] { if (HMessageBox* b = HMessageBox::instance()) b->Hide(); }, nullptr);
    }
  } else if (currentType == SellingAPType::OFFLINE) {
    // The ad rules grant the point of energy for a watched video.
    PlayRewardedVideoFor(MEDIATION_STATE::INCREASE_AP);
  }
  Hide();
}

void SellingAPBox::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
// The macro makes the property key from the member's own name, so renaming a member also changes
// the key that the template must provide.
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(iconEnergyPanelBuy); HM_REF(iconEnergyPanelAds); HM_REF(goldPrice); HM_REF(goldRefillNumAP);
  HM_REF(btnAds); HM_REF(adsBg); HM_REF(lbDesAds);
#undef HM_REF
}

void SellingAPBox::Register() {
  hm::ComponentRegistry::Register<SellingAPBox>("SellingAPBox");
  // These names are the link between a message and its handler; they have to stay equal to what
  // the senders use.
  hm::Messages<SellingAPBox>::On("OnRefillByGoldClick", &SellingAPBox::OnRefillByGoldClick);
  hm::Messages<SellingAPBox>::On("OnIncreaseAPByVideoAdsClick", &SellingAPBox::OnIncreaseAPByVideoAdsClick);
  hm::Messages<SellingAPBox>::On("Hide", &SellingAPBox::Hide);
}

}  // namespace VIrizuzu
