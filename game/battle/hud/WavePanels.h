#pragma once
// The wave displays of the HUD: the wave-completed banner, the endless wave panel, the AR score
// panel, and the endless wave bonus dialog (first-time pay or the slot machine).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class SceneObject;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class Gameplay;
struct ConfigEndlessRewardRandomRecord;
struct ConfigLuckyMissionGiftRecord;

class GuiWaveCompletedEvent : public hm::Component {
 public:
  hm::Ref<hm::UILabel> txtWaveCompleted;
  void Show(int32_t waveNumber);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class GuiWaveCompletedController : public GuiController {
 public:
  GuiWaveCompletedController() { PrefabName = "WaveCompleted"; }
  hm::Ref<GuiWaveCompletedEvent> guiEvent;
  hm::SceneObject* Init() override;
  void Show(const ScreenParams& params) override;
};

class EndlessProcessUI : public hm::Component {
 public:
  hm::Ref<hm::UILabel> lbWave, lbNumOfGold, lbNumOfCash;
  hm::Ref<hm::SceneObject> grRewardFirst, goRewardGold, goRewardCash, goRewardBox;
  void UpdateWave(int32_t wave);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class ARScoreUI : public hm::Component {
 public:
  static inline hm::Ref<ARScoreUI> Instance;
  hm::Ref<hm::UILabel> Multi, Score;
  int32_t multi_current = 1;
  int32_t score_current = 0;
  int32_t score_append = 0;
  int32_t append_frame = 1;
  int64_t append_frameCount = 0;
  int32_t append_score_per_frame = 10;
  bool scoreAnimating = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void SetMulti(int32_t multi);
  void SetAppendScore(int32_t score);
  void StartAppendScore();
  void StopAppendScore();
  int32_t GetCurrentScore() const { return score_current; }
  // The score once the points still counting up have landed.
  int32_t FinalScore() const { return score_current + score_append; }
  // One counting step at frame `frame`.
  void Step(int64_t frame);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class WaveBonusDialog : public hm::Component {
 public:
  enum class SlotState : int32_t { Stop = 0, Start = 1, Running = 2, End = 3 };
  using Options = std::vector<std::shared_ptr<const ConfigEndlessRewardRandomRecord>>;

  hm::Ref<hm::UILabel> lbWave;
  hm::Ref<hm::SceneObject> goRewardFirst, goRewardRandom;
  std::vector<hm::Ref<hm::SceneObject>> RewardFirstItems, RewardRandomItems;
  bool isInitSlot = false;
  float RunningSpeed = 1200.0f, StartSpeed = 100.0f, EndSpeed = 150.0f;
  float CurSpeed = 0.0f, CurTime = 0.0f, moveDistance = 0.0f, moveTime = 0.0f, timeplaysound = 0.0f;
  std::shared_ptr<const ConfigEndlessRewardRandomRecord> curReward;
  SlotState CurState = SlotState::Stop;
  float alpha = 0.0f;
  hm::Tween tweenalpha;
  // The draw, injectable for tests (default: the table's rate draw).
  static inline std::shared_ptr<const ConfigEndlessRewardRandomRecord> (*drawOption)(const Options&) = nullptr;

  void ShowWaveBonus(int32_t wave, bool firsttime, int32_t gold, int32_t cash);
  void HideWaveBonus();
  void Hide(float wait);
  // The record a wave bonus kind pays into the battle, or none for a kind that pays nothing.
  static std::shared_ptr<ConfigLuckyMissionGiftRecord> RewardRecord(int32_t type, int32_t number, bool doubleGold);
  static void AddToResultReward(int32_t type, int32_t number);
  void RandomReward(const Options& rewards);
  void InitSlot(const Options& rewards);
  static bool CheckHavePermanentBoost(const ConfigEndlessRewardRandomRecord& reward);
  void StartSpinning(float time);
  void AlphaPopup(float from, float to);
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  hm::SceneObject* CellOfOption() const;
  void MoveCells(float dy);
  void SetAlpha(float a);
  void PlaySpin();
};

void RegisterWavePanelComponents();

}  // namespace VIrizuzu
