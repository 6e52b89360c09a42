#pragma once
// The lobby's rotation of timed starter offers: at most one current offer, counted down from its
// open time, the choice of the next one (a chain of rows, or rules over the strongest gun and the
// level), the 30 s wait before a switch, and the offer dialog queued for the region map.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "game/offers/RecommendPackMng.h"

namespace VIrizuzu {

class ConfigPromoRule;
struct ConfigPromoRuleRecord;

// One offer dialog asked for: what the popup queue opens on the region map.
struct QueuedOffer {
  std::int32_t popupName = 40;  // PopupController::POPUP_NAME
  std::int32_t packType = 0;
  std::int32_t packid = 0;
  std::int32_t forcePackIndex = -1;
};

class OfferRotation {
 public:
  static constexpr float kSwitchDelay = 30.0f;
  static constexpr float kRequeueGuard = 30.0f;

  explicit OfferRotation(HSystem& sys) : sys_(sys) {}

  // Where a dialog request goes; by default the popup queue (null: every request is logged).
  std::function<void(const QueuedOffer&)> queueDialog;
  // A promotion pop-up already waits for the region map.
  std::function<bool()> promotionWaiting;
  // No starter offer follows the last one.
  std::function<void()> rotationEnded;
  // The weekend deal waits while this answers true (a story tutorial leads the player).
  std::function<bool()> weekendDealHeld;

  // The current offer's row, or none.
  std::shared_ptr<RecommendRecord> promosCof;
  float newPromoDelayTime_Counter = 0.0f;
  std::int32_t nextPromo_Temp = -1;
  std::int32_t lastpromo = -1;
  float lasttimepromoopen = 0.0f;
  // The countdown text of the (hidden) offer button.
  std::string recommendPackTime;

  void LoadPromoPackageBinary();
  void ReloadPromoPackageBinary();
  // The lobby is shown: the rotation starts on the first showing.
  void Start();
  // One lobby frame: the life-time countdown, then the delayed switch. `gameTime` is the scaled
  // game time in seconds, `dt` the frame's scaled step.
  void Update(float dt, float gameTime);
  // Only counts the switch's wait down (frames away from the lobby).
  void CountDown(float dt) { CheckNewPromoDelay(true, dt, 0.0f); }
  void CheckNewPromoDelay(bool countdownOnly, float dt, float gameTime);
  void FindNextPromo(bool needToShowOnWM, std::int64_t delay, float gameTime);
  void ActiveTriggerPromo(float gameTime);
  std::int32_t CheckNextPromo();
  // Queues the offer dialog unless a guard holds it back; false when nothing was queued.
  bool TryOpenPromoPackDialog(std::int32_t packType, std::int32_t packid, std::int32_t forcePackIndex,
                              float gameTime);
  // After a trial with the starter offer's trial gun: the starter dialog on its first pack, unless
  // the trial skin is the player's already.
  void CheckStarterOfferAfterTrial(float gameTime);
  // No offer is live now.
  bool HasRecommendPack() const;
  // On a Saturday or Sunday by the player's clock, the weekend deal's dialog once that weekend,
  // while it has a pack left; part of `Update`.
  void CheckWeekendDeal(float gameTime) { CheckWeekendDeal(gameTime, hm::Clock::LocalTicks()); }

  // The popup name a family's dialog is queued under.
  static std::int32_t PopupNameFor(std::int32_t packType, std::int32_t packid);

 private:
  std::int32_t CheckNextChain();
  std::int32_t CheckNextByRules();
  bool RuleApplies(const ConfigPromoRuleRecord& row, std::int32_t strongest, std::int32_t level) const;
  std::int32_t GunPosition(const std::string& name) const;
  bool HasPacks(std::int32_t promo) const;
  std::shared_ptr<RecommendRecord> Row(std::int32_t id) const;
  void OpenCurrent(std::int64_t now);
  void Save();
  const std::string& CountdownText(std::int64_t remaining);

  std::int32_t LiveWeekendDeal() const;
  void CheckWeekendDeal(float gameTime, std::int64_t now);

  HSystem& sys_;
  // A day with nothing left to offer is not walked again every frame.
  std::int64_t noWeekendDealDay_ = -1;
  std::int64_t countdownSeconds_ = -1;
  std::string countdownText_;
};

}  // namespace VIrizuzu
