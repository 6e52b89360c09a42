/*
 * Steps through the check from the per-frame Update, with step_ as its state: 0 opens the gate and
 * queues the dialog, 1 waits for it and calls Claim, 2 waits for the popup to leave the queue, 3
 * is the end. Fail puts -1 there, and both end values make Update return at once. The gate flag is
 * static and shared with the event code, so both ends close it again.
 */
#include "game/daily/LoginRewardRoadCheck.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/daily/DialogLoginReward.h"
#include "game/daily/DialogSkinPack.h"
#include "game/events/LazyEventController.h"
#include "game/map/ControlMap2D.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/PopupController.h"

namespace VIrizuzu {

void LoginRewardRoadCheck::Fail(const char* why) {
  hm::LogWarning(std::string("login reward check: failed: ") + why);
  LazyEventController::openGateForTests = false;
  step_ = -1;
}

bool LoginRewardRoadCheck::Claim() {
  HSystem* sys = HSystem::Existing();
  DialogLoginReward* dialog = DialogLoginRewardController::Dialog();
  // Taken before the click, as the test is on the difference: with 500 cash and 200 due the
  // balance must then be 700.
  const std::int32_t cash = sys->userData.gameMoney, gold = sys->userData.payMoney;
  const std::int32_t due = DialogLoginReward::Cash(*sys);
  dialog->BtnOKClick();
  if (sys->userData.gameMoney - cash != due || sys->userData.payMoney - gold != DialogLoginReward::kGold) return false;
  // A resource change still pending counts as not saved.
  if (!sys->userData.hadGetLoginReward || sys->isGameResourceChanged) return false;
  hm::LogInfo("login reward check: " + std::to_string(due) + " cash and " + std::to_string(DialogLoginReward::kGold) +
              " gold paid and saved");
  if (DialogSkinPack* panel = dialog->Dialog_SkinPack.Get(); panel && panel->sceneObject()->activeSelf()) {
    hm::LogInfo("login reward check: the skin offer opened on pack " + std::to_string(panel->PackId()));
    panel->BtnLater();
  }
  return !dialog->IsOpen();
}

void LoginRewardRoadCheck::Update() {
  if (step_ < 0 || step_ > 2) return;
  HSystem* sys = HSystem::Existing();
  ControlMap2D* map = ControlMap2D::ShownLobby();
  if (!sys || !map) return;
  // Frames count only while the lobby is shown, and over all steps together.
  if (++frames_ > kMaxWaitFrames) return Fail("timed out");
  if (step_ == 0) {
    LazyEventController::openGateForTests = true;
    // Cleared so that Claim can tell this click set it.
    sys->userData.hadGetLoginReward = false;
    if (!DialogLoginRewardController::QueueIfDue()) return Fail("not queued");
    hm::LogInfo("login reward check: the gate is open and the dialog queued");
    step_ = 1;
  } else if (step_ == 1) {
    const DialogLoginReward* dialog = DialogLoginRewardController::Dialog();
    if (!dialog || !dialog->IsOpen()) return;
    if (!Claim()) return Fail("the claim");
    step_ = 2;
  } else {
    const PopupController* queue = PopupController::Instance();
    if (queue && queue->CurPopup && queue->CurPopup->PopupName == PopupController::POPUP_NAME::EVENTLOGINREWARD) return;
    if (DialogLoginRewardController::QueueIfDue()) return Fail("queued again after the claim");
    LazyEventController::openGateForTests = false;
    hm::LogInfo("login reward check: passed");
    step_ = 3;
  }
}

}  // namespace VIrizuzu
