#include "game/startup/dev/OfferRoadCheck.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/config/ConfigOffers.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionMap.h"
#include "game/offers/DialogPromoPack.h"
#include "game/offers/DialogSpecialOffer.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/OfferRotation.h"
#include "game/shell/HSystem.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/startup/dev/AutoPlayRoad.h"
#include "game/tutorial/TutorialManager.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu {

void OfferRoadCheck::Start() {
  // The road waits for the check's last steps.
  if (AutoPlayRoad* road = world()->FindObjectOfType<AutoPlayRoad>()) {
    hm::Ref<OfferRoadCheck> self(this);
    road->holdFinish = [self] { return self && self->step_ >= 1 && self->step_ < 5; };
  }
}

void OfferRoadCheck::Fail(const char* why) {
  hm::LogWarning(std::string("offer check: failed: ") + why);
  step_ = -1;
}

void OfferRoadCheck::Update() {
  if (step_ < 0 || step_ > 4) return;
  HSystem* sys = HSystem::Existing();
  ControlMap2D* map = ControlMap2D::Existing();
  if (!sys || !map || !map->offerRotation() || sys->gameCurState() != GameState::GAME_STATE_MAP) return;
  // The region map's queue waits while the first story leads the player after its battle.
  if (step_ == 1 && TutorialManager::IsTutorialPlay(TutorialManager::FIRSTSTORY, TutorialManager::NONE)) return;
  if (++frames_ > kMaxWaitFrames) return Fail(step_ == 1 ? "the region map never opened the dialog" : "timed out");
  if (step_ == 0) {
    if (!map->FirstDisplayDone()) return;
    if (sys->userData.curPromo() != 0 || !sys->userData.isShowingPromoPack) return Fail("no starter offer 0");
    hm::LogInfo("offer check: starter offer 0 current");
    map->EnterRegion();
    if (!map->offerRotation()->TryOpenPromoPackDialog(RecommendPackMng::STARTER, 0, -1, hm::Time::time())) {
      return Fail("the starter dialog was not queued");
    }
    step_ = 1;
  } else if (step_ == 1) {
    // Back from the battle the first login calendar comes before the region's queue: claimed as a
    // player would, the queue moves on to the offer.
    if (AutoPlay::ClaimCalendar()) return;
    if (!DialogPromoPack::isOpen) return;
    DialogPromoPack* dialog = DialogPromoPack::instance();
    // The card comes a moment after the dialog, and the road's back key would close the dialog first:
    // it is built now.
    if (dialog && dialog->delayInitPackCounter > 0) {
      dialog->delayInitPackCounter = 0;
      dialog->InitPack();
    }
    PromoPackObject* card = dialog ? dialog->Card() : nullptr;
    if (!card || !card->cofPack_temp) return;
    const RecommendPackRecord* pack = card->cofPack_temp.get();
    hm::LogInfo("offer check: the dialog shows pack " + std::to_string(pack->index) + " (product " +
                std::to_string(pack->purchaseId) + ")");
    if (keepOpen) {
      step_ = 5;
      hm::LogInfo("offer check: passed (kept open)");
      return;
    }
    card->BtnBuyPack();
    // Each step has its own wait: the calendar may have taken most of this one's.
    frames_ = 0;
    step_ = 2;
  } else if (step_ == 2) {
    // Then the form-2 offer the same way: every pack of it carded, the first bought.
    if (DialogPromoPack::isOpen) DialogPromoPack::instance()->BtnLater();
    frames_ = 0;
    if (!map->offerRotation()->TryOpenPromoPackDialog(RecommendPackMng::SPECIALOFFERSFORM2, 0, -1, hm::Time::time())) {
      return Fail("the form-2 dialog was not queued");
    }
    step_ = 3;
  } else if (step_ == 3) {
    // The purchase's own notice sits in front of the queue until it is closed, as a player does.
    if (HMessageBox* box = HMessageBox::instance(); box && box->isMessageBoxShowing) {
      hm::LogInfo("offer check: a message box closed");
      box->Hide();
      return;
    }
    GuiManager* gui = GuiManager::instance();
    DialogSpecialOfferForm2* dialog = gui ? DialogSpecialOfferForm2Controller::Of(*gui)->dialog.Get() : nullptr;
    if (!dialog || !dialog->isOpen) return;
    // The road's back key would close the dialog before its delayed cards: they are built now.
    if (dialog->delayInitPackCounter > 0) {
      dialog->delayInitPackCounter = 0;
      dialog->InitAllPacks(SpecialOfferDialog::CurrentId(dialog->Family()));
    }
    const auto cards = dialog->Cards();
    if (cards.empty() || !cards.front()->cofPack_temp) return Fail("the form-2 dialog shows no pack");
    hm::LogInfo("offer check: the form-2 dialog shows " + std::to_string(cards.size()) + " pack(s), the first product " +
                std::to_string(cards.front()->cofPack_temp->purchaseId));
    cards.front()->BtnBuyPack();
    dialog->BtnLater();
    step_ = 4;
  } else {
    hm::LogInfo("offer check: passed");
    step_ = 5;
  }
}

}  // namespace VIrizuzu
