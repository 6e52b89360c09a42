/*
 * Fills and runs the dialog for skipping a quest, with a second layout for an achievement. Show
 * loads the record from the config tables and keeps it, and the Yes handler later reads price and
 * id from that kept record. Both buttons and a level change end in Close, which hides the screen
 * and then passes a quest id to OnClosed. The level-change subscription lasts from Start to
 * OnDestroy.
 */
#include "game/quests/GuiSkipQuestEvent.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/bank/DialogNotEnough.h"
#include "game/config/QuestTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/quests/QuestManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {

namespace {

void SetText(const hm::Ref<hm::UILabel>& label, const std::string& text) {
  if (hm::UILabel* l = label.Get()) l->SetText(text);
}

void SetActive(const hm::Ref<hm::SceneObject>& object, bool on) {
  if (hm::SceneObject* o = object.Get()) o->SetActive(on);
}

bool Has(const std::string& text, const char* token) { return text.find(token) != std::string::npos; }

}  // namespace

void GuiSkipQuestEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "questDesc", ctx, questDesc);
  hm::ReadRef(props, "cost", ctx, cost);
  hm::ReadRef(props, "achiDesc", ctx, achiDesc);
  hm::ReadRef(props, "achicost", ctx, achicost);
  hm::ReadRef(props, "goQuest", ctx, goQuest);
  hm::ReadRef(props, "goAchi", ctx, goAchi);
}

void GuiSkipQuestEvent::Start() {
  // The flag keeps a repeated Start from subscribing twice, which would run LevelChange twice per
  // event. Without a system object it stays false, so OnDestroy has nothing to undo.
  if (HSystem* sys = HSystem::Existing(); sys && !subscribed_) {
    sys->LevelChange.Subscribe(this, [this] { LevelChange(); });
    subscribed_ = true;
  }
}

void GuiSkipQuestEvent::OnDestroy() {
  // The subscribed lambda holds a raw this, so it has to go before the component does.
  if (HSystem* sys = HSystem::Existing(); sys && subscribed_) sys->LevelChange.UnsubscribeAll(this);
}

void GuiSkipQuestEvent::Show(std::int32_t id, bool achievement) {
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  sceneObject()->SetActive(true);
  isAchievement = achievement;
  SetActive(goQuest, !achievement);
  SetActive(goAchi, achievement);
  ConfigManager& registry = ConfigManager::instance();
  if (!achievement) {
    const auto quests = registry.configQuest();
    questRecord = quests ? quests->GetQuest(id) : nullptr;
    if (!questRecord) return;
    SetText(questDesc, HUtil::FormatComposite(HUtil::GetString(questRecord->descId),
                                              {std::int64_t{questRecord->counter()},
                                               HUtil::GetString(questRecord->idObjectName)}));
    SetText(cost, std::to_string(questRecord->costSkip));
    return;
  }
  const auto achievements = registry.configAchievement();
  achieRecord = achievements ? achievements->GetAchievement(id) : nullptr;
  if (!achieRecord) return;
  descAchi = HUtil::GetString(achieRecord->descId);
  // Arguments follow the placeholders in the text: with {0} and {1} it gets the target count and
  // the object name, with {0} alone just the count, and otherwise it stays as loaded.
  if (Has(descAchi, "{0}") && Has(descAchi, "{1}")) {
    descAchi = HUtil::FormatComposite(descAchi, {std::int64_t{achieRecord->counter()},
                                                 HUtil::GetString(achieRecord->IdObjectName)});
  } else if (Has(descAchi, "{0}")) {
    descAchi = HUtil::FormatComposite(descAchi, {std::int64_t{achieRecord->counter()}});
  }
  SetText(achiDesc, descAchi);
  if (achieRecord->feedFBPayMoney >= 1) SetText(achicost, std::to_string(achieRecord->feedFBPayMoney));
}

std::int32_t GuiSkipQuestEvent::ShownQuest() const { return questRecord ? questRecord->questId : 0; }

void GuiSkipQuestEvent::OnBtnYes() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  if (!isAchievement && questRecord) {
    const std::int32_t price = questRecord->costSkip;
    // A balance equal to the price is enough: with a price of 50, 50 pays and 49 opens the
    // shortfall dialog. That path returns before Close, so this dialog is not closed here and
    // OnClosed is not called.
    if (sys->payMoney() < price) {
      DialogNotEnough::Open(eTypeMoney::PayMoney, price, 0);
      return;
    }
    sys->AddPayMoney(-price);
    sys->questManager().SetCompletedQuest(questRecord->questId);
    sys->IncreaseTrackingTotalSkipQuest(1);
  } else if (isAchievement && !achieRecord) {
    return;
  }
  Close(ShownQuest());
}

void GuiSkipQuestEvent::OnBtnNo() { Close(ShownQuest()); }

void GuiSkipQuestEvent::LevelChange() {
  // A level change while the dialog is hidden must not reach OnClosed, since nothing was closed.
  if (sceneObject()->activeInHierarchy()) Close(-1);
}

// The screen is off before the callback runs, so a listener that refreshes its row finds the
// dialog already hidden. The id is the kept quest's, 0 when no quest record is held, or -1 from
// LevelChange.
void GuiSkipQuestEvent::Close(std::int32_t questId) {
  if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(sceneObject());
  sceneObject()->SetActive(false);
  if (OnClosed) OnClosed(questId);
}

void GuiSkipQuestEvent::Register() {
  hm::ComponentRegistry::Register<GuiSkipQuestEvent>("GuiSkipQuestEvent");
  hm::Messages<GuiSkipQuestEvent>::On("OnBtnYes", &GuiSkipQuestEvent::OnBtnYes);
  hm::Messages<GuiSkipQuestEvent>::On("OnBtnNo", &GuiSkipQuestEvent::OnBtnNo);
}

GuiSkipQuestEvent* GuiManager::guiSkipQuest() {
  return FindOrDrawScreen<GuiSkipQuestEvent>(world(), GuiSkipQuestEvent::kTemplate);
}

}  // namespace VIrizuzu
