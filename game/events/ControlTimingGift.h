#pragma once
// The lucky spin: three reels of prizes, each spun for free once its free spin has recharged, or for
// gold; the reel scrolls, slows down and stops on the prize drawn at its start, which is paid at once.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

struct ConfigTGItemData;
class HSystem;

enum class SpinState : std::int32_t { None = 0, Start = 1, Up = 2, Down = 3, End = 4 };
enum class TGSpinType : std::int32_t { Free = 0, Ads = 1, Gold = 2 };

namespace LuckySpin {
// The row a roll r (0 to 100) lands on: the first whose weight exceeds what is left of r, else the
// last; -1 for a reel without rows.
std::int32_t DrawRow(const std::vector<float>& weights, float r);
// Prize steps to scroll from `current` to `target` with b extra items; 0 for a reel without rows.
std::int32_t LoopCount(std::int32_t target, std::int32_t items, std::int32_t b, std::int32_t current);
// The prize under the window at strip offset y.
std::int32_t ItemUnder(float y, float cellHeight, std::int32_t items);
// Credits a won row to the profile and reports it to the quest counters.
void AddGift(HSystem& sys, const ConfigTGItemData& row);
}  // namespace LuckySpin

// One prize on a strip.
class ControlTimingGiftItem : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/TimingGiftItem";
  hm::Ref<hm::UILabel> amount;
  hm::Ref<hm::UISprite> icon, border;
  bool won = false;

  void SetDataView(const ConfigTGItemData& row);
  void OnGettingItem();
  void FinishGettingItem();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

struct SpinItem {
  bool isActive = false;
  bool isFree = true;
  std::int32_t nOfItems = 0;
  float maxSpeed = 0.0f, curSpeed = 0.0f;
  std::vector<std::shared_ptr<ConfigTGItemData>> configItems;
  std::vector<hm::Ref<ControlTimingGiftItem>> giftItems;
  SpinState curstate = SpinState::None;
  std::int32_t curItemID = 1;
  std::int32_t targetItemID = -1;
  std::int32_t loopCount = 0;
  float curStartTime = 0.0f, curEndTime = 0.0f;
  float y = 0.0f;  // the strip's scroll
};

class ControlTimingGift : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/TimingGift/TimingGift";
  static constexpr std::int32_t kReels = 3;

  std::array<hm::Ref<hm::SceneObject>, kReels> itemsPos, btnFreeSpin, btnGoldSpin, btnVideoSpin, sprLight;
  std::array<hm::Ref<hm::UILabel>, kReels> labelFreeSpin, labelGoldCost, labelVideoSpin;
  std::array<hm::Ref<hm::UISprite>, kReels> processBar;
  hm::Ref<hm::SceneObject> NextFree_Timer;
  hm::Ref<hm::UILabel> NextFree_Time;
  float cellHeight = 100.0f;
  std::int32_t processBarWidth = 0;
  hm::AnimationCurve curveStart = hm::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
  hm::AnimationCurve curveDown = hm::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  hm::AnimationCurve curveEnd = hm::AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 0.0f);

  std::int32_t timeIdx = 0;
  std::vector<SpinItem> curPinItem;
  float processBarVal = 0.0f;
  std::int32_t currentRemainTime = -1;
  bool HasVideoSession = true;
  bool isRunVideoSpin = false;
  std::int32_t itemCurrentVideo = 0;

  void Init();
  void ShowTimingGift();
  void HideTimingGift();
  bool isSpinning() const;
  // False when the reel cannot spin now (moving, no rows, or no free spin held).
  bool SetFreeSpin(std::int32_t reel);
  bool SetGoldSpin(std::int32_t reel);
  void SetSpin(std::int32_t reel, bool freeSpin);
  void CheckFreeSpin();
  void CheckVideoSpin();
  void ClickSpinVideo(std::int32_t reel);
  // A watched spin video spins the reel it was asked for, free.
  void SetVideoSpin();
  void OnExit();

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void Spin(std::int32_t reel, float dt);
  void Scroll(SpinItem& item, float distance) const;
  void StepItem(SpinItem& item) const;
  void Stop(std::int32_t reel);
  void ShowReelButtons(std::int32_t reel);
  void UpdateFreeSpinLabel();
  void UpdateGoldSpinLabel();
  void UpdateProcessBar(float dt);
  void SetVideoButtons(bool enabled, std::int32_t textId);
  void AddItem(SpinItem& item, std::int32_t reel, const ConfigTGItemData& row);
  std::int32_t TimeIndex() const;
  bool initialised_ = false;
  float processTarget_ = 0.0f;

  void Free1() { SetFreeSpin(0); }
  void Free2() { SetFreeSpin(1); }
  void Free3() { SetFreeSpin(2); }
  void Gold1() { SetGoldSpin(0); }
  void Gold2() { SetGoldSpin(1); }
  void Gold3() { SetGoldSpin(2); }
  void Video1() { ClickSpinVideo(0); }
  void Video2() { ClickSpinVideo(1); }
  void Video3() { ClickSpinVideo(2); }
};

void InstallLuckySpin();

}  // namespace VIrizuzu
