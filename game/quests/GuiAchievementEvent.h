#pragma once
// The achievements screen: the current achievement of every kind, reached ones first (rows 113 apart),
// the claimed skulls with their medal, and the claim that pays the gold and brings the kind's next
// achievement in.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class GuiAchievementEvent;

// The medal picture's number for the claimed skulls out of all: claimed / (all / 5) + 1, in 1 to 6.
std::int32_t AchievementMedal(std::int32_t claimed, std::int32_t all);

class AchievementItem : public hm::Component {
 public:
  static constexpr float kPitch = 113.0f, timeMove = 0.3f;
  hm::Ref<hm::UILabel> lbName, lbDescription, lbSkull, lbGoldReached, lbGold;
  hm::Ref<hm::SceneObject> reachedGroup, progressGroup, goGui;
  hm::Ref<hm::UISprite> bar;
  std::int32_t barWidth = 0;
  std::int32_t achievementId = 0;
  GuiAchievementEvent* screen = nullptr;

  void Show(std::int32_t id, std::int32_t currCounter);
  bool Reached() const;
  bool Claimed() const;
  void OnBtnRewardClick();
  bool Sliding() const { return slide_ != 0; }
  void MoveOut();
  // The kind has no next achievement: the row goes at the end of the frame.
  bool leaving = false;

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // Rows are copies of the template row: their widgets are the copy's own.
  void RemapRefs(const hm::RefRemap& remap) override;

 private:
  void OnMoveOutFinished();
  std::int32_t slide_ = 0;  // 1 out, 0 idle
  float slideLeft_ = 0.0f;
};

class GuiAchievementEvent : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/GuiManager/_UICamera/0GuiAchievement";
  static constexpr std::int32_t numMedal = 6;
  hm::Ref<hm::SceneObject> grid, rowTemplate;
  hm::Ref<hm::UILabel> lbSkull;
  hm::Ref<hm::UISprite> spMedal;
  std::vector<hm::Ref<AchievementItem>> rows;
  std::int32_t numMedalChange = 0;

  void Show();
  void Hide();
  void OnBtnExitClick();
  void RefreshSkull();
  void Resort();
  // The row's claim: its kind's progress restarts and the row slides out.
  void OnRewardedAchievement(AchievementItem& row);
  // The row has shown its next achievement, or left for good (none).
  void OnReceivedAchievement(AchievementItem* row);

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  AchievementItem* AddRow(std::int32_t id, std::int32_t progress, const std::string& name);
  void ClearRows();
};

void InstallAchievementScreen();

}  // namespace VIrizuzu
