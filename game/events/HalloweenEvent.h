#pragma once
// The crate form of the live event: a silver and a golden trunk bought for event tokens. A purchase
// spends, counts, draws, grants and saves in one step; the bar's fill, the shaking trunk and the
// hand-out of the items one by one only show what was already granted.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/events/LazyEventController.h"

namespace hm {
class Animator;
class SceneObject;
class Transform;
class UILabel;
class UISprite;
class Widget;
}  // namespace hm

namespace VIrizuzu {

class HalloweenEvent : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/GuiManager/_UICamera/HalloweenEvent";
  enum class State : std::int32_t { ExChange = 0, Reiceve = 1 };
  static constexpr const char* SILVER_BOX_CLOSED_SPRITE_NAME = "halloween_silver_trunk";
  static constexpr const char* SILVER_BOX_OPENED_SPRITE_NAME = "halloween_silver_trunk_opened";
  static constexpr const char* GOLDEN_BOX_CLOSED_SPRITE_NAME = "halloween_gold_trunk";
  static constexpr const char* GOLDEN_BOX_OPENED_SPRITE_NAME = "halloween_gold_trunk_opened";
  static constexpr std::int32_t FARM_SKIN_REWARD_INDEX = 7, PAY_SKIN_REWARD_INDEX = 8, kSlots = 9;
  // Stand-ins for the trunk clips' events when the template has no animator.
  static constexpr float kShakeSeconds = 0.6f, kOpenSeconds = 0.5f, kGetSeconds = 0.6f, kShowSeconds = 0.4f;

  static inline std::int32_t MAX_TIME_OPEN_SILVER_BOX = 10;
  static inline std::int32_t MAX_TIME_OPEN_GOLDEN_BOX = 10;

  State state = State::ExChange;
  std::vector<LazyEventReward> curRewards;
  std::int32_t curRewardIndex = 0;
  bool isOpeningSilverBox = false, isOpeningGoldenBox = false;
  float curProgress = 0.0f;
  bool willResetSilverBox = false, willResetGoldenBox = false;
  bool willShowOpenBox = false;
  bool isPlayFirework = false;
  std::int32_t fireworkIndex = 0;
  float lastTimePlayFirework = 0.0f;
  float deltaTimePlayFirework = 1.0f;
  bool firstTime = true;
  std::int32_t fireworksPlayed = 0;
  bool claimEnabled = false;

  // ---- widgets ----
  hm::Ref<hm::SceneObject> content, infoPanel, getRewardPanel, tokenGroup, trunkLight, openEffect, btnClaim, exitButton;
  hm::Ref<hm::UILabel> tokenLabel, timeLabel, infoText;
  std::array<hm::Ref<hm::UILabel>, 2> eventNames, priceLabels, trunkNames, trunkDes, barLabels;
  std::array<hm::Ref<hm::UISprite>, 2> priceIcons, bars, panels;
  hm::Ref<hm::UISprite> closedTrunk, openTrunk;
  hm::Ref<hm::Animator> closedAnim, openAnim, itemAnim;
  hm::Ref<hm::Widget> itemRoot;
  std::array<hm::Ref<hm::SceneObject>, kSlots> rewardSlots;
  hm::Ref<hm::Transform> fireworkRoot;

  void Init();
  void AutoScale34();
  void ShowEvent();
  void Hide();
  // False when nothing was bought (busy, no price, too few tokens).
  bool BuySilverBox() { return BuyBox(LazyEventController::LazyEventCrate::CHEAP); }
  bool BuyGoldenBox() { return BuyBox(LazyEventController::LazyEventCrate::EPIC); }
  void BuySilverClick() { BuySilverBox(); }
  void BuyGoldenClick() { BuyGoldenBox(); }
  void ShowInfo();
  void HideInfo();
  void GotoHalloweenQuest();
  void OnBtnClaim();
  void UpdatePumpkin();
  void OnContentEnable();
  bool IsPlayEffect() const {
    return isOpeningSilverBox || isOpeningGoldenBox || willResetSilverBox || willResetGoldenBox;
  }
  static bool CanRandomRewardAppear(std::int32_t type) { return type != 100 && type != 200; }
  // Skins keep their places; the other rewards may swap among themselves.
  static void RandomRewardAppear(std::vector<LazyEventReward>& rewards, hm::Random& random);
  static std::int32_t SlotOf(std::int32_t code);

  // ---- the trunk clips' events (through HalloweenBox) ----
  void ShakeDone();
  void OpenDone();
  void ShowReward();
  void ClaimReward() { ShowClaimBtn(); }

  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  bool BuyBox(LazyEventController::LazyEventCrate crate);
  void GiveHalloweenGift();
  void UpdateOpenBoxProgress();
  void UpdateResetBox();
  void ShowHalloweenBoxReward();
  void DoneHalloweenBoxReward();
  void Claim();
  void ShowClaimBtn();
  void ShowItem(std::int32_t slot);
  void PlayFirework();
  void ShowBars();
  void SetBar(std::size_t trunk, float fill, const std::string& text);
  void Trigger(const hm::Ref<hm::Animator>& anim, const char* name, float fallback, void (HalloweenEvent::*step)());
  void After(float seconds, void (HalloweenEvent::*step)());
  void StartShake();
  void HideItem();
  void SetClaimCollider(bool on);
  std::int32_t Interval(std::size_t trunk) const;

  std::int32_t openedCounter_ = 0;  // the counter of the trunk being opened, after the purchase
  std::size_t openingTrunk_ = 0;
  std::int32_t showing_ = 0;
  bool subscribed_ = false;
  std::uint64_t tokenSubscription_ = 0;
};

// On the animated trunk: passes its clips' events to the screen.
class HalloweenBox : public hm::Component {
 public:
  hm::Ref<HalloweenEvent> halloweenEvent;
  void ShakeDone();
  void OpenDone();
  void ShowReward();
  void ClaimReward();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// On the event content: tells the rank-form screen when the content shows.
class HalloweenEventContent : public hm::Component {
 public:
  void OnEnable() override;
};

}  // namespace VIrizuzu
