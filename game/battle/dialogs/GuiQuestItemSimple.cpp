/*
 * Turns one quest's saved progress into a row of text, counter, bar and done mark. The
 * one-argument SetInfo looks the progress up in the profile and hands it to the other, which takes
 * the wording from the quest table. Both fall back on Clear, so a reused row keeps nothing visible
 * from its previous quest.
 */
#include "game/battle/dialogs/GuiQuestItemSimple.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/QuestTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/online/ProfileRecords.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

void GuiQuestItemSimple::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "description", ctx, description);
  hm::ReadRef(props, "progress", ctx, progress);
  hm::ReadRef(props, "finished", ctx, finished);
  hm::ReadRef(props, "bar", ctx, bar);
  barWidth = props.value("barWidth", barWidth);
}

void GuiQuestItemSimple::Clear() {
  if (hm::UILabel* l = description.Get()) l->sceneObject()->SetActive(false);
  if (hm::UILabel* l = progress.Get()) l->SetText("");
  if (hm::SceneObject* mark = finished.Get()) mark->SetActive(false);
  if (hm::UISprite* b = bar.Get()) b->sceneObject()->SetActive(false);
}

void GuiQuestItemSimple::SetInfo(int32_t questId) {
  const HSystem* sys = HSystem::instance();
  const QuestData* state = nullptr;
  if (sys && sys->userData.questMissionData) state = sys->userData.questMissionData->find(questId);
  if (!state) {
    Clear();
    return;
  }
  SetInfo(questId, *state);
}

void GuiQuestItemSimple::SetInfo(int32_t questId, const QuestData& state) {
  // Cleared before the table lookup, so that an unknown id leaves an empty row rather than the old
  // quest.
  Clear();
  const auto table = ConfigManager::instance().configQuest();
  const auto record = table ? table->GetQuest(questId) : nullptr;
  if (!record) {
    hm::LogWarning("pause screen: no quest row " + std::to_string(questId));
    return;
  }
  const int32_t done = state.currCounter, target = state.counterObjective;
  float value = target != 0 ? static_cast<float>(done) / static_cast<float>(target) : 0.0f;
  // Shares under a thousandth count as none: 1 of 2000 is 0.0005, which truncates to 0 after the
  // scaling.
  if (!std::isfinite(value) || std::trunc(value * 1000.0f) == 0.0f) value = 0.0f;
  // Kept before clamping, so 12 of 10 is stored as 1.2 although the bar stops at full width.
  lastValue = value;
  const std::string counts = "(" + std::to_string(done) + "/" + std::to_string(target) + ")";
  if (hm::UILabel* l = description.Get()) {
    l->SetText(HUtil::FormatComposite(HUtil::GetString(record->descId),
                                      {int64_t{record->counter()}, HUtil::GetString(record->idObjectName)}));
    l->sceneObject()->SetActive(true);
  }
  if (hm::UILabel* l = progress.Get()) l->SetText(counts);
  if (hm::UISprite* b = bar.Get()) {
    // With barWidth 200, 3 of 8 gives 75. The floor of 1 keeps a started quest's bar from having
    // no width.
    b->SetWidth(std::max(1, static_cast<int>(static_cast<float>(barWidth) * std::clamp(value, 0.0f, 1.0f))));
    // The bar shows only strictly between nothing and done; from the target on, the mark takes its
    // place. A target of 0 counts as done at once.
    b->sceneObject()->SetActive(done > 0 && done < target);
  }
  if (hm::SceneObject* mark = finished.Get()) mark->SetActive(done >= target);
}

}  // namespace VIrizuzu
