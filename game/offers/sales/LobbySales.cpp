/*
 * Runs the world map's sales: it picks what to offer, queues the boost, gun and form-2 popups, and
 * drives the free-cash button. Popups go to PopupController as closures that run later, so each
 * closure looks its screens up again and, when a screen can't open, pops itself to let the queue
 * move on. The sale-off panel is opened outside that queue, by a routine that waits for a quiet
 * lobby or by a tap. Update drives the free-cash wait and the event countdown each frame. Buttons
 * reach the public methods by the names bound in Register.
 */
#include "game/offers/sales/LobbySales.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsManager.h"
#include "game/bank/GuiPayment.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/ControlMap2D.h"
#include "game/config/ConfigOffers.h"
#include "game/offers/DialogPromoPack.h"
#include "game/offers/DialogSpecialOffer.h"
#include "game/offers/RecommendPackMng.h"
#include "game/offers/sales/SaleScreens.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ShellServices.h"
#include "game/store/PaymentController.h"
#include "game/shop/ControlWeaponStats.h"

namespace VIrizuzu {
namespace {

using POPUP = PopupController::POPUP_NAME;
using KIND = PopupController::POPUP_TYPE;
using DISPLAY = PopupController::DISPLAY_TYPE;

// A gun sells when the player lacks it, it stands at or after P90 in the order, and it is not one
// of the two excluded guns. With the order A, P90, B, gun A is refused while P90 and B pass. If
// P90 or the gun is missing from the order, the answer is no.
bool Sellable(const HSystem& sys, const std::vector<std::int32_t>& order, std::int32_t gun) {
  const auto p90 = std::find(order.begin(), order.end(), GunInfos::P90);
  const auto at = std::find(order.begin(), order.end(), gun);
  const bool fromP90 = p90 != order.end() && at != order.end() && at >= p90;
  return !sys.CheckHaveGun(gun) && fromP90 && gun != GunInfos::Sniper_AWM && gun != GunInfos::Crossbow_001;
}

}  // namespace

// Looked up through the map on each call instead of being kept, so the result is null when no map
// exists and callers must check it.
LobbySales* LobbySales::Existing() {
  ControlMap2D* map = ControlMap2D::Existing();
  return map ? map->sceneObject()->GetComponent<LobbySales>() : nullptr;
}

void LobbySales::OnLobbyShown() {
  // The event button starts hidden on each lobby show; ShowButtonSaleoffEvent has to run
  // afterwards to bring it back.
  HideButtonSaleoffEvent();
  CheckSaleOffBoost();
  UpdateBgBtnFreeGold();
}

// ---- boost and gun sales ----

void LobbySales::CheckSaleOffBoost() {
  HSystem* sys = HSystem::Existing();
  PopupController* queue = PopupController::Instance();
  if (!sys || !queue) return;
  // Only NeverReload with zero trial plays left gets past the test; each such entry pushes one
  // popup. The list is read here, not cleared.
  for (const BoostItems boost : sys->boostUsedInBattle) {
    if (boost != BoostItems::NeverReload || sys->GetTimeOfTrialBoost(BoostItems::NeverReload) != 0) continue;
    queue->Push(
        [](const PopupController::Params& p) {
          GuiManager* gui = GuiManager::instance();
          if (!gui) {
            // Without a GuiManager the popup gives up its turn, or the queue would wait on a
            // screen that never opened.
            if (PopupController* q = PopupController::Instance()) q->Pop();
            return;
          }
          BoostSaleUIController* controller = BoostSaleUIController::Of(*gui);
          gui->Show(*controller, p);
          controller->CorrectPosition();
        },
        POPUP::SALEOFFBOOST, KIND::CONTROLLER, DISPLAY::WORLDMAP, {BoostItems::NeverReload});
  }
}

void LobbySales::QueueGunSale(HSystem& sys, std::int32_t gun) {
  PopupController* queue = PopupController::Instance();
  if (!queue) return;
  auto& u = sys.userData;
  // The first-time flag is cleared as the sale is queued, not when it is shown, and only for a
  // newUserVersion above 5.
  if (u.FirstTimeShowUnlockGunTrial && u.newUserVersion > 5) u.FirstTimeShowUnlockGunTrial = false;
  queue->Push(
      [](const PopupController::Params& p) {
        GuiManager* gui = GuiManager::instance();
        if (gui) gui->Show(*SaleUIController::Of(*gui), p);
        else if (PopupController* q = PopupController::Instance()) q->Pop();
        // The gun trainer makes no mission for a sale gun.
      },
      POPUP::SALEOFFGUN, KIND::CONTROLLER, DISPLAY::WORLDMAP, {gun, true});
}

// At most one gun is queued per call: both loops return at the first gun that Sellable accepts.
void LobbySales::ShowSaleGun(std::int32_t gunindex) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const auto& order = GunInfos::mapGunIds();
  // Walked, not recursed: the order is the weapon table's length.
  for (auto i = static_cast<std::size_t>(std::max(gunindex, 0)); i < order.size(); ++i) {
    // A negative gunindex starts at 0; cast straight to size_t it would become a huge index and
    // skip the whole walk.
    if (Sellable(*sys, order, order[i])) return QueueGunSale(*sys, order[i]);
  }
  const auto weapons = ConfigManager::instance().configItem();
  if (!weapons) return;
  // Sellable still asks for a place at or after P90, so this pass can only find guns that stand
  // before gunindex. With P90 at 4 and gunindex 9, those are places 4 to 8.
  for (const auto& row : weapons->GetAllConfig()) {
    if (row && Sellable(*sys, order, row->idItem)) return QueueGunSale(*sys, row->idItem);
  }
}

// ---- sale-off event ----

void LobbySales::ShowButtonSaleoffEvent() {
  if (hm::SceneObject* b = saleofPackButton.Get()) {
    // HideButtonSaleoffEvent sets both the scale and the active flag, so both must be restored; an
    // active button at scale 0 would stay invisible.
    b->transform()->SetLocalScale({1, 1, 1});
    b->SetActive(true);
  }
  // Each call starts its own wait; a routine that wakes to find the panel's isShowed set ends
  // without opening it.
  StartRoutine(TryToOpenDialogEventSaleOff(delayToTryOpenEventPackSaleoff));
}

void LobbySales::HideButtonSaleoffEvent() {
  if (hm::SceneObject* b = saleofPackButton.Get()) {
    b->transform()->SetLocalScale({0, 0, 0});
    b->SetActive(false);
  }
}

// Every condition must hold: clicks allowed, the game on the map with no sub-state, no popup
// loading or event popup open, no promo pack open and no soft pause. The map pointer is tested
// before its flags are read.
bool LobbySales::PopupsQuiet(const HSystem& sys) const {
  const ControlMap2D* map = ControlMap2D::Existing();
  return ControlMap2D::ClickAllowed() && sys.gameCurState() == GameState::GAME_STATE_MAP &&
         sys.subMapState() == SubMapState::MAP_STATE_NONE && map && !map->waitForPopupLoadData &&
         !map->isOpenningEventPopup && !DialogPromoPack::isOpen && !sys.isSoftPauseGame;
}

// With the default 5 second delay and popups in the way until 6.5 seconds, the checks at 5 and 6
// fail and the one at 7 opens the panel.
hm::Routine LobbySales::TryToOpenDialogEventSaleOff(float wait) {
  co_await hm::WaitSeconds(wait);
  // Every second until the panel has been shown once (or the lobby goes).
  for (;;) {
    SaleoffEventController* panel = SaleoffEventController::instance();
    if (!panel || panel->isShowed) co_return;
    const HSystem* sys = HSystem::Existing();
    if (sys && PopupsQuiet(*sys)) {
      panel->Show();
      co_return;
    }
    co_await hm::WaitSeconds(1.0f);
  }
}

// The tap ignores isShowed, so the panel can be reopened after the routine has shown it once.
// Unlike the routine, it refuses during the tutorial.
void LobbySales::OpenSaleoffEvent() {
  const HSystem* sys = HSystem::Existing();
  if (!ControlMap2D::ClickAllowed() || !sys || sys->gameCurState() != GameState::GAME_STATE_MAP) return;
  if (ShellServices::Current().IsTutorialPlay()) return;
  if (SaleoffEventController* panel = SaleoffEventController::instance()) panel->Show();
}

// ---- special offer, form 2 ----

void LobbySales::CheckValidSpecialOfferForm2() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const OfferTables t = sys->recommendPackManager().Tables(RecommendPackMng::SPECIALOFFERSFORM2);
  // The raw table pointers come from t, which lives as long as this lambda does.
  const auto owned = [&](std::int32_t offer) {
    return sys->IsOfferSkinExistFromUserStock(offer, t.promos.get(), t.packs.get(), t.items.get());
  };
  std::int32_t& id = PaymentController::specialOfferForm2CurrentId;
  // Offer 2 is the fallback and its ownership is not tested. Owning 0 but not 1 gives 1; owning
  // both gives 2, even if 2 is owned as well.
  id = !owned(0) ? 0 : owned(1) ? 2 : 1;
}

bool LobbySales::OfferForm2() {
  HSystem* sys = HSystem::Existing();
  // form2Offered is set only once an offer is about to be queued, so a false return for the
  // tutorial or for missing tables lets a later call try again.
  if (!sys || form2Offered || ShellServices::Current().IsTutorialPlay()) return false;
  CheckValidSpecialOfferForm2();
  const OfferTables t = sys->recommendPackManager().Tables(RecommendPackMng::SPECIALOFFERSFORM2);
  const std::int32_t id = PaymentController::specialOfferForm2CurrentId;
  // The id must have a promo row and at least one pack; otherwise there would be nothing to put in
  // the dialog.
  if (!t.promos || !t.promos->GetConfigById(id) || !t.packs || t.packs->GetListConfigByType(id).empty()) return false;
  form2Offered = true;
  TryToOpenSpecialOfferForm2Dialog(0);
  return true;
}

void LobbySales::TryToOpenSpecialOfferForm2Dialog(float /*waitTime*/) {
  PopupController* queue = PopupController::Instance();
  if (!queue) return;
  // The closure may run long after this call, so it holds a Ref and checks it instead of capturing
  // this.
  hm::Ref<LobbySales> self(this);
  queue->Push(
      [self](const PopupController::Params&) {
        LobbySales* lobby = self.Get();
        if (!lobby) return;
        lobby->isRunningPopupSpecialOfferForm2 = true;
        // A cancel asked for while the popup was waiting takes effect here, when its turn comes:
        // it pops without opening the dialog.
        if (lobby->isReqCancelSpecialOfferForm2BacgroundRunning) {
          if (PopupController* q = PopupController::Instance()) q->Pop();
          return;
        }
        lobby->isOpenningSpecialOffers = true;
        lobby->isRunningPopupSpecialOfferForm2 = false;
        if (!OpenSpecialOfferDialog(RecommendPackMng::SPECIALOFFERSFORM2, -1)) {
          // The flag went up before the dialog was opened, so a failed open has to take it down
          // again.
          lobby->isOpenningSpecialOffers = false;
          if (PopupController* q = PopupController::Instance()) q->Pop();
        }
      },
      POPUP::SPECIALOFFER, KIND::CONTROLLER, DISPLAY::WORLDMAP);
}

// ---- free cash ----

void LobbySales::FreeCashOpen() {
  AdManager* ads = AdManager::Instance();
  // Without a video the ad side only makes a toast, which a desktop does not show: the tap
  // gets the lobby's own no-video notice instead of nothing.
  if (!ads || !ads->IsRewardedAdAvailable()) return ShowNoVideo();
  ads->ShowRewardedAd([](bool shown) {
    // A video that was not shown earns nothing; the payment rules run only from this callback,
    // under the FREEGOLD kind.
    if (!shown) return;
    if (AdsManager* rules = AdsManager::Instance()) rules->OnVideoFinished(MEDIATION_STATE::FREEGOLD);
  });
}

void LobbySales::SetFreeCashEffectShown(bool shown) {
  if (hm::SceneObject* glow = freeCashEffect.Get()) glow->SetActive(shown);
}

void LobbySales::FreeCashOpenLoading(bool isShow) {
  hm::SceneObject* mark = freeCashBtnLoading.Get();
  // Without the mark the flag below stays as it was, so no wait begins and FreeCashSection gives
  // no notice for it.
  if (!mark) return;
  const float s = isShow ? 1.0f : 0.0f;
  mark->transform()->SetLocalScale({s, s, s});
  isShowLoadingFreeCash = isShow;
  // The time is zeroed on both show and hide, because FreeCashSection adds to it even while no
  // mark is up.
  timeShowLoadingFreeCash = 0;
}

void LobbySales::FreeCashSection(float deltaTime) {
  timeShowLoadingFreeCash += deltaTime;
  // Ten seconds with the mark up count as no video. In half-second frames the twentieth one gives
  // the notice, and taking the mark down keeps it from repeating.
  if (timeShowLoadingFreeCash < kFreeCashWaitSeconds || !isShowLoadingFreeCash) return;
  ShowNoVideo();
  FreeCashOpenLoading(false);
}

void LobbySales::ShowNoVideo() const {
  // Provider -1, the starting value, gives text 5244, provider 0 gives 5179 and any other gives
  // 5243.
  const std::int32_t text = typeOfFreeGoldProvider == -1 ? kTextNoVideo
                            : typeOfFreeGoldProvider == 0 ? kTextNoVideoProvider0
                                                          : kTextNoVideoOther;
  HMessageBox* box = HMessageBox::instance();
  if (!box) return hm::LogWarning("free cash: no video, and no message box to say so");
  box->Show(HMessageType::OKBtnOnly, HUtil::GetString(kTextFreeCashTitle), HUtil::GetString(text),
            [] {
              if (HMessageBox* b = HMessageBox::instance()) b->Hide();
            },
            {});
}

void LobbySales::UpdateBgBtnFreeGold() {
  const hm::UILabel* label = lbFreeGold.Get();
  if (!label) return;
  // The centre moves by half of any width beyond 140, which holds the left edge at -30. A label 75
  // wide gives w 140 and x 40; one 120 wide gives w 185 and x 62.5.
  const std::int32_t w = static_cast<std::int32_t>(std::floor(label->printedSize().x)) + 65;
  const float x = static_cast<float>(w - 140) * 0.5f + 40;
  if (hm::UIBoxCollider* box = bcFreeGold.Get()) {
    box->size.x = static_cast<float>(w);
    box->center.x = x;
  }
  if (hm::UISprite* bg = bgFreeGold.Get()) bg->SetDimensions(w, bg->height());
  if (hm::SceneObject* loading = goFreeGoldLoading.Get()) {
    // Only x changes; y and z stay as the template placed them.
    hm::Vector3 p = loading->transform()->localPosition();
    p.x = x;
    loading->transform()->SetLocalPosition(p);
  }
  if (hm::UISprite* bg = bgFreeGoldLoading.Get()) bg->SetDimensions(w, bg->height());
}

// ---- bank shortcuts ----

void LobbySales::PaymentGoldOpen() {
  if (!ControlMap2D::ClickAllowed()) return;
  if (GuiPayment* bank = GuiPayment::instance()) bank->ShowPayment(BankShopTab::PayMoney);
}

void LobbySales::PaymentCashOpen() {
  if (!ControlMap2D::ClickAllowed()) return;
  if (GuiPayment* bank = GuiPayment::instance()) bank->ShowPayment(BankShopTab::GameMoney);
}

void LobbySales::Update() {
  // Runs before the early return, since the free-cash wait has to count even when no sale-off
  // event is on the map.
  FreeCashSection(hm::Time::deltaTime());
  if (!isEventSaleOffAlreadyOnMap) return;
  const std::int64_t left = SaleoffEventController::m_dEndEventTime - hm::Clock::LocalTicks();
  // The last frame can land past the end time, so a negative remainder is shown as zero.
  if (hm::UILabel* l = saleoffPackTime.Get()) l->SetText(HUtil::TimeToString(std::max<std::int64_t>(left, 0)));
  if (left <= 0) {
    HideButtonSaleoffEvent();
    // Clearing the flag makes the expiry run once; later frames return above.
    isEventSaleOffAlreadyOnMap = false;
  }
}

void LobbySales::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  // The keys below must match the template's field names exactly.
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "saleofPackButton", ctx, saleofPackButton);
  hm::ReadRef(props, "saleoffPackTime", ctx, saleoffPackTime);
  hm::ReadRef(props, "freeCashBtnLoading", ctx, freeCashBtnLoading);
  hm::ReadRef(props, "goFreeGoldLoading", ctx, goFreeGoldLoading);
  hm::ReadRef(props, "freeCashEffect", ctx, freeCashEffect);
  hm::ReadRef(props, "bcFreeGold", ctx, bcFreeGold);
  hm::ReadRef(props, "bgFreeGold", ctx, bgFreeGold);
  hm::ReadRef(props, "bgFreeGoldLoading", ctx, bgFreeGoldLoading);
  hm::ReadRef(props, "lbFreeGold", ctx, lbFreeGold);
}

void LobbySales::Register() {
  // Templates find the component and its button handlers by these strings, so renaming a method
  // must leave its string alone.
  hm::ComponentRegistry::Register<LobbySales>("LobbySales");
  hm::Messages<LobbySales>::On("FreeCashOpen", &LobbySales::FreeCashOpen);
  hm::Messages<LobbySales>::On("PaymentGoldOpen", &LobbySales::PaymentGoldOpen);
  hm::Messages<LobbySales>::On("PaymentCashOpen", &LobbySales::PaymentCashOpen);
  hm::Messages<LobbySales>::On("OpenSaleoffEvent", &LobbySales::OpenSaleoffEvent);
}

}  // namespace VIrizuzu
