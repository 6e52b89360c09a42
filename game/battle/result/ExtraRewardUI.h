#pragma once
// The offer after a battle that paid cash or gold: the same amounts once more for a video, shown
// with a countdown after which the offer goes away. Closing only hides it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UILabel;
class World;
}  // namespace hm

namespace VIrizuzu {

class ExtraRewardUI : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/ExtraRewardUI";

  hm::Ref<hm::UILabel> CashReward, TimeLeft, NPCText;
  std::function<void()> CloseResult, ViewVideo;
  float time = 0.0f;
  hm::Ref<hm::SceneObject> goldObj;
  hm::Ref<hm::UILabel> GoldReward;
  // Whether the piggy bank's popup is open; its countdown stands still meanwhile. None: never open.
  std::function<bool()> piggyBankOpen;

  // The amount the video pays: amount x multiphy, halves to the even integer.
  static int32_t Multiplied(float amount, float multiphy);

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Update() override;

  void Show(float cash, float multiphy, int32_t timeLeft, const std::string& npcText, std::function<void()> closeResult,
            std::function<void()> viewVideo, float gold);
  void Show(float cash, float multiphy, int32_t timeLeft, const std::string& npcText, std::function<void()> closeResult,
            std::function<void()> viewVideo);
  void WatchAds_OnClick();
  void Close_OnClick() { Hide(); }
  void Hide();
  void Init() {}

  // The offer of the run: made once from its template under the screens (kept hidden in between);
  // none, logged, without the template.
  static ExtraRewardUI* Open(hm::World& world);

  static void Register();
};

}  // namespace VIrizuzu
