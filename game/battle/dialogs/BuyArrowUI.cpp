/*
 * Sells one more crossbow arrow while the game is paused. Show reads the ticket count to choose
 * between the ticket panel and the gold panel, and BtnClick_OK reads it again before spending, so
 * the payment follows the count at the click. A completed sale and a cancel both end in Hide,
 * which undoes the sound and game pause made by Show. CheckCapture shares no state with the shop.
 */
#include "game/battle/dialogs/BuyArrowUI.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleEventServices.h"
#include "game/battle/dialogs/BattleDialogSeam.h"
#include "game/battle/dialogs/DialogBoxes.h"
#include "game/world/SoundManager.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {
// The tickets of the week open on the gun-trial screen; none without the screen.
int32_t CrossbowTickets() { return BattleEventServices::Current().CrossbowTickets(); }
void SetText(const hm::Ref<hm::UILabel>& label, const std::string& text) {
  if (hm::UILabel* l = label.Get()) l->SetText(text);
}
void SetShown(const hm::Ref<hm::SceneObject>& panel, bool on) {
  if (hm::SceneObject* p = panel.Get()) p->SetActive(on);
}
}  // namespace

void BuyArrowUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "go_convertTicket", ctx, go_convertTicket);
  hm::ReadRef(props, "go_buyTicket", ctx, go_buyTicket);
  hm::ReadRef(props, "lbl_title", ctx, lbl_title);
  hm::ReadRef(props, "lbl_content", ctx, lbl_content);
  hm::ReadRef(props, "lbl_ticketInfo", ctx, lbl_ticketInfo);
  hm::ReadRef(props, "lbl_price", ctx, lbl_price);
  hm::ReadRef(props, "lbl_amount", ctx, lbl_amount);
}

void BuyArrowUI::Show() {
  // The inherited isShowing and this class's own showing change together here and in Hide;
  // BtnClick_OK tests the second.
  isShowing = true;
  showing = true;
  ticket = CrossbowTickets();
  const bool haveTicket = ticket > 0;
  SetShown(go_convertTicket, haveTicket);
  SetShown(go_buyTicket, !haveTicket);
  // Tickets held against the one needed: with two tickets the label reads "2/1", with none "0/1".
  SetText(lbl_ticketInfo, std::to_string(ticket) + "/1");
  SetText(lbl_price, std::to_string(PRICE));
  SetText(lbl_amount, std::to_string(AMOUNT));
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->PauseSoundBack();
  if (HSystem* sys = HSystem::instance()) sys->PauseGame();
  sceneObject()->SetActive(true);
  SetText(lbl_title, HUtil::GetString(haveTicket ? "NOTICE" : "BUY AND USE NOW", false));
  SetText(lbl_content, HUtil::GetString(haveTicket ? kTextUseTicket : kTextBuyTickets));
}

void BuyArrowUI::Hide() {
  isShowing = false;
  showing = false;
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->SetEnableSoundBG();
  if (HSystem* sys = HSystem::instance()) sys->ResumeGame();
  sceneObject()->SetActive(false);
}

void BuyArrowUI::BtnClick_OK() {
  HSystem* sys = HSystem::instance();
  // Once Hide has cleared showing, a repeated click spends nothing more.
  if (!sys || !showing) return;
  BattleDialogSeam& seam = BattleDialogSeam::Current();
  // The tickets may have changed since the screen opened; only a ticket actually taken gives an arrow.
  ticket = CrossbowTickets();
  if (ticket > 0) {
    sys->AddMonkeyEventGachaTicketFromIAP(-1, kCrossbowEventForm);
    // The count is read again after the removal: going from 2 to 1 gives the arrow, staying at 2
    // gives none.
    if (CrossbowTickets() < ticket) seam.GiveOneArrow();
    else hm::LogWarning("crossbow: the ticket could not be taken; no arrow given");
    Hide();
    return;
  }
  // Too little gold returns before Hide, so the offer stays open and the game stays paused behind
  // the notice.
  if (sys->payMoney() < PRICE) {
    BattleDialogs::ShowOkBox(BattleDialogs::kTitleNotEnoughGold, BattleDialogs::kTextNotEnoughGold);
    return;
  }
  if (sys->AddPayMoney(-PRICE)) {
    seam.GiveOneArrow();
    // The arrow just given uses up one of the tickets bought: 300 gold pays for 3, so 2 are added
    // to the stock.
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
  // Ids double as ranks, and a tie keeps the earlier moment: after a score of 10, another 10 is
  // refused and a 20 replaces it.
  if (id <= captureScore) return false;
  captureScore = id;
  captureName = name;
  return true;
}

}  // namespace VIrizuzu
