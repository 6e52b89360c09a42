/*
 * Runs a map bubble that shows one randomly drawn quest and leads a tap to the matching quest tab.
 * A Show method records the kind in currentrecommend, fills the labels through its Refresh method
 * and switches the group on or off. RecomentBoxClick later looks at currentrecommend alone, so the
 * kind has to be set by a Show call before a tap leads anywhere. The Refresh methods redraw the
 * text and leave the kind as it was.
 */
#include "game/quests/HRecommend.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/config/QuestTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/map/MapScreens.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {

void SetText(const hm::Ref<hm::UILabel>& label, const std::string& text) {
  if (hm::UILabel* l = label.Get()) l->SetText(text);
}

bool Has(const std::string& text, const char* token) { return text.find(token) != std::string::npos; }

// Without a system object the index is 0, the first entry. That is a valid index only because both
// callers have ruled out an empty collection.
std::int32_t Pick(std::int32_t count) {
  HSystem* sys = HSystem::Existing();
  return sys ? sys->random.Next(count) : 0;
}

}  // namespace

HRecommend* HRecommend::Existing() {
  hm::World* world = hm::World::Current();
  return world ? world->FindObjectOfType<HRecommend>(true) : nullptr;
}

void HRecommend::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "group", ctx, group);
  hm::ReadRef(props, "lbTitle", ctx, lbTitle);
  hm::ReadRef(props, "lbDes", ctx, lbDes);
}

void HRecommend::SetShown(bool shown) {
  if (hm::SceneObject* g = group.Get()) g->SetActive(shown);
}

// Hidden and with kind None, so a tap does nothing until a Show method has run.
void HRecommend::Start() {
  SetShown(false);
  currentrecommend = RecommendTask::None;
}

void HRecommend::HideRecommend() { SetShown(false); }

void HRecommend::ShowDailyRecommend(const std::vector<DailyQuestData>& list) {
  currentrecommend = RecommendTask::Daily_Quest;
  RefreshDailyQuest(list);
  SetShown(!list.empty());
}

void HRecommend::RefreshDailyQuest(const std::vector<DailyQuestData>& list) {
  // An empty list has nothing to suggest: the bubble stays away.
  if (list.empty()) return SetShown(false);
  // The draw is made anew on each refresh, so the bubble can change to another task and not just
  // update its count.
  const DailyQuestData& task = list[static_cast<std::size_t>(Pick(static_cast<std::int32_t>(list.size())))];
  SetText(lbTitle, "Daily quest:");
  std::string text = HUtil::GetString(task.descriptionId);
  // The test for both placeholders comes first, because such a text would also pass the test for
  // {0} alone. A text without {0} is shown unformatted.
  if (Has(text, "{0}") && Has(text, "{1}")) {
    text = HUtil::FormatComposite(text, {std::int64_t{task.counterObjective}, HUtil::GetString(task.objectId)});
  } else if (Has(text, "{0}")) {
    text = HUtil::FormatComposite(text, {std::int64_t{task.counterObjective}});
  }
  // A task at 3 of 20 ends in "(3/20)".
  SetText(lbDes, text + "(" + std::to_string(task.curCounter) + "/" + std::to_string(task.counterObjective) + ")");
}

void HRecommend::ShowMainReCommend(const OrderedMap<std::int32_t, QuestData>& quests) {
  currentrecommend = RecommendTask::Main_Quest;
  RefreshMainQuest(quests);
  SetShown(true);
}

void HRecommend::RefreshMainQuest(const OrderedMap<std::int32_t, QuestData>& quests) {
  if (quests.empty()) return;
  const std::int32_t n = Pick(static_cast<std::int32_t>(quests.size()));
  std::int32_t i = 0;
  for (const auto& [questId, active] : quests) {
    // Steps through the map until the drawn position: with n = 2, entries 0 and 1 are passed over
    // and the third is shown.
    if (i++ != n) continue;
    const auto table = ConfigManager::instance().configQuest();
    const auto row = table ? table->GetQuest(questId) : nullptr;
    if (!row) return;
    SetText(lbTitle, "Main:");
    const std::string text = HUtil::FormatComposite(
        HUtil::GetString(row->descId), {std::int64_t{row->counter()}, HUtil::GetString(row->idObjectName)});
    SetText(lbDes, text + "(" + std::to_string(active.currCounter) + "/" + std::to_string(active.counterObjective) +
                       ")");
    return;
  }
}

void HRecommend::ShowEventRecommend(const std::vector<EventQuestData>& list) {
  (void)list;
  currentrecommend = RecommendTask::Event_Quest;
  SetShown(true);
}

void HRecommend::RecomentBoxClick() {
  switch (currentrecommend) {
    case RecommendTask::Daily_Quest: return MapScreens::Current().OpenQuest(MapScreens::kQuestDaily);
    case RecommendTask::Main_Quest: return MapScreens::Current().OpenQuest(MapScreens::kQuestMain);
    case RecommendTask::Event_Quest: return MapScreens::Current().OpenQuest(MapScreens::kQuestEvent);
    case RecommendTask::None: return;
  }
}

void HRecommend::Register() {
  hm::ComponentRegistry::Register<HRecommend>("HRecommend");
  // The string is the message name the tap must send, so its spelling has to stay in step with the
  // scene data.
  hm::Messages<HRecommend>::On("RecomentBoxClick", &HRecommend::RecomentBoxClick);
}

}  // namespace VIrizuzu
