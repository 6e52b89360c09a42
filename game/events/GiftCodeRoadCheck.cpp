/*
 * Plays one gift code through the real box and checks the outcome, one stage per step_: 0 enters
 * the code, 1 waits for the grant and tries the same code again, 2 reports success. Steps 3 and -1
 * are final, and Update then does nothing. Each failure goes through Fail, which logs the reason
 * and closes the boxes.
 */
#include "game/events/GiftCodeRoadCheck.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "game/events/GiftCodeEvent.h"
#include "game/map/ControlMap2D.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"

namespace VIrizuzu {
namespace {

GiftCodeEvent* OpenBox() { return hm::World::Current()->FindObjectOfType<GiftCodeEvent>(true); }

void CloseResult() {
  if (HMessageBox* box = HMessageBox::instance()) box->Hide();
}

}  // namespace

void GiftCodeRoadCheck::Fail(const char* why) {
  hm::LogWarning(std::string("gift code check: failed: ") + why);
  step_ = -1;
  // The bot's road goes on from the map.
  CloseResult();
  if (GiftCodeEvent* box = OpenBox()) box->HideMe();
}

void GiftCodeRoadCheck::Enter(GiftCodeEvent& box) {
  if (hm::UIInput* input = box.inCode.Get()) input->SetValue(kCode);
  box.BtnOKClick();
}

void GiftCodeRoadCheck::Update() {
  if (step_ < 0 || step_ > 2) return;
  HSystem* sys = HSystem::Existing();
  ControlMap2D* map = ControlMap2D::ShownLobby();
  if (!sys || !map) return;
  // Frames count only while the lobby map is shown, and the limit covers all steps together.
  if (++frames_ > kMaxWaitFrames) return Fail("timed out");
  if (step_ == 0) {
    if (sys->CheckUsedGiftCode(kCode)) return Fail("the code was used before this run");
    map->GiftCode();
    GiftCodeEvent* box = OpenBox();
    if (!box || !box->sceneObject()->activeSelf()) return Fail("the gift code box did not open");
    goldBefore_ = sys->payMoney();
    Enter(*box);
    if (!box->pendingCode) return Fail("nothing was sent");
    step_ = 1;
  } else if (step_ == 1) {
    GiftCodeEvent* box = OpenBox();
    // OnReply clears pendingCode, so an empty one means that the reply has been handled.
    if (!box || box->pendingCode) return;
    const std::int32_t paid = sys->payMoney() - goldBefore_;
    // The gold must have grown, the code must be marked used, and a lowered change flag is read as
    // saved.
    if (paid <= 0 || !sys->CheckUsedGiftCode(kCode) || sys->isGameResourceChanged) return Fail("the grant");
    hm::LogInfo("gift code check: " + std::to_string(paid) + " gold paid and saved");
    CloseResult();
    box->HideMe();
    // The box opened again forgets what was typed in it before.
    map->GiftCode();
    // Otherwise BtnOKClick would stop at its repeat warning, before the used-code test this step
    // is after.
    box->lastInputCode.clear();
    // A fresh baseline, so the first grant does not look like a second payment.
    goldBefore_ = sys->payMoney();
    Enter(*box);
    if (box->pendingCode) return Fail("a used code was sent again");
    if (sys->payMoney() != goldBefore_) return Fail("a used code paid again");
    hm::LogInfo("gift code check: the used code is refused");
    CloseResult();
    box->HideMe();
    step_ = 2;
  } else {
    hm::LogInfo("gift code check: passed");
    step_ = 3;
  }
}

}  // namespace VIrizuzu
