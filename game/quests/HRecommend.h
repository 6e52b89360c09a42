#pragma once
// The world map's bubble that suggests one open task: a random unfinished daily task or a random
// active main quest; its tap opens the quest screen on the matching tab.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/util/OrderedMap.h"
#include "game/online/ProfileRecords.h"

namespace hm {
class SceneObject;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class HRecommend : public hm::Component {
 public:
  enum class RecommendTask : std::int32_t { Daily_Quest = 0, Main_Quest = 1, Event_Quest = 2, None = 3 };

  hm::Ref<hm::SceneObject> group;
  hm::Ref<hm::UILabel> lbTitle, lbDes;
  RecommendTask currentrecommend = RecommendTask::None;

  // The bubble of the loaded scenes; none while the map is not up.
  static HRecommend* Existing();

  void HideRecommend();
  void ShowDailyRecommend(const std::vector<DailyQuestData>& list);
  void RefreshDailyQuest(const std::vector<DailyQuestData>& list);
  void ShowMainReCommend(const OrderedMap<std::int32_t, QuestData>& quests);
  void RefreshMainQuest(const OrderedMap<std::int32_t, QuestData>& quests);
  void ShowEventRecommend(const std::vector<EventQuestData>& list);
  void RefreshEventQuest(const std::vector<EventQuestData>& list) { (void)list; }
  void Refresh() {}
  void RecomentBoxClick();

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void SetShown(bool shown);
};

}  // namespace VIrizuzu
