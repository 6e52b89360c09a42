#pragma once
// The world map's sales and free currency: the boost sale after a spent no-reload trial, the gun
// sale, the sale-off event button and its countdown, the form-2 special offer's flags, the
// free-cash video button with its waiting mark, and the currency bar's bank shortcuts. It sits on
// the world map's root beside ControlMap2D, which calls it when the lobby shows itself.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace hm {
class SceneObject;
class UIBoxCollider;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class HSystem;

class LobbySales final : public hm::Component {
 public:
  static constexpr float kFreeCashWaitSeconds = 10.0f;
  static constexpr std::int32_t kTextFreeCashTitle = 5178, kTextNoVideo = 5244, kTextNoVideoProvider0 = 5179,
                                kTextNoVideoOther = 5243;

  // --- sale-off event ---
  hm::Ref<hm::SceneObject> saleofPackButton;
  hm::Ref<hm::UILabel> saleoffPackTime;
  bool isEventSaleOffAlreadyOnMap = false;
  float delayToTryOpenEventPackSaleoff = 5.0f;
  // --- special offers ---
  bool isOpenningSpecialOffers = false, isRunningPopupSpecialOffer = false;
  bool isReqCancelSpecialOfferBacgroundRunning = false;
  bool isRunningPopupSpecialOfferForm2 = false, isReqCancelSpecialOfferForm2BacgroundRunning = false;
  // The form-2 offer has been queued this run.
  bool form2Offered = false;
  // --- free cash ---
  hm::Ref<hm::SceneObject> freeCashBtnLoading, goFreeGoldLoading, freeCashEffect;
  bool isShowLoadingFreeCash = false;
  float timeShowLoadingFreeCash = 0;
  std::int32_t typeOfFreeGoldProvider = -1;
  hm::Ref<hm::UIBoxCollider> bcFreeGold;
  hm::Ref<hm::UISprite> bgFreeGold, bgFreeGoldLoading;
  hm::Ref<hm::UILabel> lbFreeGold;

  static LobbySales* Existing();

  // While the lobby shows itself.
  void OnLobbyShown();
  // A NeverReload boost used without trial plays left queues its sale, once per use.
  void CheckSaleOffBoost();
  // The first gun from `gunindex` in the gun order the player lacks (P90's place on, not the
  // sniper or the crossbow) goes on sale; past the order, the weapon table's first such gun.
  void ShowSaleGun(std::int32_t gunindex);
  void ShowButtonSaleoffEvent();
  void HideButtonSaleoffEvent();
  void OpenSaleoffEvent();
  hm::Routine TryToOpenDialogEventSaleOff(float wait);
  // Which of the first form-2 offers to present: 0 unless the player owns all its first pack
  // gives, else 1, else 2.
  void CheckValidSpecialOfferForm2();
  // Once a run, past the first story: the form-2 offer queued when it has packs.
  bool OfferForm2();
  void TryToOpenSpecialOfferForm2Dialog(float waitTime);
  void CancelPopupSpecialOfferForm2Running() { isReqCancelSpecialOfferForm2BacgroundRunning = true; }
  bool IsRunningPopupSpecialOfferForm2() const { return isRunningPopupSpecialOfferForm2; }
  void CancelPopupSpecialOfferRunning() { isReqCancelSpecialOfferBacgroundRunning = true; }
  bool IsRunningPopupSpecialOffer() const { return isRunningPopupSpecialOffer; }
  void FreeCashOpen();
  // The options screen hides the button's glow while it covers the lobby.
  void SetFreeCashEffectShown(bool shown);
  void FreeCashOpenLoading(bool isShow);
  void FreeCashSection(float deltaTime);
  // The OK-only notice that no video is ready (its text by the provider).
  void ShowNoVideo() const;
  // The free-gold button's width follows its label: width + 65, its touch box centred to match.
  void UpdateBgBtnFreeGold();
  void PaymentGoldOpen();
  void PaymentCashOpen();

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void QueueGunSale(HSystem& sys, std::int32_t gun);
  bool PopupsQuiet(const HSystem& sys) const;
};

}  // namespace VIrizuzu
