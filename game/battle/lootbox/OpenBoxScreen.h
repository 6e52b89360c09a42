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
#include "game/battle/lootbox/EventReward.h"

namespace hm {
class Animator;
class SceneObject;
class Transform;
class UIAtlas;
class UILabel;
class UISprite;
class Widget;
}  // namespace hm

namespace VIrizuzu {

// Restarts the next firework under `root` at a random place over the box; `index` wraps round.
void LaunchFirework(hm::Transform* root, int32_t& index);

class OpenBoxScreen : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/LootBoxShop/OpenBoxScreen";
  static constexpr int32_t kGunPiece = 400;
  // Stand-ins for the box and reward clips' events when an animator is missing from the template.
  static constexpr float kShakeSeconds = 0.6f;
  static constexpr float kOpenSeconds = 0.5f;
  static constexpr float kRiseSeconds = 0.6f;
  static constexpr float kClaimShowSeconds = 0.4f;

  hm::Ref<hm::SceneObject> goContent, btnClaim, BoxLightEffect, OpenEffect, boxClosedObj, boxOpenedObj;
  hm::Ref<hm::Widget> ItemRoot;
  hm::Ref<hm::UISprite> boxClosed, boxOpened, rewardIcon, rewardSubIcon;
  hm::Ref<hm::UILabel> rewardNumber;
  hm::Ref<hm::Transform> fireworkEffectRoot;
  // The closed box's shake, the open box's burst and its give, the reward's rise: their clips'
  // events drive the screen (through OpenBoxAnimEvent).
  hm::Ref<hm::Animator> boxClosedAnim, boxOpenedAnim, itemShowAnim;
  std::vector<EventReward> curRewards;
  int32_t curRewardIndex = 0;
  std::function<void()> OpenDoneCallback;
  bool isPlayFirework = false;
  float deltaTimePlayFirework = 1.0f;
  float lastTimePlayFirework = 0.0f;
  int32_t fireworkIndex = 0;
  bool claimEnabled = false;
  int32_t fireworksPlayed = 0;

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
  void StartShake();
  void HideReward();
  // Triggers `name` on `anim`, whose clip's event calls the next step; without the animator the
  // step follows after `fallbackSeconds`.
  void Trigger(const hm::Ref<hm::Animator>& anim, const char* name, float fallbackSeconds, void (OpenBoxScreen::*step)());
  // Each showing gets its own number, so calls scheduled for an earlier one are dropped.
  void After(float seconds, void (OpenBoxScreen::*step)());
  int32_t showing_ = 0;
};

// Sits on an animated part of the gacha box and relays its clips' events to the screen.
class OpenBoxAnimEvent : public hm::Component {
 public:
  hm::Ref<OpenBoxScreen> openboxscreen;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void ShakeDone();
  void OpenDone();
  void ShowReward();
  void ClaimReward();
  static void Register();
};

}  // namespace VIrizuzu
