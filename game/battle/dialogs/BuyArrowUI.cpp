#include "game/battle/dialogs/BuyArrowUI.h"

#include "engine/core/Log.h"
#include "game/battle/dialogs/BattleDialogSeam.h"
#include "game/battle/dialogs/DialogBoxes.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

void BuyArrowUI::Show() {
  isShowing = true;
  showing = true;
  ticket = BattleDialogSeam::Current().CrossbowTickets();
  if (HSystem* sys = HSystem::instance()) sys->PauseGame();
  sceneObject()->SetActive(true);
}

void BuyArrowUI::Hide() {
  isShowing = false;
  showing = false;
  if (HSystem* sys = HSystem::instance()) sys->ResumeGame();
  sceneObject()->SetActive(false);
}

void BuyArrowUI::BtnClick_OK() {
  HSystem* sys = HSystem::instance();
  if (!sys || !showing) return;
  BattleDialogSeam& seam = BattleDialogSeam::Current();
  // The tickets may have changed since the screen opened; only a ticket actually taken gives an arrow.
  ticket = seam.CrossbowTickets();
  if (ticket > 0) {
    sys->AddMonkeyEventGachaTicketFromIAP(-1, kCrossbowEventForm);
    if (seam.CrossbowTickets() < ticket) seam.GiveOneArrow();
    else hm::LogWarning("crossbow: the ticket could not be taken; no arrow given");
    Hide();
    return;
  }
  if (sys->payMoney() < PRICE) {
    BattleDialogs::ShowOkBox(BattleDialogs::kTitleNotEnoughGold, BattleDialogs::kTextNotEnoughGold);
    return;
  }
  if (sys->AddPayMoney(-PRICE)) {
    seam.GiveOneArrow();
    sys->AddMonkeyEventGachaTicketFromIAP(AMOUNT - 1, kCrossbowEventForm);
    sys->SaveGame();
  }
  Hide();
}

void BuyArrowUI::BtnClick_Cancel() {
  BattleDialogSeam::Current().HideTrialTargets();
  Hide();
}

bool CaptureTrigger::CheckCapture(int32_t id, const std::string& name) {
  if (id <= captureScore) return false;
  captureScore = id;
  captureName = name;
  return true;
}

}  // namespace VIrizuzu
