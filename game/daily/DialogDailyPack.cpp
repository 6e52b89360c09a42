/*
 * Pays a bought pack's amount once a day through a popup on the world map. QueueDue pushes a claim
 * for each due pack; on its turn OpenClaim shows the controller, which hands the payment index to
 * ShowMe. Accept checks again, updates the profile's counters, pays and saves. HideMe then pops
 * the popup queue, so an opened claim has to end there for the next popup to get its turn. The
 * rule for what is due lives in DayDue, and the other steps reach it through IsDue.
 */
#include "game/daily/DialogDailyPack.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigPacks.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/PopupController.h"

namespace VIrizuzu {
namespace {

constexpr const char* kControllerName = "DialogDailyPackController";

// Whole days by integer division, so two times compare by calendar day and not by 24 hours passed:
// a claim at 23:50 does not block one at 00:10.
std::int64_t LocalDay(std::int64_t localTicks) { return localTicks / hm::kTicksPerDay; }

// A stored file time of a local midnight, back in local ticks.
std::int64_t LocalOfFileTime(std::int64_t fileTime) {
  return hm::FileTimeToTicks(fileTime) + hm::Clock::UtcOffsetTicks();
}

std::int64_t TodayAsFileTime() {
  const std::int64_t local = hm::Clock::LocalTicks();
  // The time of day is cut off in local ticks before the offset is taken away; cutting after it
  // would give a UTC midnight. LocalOfFileTime reverses this, so the stored value reads back as
  // the same local day under the same offset.
  return hm::TicksToFileTime(local - local % hm::kTicksPerDay - hm::Clock::UtcOffsetTicks());
}

std::shared_ptr<PackConfig> PackRow(std::int32_t paymentID) {
  const auto table = ConfigManager::instance().configBasicGamePack();
  return table ? table->GetConfigByPaymentIdx(static_cast<std::int16_t>(paymentID)) : nullptr;
}

void SetText(hm::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

std::optional<std::int32_t> DialogDailyPack::DayDue(std::int64_t start, std::int32_t days, std::int64_t lastLocal,
                                                   std::int64_t todayLocal) {
  const std::int64_t today = LocalDay(todayLocal);
  // Once a local day, in both forms.
  if (today - LocalDay(lastLocal) <= 0) return std::nullopt;
  // Days-left form: the count falls with a claim, so a missed day is not lost. With 30 days, a
  // start of 30 is day 1, 1 is day 30, and 0 has nothing left.
  if (start < kDaysLeftLimit) {
    if (start < 1 || start > days) return std::nullopt;
    return static_cast<std::int32_t>(days - start + 1);
  }
  // Date form: the start day itself is day 1 and time runs on whether or not the player claims.
  // With 7 days, elapsed 0 to 6 gives days 1 to 7, and 7 is expired.
  const std::int64_t elapsed = today - LocalDay(LocalOfFileTime(start));
  if (elapsed < 0 || elapsed >= days) return std::nullopt;
  return static_cast<std::int32_t>(elapsed + 1);
}

bool DialogDailyPack::IsDue(const HSystem& sys, std::int32_t paymentID) {
  const auto& u = sys.userData;
  const std::int64_t* start = u.localTimeStartDailyPacks.find(paymentID);
  const std::int64_t* last = u.localTimeLastDailyPacks.find(paymentID);
  // The pack needs an entry in all three profile tables. The server start is checked for presence
  // alone; its value plays no part in the day.
  if (!start || !last || !u.serverTimeStartDailyPacks.find(paymentID)) return false;
  const auto row = PackRow(paymentID);
  return row && DayDue(*start, row->paymentParam, LocalOfFileTime(*last), hm::Clock::LocalTicks()).has_value();
}

void DialogDailyPack::ShowMe(std::int32_t paymentID) {
  HSystem* sys = HSystem::instance();
  const auto row = PackRow(paymentID);
  // The state is checked again because the claim may have waited in the queue since QueueDue found
  // it due. Closing through HideMe also pops the queue, so a stale claim does not hold up the
  // rest.
  if (!sys || !row || !IsDue(*sys, paymentID)) {
    HideMe();
    return;
  }
  curConfig = *row;
  paymentIdx = paymentID;
  // These lookups are dereferenced without a check because IsDue has just found both entries and a
  // day due.
  const std::int64_t start = *sys->userData.localTimeStartDailyPacks.find(paymentID);
  const std::int64_t last = *sys->userData.localTimeLastDailyPacks.find(paymentID);
  const std::int32_t d = *DayDue(start, row->paymentParam, LocalOfFileTime(last), hm::Clock::LocalTicks());
  SetText(lbReceived.Get(), HUtil::FormatComposite(HUtil::GetString(kTextReceived),
                                                   {std::to_string(d) + "/" + std::to_string(row->paymentParam)}));
  SetText(lbAmount.Get(), std::to_string(row->value()));
  SetText(lbDayItem.Get(), HUtil::FormatComposite(HUtil::GetString(kTextDay), {static_cast<std::int64_t>(d)}));
  if (hm::UISprite* i = icon.Get()) {
    i->SetSpriteName(row->icon);
    i->MakePixelPerfect();
  }
  sceneObject()->SetActive(true);
}

void DialogDailyPack::BtnAcceptClick() {
  HSystem* sys = HSystem::instance();
  // paymentIdx is -1 before the first showing and after a paid claim, so a repeated click cannot
  // pay again.
  if (!sys || paymentIdx < 0 || !IsDue(*sys, paymentIdx)) {
    HideMe();
    return;
  }
  auto& u = sys->userData;
  std::int64_t& start = u.localTimeStartDailyPacks[paymentIdx];
  // A start from kDaysLeftLimit up is a date and must stay as it is; a days-left count gives up
  // one day per claim.
  if (start < kDaysLeftLimit) --start;
  // This date is what makes DayDue answer none for the rest of the local day. It is set before
  // SaveGame so that the save holds it together with the payment.
  u.localTimeLastDailyPacks[paymentIdx] = TodayAsFileTime();
  const std::int32_t amount = curConfig.getValueWithStore(static_cast<std::int32_t>(ePaymentStore::GoogleStore));
  if (curConfig.typeA == PackConfig::kTypeCash) sys->AddGameMoney(amount, -1);
  else if (curConfig.typeA == 1) sys->AddPayMoney(amount);
  sys->isGameResourceChanged = true;
  sys->SaveGame();
  paymentIdx = -1;
  HideMe();
}

void DialogDailyPack::HideMe() {
  sceneObject()->SetActive(false);
  // There is no guard here: a call pops the queue even when the dialog is already hidden, so
  // callers must close an opening once.
  if (PopupController* queue = PopupController::Instance()) queue->Pop();
}

void DialogDailyPack::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lbReceived", ctx, lbReceived);
  hm::ReadRef(props, "lbDayItem", ctx, lbDayItem);
  hm::ReadRef(props, "lbAmount", ctx, lbAmount);
  hm::ReadRef(props, "icon", ctx, icon);
}

hm::SceneObject* DialogDailyPackController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  if (!screen || !TakeComponent(*screen, dialog, templatePath())) return nullptr;
  dialog->Init();
  return GuiController::Init();
}

void DialogDailyPackController::Show(const ScreenParams& params) {
  std::int32_t paymentID = -1;
  if (!params.empty()) {
    // The cast matches an exact std::int32_t; an absent parameter or another integer type leaves
    // -1.
    if (const auto* value = std::any_cast<std::int32_t>(&params[0])) paymentID = *value;
  }
  if (DialogDailyPack* d = dialog.Get()) d->ShowMe(paymentID);
  else if (PopupController* queue = PopupController::Instance()) queue->Pop();
  GuiController::Show(params);
}

void DialogDailyPackController::Hide(const ScreenParams& params) {
  GuiController::Hide(params);
  // After Accept the dialog is already inactive and has popped the queue; the activeSelf test
  // keeps a later Hide from popping it a second time.
  if (DialogDailyPack* d = dialog.Get(); d && d->sceneObject()->activeSelf()) d->HideMe();
}

std::int32_t DialogDailyPackController::QueueDue() {
  HSystem* sys = HSystem::Existing();
  PopupController* queue = PopupController::Instance();
  if (!sys || !queue) return 0;
  // One daily pack claim still waiting or on screen holds back the whole pass, so the same packs
  // are not queued twice.
  if (queue->HavePopup(PopupController::DISPLAY_TYPE::WORLDMAP, PopupController::POPUP_NAME::DAILYPACK)) return 0;
  if (queue->CurPopup && queue->CurPopup->PopupName == PopupController::POPUP_NAME::DAILYPACK) return 0;
  auto& u = sys->userData;
  std::vector<std::int32_t> finished, due;
  for (const auto& [id, start] : u.localTimeStartDailyPacks) {
    // A start below 1 is a used-up days-left count. The ids are gathered first so that the loop
    // does not erase from the table it walks.
    if (start < 1) finished.push_back(id);
    else if (DialogDailyPack::IsDue(*sys, id)) due.push_back(id);
  }
  for (const std::int32_t id : finished) {
    u.serverTimeStartDailyPacks.erase(id);
    u.localTimeStartDailyPacks.erase(id);
    u.localTimeLastDailyPacks.erase(id);
    sys->isGameResourceChanged = true;
  }
  for (const std::int32_t id : due) {
    // The id is captured by value because the callback runs after this function has returned.
    queue->Push([id](const PopupController::Params&) { OpenClaim(id); }, PopupController::POPUP_NAME::DAILYPACK,
                PopupController::POPUP_TYPE::CONTROLLER, PopupController::DISPLAY_TYPE::WORLDMAP, {id});
  }
  return static_cast<std::int32_t>(due.size());
}

void DialogDailyPackController::OpenClaim(std::int32_t paymentID) {
  GuiManager* gui = GuiManager::Existing();
  if (!gui) {
    hm::LogError("daily pack: no screen manager; the queue moves on");
    if (PopupController* q = PopupController::Instance()) q->Pop();
    return;
  }
  gui->Show(*KeptController<DialogDailyPackController>(*gui, kControllerName), {paymentID});
}

void RegisterDialogDailyPack() {
  hm::ComponentRegistry::Register<DialogDailyPack>("DialogDailyPack");
  hm::ComponentRegistry::Register<DialogDailyPackController>(kControllerName);
  hm::Messages<DialogDailyPack>::On("BtnAcceptClick", &DialogDailyPack::BtnAcceptClick);
}

}  // namespace VIrizuzu
