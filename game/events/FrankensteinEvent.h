/*
 * Declares the screen component and the tile component it creates from a template. The screen
 * keeps references to its tiles and asks them to refresh when the score changes; the tiles hold
 * their reward record and handle claims without going through the screen.
 */
#pragma once
// The boss challenge of the live event: kills in its battles add to a score, score thresholds unlock
// reward tiles along a bar (each claimed once, saved at once), and the screen starts the battle.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "game/config/ConfigEvents.h"

namespace hm {
class SceneObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class FrankensteinRewardItem : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/FrankensteinEvent/FrankensteinRewardItem";
  // Null until SetData; the status and claim methods return early without it.
  ConfigLazyEventBossChallengeReward::RecordPtr record;
  // True only while the reward is reached and unclaimed; Update animates the scale just then.
  bool pulsing = false;
  hm::Ref<hm::UISprite> background, icon;
  hm::Ref<hm::SceneObject> extraBackground1, extraBackground2, checkMark;
  hm::Ref<hm::UILabel> lblScore, lblNumber;

  void SetData(ConfigLazyEventBossChallengeReward::RecordPtr reward);
  void UpdateStatus();
  void ClaimReward();
  void ClaimRewardDone();
  void EnableItem();
  void DisableItem();
  // Reward id 300 is the glove: it gets the extra backgrounds, no count and an information dialog
  // on click.
  bool IsGlove() const { return record && record->RewardId == 300; }
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void Tint(const hm::Color& colour);
  // Runs on across pauses, so a resumed pulse continues from its last phase.
  float pulseTime_ = 0.0f;
};

class FrankensteinEvent : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/GuiManager/_UICamera/FrankensteinEvent";
  // Cleared by the first ShowEvent, which builds the tiles and fixed texts.
  bool firstTime = true;
  // Guards UpdateFrankRewards against running before the tiles exist.
  bool isSetupCompleted = false;
  // In reward-list order, left to InitRewardList to fill.
  std::vector<hm::Ref<FrankensteinRewardItem>> tiles;

  hm::Ref<hm::SceneObject> content, devControls;
  hm::Ref<hm::Transform> tileList;
  hm::Ref<hm::UILabel> lblScore, lblTitle, lblDescription, lblBattleId;
  hm::Ref<hm::UISprite> banner, scoreIcon, progressBar;

  void ShowEvent();
  void Hide();
  void OnStartClick();
  void UpdateFrankRewards();
  void UpdateBattleInfo();
  void UpdateScoreProgress();
  void InitRewardList();
  void UpdateRewardList();
  void OnBtnCheat();
  void OnRandomBattleClick();
  void OnNextBattleClick();
  void OnPreBattleClick();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();
};

}  // namespace VIrizuzu
