/*
 * Adds a step of gold to the player's bank after a qualifying win and plays it out as coins flying
 * into an icon, or as a popup on the steps the config row picks. Check gates the step, then
 * reaches Show through the GuiManager's controller, or directly when there is no manager. Show_
 * advances the saved step, so showing the view is what pays in, and a second Show counts a second
 * step. PreGoldNum is the running figure the landing coins raise; CurGoldNum is the final figure
 * that the last coin or a click puts on the icon.
 */
#include "game/offers/PiggyBankUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "game/config/ConfigRewards.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/RegionManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/store/PaymentController.h"

namespace VIrizuzu {
namespace {

// Null when the table is absent or has no row for the player's current level, so callers test the
// result before using it.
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

// From the start, after `delay`.
void Restart(hm::PropertyTween& tween, float delay) {
  tween.duration = PiggyBankUI::kFlight;
  tween.delay = delay;
  tween.ResetToBeginning();
  tween.PlayForward();
}

}  // namespace

PiggyBankUI* PiggyBankUI::instance() { return FindOrDrawScreen<PiggyBankUI>(hm::World::Current(), kPath); }

bool PiggyBankUI::ShouldStep(const HSystem& sys, RegionMissionType kind, bool won) {
  if (!won || !RegionManager::IsPiggyBankUnlock()) return false;
  if (kind != RegionMissionType::Main && kind != RegionMissionType::Special && kind != RegionMissionType::Farm) {
    return false;
  }
  // The distance is counted in fractional days and the test is strict: with ShowingDayDistance at
  // 3, a purchase 3.5 days ago passes and one exactly 3 days ago does not.
  const auto row = InfoRow(sys);
  if (!row) return false;
  const double days = static_cast<double>(hm::Clock::LocalTicks() - sys.userData.piggyBank_BuyingTime) /
                      static_cast<double>(hm::kTicksPerDay);
  return days > row->ShowingDayDistance;
}

void PiggyBankUI::Check(RegionMissionType kind, bool won) {
  HSystem* sys = HSystem::Existing();
  if (!sys || !ShouldStep(*sys, kind, won)) return;
  if (GuiManager* gui = GuiManager::Existing()) return gui->Show(*PiggyBankUIController::Of(*gui));
  if (PiggyBankUI* view = instance()) view->Show();
  else hm::LogError("piggy bank: no view to show (template " + std::string(kPath) + ")");
}

namespace {

// The icon's place beside the energy bar lies past a 4:3 screen's left edge; there it sits inside.
constexpr float kNarrowIconX = -390.0f;

// Acts while the manager's ManualScale has isScale set. An icon at x = -450 moves to -390, one at
// -300 stays, and repeated calls change nothing more, so running it at each Show is harmless.
void KeepIconOnNarrowScreens(hm::SceneObject* icon) {
  const GuiManager* gui = GuiManager::Existing();
  const ManualScale* shape = gui ? gui->manualScale.Get() : nullptr;
  if (!icon || !shape || !shape->isScale) return;
  hm::Vector3 at = icon->transform()->localPosition();
  at.x = std::max(at.x, kNarrowIconX);
  icon->transform()->SetLocalPosition(at);
}

}  // namespace

void PiggyBankUI::Show() {
  sceneObject()->SetActive(true);
  transform()->SetLocalScale({1, 1, 1});
  KeepIconOnNarrowScreens(PiggyIcon.Get());
  Show_();
}

// Without a system object or an info row it returns before the step is added, leaving the saved
// count as it was although Show has already activated the object.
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
  // Asked with the step already advanced, so the row judges the step now being paid in.
  const bool popup = row->CanShowPiggyBankPopup(u.piggyBank_CurStep);
  // The total before this step, worked out without the cap. At 10 gold a step, step 3 gives 20
  // here and the coins count on from 20 to 30.
  PreGoldNum = row->GoldPerStep * (u.piggyBank_CurStep - 1);
  CurGoldNum = u.piggyBank_CurGoldAmount();
  // Coins left from an earlier step go first; their landings would otherwise add to the new
  // PreGoldNum.
  RemoveAllGoldIconClone();
  SetShown(PiggyIcon.Get(), !popup);
  // A full bank sends no coins: at 10 a step with CurGoldNum held at 100, step 12 has PreGoldNum
  // 110. The zero test matters because the last coin is what hides PiggyIcon_TransBG again, and
  // with no coins it would stay on.
  if (!popup && PreGoldNum < CurGoldNum && row->GoldPerStep > 0) {
    SetShown(PiggyIcon_TransBG.Get(), true);
    LaunchCoins(row->GoldPerStep);
  }
  if (popup) ShowPopup();
  else SetShown(PiggyPopup.Get(), false);
  // Runs after LaunchCoins, which may have raised PreGoldNum to CurGoldNum for lack of a coin. The
  // smaller value keeps a full bank from showing more than it holds.
  ShowGold(std::min(PreGoldNum, CurGoldNum));
  SetText(PiggyPopup_GoldNum.Get(), HUtil::GetStringFormatNum(CurGoldNum));
  SetText(PiggyPopup_Text.Get(), HUtil::GetString(CurGoldNum < row->GoldMax ? "PIGGY BANK" : "PIGGY BANK IS FULL", false));
}

void PiggyBankUI::LaunchCoins(std::int32_t count) {
  const hm::SceneObject* model = PiggyIcon_GoldIcon.Get();
  if (!model || !model->GetComponent<hm::PositionTween>()) {
    // A view without a flying coin: the gold arrives at once.
    hm::LogWarning("piggy bank: the view has no coin; the gold is shown without its flight");
    PreGoldNum = CurGoldNum;
    SetShown(PiggyIcon_TransBG.Get(), false);
    return;
  }
  // One coin stands for one gold, so the row's GoldPerStep is also the number of objects created.
  for (std::int32_t i = 1; i <= count; ++i) LaunchCoin(i, count);
}

// Coin i sets off (n - i) / n x 1.5 s after the step: coin 1 waits longest, lands last and ends the
// count.
void PiggyBankUI::LaunchCoin(std::int32_t i, std::int32_t count) {
  hm::SceneObject* model = PiggyIcon_GoldIcon.Get();
  hm::Transform* at = model->transform();
  hm::SceneObject* coin = world()->Instantiate(*model, at->parent());
  coin->transform()->SetLocalPosition(at->localPosition());
  coin->transform()->SetLocalScale(at->localScale());
  coin->SetActive(true);
  const float delay = static_cast<float>(count - i) / static_cast<float>(count) * kSpread;
  auto* move = coin->GetComponent<hm::PositionTween>();
  if (hm::SceneObject* from = PiggyIcon_PosSource.Get()) move->from = from->transform()->localPosition();
  if (hm::SceneObject* to = PiggyIcon_PosTarget.Get()) move->to = to->transform()->localPosition();
  Restart(*move, delay);
  // The callback holds Refs instead of raw pointers, so a landing does nothing once the view or
  // the coin is gone.
  move->SetOnFinished([self = hm::Ref<PiggyBankUI>(this), c = hm::Ref<hm::SceneObject>(coin),
                       done = i == 1](hm::PropertyTween&) {
    if (self && c) self->DestroyGoldIcon(c.Get(), done);
  });
  if (auto* fade = coin->GetComponent<hm::AlphaTween>()) Restart(*fade, delay);
}

void PiggyBankUI::ShowPopup() {
  SetShown(PiggyPopup.Get(), true);
  if (hm::ScaleTween* appear = PiggyPopup_TweenScale.Get()) {
    appear->ResetToBeginning();
    appear->PlayForward();
  }
}

void PiggyBankUI::ShowGold(std::int32_t amount) { SetText(PiggyIcon_GoldNum.Get(), HUtil::GetStringFormatNum(amount)); }

void PiggyBankUI::Hide() {
  RemoveAllGoldIconClone();
  sceneObject()->SetActive(false);
}

// From 20, ten landings show 21 to 30. The last one then writes CurGoldNum, so the icon ends on
// the bank's real amount even where the cap made the step smaller than the coin count.
void PiggyBankUI::DestroyGoldIcon(hm::SceneObject* coin, bool done) {
  PreGoldNum += 1;
  ShowGold(PreGoldNum);
  if (hm::ScaleTween* pulse = PiggyIcon_GoldTweenScale.Get()) {
    pulse->duration = kPulse;
    pulse->ResetToBeginning();
    pulse->PlayForward();
  }
  if (coin) {
    coin->SetActive(false);
    world()->Destroy(coin);
  }
  if (!done) return;
  ShowGold(CurGoldNum);
  SetShown(PiggyIcon_TransBG.Get(), false);
}

namespace {

// The active test leaves out coins already switched off for destruction; the name test leaves out
// the model itself, whose name lacks the suffix.
bool IsCoinCopy(const hm::Transform& child, const std::string& copyName) {
  return child.sceneObject()->activeSelf() && child.sceneObject()->name().starts_with(copyName);
}

}  // namespace

void PiggyBankUI::RemoveAllGoldIconClone() {
  hm::SceneObject* model = PiggyIcon_GoldIcon.Get();
  if (!model || !model->transform()->parent()) return;
  const std::string copyName = model->name() + "(Clone)";
  // A copy of the child list, so destroying coins cannot disturb the loop.
  const std::vector<hm::Transform*> children = model->transform()->parent()->children();
  for (hm::Transform* child : children) {
    if (!IsCoinCopy(*child, copyName)) continue;
    // Switched off before Destroy, so CoinsInFlight stops counting the coin straight away.
    child->sceneObject()->SetActive(false);
    world()->Destroy(child->sceneObject());
  }
}

std::int32_t PiggyBankUI::CoinsInFlight() const {
  const hm::SceneObject* model = PiggyIcon_GoldIcon.Get();
  if (!model || !model->transform()->parent()) return 0;
  const std::string copyName = model->name() + "(Clone)";
  return static_cast<std::int32_t>(std::ranges::count_if(
      model->transform()->parent()->children(), [&](const hm::Transform* c) { return IsCoinCopy(*c, copyName); }));
}

bool PiggyBankUI::PopupShown() const { return PiggyPopup && PiggyPopup->activeSelf(); }

// Opening the popup cuts the flight short. With the coins removed nothing would finish the count,
// so the final amount is written here. No step is added.
void PiggyBankUI::IconPiggy_OnClick() {
  RemoveAllGoldIconClone();
  ShowGold(CurGoldNum);
  SetShown(PiggyIcon.Get(), false);
  ShowPopup();
}

// Also needed after a popup step, where the hidden icon was left on the amount before that step.
void PiggyBankUI::PopupPiggy_CloseButton_OnClick() {
  RemoveAllGoldIconClone();
  ShowGold(CurGoldNum);
  SetShown(PiggyIcon.Get(), true);
  SetShown(PiggyPopup.Get(), false);
}

// Starts the purchase and leaves the view up; HidePiggyBank in the payment layer is what takes it
// off the screen. The row is looked up again at the click, so the product follows the bank's level
// at that moment.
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

void PiggyBankUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "PiggyIcon", ctx, PiggyIcon);
  hm::ReadRef(props, "PiggyIcon_TransBG", ctx, PiggyIcon_TransBG);
  hm::ReadRef(props, "PiggyPopup", ctx, PiggyPopup);
  hm::ReadRef(props, "PiggyIcon_GoldNum", ctx, PiggyIcon_GoldNum);
  hm::ReadRef(props, "PiggyPopup_GoldNum", ctx, PiggyPopup_GoldNum);
  hm::ReadRef(props, "PiggyPopup_Text", ctx, PiggyPopup_Text);
  hm::ReadRef(props, "PiggyIcon_GoldIcon", ctx, PiggyIcon_GoldIcon);
  hm::ReadRef(props, "PiggyIcon_PosSource", ctx, PiggyIcon_PosSource);
  hm::ReadRef(props, "PiggyIcon_PosTarget", ctx, PiggyIcon_PosTarget);
  hm::ReadRef(props, "PiggyIcon_GoldTweenScale", ctx, PiggyIcon_GoldTweenScale);
  hm::ReadRef(props, "PiggyPopup_TweenScale", ctx, PiggyPopup_TweenScale);
}

// With no view it returns null and piggyBank stays empty, which turns this controller's Show into
// a no-op. The base Init runs last, once guiObject is set.
hm::SceneObject* PiggyBankUIController::Init() {
  PiggyBankUI* view = PiggyBankUI::instance();
  if (!view) return nullptr;
  piggyBank = view;
  guiObject = view->sceneObject();
  return GuiController::Init();
}

void PiggyBankUIController::Show(const ScreenParams& params) {
  (void)params;
  if (PiggyBankUI* view = piggyBank.Get()) view->Show();
}

// The view clears its coins and deactivates itself before the base class does its own hiding.
void PiggyBankUIController::Hide(const ScreenParams& params) {
  if (PiggyBankUI* view = piggyBank.Get()) view->Hide();
  GuiController::Hide(params);
}

PiggyBankUIController* PiggyBankUIController::Of(GuiManager& gui) {
  return KeptController<PiggyBankUIController>(gui, kName);
}

void PiggyBankUI::Register() {
  hm::ComponentRegistry::Register<PiggyBankUI>("PiggyBankUI");
  hm::ComponentRegistry::Register<PiggyBankUIController>(PiggyBankUIController::kName);
  using M = hm::Messages<PiggyBankUI>;
  // These strings are the message names the handlers answer to, so they must match the ones the
  // view's buttons send.
  M::On("IconPiggy_OnClick", &PiggyBankUI::IconPiggy_OnClick);
  M::On("PopupPiggy_CloseButton_OnClick", &PiggyBankUI::PopupPiggy_CloseButton_OnClick);
  M::On("PopupPiggy_OpenButton_OnClick", &PiggyBankUI::PopupPiggy_OpenButton_OnClick);
}

}  // namespace VIrizuzu
