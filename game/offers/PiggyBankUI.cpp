#include "game/offers/PiggyBankUI.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/config/ConfigRewards.h"
#include "game/framework/registry/ConfigManager.h"
#include "game/framework/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/RegionManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/store/PaymentController.h"

namespace VIrizuzu {
namespace {

std::shared_ptr<ConfigPiggyBankRecord> InfoRow(const HSystem& sys) {
  const auto info = ConfigManager::instance().configPiggyBankInfo();
  return info ? info->GetPiggyBankInfoByLevel(sys.userData.piggyBank_PigLevel) : nullptr;
}

void SetShown(hm::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

void SetText(hm::UILabel* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace

PiggyBankUI* PiggyBankUI::instance() { return FindOrDrawScreen<PiggyBankUI>(hm::World::Current(), kPath); }

bool PiggyBankUI::ShouldStep(const HSystem& sys, RegionMissionType kind, bool won) {
  if (!won || !RegionManager::IsPiggyBankUnlock()) return false;
  if (kind != RegionMissionType::Main && kind != RegionMissionType::Special && kind != RegionMissionType::Farm) {
    return false;
  }
  const auto row = InfoRow(sys);
  if (!row) return false;
  const double days = static_cast<double>(hm::Clock::LocalTicks() - sys.userData.piggyBank_BuyingTime) /
                      static_cast<double>(hm::kTicksPerDay);
  return days > row->ShowingDayDistance;
}

void PiggyBankUI::Check(RegionMissionType kind, bool won) {
  HSystem* sys = HSystem::Existing();
  if (!sys || !ShouldStep(*sys, kind, won)) return;
  if (PiggyBankUI* view = instance()) view->Show();
  else hm::LogError("piggy bank: no view to show (template " + std::string(kPath) + ")");
}

void PiggyBankUI::Show() {
  sceneObject()->SetActive(true);
  Show_();
}

void PiggyBankUI::Show_() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const auto row = InfoRow(*sys);
  if (!row) {
    hm::LogWarning("piggy bank: no info row for level " + std::to_string(sys->userData.piggyBank_PigLevel));
    return;
  }
  auto& u = sys->userData;
  u.piggyBank_CurStep += 1;
  sys->isGameResourceChanged = true;
  const bool popup = row->CanShowPiggyBankPopup(u.piggyBank_CurStep);
  PreGoldNum = row->GoldPerStep * (u.piggyBank_CurStep - 1);
  CurGoldNum = u.piggyBank_CurGoldAmount();
  coinsLeft_ = coinsTotal_ = 0;
  flightTime_ = 0.0f;
  SetShown(PiggyIcon.Get(), !popup);
  if (!popup && PreGoldNum < CurGoldNum && row->GoldPerStep > 0) {
    SetShown(PiggyIcon_TransBG.Get(), true);
    coinsLeft_ = coinsTotal_ = row->GoldPerStep;
  }
  SetShown(PiggyPopup.Get(), popup);
  ShowGold(std::min(PreGoldNum, CurGoldNum));
  SetText(PiggyPopup_GoldNum.Get(), HUtil::GetStringFormatNum(CurGoldNum));
  SetText(PiggyPopup_Text.Get(), HUtil::GetString(CurGoldNum < row->GoldMax ? "PIGGY BANK" : "PIGGY BANK IS FULL", false));
}

void PiggyBankUI::ShowGold(std::int32_t amount) { SetText(PiggyIcon_GoldNum.Get(), HUtil::GetStringFormatNum(amount)); }

void PiggyBankUI::Hide() {
  coinsLeft_ = 0;
  sceneObject()->SetActive(false);
}

void PiggyBankUI::DestroyGoldIcon(bool done) {
  PreGoldNum += 1;
  ShowGold(PreGoldNum);
  if (!done) return;
  ShowGold(CurGoldNum);
  SetShown(PiggyIcon_TransBG.Get(), false);
}

// Coin i (1..n) sets off (n - i) / n x 1.5 s after the step and flies 0.75 s: coin n lands first,
// coin 1 last.
void PiggyBankUI::LandCoins(float dt) {
  if (coinsLeft_ <= 0) return;
  flightTime_ += dt;
  const float n = static_cast<float>(coinsTotal_);
  while (coinsLeft_ > 0) {
    const std::int32_t i = coinsLeft_;  // the next coin to land
    const float lands = (n - static_cast<float>(i)) / n * kSpread + kFlight;
    if (flightTime_ < lands) break;
    --coinsLeft_;
    DestroyGoldIcon(i == 1);
  }
}

bool PiggyBankUI::PopupShown() const { return PiggyPopup && PiggyPopup->activeSelf(); }

void PiggyBankUI::IconPiggy_OnClick() {
  coinsLeft_ = 0;
  ShowGold(CurGoldNum);
  SetShown(PiggyIcon.Get(), false);
  SetShown(PiggyPopup.Get(), true);
}

void PiggyBankUI::PopupPiggy_CloseButton_OnClick() {
  coinsLeft_ = 0;
  ShowGold(CurGoldNum);
  SetShown(PiggyIcon.Get(), true);
  SetShown(PiggyPopup.Get(), false);
}

void PiggyBankUI::PopupPiggy_OpenButton_OnClick() {
  HSystem* sys = HSystem::Existing();
  const auto row = sys ? InfoRow(*sys) : nullptr;
  PaymentController* store = PaymentController::Existing();
  if (!row) {
    hm::LogError("piggy bank: no product to open the bank with");
    return;
  }
  if (!store) {
    hm::LogError("piggy bank: no purchase controller for product " + std::to_string(row->PurchaseID));
    return;
  }
  store->purchaseItemClick(row->PurchaseID);
}

void PiggyBankUI::Update() { LandCoins(hm::Time::deltaTime()); }

void PiggyBankUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "PiggyIcon", ctx, PiggyIcon);
  hm::ReadRef(props, "PiggyIcon_TransBG", ctx, PiggyIcon_TransBG);
  hm::ReadRef(props, "PiggyPopup", ctx, PiggyPopup);
  hm::ReadRef(props, "PiggyIcon_GoldNum", ctx, PiggyIcon_GoldNum);
  hm::ReadRef(props, "PiggyPopup_GoldNum", ctx, PiggyPopup_GoldNum);
  hm::ReadRef(props, "PiggyPopup_Text", ctx, PiggyPopup_Text);
}

void PiggyBankUI::Register() {
  hm::ComponentRegistry::Register<PiggyBankUI>("PiggyBankUI");
  using M = hm::Messages<PiggyBankUI>;
  M::On("IconPiggy_OnClick", &PiggyBankUI::IconPiggy_OnClick);
  M::On("PopupPiggy_CloseButton_OnClick", &PiggyBankUI::PopupPiggy_CloseButton_OnClick);
  M::On("PopupPiggy_OpenButton_OnClick", &PiggyBankUI::PopupPiggy_OpenButton_OnClick);
}

}  // namespace VIrizuzu
