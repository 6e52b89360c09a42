#pragma once
// The skip-quest dialog: a main quest's line with its progress and price; Yes pays the gold and
// completes the quest (or opens the shortfall dialog). It shows an achievement in the same layout.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

struct AchievementRecord;
struct QuestRecord;

class GuiSkipQuestEvent : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/GuiManager/_UICamera/0GuiSkipQuest";
  hm::Ref<hm::UILabel> questDesc, cost, achiDesc, achicost;
  hm::Ref<hm::SceneObject> goQuest, goAchi;
  std::shared_ptr<QuestRecord> questRecord;
  std::shared_ptr<AchievementRecord> achieRecord;
  bool isAchievement = false;
  std::string descAchi;
  // Told the id of the quest to refresh when the dialog closes (-1 after a level change).
  std::function<void(std::int32_t)> OnClosed;

  void Show(std::int32_t id, bool achievement);
  void OnBtnYes();
  void OnBtnNo();
  void LevelChange();

  void Start() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void Close(std::int32_t questId);
  std::int32_t ShownQuest() const;
  bool subscribed_ = false;
};

}  // namespace VIrizuzu
