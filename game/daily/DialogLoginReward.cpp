/*
 * Shows the login reward of a live event, pays it and may lead on to the skin offer. QueueIfDue
 * puts the dialog in the popup queue; on its turn the controller's Show calls ShowMe, and OK runs
 * ClaimRewards and then OfferMissingSkins. If skins are offered, the dialog stays open until
 * DialogSkinPack closes it; otherwise OK closes it at once. The open_ flag ties one queue pop to
 * one opening, while hadGetLoginReward in the profile keeps the payment to a single time.
 */
#include "game/daily/DialogLoginReward.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/daily/DialogSkinPack.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "game/framework/GameTypes.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/PopupController.h"
#include "game/framework/ServiceLayer.h"
#include "game/store/PaymentNeighboursLayer.h"

namespace VIrizuzu {
namespace {

constexpr const char* kControllerName = "DialogLoginRewardController";

void SetShown(hm::SceneObject* o, bool shown) {
  // SetActive is called on a real change of the object's own flag, so repeated calls do not switch
  // it again.
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

bool OwnsSkin(const HSystem& sys, const std::string& gun, std::int32_t skin) {
  const SkinData* data = sys.userData.gunSkinData.find(gun);
  // A gun with no record in the profile counts as a skin not owned.
  return data && data->IsEnable(skin);
}

DialogLoginRewardController* Kept() {
  GuiManager* gui = GuiManager::Existing();
  return gui ? KeptController<DialogLoginRewardController>(*gui, kControllerName) : nullptr;
}

// The purchase grant closes the dialog after a pack and rebuilds its skin panel when a sale ran out.
class LoginRewardPaymentNeighbours final : public PaymentNeighboursLayer {
 public:
  void HideLoginRewardDialog() override {
    DialogLoginReward* dialog = DialogLoginRewardController::Dialog();
    if (dialog && dialog->IsOpen() && dialog->sceneObject()->activeInHierarchy()) dialog->HideMe();
  }
  void RefreshLoginRewardSkinPacks() override {
    DialogLoginReward* dialog = DialogLoginRewardController::Dialog();
    DialogSkinPack* panel = dialog ? dialog->Dialog_SkinPack.Get() : nullptr;
    // A hidden panel can be left alone, since its OnEnable rebuilds it when it is next shown.
    if (panel && panel->sceneObject()->activeInHierarchy()) panel->Rebuild();
  }
};

LoginRewardPaymentNeighbours& Payments() {
  // One instance that lives to the end of the run, so the reference handed to LayerOn does not
  // dangle after InstallLoginRewardSeams returns.
  static LoginRewardPaymentNeighbours layer;
  return layer;
}

}  // namespace

// Grows linearly with the level: a loginRewardMoney of 500 at level 12 gives 6000. ShowMe and
// ClaimRewards both use it, so the amount shown and the amount paid follow one formula.
std::int32_t DialogLoginReward::Cash(const HSystem& sys) { return EventStatics::loginRewardMoney * sys.level(); }

void DialogLoginReward::ShowMe(const ScreenParams& /*params*/) {
  HSystem* sys = HSystem::Existing();
  if (hm::UILabel* t = title.Get()) t->SetText(Upper(HUtil::GetString(kTextTitle)));
  if (hm::UILabel* m = moneyAmount.Get()) m->SetText(sys ? std::to_string(Cash(*sys)) : std::string());
  transform()->SetLocalPosition({});
  SetShown(sceneObject(), true);
  SetShown(Dialog_Reward.Get(), true);
  // The skin panel starts hidden, so OfferMissingSkins switching it on is a real activation that
  // brings its Rebuild.
  if (DialogSkinPack* panel = Dialog_SkinPack.Get()) SetShown(panel->sceneObject(), false);
  // From here OK and HideMe take effect; both return at once while this is false.
  open_ = true;
}

bool DialogLoginReward::ClaimRewards() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return false;
  // Queued from the map and from the event button alike: the second opening pays nothing.
  if (sys->userData.hadGetLoginReward) {
    hm::LogWarning("login reward: already taken; nothing paid");
    return false;
  }
  sys->AddGameMoney(Cash(*sys), -1);
  sys->AddPayMoney(kGold);
  for (const BoostItems boost : {BoostItems::IncreaseDamage50, BoostItems::IncreaseFireSpeed30, BoostItems::DoubleFatalRate}) {
    sys->AddBoostItems(boost, kBoostsEach, false);
  }
  // The flag is set before SaveGame so that one save holds both the payment and the mark. Saved
  // apart, a stop between them could leave a paid reward open to a second claim.
  sys->userData.hadGetLoginReward = true;
  sys->isGameResourceChanged = true;
  sys->SaveGame();
  hm::LogInfo("login reward: paid and saved");
  return true;
}

bool DialogLoginReward::OfferMissingSkins() {
  const HSystem* sys = HSystem::Existing();
  DialogSkinPack* panel = Dialog_SkinPack.Get();
  if (!sys || EventStatics::Form != 1) return false;
  const bool farm = OwnsSkin(*sys, EventStatics::eventFarmGun, EventStatics::eventFarmSkinId);
  const bool pay = OwnsSkin(*sys, EventStatics::eventPayGun, EventStatics::eventPaySkinId);
  // Nothing to offer when both skins are owned; a false answer makes BtnOKClick close the dialog.
  if (farm && pay) return false;
  if (!panel) {
    hm::LogWarning("login reward: no skin panel in the dialog");
    return false;
  }
  // Pack 0 is chosen when the pay skin is owned and the farm skin is missing; pack 1 when the pay
  // skin is missing, with or without the other. It is set before the panel is shown because the
  // panel's Update later passes it to InitAllPacks.
  panel->PackId(pay ? 0 : 1);
  SetShown(panel->sceneObject(), true);
  panel->ShowMe();
  return true;
}

void DialogLoginReward::BtnOKClick() {
  if (!open_) return;
  // The result is ignored on purpose of flow: a reward already taken pays nothing, but the player
  // still moves on to the skins or out of the dialog.
  ClaimRewards();
  SetShown(Dialog_Reward.Get(), false);
  if (!OfferMissingSkins()) HideMe();
}

void DialogLoginReward::HideMe() {
  if (!open_) return;
  // Cleared before the queue is popped, so a Hide that comes back from the calls below finds the
  // dialog closed and does not pop again.
  open_ = false;
  SetShown(sceneObject(), false);
  if (PopupController* queue = PopupController::Instance()) queue->Pop();
}

void DialogLoginReward::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "title", ctx, title);
  hm::ReadRef(props, "moneyAmount", ctx, moneyAmount);
  hm::ReadRef(props, "Dialog_Reward", ctx, Dialog_Reward);
  hm::ReadRef(props, "Dialog_SkinPack", ctx, Dialog_SkinPack);
}

hm::SceneObject* DialogLoginRewardController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  // A template without the dialog component makes Init fail with null.
  if (!screen || !TakeComponent(*screen, dialog, templatePath())) return nullptr;
  dialog->Init();
  return GuiController::Init();
}

void DialogLoginRewardController::Show(const ScreenParams& params) {
  if (DialogLoginReward* d = dialog.Get()) d->ShowMe(params);
  else if (PopupController* queue = PopupController::Instance()) queue->Pop();
  GuiController::Show(params);
}

void DialogLoginRewardController::Hide(const ScreenParams& params) {
  // Harmless after the dialog has closed itself, because HideMe does nothing once open_ is false.
  if (DialogLoginReward* d = dialog.Get()) d->HideMe();
  GuiController::Hide(params);
}

DialogLoginReward* DialogLoginRewardController::Dialog() {
  DialogLoginRewardController* controller = Kept();
  return controller ? controller->dialog.Get() : nullptr;
}

bool DialogLoginRewardController::QueueIfDue() {
  HSystem* sys = HSystem::Existing();
  PopupController* queue = PopupController::Instance();
  if (!sys || !queue || sys->userData.hadGetLoginReward) return false;
  // The event must be running with its download finished before the dialog may be queued.
  if (!sys->lazyEventController().isValidEventTimeAndDownloadDone()) return false;
  using P = PopupController;
  // The reward may be waiting in the list or be the current popup; both are checked, since either
  // would make this a second entry.
  if (queue->HavePopup(P::DISPLAY_TYPE::WORLDMAP, P::POPUP_NAME::EVENTLOGINREWARD)) return false;
  if (queue->CurPopup && queue->CurPopup->PopupName == P::POPUP_NAME::EVENTLOGINREWARD) return false;
  queue->Push(
      [](const P::Params& params) {
        GuiManager* gui = GuiManager::Existing();
        if (!gui) {
          hm::LogError("login reward: no screen manager; the queue moves on");
          // The callback owns this turn of the queue, so without a screen manager it must pop the
          // entry itself.
          if (PopupController* q = PopupController::Instance()) q->Pop();
          return;
        }
        gui->Show(*KeptController<DialogLoginRewardController>(*gui, kControllerName), params);
      },
      P::POPUP_NAME::EVENTLOGINREWARD, P::POPUP_TYPE::CONTROLLER, P::DISPLAY_TYPE::WORLDMAP);
  return true;
}

void RegisterDialogLoginReward() {
  hm::ComponentRegistry::Register<DialogLoginReward>("DialogLoginReward");
  hm::ComponentRegistry::Register<DialogSkinPack>("DialogSkinPack");
  hm::ComponentRegistry::Register<DialogLoginRewardController>(kControllerName);
  hm::Messages<DialogLoginReward>::On("BtnOKClick", &DialogLoginReward::BtnOKClick);
  // Handlers are bound by name, so these strings must match the messages sent. HideDone is also
  // called directly when the closing tween ends.
  hm::Messages<DialogSkinPack>::On("BtnLater", &DialogSkinPack::BtnLater);
  hm::Messages<DialogSkinPack>::On("HideDone", &DialogSkinPack::HideDone);
}

void InstallLoginRewardSeams() { LayerOn<PaymentNeighbours>(Payments()); }

}  // namespace VIrizuzu
