#pragma once
// One main quest on the pause screen, read-only: what it asks, how far it is, and whether it is done.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace hm

struct QuestData;

namespace VIrizuzu {

class GuiQuestItemSimple : public hm::Component {
 public:
  hm::Ref<hm::UILabel> description, progress;
  hm::Ref<hm::SceneObject> finished;
  // The progress bar: its width follows the share done, up to barWidth.
  hm::Ref<hm::UISprite> bar;
  int32_t barWidth = 0;
  float lastValue = 0.0f;

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // Fills the row with the quest of that id; a quest the table does not know leaves the row empty.
  void SetInfo(int32_t questId, const QuestData& state);
  void SetInfo(int32_t questId);
  // Hides the row's parts (a row without a quest).
  void Clear();
};

}  // namespace VIrizuzu
