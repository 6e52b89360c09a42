#pragma once
// The live event's gacha box: the closed box shakes and bursts open, and each reward rises from it
// to be claimed one by one with fireworks; the last claim closes the screen and runs the caller's
// callback once. It credits nothing itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class Transform;
class UIAtlas;
class UILabel;
class UISprite;
class Widget;
}  // namespace hm

namespace VIrizuzu {

// One reward of a live event: a reward code (cash 0, gold 1, experience 20, gun piece 400, ...) and
// its amount.
struct EventReward {
  int32_t type = 0;
  int32_t number = 0;
};

class OpenBoxScreen : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/LootBoxShop/OpenBoxScreen";
  static constexpr int32_t kGunPiece = 400;
  // The box and reward clips' lengths: their ends stand for the clips' animation events.
  static constexpr float kShakeSeconds = 0.6f;
  static constexpr float kOpenSeconds = 0.5f;
  static constexpr float kRiseSeconds = 0.6f;
  static constexpr float kClaimShowSeconds = 0.4f;

  hm::Ref<hm::SceneObject> goContent, btnClaim, BoxLightEffect, OpenEffect, boxClosedObj, boxOpenedObj;
  hm::Ref<hm::Widget> ItemRoot;
  hm::Ref<hm::UISprite> boxClosed, boxOpened, rewardIcon, rewardSubIcon;
  hm::Ref<hm::UILabel> rewardNumber;
  hm::Ref<hm::Transform> fireworkEffectRoot;
  std::vector<EventReward> curRewards;
  int32_t curRewardIndex = 0;
  std::function<void()> OpenDoneCallback;
  bool isPlayFirework = false;
  float deltaTimePlayFirework = 1.0f;
  float lastTimePlayFirework = 0.0f;
  int32_t fireworkIndex = 0;
  bool claimEnabled = false;
  int32_t fireworksPlayed = 0;
  // The reward code's icon (LazyEventController.GetSpriteNameByRewardId); the live event is not
  // built, so by default none.
  std::function<std::string(int32_t)> spriteNameByRewardId;

  static OpenBoxScreen* Get();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Update() override;

  void StartOpenBox(std::vector<EventReward> rewards, std::shared_ptr<const hm::UIAtlas> atlas,
                    const std::string& boxclose, const std::string& boxopen, std::function<void()> callback);
  void OnBtnClaim();
  // The clip events.
  void ShakeDone();
  void OpenDone();
  void Claim();
  void ShowReward();
  void ShowClaimBtn();

 private:
  void PlayFirework();
  void Close();
  // Each showing gets its own number, so calls scheduled for an earlier one are dropped.
  void After(float seconds, void (OpenBoxScreen::*step)());
  int32_t showing_ = 0;
};

}  // namespace VIrizuzu
